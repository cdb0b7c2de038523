#pragma once
// Opens external links (the store page, the maker's page) in the desktop's browser. Only
// https links to a host on the allow-list are opened, each handed to the opener program as
// one argument, never through a shell; anything else is refused with a log line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

/// Why `link` may not be opened, or "" when it may: an https link of plain URL characters
/// whose host (no user, no port) is one of `allowedHosts` (compared without case).
std::string linkRefusal(std::string_view link, const std::vector<std::string>& allowedHosts);

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;

    /// Opens `link` when `linkRefusal` allows it; logs why otherwise. True when the link was
    /// handed on.
    bool open(std::string_view link, const std::vector<std::string>& allowedHosts);

    /// The opener of the running game (a null one until one is installed).
    static LinkOpener& current();
    /// Installs `opener` as the current one (a null one changes nothing) and hands back the
    /// one it replaces.
    static std::unique_ptr<LinkOpener> setCurrent(std::unique_ptr<LinkOpener> opener);

  protected:
    /// Hands an allowed link on; false (with a log line) when that fails.
    virtual bool launch(const std::string& link) = 0;
};

/// Starts a program (by default "xdg-open", found on PATH) with the link as its only argument.
class XdgLinkOpener : public LinkOpener {
  public:
    /// `waitForExit`: wait for the program to end (tests); else it is reaped in the background.
    explicit XdgLinkOpener(std::string program = "xdg-open", bool waitForExit = false)
        : program_(std::move(program)), waitForExit_(waitForExit) {}

  protected:
    bool launch(const std::string& link) override;

  private:
    std::string program_;
    bool waitForExit_;
};

/// Opens nothing (headless runs, tests): logs the link and keeps it.
class NullLinkOpener : public LinkOpener {
  public:
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    bool launch(const std::string& link) override;

  private:
    std::vector<std::string> opened_;
};

} // namespace wr
