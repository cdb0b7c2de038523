#pragma once
// The analytics service the game reports named events to: initialised, then the app is
// activated, then events with an optional value and text parameters follow.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace wr {

using AnalyticsParameters = std::map<std::string, std::string>;

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    virtual bool isInitialized() const = 0;
    /// Initialises the service (local services are ready at once).
    virtual void initialize() = 0;
    /// Reports that the app was opened or resumed.
    virtual void activateApp() = 0;
    /// Reports the event `name` with the value to sum (none for a plain event).
    virtual void logEvent(const std::string& name, std::optional<double> value,
                          const AnalyticsParameters& parameters) = 0;

    /// The service of the running game (a null one until one is installed).
    static AnalyticsService& current();
    /// Puts `service` in place (a null one changes nothing) and hands back the one it replaces.
    static std::unique_ptr<AnalyticsService> setCurrent(std::unique_ptr<AnalyticsService> service);
};

/// Reports nothing (analytics switched off, tests).
class NullAnalytics : public AnalyticsService {
  public:
    bool isInitialized() const override { return initialized_; }
    void initialize() override { initialized_ = true; }
    void activateApp() override {}
    void logEvent(const std::string&, std::optional<double>, const AnalyticsParameters&) override {}

  private:
    bool initialized_ = false;
};

/// Appends one JSON line per event (UTC time, name, value, parameters) to a log file; when the
/// file would grow past `sizeLimit` bytes it becomes "<file>.1" (replacing the older one) and a
/// new file starts. Nothing about the player or the device is written.
class LocalAnalyticsLog : public AnalyticsService {
  public:
    static constexpr uintmax_t kDefaultSizeLimit = 1024 * 1024;
    static constexpr const char* kActivateEvent = "ActivateApp";

    explicit LocalAnalyticsLog(std::filesystem::path file, uintmax_t sizeLimit = kDefaultSizeLimit)
        : file_(std::move(file)), sizeLimit_(sizeLimit) {}

    bool isInitialized() const override { return initialized_; }
    void initialize() override;
    void activateApp() override;
    void logEvent(const std::string& name, std::optional<double> value,
                  const AnalyticsParameters& parameters) override;
    const std::filesystem::path& file() const { return file_; }

  private:
    void append(const std::string& line);
    void rotateFor(uintmax_t extraBytes);
    std::filesystem::path file_;
    uintmax_t sizeLimit_;
    bool initialized_ = false;
    bool failed_ = false;
};

} // namespace wr
