#include "app/ReportWriter.h"

#include "platform/runtime/Log.h"
#include "platform/text/Utf8Escape.h"

#include <fstream>

namespace wr {

std::string reportText(nlohmann::json report) {
    escapeInvalidUtf8(report);
    // The escape leaves nothing invalid; replacing is the last guard against an abort.
    return report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool writeReport(const std::string& path, const nlohmann::json& report) {
    std::string text = reportText(report) + "\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    if (out) out.flush();
    if (!out) {
        logError("cannot write the report to " + escapeInvalidUtf8(path));
        return false;
    }
    return true;
}

} // namespace wr
