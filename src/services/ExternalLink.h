#pragma once
// Opens a link of the game's settings (store page, maker's page) through the platform's
// link opener, limited to the hosts of the setting "link-allowed-hosts".
#include <string>
#include <string_view>
#include <vector>

namespace wr {

/// The allowed hosts of the settings, split at ",", spaces trimmed.
std::vector<std::string> allowedLinkHosts();
/// Opens `link` when its host is allowed; false (with a log line) otherwise.
bool openExternalLink(std::string_view link);

} // namespace wr
