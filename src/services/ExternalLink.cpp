/*
 * Opens a link through the platform's opener, giving it the hosts permitted by a comma-separated
 * setting. The list is parsed again for every link.
 */
#include "services/ExternalLink.h"

#include "platform/os/LinkOpener.h"
#include "services/ServiceSettings.h"

#include <sstream>

namespace wr {

std::vector<std::string> allowedLinkHosts() {
    std::vector<std::string> hosts;
    std::stringstream list(ServiceKeys::linkAllowedHosts.get());
    for (std::string host; std::getline(list, host, ',');) {
        auto first = host.find_first_not_of(' ');
        // Skips entries that are empty or only spaces.
        if (first == std::string::npos) continue;
        // Trims spaces at both ends: " a , ,b" yields "a" and "b".
        hosts.push_back(host.substr(first, host.find_last_not_of(' ') - first + 1));
    }
    return hosts;
}

bool openExternalLink(std::string_view link) {
    return LinkOpener::current().open(link, allowedLinkHosts());
}

} // namespace wr
