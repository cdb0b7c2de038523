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

int randomStep() {
    return Random::range(kMinStep, kMaxStep + 1);
}

/// Colour of hue `h` (0..1), saturation `s` and brightness `v`.
Color fromHsv(float h, float s, float v) {
    float f = (h - std::floor(h)) * 6;
    int sector = static_cast<int>(f) % 6;
    float r = f - static_cast<float>(static_cast<int>(f));
    float p = v * (1 - s), q = v * (1 - s * r), t = v * (1 - s * (1 - r));
    switch (sector) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}
} // namespace

Color AutoInstantBG::randomGrey() {
    float hue = Random::value();
    return fromHsv(hue, 0, Random::range(kMinBrightness, kMaxBrightness));
}

void AutoInstantBG::onStart() {
    if (pref.empty()) {
        logError("AutoInstantBG " + gameObject().path() + ": pref is not set");
        return;
    }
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
    float k = Random::range(kMinScale, kMaxScale);
    copy->transform().setLocalScale({k, k, 1});
}

WR_REGISTER_COMPONENT(AutoInstantBG);

} // namespace wr
