/*
 * Holds the process-wide analytics service and the file-backed version that appends events as JSON
 * lines. Logging initialises on demand, builds one line, lets the file rotate if that line would
 * overflow it, then appends. Write failures reach the error log, not the caller.
 */
#include "platform/analytics/AnalyticsService.h"

#include "platform/clock/WallClock.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace wr {
namespace {

std::unique_ptr<AnalyticsService>& currentService() {
    static std::unique_ptr<AnalyticsService> s = std::make_unique<NullAnalytics>();
    return s;
}

std::string utcNow() {
    return DateTime{WallClock::now().ticks, 0}.toIso();
}

} // namespace

AnalyticsService& AnalyticsService::current() {
    return *currentService();
}

std::unique_ptr<AnalyticsService>
AnalyticsService::setCurrent(std::unique_ptr<AnalyticsService> service) {
    // Refusing null keeps current() safe to dereference; after the swap `service` holds the
    // replaced one.
    if (service) std::swap(currentService(), service);
    return service;
}

void LocalAnalyticsLog::initialize() {
    std::error_code ec;
    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
    initialized_ = true;
}

void LocalAnalyticsLog::activateApp() {
    logEvent(kActivateEvent, std::nullopt, {});
}

void LocalAnalyticsLog::logEvent(const std::string& name, std::optional<double> value,
                                 const AnalyticsParameters& parameters) {
    if (!initialized_) initialize();
    nlohmann::json line = {{"time", utcNow()},
                           {"name", name},
                           {"value", value ? nlohmann::json(*value) : nlohmann::json(nullptr)},
                           {"parameters", parameters}};
    // The replace handler substitutes invalid UTF-8, which would otherwise make dump throw.
    append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void LocalAnalyticsLog::rotateFor(uintmax_t extraBytes) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(file_, ec);
    // A missing file sets `ec`, so nothing rotates. With a limit of 1000 and 990 bytes present, a
    // 10-byte line still fits and 11 bytes rotate.
    if (ec || size + extraBytes <= sizeLimit_) return;
    std::filesystem::path old = file_;
    old += ".1";
    std::filesystem::rename(file_, old, ec);
    if (ec) logError("analytics: cannot rotate " + file_.string() + ": " + ec.message());
}

void LocalAnalyticsLog::append(const std::string& line) {
    rotateFor(line.size());
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    // Flushing here brings buffered write errors to light before success is recorded.
    if (out << line && out.flush()) {
        failed_ = false;
        return;
    }
    if (!failed_) logError("analytics: cannot write to " + file_.string());
    failed_ = true; // one line per failing stretch, not one per event
}

} // namespace wr
