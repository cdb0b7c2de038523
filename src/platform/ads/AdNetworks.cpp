/*
 * Owns both network front ends and plays their adverts through one shared path, so at most one
 * overlay is up at a time. A request goes to play, which either reports a preset result at once or
 * builds an overlay that reports later. Both ways pass through record before the caller's
 * callback, which keeps the run report's counts and result list in step.
 */
#include "platform/ads/AdNetworks.h"

#include "platform/ads/AdOverlay.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"

namespace wr {
namespace {

AdStandInConfig nothingReady() {
    AdStandInConfig c;
    c.ready = false;
    return c;
}

// Initialising this constant registers the report section. The null version reports "none" too,
// because ready() also needs an engine.
[[maybe_unused]] const bool reported = ReportSections::add("ads", [](nlohmann::json& r) {
    AdNetworks& ads = AdNetworks::current();
    r["ads"] = {{"mode", ads.ready() ? ads.config().modeName() : "none"},
                {"rewarded_videos", ads.rewardedShown()},
                {"interstitials", ads.interstitialsShown()},
                {"results", ads.results()}};
});

} // namespace

void installAdNetworks(Engine& e, const LaunchOptions& o) {
    e.addSystem<AdNetworks>(&e, AdStandInConfig::load(o.ads, o.headless));
}

AdNetworks::AdNetworks(Engine* engine, AdStandInConfig config)
    : engine_(engine), config_(config), adUnit_(*this), placements_(*this) {}

AdNetworks::~AdNetworks() = default;

AdNetworks& AdNetworks::current() {
    if (Engine* e = Engine::currentIfAny())
        if (auto* s = e->system<AdNetworks>()) return *s;
    // Shared fallback, so callers of current() need no null check; its null engine makes play
    // return false.
    static AdNetworks nullNetworks(nullptr, nothingReady());
    return nullNetworks;
}

bool AdNetworks::isShowing() const {
    // An overlay whose destruction was requested no longer counts, even if the object still
    // exists. AdOverlay::end requests it before running the callback, so that callback can start
    // another advert.
    return overlay_.get() != nullptr && !overlay_->destroyRequested();
}

GameObject* AdNetworks::overlay() const {
    return isShowing() ? overlay_.get() : nullptr;
}

bool AdNetworks::play(AdKind kind, const std::string& source,
                      std::function<void(AdShowResult)> done) {
    if (!engine_ || isShowing()) return false;
    // Preset endings call done before play returns, so callers must have their own state settled
    // beforehand.
    if (kind == AdKind::RewardedVideo && config_.videoEnd != AdVideoEnd::Finish) {
        AdShowResult r =
            config_.videoEnd == AdVideoEnd::Skip ? AdShowResult::Skipped : AdShowResult::Failed;
        record(kind, r);
        if (done) done(r);
        return true;
    }
    GameObject& o = engine_->createObject("AdOverlay");
    // Keeps the overlay through a scene change; losing it would mean the callback never runs.
    engine_->dontDestroyOnLoad(o);
    o.addComponent<Canvas>().sortingOrder = kOverlaySortingOrder;
    float seconds =
        kind == AdKind::RewardedVideo ? config_.videoSeconds : config_.interstitialSeconds;
    o.addComponent<AdOverlay>().setup(kind, source, seconds, config_.autoClose,
                                      [this, kind, done = std::move(done)](AdShowResult r) {
                                          // Recorded first, so the callback already sees this
                                          // advert in the counts.
                                          record(kind, r);
                                          if (done) done(r);
                                      });
    overlay_.reset(&o);
    log(std::string("advert stand-in: ") +
        (kind == AdKind::RewardedVideo ? "rewarded video" : "interstitial") + " from " + source);
    return true;
}

void AdNetworks::record(AdKind kind, AdShowResult result) {
    if (kind == AdKind::RewardedVideo)
        rewardedShown_ += 1;
    else
        interstitialsShown_ += 1;
    results_.push_back(std::string(kind == AdKind::RewardedVideo ? "video " : "interstitial ") +
                       adShowResultName(result));
}

} // namespace wr
