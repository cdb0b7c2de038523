// Frame time of the software renderer: 2,000 sprites and 10 particle systems at 1280x720,
// drawn off-screen. Prints the median and the 90th percentile over the measured frames.
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSprites = 2000;
constexpr int kParticleSystems = 10;
// These first frames run and are drawn like the others, but their times are thrown away.
constexpr int kWarmupFrames = 30;
constexpr int kMeasuredFrames = 200;

void buildScene(wr::Engine& e) {
    using namespace wr;
    auto& cam = e.createObject("Camera").addComponent<Camera>();
    cam.orthographicSize = 6;
    const char* sprites[] = {"Crate", "Coin", "Bomb", "Cloud", "Tree", "Arrow"};
    for (int i = 0; i < kSprites; ++i) {
        GameObject& o = e.createObject("Sprite");
        // The ranges follow the camera: y spans its orthographicSize of 6 either way, and at 16:9
        // the half width is 6 * 16 / 9 = 10.67, so centres within 10.5 stay in view.
        o.transform().setPosition({Random::range(-10.5f, 10.5f), Random::range(-6.0f, 6.0f)});
        o.transform().setAngle(Random::range(0.0f, 360.0f));
        float s = Random::range(0.3f, 0.8f);
        o.transform().setLocalScale({s, s, 1});
        // The divisor must match the number of names above. With 2,000 sprites the first two names
        // get 334 each and the other four 333.
        o.addComponent<SpriteRenderer>().sprite = sprites[i % 6];
    }
    for (int i = 0; i < kParticleSystems; ++i) {
        GameObject& o = e.createObject("Particles");
        // Spaces the emitters evenly along the middle row, from x = -9 for i = 0 to x = 9 for i =
        // 9.
        o.transform().setPosition({-9.0f + 2.0f * static_cast<float>(i), 0});
        auto& ps = o.addComponent<ParticleSystem>();
        ps.rateOverTime = 60;
        ps.startLifetime = {1, 2};
        ps.startSize = {0.1f, 0.4f};
        ps.startSpeed = {1, 3};
        ps.shapeAngle = 180;
        ps.shape = EmitShape::Circle;
        ps.gravityModifier = 0.3f;
        // Odd indices get circles and even ones sparks, five systems of each.
        ps.renderMode = i % 2 ? ParticleLook::Circle : ParticleLook::Spark;
        ps.colorOverLifetime = {{0, Color::hex(0xF6D55C)}, {1, Color::hex(0xE63946).withAlpha(0)}};
    }
}

} // namespace

int main() {
    using namespace wr;
    Engine engine;
    LaunchOptions options; // headless: off-screen only
    auto& render = engine.addSystem<RenderSystem>(engine, options);
    // Must come before buildScene, which draws positions, angles and scales from this generator; a
    // fixed seed keeps the layout comparable between runs.
    Random::seed(7);
    buildScene(engine);
    std::vector<double> ms;
    for (int f = 0; f < kWarmupFrames + kMeasuredFrames; ++f) {
        // Kept outside the timed span, so the simulation cost doesn't enter the figures.
        engine.frame(); // simulates the particles
        auto t0 = std::chrono::steady_clock::now();
        render.drawFrame();
        auto t1 = std::chrono::steady_clock::now();
        if (f >= kWarmupFrames)
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // The percentiles are read by index from the sorted times: with 200 samples, ms[100] is the
    // median (the upper of the middle two) and ms[180] the 90th percentile.
    std::sort(ms.begin(), ms.end());
    std::printf("render: %d sprites + %d particle systems at %dx%d, software renderer\n", kSprites,
                kParticleSystems, render.frameWidth(), render.frameHeight());
    std::printf("median frame %.2f ms, p90 %.2f ms (%d frames)\n", ms[ms.size() / 2],
                ms[ms.size() * 9 / 10], kMeasuredFrames);
    return 0;
}
