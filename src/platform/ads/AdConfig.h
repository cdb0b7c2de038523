#pragma once
// How the local advert stand-in behaves: whether its networks have adverts ready, how a
// rewarded video ends and how long the overlays run. The settings store decides; the launch
// option --ads overrides it for one run.
#include <string>
#include <string_view>

namespace wr {

/// What an advert shows: a rewarded video (countdown and skip) or an interstitial (close).
enum class AdKind { RewardedVideo, Interstitial };

/// How a shown advert ended.
enum class AdShowResult { Finished, Skipped, Failed };

/// How the stand-in ends a rewarded video: after its countdown (unless skipped), or at once
/// skipped or failed.
enum class AdVideoEnd { Finish, Skip, Fail };

/// "finished", "skipped" or "failed".
const char* adShowResultName(AdShowResult r);

struct AdStandInConfig {
    /// int: 1 when the networks have adverts ready.
    static constexpr const char* kReadyKey = "ads-ready";
    /// string: "finish", "skip" or "fail".
    static constexpr const char* kVideoEndKey = "ads-video-end";
    /// float: real seconds of a rewarded video's countdown.
    static constexpr const char* kVideoSecondsKey = "ads-video-seconds";
    /// float: real seconds before an interstitial closes itself in runs without a window.
    static constexpr const char* kInterstitialSecondsKey = "ads-interstitial-seconds";

    static constexpr float kDefaultVideoSeconds = 5;
    static constexpr float kDefaultInterstitialSeconds = 3;

    bool ready = true;
    AdVideoEnd videoEnd = AdVideoEnd::Finish;
    float videoSeconds = kDefaultVideoSeconds;
    float interstitialSeconds = kDefaultInterstitialSeconds;
    /// Interstitials close themselves after their countdown (no player to press close).
    bool autoClose = true;

    /// The settings, then `launchMode` ("ready", "none", "fail", "skip"; "" keeps the
    /// settings). A bad value is reported with its key and replaced by the default.
    static AdStandInConfig load(std::string_view launchMode, bool headless);
    /// Applies one launch mode; false (nothing changed) when it is not one of the four.
    bool applyMode(std::string_view mode);
    /// The mode these values amount to: "none", "ready", "skip" or "fail".
    std::string modeName() const;
};

} // namespace wr
