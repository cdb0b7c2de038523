/*
 * Fills a rectangle with copies of one template at start-up. The rectangle is walked as an uneven
 * grid, a random draw decides at each point whether a copy is made, and the copy is then shifted,
 * tinted and scaled at random.
 */
#include "camera/AutoInstantBG.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace wr {
namespace {
constexpr int kMinStep = 10;
constexpr int kMaxStep = 14;
/// A copy is made when a draw of 0..9 is at most this (four chances in ten).
constexpr int kChanceDraws = 10;
constexpr int kMaxHitDraw = 3;
/// A copy lands at a whole-number offset of 0..9 from the grid point.
constexpr int kSpread = 10;
constexpr float kMinBrightness = 0.5f;
constexpr float kMaxBrightness = 0.75f;
constexpr float kMinScale = 0.25f;
constexpr float kMaxScale = 5;

// The upper bound of the integer range is exclusive, so the + 1 lets 14 be drawn.
int randomStep() {
    return Random::range(kMinStep, kMaxStep + 1);
}

} // namespace

Color AutoInstantBG::randomGrey() {
    float hue = Random::value();
    return Color::fromHsv(hue, 0, Random::range(kMinBrightness, kMaxBrightness));
}

void AutoInstantBG::onStart() {
    if (pref.empty()) {
        logError("AutoInstantBG " + gameObject().path() + ": pref is not set");
        return;
    }
    // The y step is drawn anew at each point, so columns do not line up. With Maxx 100 the last
    // start is at most 99, and its copy can land at up to 108.
    for (int x = Minx; x < Maxx; x += randomStep())
        for (int y = Miny; y < Maxy; y += randomStep())
            if (Random::range(0, kChanceDraws) <= kMaxHitDraw) placeCopy(x, y);
}

void AutoInstantBG::placeCopy(int x, int y) {
    float px = static_cast<float>(Random::range(x, x + kSpread));
    float py = static_cast<float>(Random::range(y, y + kSpread));
    GameObject* copy = engine().instantiate(pref, Vec3(px, py, 0), Quat{});
    if (!copy) return;
    if (auto* sr = copy->getComponent<SpriteRenderer>())
        sr->color = randomGrey();
    else
        logError("AutoInstantBG " + gameObject().path() + ": " + pref.path +
                 " has no SpriteRenderer");
    // One factor for both axes keeps the sprite's proportions.
    float k = Random::range(kMinScale, kMaxScale);
    copy->transform().setLocalScale({k, k, 1});
}

WR_REGISTER_COMPONENT(AutoInstantBG);

} // namespace wr
