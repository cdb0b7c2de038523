#include "platform/ads/AdConfig.h"

#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"

#include <cmath>

namespace wr {
namespace {

// Zero is accepted and gives a countdown that is over at once; negative, infinite and NaN values
// are logged and give the fallback.
float positiveSetting(const char* key, float fallback) {
    float v = SettingsStore::current().getFloat(key, fallback);
    if (std::isfinite(v) && v >= 0) return v;
    logError(std::string("settings: ") + key + ": expected 0 or more seconds; using " +
             std::to_string(fallback));
    return fallback;
}

} // namespace

const char* adShowResultName(AdShowResult r) {
    switch (r) {
    case AdShowResult::Finished:
        return "finished";
    case AdShowResult::Skipped:
        return "skipped";
    case AdShowResult::Failed:
        return "failed";
    }
    return "failed";
}

AdStandInConfig AdStandInConfig::load(std::string_view launchMode, bool headless) {
    AdStandInConfig c;
    auto& store = SettingsStore::current();
    c.ready = store.getInt(kReadyKey, 1) != 0;
    std::string end = store.getString(kVideoEndKey, "finish");
    if (end == "skip")
        c.videoEnd = AdVideoEnd::Skip;
    else if (end == "fail")
        c.videoEnd = AdVideoEnd::Fail;
    else if (end != "finish")
        logError(std::string("settings: ") + kVideoEndKey + ": unknown value \"" + end +
                 "\" (expected finish, skip or fail); using finish");
    c.videoSeconds = positiveSetting(kVideoSecondsKey, kDefaultVideoSeconds);
    c.interstitialSeconds = positiveSetting(kInterstitialSecondsKey, kDefaultInterstitialSeconds);
    c.autoClose = headless;
    // Applied last so that it wins: a stored "skip" with launch mode "ready" ends as Finish.
    if (!launchMode.empty() && !c.applyMode(launchMode))
        logError("--ads: unknown mode \"" + std::string(launchMode) +
                 "\" (expected ready, none, fail or skip); the settings decide");
    return c;
}

bool AdStandInConfig::applyMode(std::string_view mode) {
    if (mode == "ready") {
        ready = true;
        videoEnd = AdVideoEnd::Finish;
    } else if (mode == "none") {
        // videoEnd keeps its value here, since nothing is played while ready is false.
        ready = false;
    } else if (mode == "fail") {
        ready = true;
        videoEnd = AdVideoEnd::Fail;
    } else if (mode == "skip") {
        ready = true;
        videoEnd = AdVideoEnd::Skip;
    } else {
        return false;
    }
    return true;
}

std::string AdStandInConfig::modeName() const {
    // Readiness is checked first: with ready false and videoEnd Skip, the name is "none".
    if (!ready) return "none";
    switch (videoEnd) {
    case AdVideoEnd::Finish:
        return "ready";
    case AdVideoEnd::Skip:
        return "skip";
    case AdVideoEnd::Fail:
        return "fail";
    }
    return "ready";
}

} // namespace wr
