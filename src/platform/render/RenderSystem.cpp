/*
 * Carries each frame from the main camera's view through the draw list onto a canvas, and from
 * there to the window, a PNG file or a pixel copy. drawFrame() makes the picture: it rebuilds view
 * and list first, so whatever saves or presents afterwards reads the canvas it has just filled.
 * Whether the backend holds a window is the one switch between windowed and off-screen behaviour.
 * The screenshot asked for at launch is taken by render() at its frame or else by shutdown(), and
 * screenshotTaken_ keeps it to one attempt.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/backend/SdlCanvas.h"
#include "platform/render/backend/SdlWindow.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RunProblems.h"

#include <chrono>
#include <thread>

namespace wr {
namespace {

constexpr const char* kTitle = "Wreckride";
constexpr Color kNoCameraColor = Color::hex(0x1E2430);
constexpr int kMinimisedSleepMs = 50;
constexpr const char* kWindowIcon = "Icons/wreckride.png"; ///< under the resources root

/// The game's icon on its window; a missing icon is said once and the window keeps SDL's.
void setWindowIcon(SdlWindow& window, const Resources& resources) {
    std::string error;
    if (!window.setIcon(resources.root() / kWindowIcon, error)) logWarning(error);
}

} // namespace

// Members are destroyed in reverse order: the canvas goes before the window, and the fonts it was
// built with go last.
struct RenderSystem::Backend {
    FontCache fonts;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlCanvas> canvas;
    std::chrono::steady_clock::time_point lastPresent = std::chrono::steady_clock::now();

    // The canvas is made on the first draw, so a headless run that draws nothing never creates
    // one; later calls resize the same object.
    SdlCanvas& canvasFor(int w, int h) {
        if (!canvas)
            canvas = std::make_unique<SdlCanvas>(w, h, fonts);
        else
            canvas->resize(w, h);
        return *canvas;
    }
};

RenderSystem::RenderSystem(Engine& engine, const LaunchOptions& options)
    : engine_(engine), options_(options), backend_(std::make_unique<Backend>()) {
    if (options_.headless) return;
    auto win = std::make_unique<SdlWindow>();
    std::string error;
    // The window reaches the backend only after it has opened. On failure the pointer stays null
    // and the run goes on exactly like a headless one.
    if (!win->open(kTitle, kDefaultWidth, kDefaultHeight, options_.fullscreen, true, error)) {
        logError(error + "; drawing off-screen only");
        return;
    }
    setWindowIcon(*win, engine_.resources());
    backend_->window = std::move(win);
    backend_->fonts.lookUpInBackground();
}

// Defaulted here because destroying the unique_ptr needs the complete Backend type, which the
// header only declares.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::current() {
    Engine* e = Engine::currentIfAny();
    return e ? e->system<RenderSystem>() : nullptr;
}

bool RenderSystem::windowed() const {
    return backend_->window != nullptr;
}

bool RenderSystem::setVsync(bool on) {
    return backend_->window && backend_->window->setVsync(on);
}

void RenderSystem::setFullscreen(bool on) {
    if (backend_->window) backend_->window->setFullscreen(on);
}

bool RenderSystem::fullscreen() const {
    return backend_->window && backend_->window->fullscreen();
}

void RenderSystem::setOffscreenSize(int width, int height) {
    if (width < 1 || height < 1) return;
    offscreenWidth_ = width;
    offscreenHeight_ = height;
}

int RenderSystem::frameWidth() const {
    if (!backend_->window) return offscreenWidth_;
    int w = 0, h = 0;
    backend_->window->pixelSize(w, h);
    // A window that reports no width gets the default, so the canvas is never asked for zero
    // pixels.
    return w > 0 ? w : kDefaultWidth;
}

int RenderSystem::frameHeight() const {
    if (!backend_->window) return offscreenHeight_;
    int w = 0, h = 0;
    backend_->window->pixelSize(w, h);
    return h > 0 ? h : kDefaultHeight;
}

Vec2 RenderSystem::pixelsPerPoint() const {
    float sx = 1, sy = 1;
    if (backend_->window) backend_->window->pointScale(sx, sy);
    return {sx, sy};
}

void* RenderSystem::nativeWindow() const {
    return backend_->window ? backend_->window->handle() : nullptr;
}

const TextMeasure& RenderSystem::textMeasure() {
    return backend_->fonts;
}

void RenderSystem::updateView() {
    view_.screenWidth = static_cast<float>(frameWidth());
    view_.screenHeight = static_cast<float>(frameHeight());
    view_.text = &backend_->fonts;
    if (Camera* cam = Camera::main()) {
        view_.cameraPosition = cam->transform().position().xy() + cam->shakeOffset();
        // Keeps the half-height above zero because ViewInfo divides by it: 720 pixels at size 5
        // give 720 / 10 = 72 pixels per unit, while 0 would give infinity and a negative size
        // would flip the picture.
        view_.viewSize = cam->orthographicSize > 1e-4f ? cam->orthographicSize : 1e-4f;
        background_ = cam->backgroundColor;
    } else {
        view_.cameraPosition = {};
        view_.viewSize = 5;
        background_ = kNoCameraColor;
    }
}

const DrawList& RenderSystem::collect() {
    updateView();
    list_.clear();
    // Iterates over a copy, so a Drawable created inside some draw() cannot invalidate the loop
    // and is first asked in the next collect(). The copy holds raw pointers, so draw() must not
    // destroy other drawables.
    std::vector<Drawable*> all = Drawable::all();
    for (Drawable* d : all)
        if (d->visible()) d->draw(list_, view_);
    return list_;
}

bool RenderSystem::drawFrame() {
    collect();
    SdlCanvas& canvas = backend_->canvasFor(frameWidth(), frameHeight());
    if (!canvas.ok()) {
        logError(canvas.error());
        return false;
    }
    canvas.draw(list_, view_, background_);
    return true;
}

bool RenderSystem::saveScreenshot(const std::string& path) {
    if (!drawFrame()) return false;
    std::string error;
    if (!backend_->canvas->savePng(path, error)) {
        logError(error);
        return false;
    }
    log("screenshot saved to " + path);
    return true;
}

std::vector<uint32_t> RenderSystem::framePixels(int& width, int& height) const {
    width = height = 0;
    if (!backend_->canvas || !backend_->canvas->ok()) return {};
    SDL_Surface* s = backend_->canvas->frame();
    width = s->w;
    height = s->h;
    std::vector<uint32_t> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_LockSurface(s);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may exceed width * 4 through padding, so each row's start is
        // found with byte arithmetic and only its visible pixels are copied.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                      static_cast<size_t>(y) * s->pitch);
        std::copy(row, row + width, out.begin() + static_cast<long>(y) * width);
    }
    SDL_UnlockSurface(s);
    return out;
}

void RenderSystem::captureScreenshot(const std::string& path) {
    // With a window the path waits for the next render() that draws; a second request before then
    // replaces the first.
    if (windowed())
        pendingCapture_ = path;
    else
        saveScreenshot(path);
}

void RenderSystem::capIfNeeded() {
    using namespace std::chrono;
    if (frameCap_ > 0) {
        // At a cap of 60 the target is about 16.7 ms after the previous present; a frame that took
        // longer does not sleep.
        auto target = backend_->lastPresent +
                      duration_cast<steady_clock::duration>(duration<double>(1.0 / frameCap_));
        if (steady_clock::now() < target) std::this_thread::sleep_until(target);
    }
    // Taken after the sleep, so a late frame shifts the schedule and the next ones do not rush to
    // catch up.
    backend_->lastPresent = steady_clock::now();
}

void RenderSystem::sceneLoaded() {
    if (windowed() && !backend_->window->minimised()) drawFrame();
}

void RenderSystem::render() {
    long frame = engine_.time().frameCount;
    // Needs an exact frame match. A negative screenshotFrame never matches here and leaves the
    // picture to finishScreenshot().
    bool shotNow = !options_.screenshotFile.empty() && !screenshotTaken_ &&
                   options_.screenshotFrame >= 0 && frame == options_.screenshotFrame;
    if (!windowed()) {
        if (shotNow) takeWantedScreenshot();
        return;
    }
    if (backend_->window->minimised()) {
        // Sleeping stops the loop from spinning while nothing is shown. Returning here also leaves
        // a pending capture waiting until the window is restored.
        std::this_thread::sleep_for(std::chrono::milliseconds(kMinimisedSleepMs));
        return;
    }
    if (!drawFrame()) return;
    std::string error;
    if (shotNow) {
        // Set before saving, so a failed save is not tried again at shutdown.
        screenshotTaken_ = true;
        if (backend_->canvas->savePng(options_.screenshotFile, error)) {
            log("screenshot saved to " + options_.screenshotFile);
        } else {
            logError(error);
            RunProblems::note("screenshot " + options_.screenshotFile + " was not saved");
        }
    }
    if (!pendingCapture_.empty()) {
        if (!backend_->canvas->savePng(pendingCapture_, error)) logError(error);
        // Cleared even when saving failed, so each request gets one try.
        pendingCapture_.clear();
    }
    backend_->window->present(backend_->canvas->frame());
    capIfNeeded();
}

void RenderSystem::shutdown() {
    finishScreenshot();
}

void RenderSystem::finishScreenshot() {
    if (options_.screenshotFile.empty() || screenshotTaken_) return;
    // A negative frame asks for the last frame anyway, so only a frame number that was missed
    // earns the warning.
    if (options_.screenshotFrame >= 0)
        logWarning("screenshot frame " + std::to_string(options_.screenshotFrame) +
                   " was never reached; saving the last frame (" +
                   std::to_string(engine_.time().frameCount) + ") instead");
    takeWantedScreenshot();
}

void RenderSystem::takeWantedScreenshot() {
    screenshotTaken_ = true;
    if (!saveScreenshot(options_.screenshotFile))
        RunProblems::note("screenshot " + options_.screenshotFile + " was not saved");
}

void installRender(Engine& e, const LaunchOptions& o) {
    e.addSystem<RenderSystem>(e, o);
}

} // namespace wr
