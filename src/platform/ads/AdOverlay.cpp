/*
 * Builds the advert card from UI nodes, then runs its countdown on unscaled time. setup must come
 * first: it stores the callback and the references that showCountdown refreshes in each update.
 * The button and the expired countdown both lead to end, which lets just one result through.
 */
#include "platform/ads/AdOverlay.h"

#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

constexpr Color kShade{0.05f, 0.06f, 0.09f, 0.94f};
constexpr Color kCard = Color::hex(0x1E2430);
constexpr Color kRingBack = Color::hex(0x2F3A4C);
constexpr Color kRingFill = Color::hex(0x38ADA9);
constexpr Color kBadge = Color::hex(0xF6B93B);
constexpr Color kButton = Color::hex(0xE55039);
constexpr Color kMuted = Color::hex(0x9AA5B8);
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kRingSize = 150;
constexpr float kRingHole = 118;

// Both anchors sit on one point of the parent, so size is absolute and pos is the offset of the
// pivot from that point. The badge, for example, uses the top left corner for both and sits 28
// units in from each edge.
GameObject& node(GameObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 pos,
                 Vec2 size) {
    GameObject& o = parent.engine().createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
}

GameObject& filling(GameObject& parent, const char* name) {
    GameObject& o = parent.engine().createObject(name, &parent);
    o.addComponent<RectTransform>().stretch();
    return o;
}

// A radius of half the side turns a square into a circle: the 150-unit ring uses 75.
UIImage& image(GameObject& o, Color c, float radius) {
    auto& img = o.addComponent<UIImage>();
    img.color = c;
    img.cornerRadius = radius;
    return img;
}

UIText& text(GameObject& o, const std::string& s, float size, Color c,
             TextAnchor align = TextAnchor::MiddleCenter) {
    auto& t = o.addComponent<UIText>();
    t.text = s;
    t.fontSize = size;
    t.color = c;
    t.alignment = align;
    // Labels ignore pointers, so a press on a button's text reaches the button's image.
    t.raycastTarget = false;
    return t;
}

} // namespace

void AdOverlay::setup(AdKind kind, const std::string& source, float seconds, bool autoClose,
                      std::function<void(AdShowResult)> done) {
    kind_ = kind;
    // A negative duration becomes 0, so a rewarded video then finishes on its first update.
    seconds_ = remaining_ = std::max(0.0f, seconds);
    autoClose_ = autoClose;
    done_ = std::move(done);
    const bool video = kind == AdKind::RewardedVideo;

    GameObject& shade = filling(gameObject(), "Shade");
    image(shade, kShade, 0); // takes every pointer: the game underneath cannot be touched
    GameObject& card = node(gameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 380});
    image(card, kCard, 28).shadowColor = {0, 0, 0, 0.45f};

    GameObject& badge = node(card, "Badge", {0, 1}, {0, 1}, {28, -28}, {64, 36});
    image(badge, kBadge, 18).raycastTarget = false;
    text(filling(badge, "Text"), "AD", 22, kCard);
    text(node(card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -26}, {420, 44}),
         video ? "Rewarded video" : "Advert", 34, kWhite);
    text(node(card, "Source", {0.5f, 1}, {0.5f, 1}, {0, -70}, {520, 28}), source, 20, kMuted);

    GameObject& ring =
        node(card, "Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {kRingSize, kRingSize});
    image(ring, kRingBack, kRingSize / 2).raycastTarget = false;
    UIImage& fill = image(filling(ring, "Fill"), kRingFill, kRingSize / 2);
    fill.imageType = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = 2;
    fill.raycastTarget = false;
    ring_.reset(&fill);
    // A disc in the card's colour covers the middle of the filled circle, leaving a band (150 -
    // 118) / 2 = 16 units wide. It has to come after the fill and before the count, which is drawn
    // over it.
    image(node(ring, "Hole", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kRingHole, kRingHole}), kCard,
          kRingHole / 2)
        .raycastTarget = false;
    count_.reset(&text(filling(ring, "Count"), "", 56, kWhite));

    hint_.reset(&text(node(card, "Hint", {0, 0}, {0, 0}, {32, 36}, {340, 56}), "", 22, kMuted,
                      TextAnchor::MiddleLeft));
    GameObject& button = node(card, video ? "Skip" : "Close", {1, 0}, {1, 0}, {-28, 28}, {180, 64});
    // Unlike the decorations, this image stays a raycast target, which the button needs to be
    // pressed.
    image(button, kButton, 32);
    button.addComponent<UIButton>().onClick.addListener(
        [this, video] { end(video ? AdShowResult::Skipped : AdShowResult::Finished); });
    text(filling(button, "Text"), video ? "SKIP" : "CLOSE", 28, kWhite);
    showCountdown();
}

void AdOverlay::showCountdown() {
    // The check avoids dividing by zero when the duration is 0.
    if (ring_) ring_->fillAmount = seconds_ > 0 ? remaining_ / seconds_ : 0;
    // Rounded up, so 4.2 s left shows 5 and 0 appears only when time is up. The clamp holds the
    // number at 0 while an interstitial waits for its close button.
    int whole = static_cast<int>(std::ceil(std::max(0.0f, remaining_)));
    if (count_) count_->text = std::to_string(whole);
    if (!hint_) return;
    if (kind_ == AdKind::RewardedVideo)
        hint_->text = "Reward in " + std::to_string(whole) + " s";
    else
        hint_->text =
            autoClose_ ? "Closes in " + std::to_string(whole) + " s" : "Press close to go on";
}

void AdOverlay::onUpdate() {
    if (ended_) return;
    // The cap keeps one long frame, such as a stall while loading, from using up the countdown.
    remaining_ -= std::min(engine().time().unscaledDeltaTime, kMaximumDeltaTime);
    showCountdown();
    if (remaining_ > 0) return;
    // An interstitial without autoClose stays up past zero until its button calls end.
    if (kind_ == AdKind::RewardedVideo || autoClose_) end(AdShowResult::Finished);
}

void AdOverlay::end(AdShowResult result) {
    if (ended_) return;
    // Set before anything else, so a second press, a later update or a call from within the
    // callback cannot report twice.
    ended_ = true;
    // Moved to a local so that the call below does not depend on this component's member after
    // destruction is requested. The callback comes last because it may open another advert.
    auto done = std::move(done_);
    engine().destroy(gameObject());
    if (done) done(result);
}

WR_REGISTER_COMPONENT(AdOverlay);

} // namespace wr
