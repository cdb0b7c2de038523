/*
 * Turns SDL events and script steps into InputEvents and carries them to Input and PointerEvents,
 * one frame at a time. SdlSource translates window, keyboard, mouse, touch and gamepad events and,
 * like playScript(), hands them to feed(). While a playback is set, feed() diverts them to the
 * live receiver; otherwise it drops presses an advert takes, shows the rest to the tap and calls
 * apply(). Playback inputs go straight to apply(). inputSnapshot() takes the devices first, then
 * the script, then the playback, and takes Input's snapshot last, so that it covers the whole
 * frame.
 */
#include "platform/input/InputSystem.h"

#include "platform/ads/AdNetworks.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/RunProblems.h"
#include "platform/settings/DataDir.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace wr {
namespace {

// Compared with the length of the whole stick vector, not with each axis.
constexpr float kStickDeadZone = 0.25f;
constexpr float kTriggerPressed = 0.5f;
constexpr float kPadPointerSpeed = 900.0f; ///< pixels per second at full stick
// SDL axes run from -32768 to 32767, so full left or up comes out a hair beyond -1.
constexpr float kAxisMax = 32767.0f;

// SDL numbers the middle button before the right one; Input gets left 0, right 1, middle 2. Other
// buttons give -1, which mouseButton() drops.
int mouseIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// The inverse of pointerKind() for Down, Up and Move. A Wheel kind would come out as PointerMove,
// so wheel turns are fed as their own InputEvent kind instead.
InputEvent pointerInput(PointerEvent::Kind kind, Vec2 at, int id) {
    auto k = kind == PointerEvent::Kind::Down ? InputEvent::Kind::PointerDown
             : kind == PointerEvent::Kind::Up ? InputEvent::Kind::PointerUp
                                              : InputEvent::Kind::PointerMove;
    return InputEvent{k, false, id, at, {}};
}

PointerEvent::Kind pointerKind(InputEvent::Kind k) {
    return k == InputEvent::Kind::PointerDown ? PointerEvent::Kind::Down
           : k == InputEvent::Kind::PointerUp ? PointerEvent::Kind::Up
                                              : PointerEvent::Kind::Move;
}

} // namespace

/// The SDL event source of windowed runs.
struct InputSystem::SdlSource {
    InputSystem& owner;
    // Open controllers by joystick instance id, the id that button and removal events carry.
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    // The pointer id of each finger on the screen, kept from its down event to its up event.
    std::map<SDL_FingerID, int> fingers;
    // The last left stick position, and the pointer in screen pixels. Mouse, D-pad and stick share
    // this one pointer; touches leave it alone.
    Vec2 stick, pointer;
    // The trigger's last reported state, so that padAxis() feeds changes only.
    bool rightTrigger = false;

    explicit SdlSource(InputSystem& o) : owner(o) {
        SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        // SDL's built-in mapping database, then the game's own, then the player's.
        addMappings(owner.engine_.resources().root() / "gamecontrollerdb.txt");
        // Added last because a later mapping for the same controller replaces an earlier one.
        addMappings(playerMappingsFile());
    }

    /// The player's own mappings: gamecontrollerdb.txt in the game's config folder.
    static std::filesystem::path playerMappingsFile() {
        std::filesystem::path config = userFolder(UserFolder::Config);
        // An empty folder must stay an empty path: joined with the file name it would become a
        // relative path and pick up a file from the working directory.
        return config.empty() ? config : config / "gamecontrollerdb.txt";
    }

    static void addMappings(const std::filesystem::path& file) {
        std::error_code ec;
        // Both mapping files are optional, so a missing one is passed over without a warning.
        if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
        if (SDL_GameControllerAddMappingsFromFile(file.c_str()) < 0)
            logWarning("gamepad mappings " + file.string() + ": " + SDL_GetError());
    }
    ~SdlSource() {
        // Controllers are closed while their SDL subsystem is still running.
        for (auto& [_, p] : pads)
            SDL_GameControllerClose(p);
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    }

    // Mouse events come in window points, while the game works in pixels. At 2 pixels per point,
    // (100, 50) becomes (200, 100); with no renderer the scale is 1.
    Vec2 toPixels(float x, float y) const {
        Vec2 s = RenderSystem::current() ? RenderSystem::current()->pixelsPerPoint() : Vec2{1, 1};
        return {x * s.x, y * s.y};
    }
    void pointerEvent(PointerEvent::Kind kind, Vec2 at, int id) {
        owner.feed(pointerInput(kind, at, id));
    }
    void feed(InputEvent::Kind kind, std::string name, bool down, int id = 0, Vec2 at = {}) {
        owner.feed(InputEvent{kind, down, id, at, std::move(name)});
    }
    // PointerMoved sets the mouse position in Input, while PointerMove, sent by pointerEvent(),
    // goes to the PointerEvents listeners. A mouse movement needs both.
    void pointerMoved(Vec2 at) { feed(InputEvent::Kind::PointerMoved, {}, false, 0, at); }

    void pump() {
        // SDL sends text events only while a text field has focus.
        if (Input::textInput() != (SDL_IsTextInputActive() == SDL_TRUE))
            Input::textInput() ? SDL_StartTextInput() : SDL_StopTextInput();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            handle(e);
        // Runs after the queue is drained, so it uses the newest stick position. A stick held
        // still sends no more events, so the pointer has to be moved here on every pump.
        movePointerWithStick();
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            owner.engine_.requestQuit();
            break;
        case SDL_WINDOWEVENT:
            window(e.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e.key);
            break;
        case SDL_TEXTINPUT:
            // Text still queued from before the field lost focus is dropped here.
            if (Input::textInput()) feed(InputEvent::Kind::Text, e.text.text, false);
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. finger() handles the touch itself, so
            // taking these too would count it twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer = toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            pointerMoved(pointer);
            pointerEvent(PointerEvent::Kind::Move, pointer, 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseButton(e.button);
            break;
        case SDL_MOUSEWHEEL:
            // The event's position field carries the notches turned; apply() takes the pointer
            // position from Input.
            feed(InputEvent::Kind::Wheel, {}, false, 0,
                 {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            finger(e.tfinger);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, unlike in the removal event, so the instance id is
            // asked from the opened controller. A controller that cannot be opened is left out.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads.find(e.cdevice.which); it != pads.end()) {
                SDL_GameControllerClose(it->second);
                pads.erase(it);
                // Button events do not say which pad they came from, so what this pad held cannot
                // be let go alone; everything held is released.
                feed(InputEvent::Kind::ReleaseAll, {}, false);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            padButton(e.cbutton);
            break;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(e.caxis);
            break;
        default:
            break;
        }
    }

    void window(const SDL_WindowEvent& w) {
        switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // For Focus events `down` means the focus is lost. Minimising may report both events;
            // setFocusLost() ignores the second.
            feed(InputEvent::Kind::Focus, {}, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            feed(InputEvent::Kind::Focus, {}, false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            owner.engine_.requestQuit();
            break;
        default:
            break;
        }
    }

    void key(const SDL_KeyboardEvent& k) {
        // A held key counts as one press, so the keyboard's auto-repeat is dropped.
        if (k.repeat) return;
        bool down = k.type == SDL_KEYDOWN;
        // F11 and F3 are handled here, press and release alike, and never reach feed(). They
        // therefore work during a playback too, and the tap does not see them.
        if (k.keysym.sym == SDLK_F11) {
            if (down && RenderSystem::current()) RenderSystem::current()->toggleFullscreen();
            return;
        }
        if (k.keysym.sym == SDLK_F3) { // developers' overlay of colliders, joints and contacts
            if (down && PhysicsWorld::current()) PhysicsWorld::current()->toggleDebugDraw();
            return;
        }
        // The name follows the player's keyboard layout, as it comes from the key code and not
        // from the key's place on the board.
        feed(InputEvent::Kind::Key, SDL_GetKeyName(k.keysym.sym), down);
    }

    void mouseButton(const SDL_MouseButtonEvent& b) {
        if (b.which == SDL_TOUCH_MOUSEID) return; // touches come as finger events
        int i = mouseIndex(b.button);
        if (i < 0) return;
        bool down = b.type == SDL_MOUSEBUTTONDOWN;
        // The position is sent before the button, so the press counts at the spot where it was
        // made.
        pointer = toPixels(static_cast<float>(b.x), static_cast<float>(b.y));
        pointerMoved(pointer);
        feed(InputEvent::Kind::MouseButton, {}, down, i);
        // Only the left button acts as a pointer for the UI; the others reach Input alone.
        if (i == 0)
            pointerEvent(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, pointer, 0);
    }

    void finger(const SDL_TouchFingerEvent& f) {
        int w = RenderSystem::current() ? RenderSystem::current()->frameWidth() : 1;
        int h = RenderSystem::current() ? RenderSystem::current()->frameHeight() : 1;
        // SDL gives touch positions as fractions of the window: 0.5 across a frame 1280 pixels
        // wide is pixel 640.
        Vec2 at{f.x * static_cast<float>(w), f.y * static_cast<float>(h)};
        int id = 0;
        if (f.type == SDL_FINGERDOWN) {
            // Counting starts at 1 because pointer id 0 belongs to the mouse. With no finger down,
            // the next touch is 1 again.
            id = static_cast<int>(fingers.size()) + 1;
            fingers[f.fingerId] = id;
        } else if (auto it = fingers.find(f.fingerId); it != fingers.end()) {
            id = it->second;
        } else {
            // A movement or release of a finger whose press was not seen has no pointer id and is
            // ignored.
            return;
        }
        // The first touch also acts as the left mouse button.
        if (id == 1) {
            pointerMoved(at);
            if (f.type != SDL_FINGERMOTION)
                feed(InputEvent::Kind::MouseButton, {}, f.type == SDL_FINGERDOWN, 0);
        }
        auto kind = f.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                    : f.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                             : PointerEvent::Kind::Move;
        pointerEvent(kind, at, id);
        // Forgotten only after its id has served for the Up event above.
        if (f.type == SDL_FINGERUP) fingers.erase(f.fingerId);
    }

    void padButton(const SDL_ControllerButtonEvent& b) {
        auto button = static_cast<SDL_GameControllerButton>(b.button);
        const char* name = SDL_GameControllerGetStringForButton(button);
        if (!name) return;
        bool down = b.type == SDL_CONTROLLERBUTTONDOWN;
        // The pad pressed last decides which button labels are shown. Releases do not count, so
        // letting go of one pad does not switch the labels back.
        if (auto pad = pads.find(b.which); down && pad != pads.end())
            Input::setPadLayout(layoutOf(pad->second));
        feed(InputEvent::Kind::GamepadButton, name, down);
        // Start also works as a click at the shared pointer, for the UI only: no mouse button is
        // fed to Input.
        if (button == SDL_CONTROLLER_BUTTON_START)
            pointerEvent(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, pointer, 0);
        // Each D-pad press moves the pointer by this many pixels, on top of being fed as a button.
        // Holding it does not repeat the step.
        const float step = 40.0f;
        if (down && button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) nudge({-step, 0});
        if (down && button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) nudge({step, 0});
        if (down && button == SDL_CONTROLLER_BUTTON_DPAD_UP) nudge({0, -step});
        if (down && button == SDL_CONTROLLER_BUTTON_DPAD_DOWN) nudge({0, step});
    }

    /// The button labels of a controller, from the kind SDL reports.
    static PadLayout layoutOf(SDL_GameController* c) {
        switch (SDL_GameControllerGetType(c)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return PadLayout::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            return PadLayout::Nintendo;
        default:
            // Controllers of an unknown or generic type get these labels too.
            return PadLayout::Xbox;
        }
    }

    // Each event reports a single axis, so the stick keeps its other coordinate from before.
    void padAxis(const SDL_ControllerAxisEvent& a) {
        float v = static_cast<float>(a.value) / kAxisMax;
        if (a.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = v;
        if (a.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = v;
        if (a.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
            // SDL reports triggers as axes, so the press is made here. The lowest raw value that
            // counts is 16384: 16384 / 32767 is just above 0.5, while 16383 falls just below.
            bool on = v > kTriggerPressed;
            if (on != rightTrigger) feed(InputEvent::Kind::GamepadButton, "righttrigger", on);
            rightTrigger = on;
        }
    }

    // Moves the pointer as a mouse would, telling Input first and then the UI. It is clamped
    // before either hears of it, so no position outside the frame is sent.
    void nudge(Vec2 d) {
        pointer += d;
        clampPointer();
        pointerMoved(pointer);
        pointerEvent(PointerEvent::Kind::Move, pointer, 0);
    }

    void movePointerWithStick() {
        if (stick.length() < kStickDeadZone) return;
        // Speed grows with the deflection and is scaled by the frame time: a full stick moves 900
        // / 60 = 15 pixels in a frame of 1/60 s. The dead zone is not subtracted, so movement
        // starts at about 225 pixels per second.
        nudge(stick * (kPadPointerSpeed * owner.engine_.time().unscaledDeltaTime));
    }

    void clampPointer() {
        auto* r = RenderSystem::current();
        float w = r ? static_cast<float>(r->frameWidth()) : 1280.0f;
        float h = r ? static_cast<float>(r->frameHeight()) : 720.0f;
        pointer = {std::clamp(pointer.x, 0.0f, w), std::clamp(pointer.y, 0.0f, h)};
    }
};

// Input is reset before a source or script can feed it. A headless run gets no SdlSource, so sdl_
// stays null and is checked before each use, but it can still play a script.
InputSystem::InputSystem(Engine& engine, const LaunchOptions& options) : engine_(engine) {
    Input::reset();
    if (!options.headless) sdl_ = std::make_unique<SdlSource>(*this);
    if (!options.inputScript.empty()) useScript(InputScript::load(options.inputScript));
}

// Defined here because deleting sdl_ needs the complete SdlSource, which the header only declares.
InputSystem::~InputSystem() = default;

bool InputSystem::useScript(InputScript script) {
    if (!script.errors.empty()) {
        for (auto& e : script.errors)
            logError(e);
        logError("input script " + script.file + " is not used");
        RunProblems::note("input script " + script.file + " is not used");
        // A faulty script also ends the one playing before it, so no old steps run on in its
        // place.
        script_.reset();
        return false;
    }
    script_.emplace(std::move(script));
    return true;
}

void InputSystem::finishScript() {
    // Nothing to tell when no script is set or all its steps were played.
    if (!script_ || script_->finished()) return;
    const ScriptEvent& next = *script_->next();
    char at[32];
    // %g keeps the time short, "2.5" where std::to_string would give "2.500000".
    std::snprintf(at, sizeof at, "%g", next.time);
    std::string what = "input script " + script_->script().file + ":" + std::to_string(next.line) +
                       ": " + std::to_string(script_->left()) + " step(s) from " + at +
                       " s on were not used: the launch ended first";
    logError(what);
    RunProblems::note(what);
    script_.reset(); // told once
}

void InputSystem::setFocusLost(bool lost) {
    // Repeated reports of the same state end here, so the engine hears only of changes.
    if (lost == paused_) return;
    paused_ = lost;
    if (lost) {
        // Listeners get the end of a press that is still held. This has to come before
        // releaseAll(), after which no button counts as held.
        if (Input::anyMouseHeld())
            PointerEvents::post({PointerEvent::Kind::Up, Input::mousePosition(), 0, {}});
        Input::releaseAll();
    }
    engine_.setAppPaused(lost);
}

// Feeds the steps due by the engine's current time, in order. They go through feed() like device
// input, so an advert can take their presses and a playback diverts them.
void InputSystem::playScript() {
    if (!script_) return;
    for (const ScriptEvent& ev : script_->due(engine_.time().time)) {
        // A project button is pressed as a button; any other name is a key, as typed.
        auto kind = InputBindings::defaults().contains(ev.target) ? InputEvent::Kind::ScriptButton
                                                                  : InputEvent::Kind::Key;
        auto apply = [&](bool held) { feed(InputEvent{kind, held, 0, {}, ev.target}); };
        switch (ev.kind) {
        case ScriptEvent::Kind::Press:
            apply(true);
            break;
        case ScriptEvent::Kind::Release:
            apply(false);
            break;
        case ScriptEvent::Kind::Tap:
            // Press and release are fed in the same frame.
            apply(true);
            apply(false);
            break;
        case ScriptEvent::Kind::Click:
            // The id carries the script's line number, which apply() puts in its message if the
            // click finds no target.
            feed(InputEvent{InputEvent::Kind::Click, false, ev.line, {}, ev.target});
            break;
        case ScriptEvent::Kind::Type:
            feed(InputEvent{InputEvent::Kind::Text, false, ev.line, {}, ev.target});
            break;
        case ScriptEvent::Kind::Key:
            // Fed as a key even when a project button has the same name, unlike the press, release
            // and tap steps.
            feed(InputEvent{InputEvent::Kind::Key, true, 0, {}, ev.target});
            feed(InputEvent{InputEvent::Kind::Key, false, 0, {}, ev.target});
            break;
        }
    }
}

// Mouse buttons, pointer events, scripted clicks and text are not held back, and neither are
// releases.
bool InputSystem::takenByAdvert(const InputEvent& e) {
    using K = InputEvent::Kind;
    bool press =
        e.down && (e.kind == K::Key || e.kind == K::GamepadButton || e.kind == K::ScriptButton);
    return press && AdNetworks::current().isShowing();
}

void InputSystem::feed(const InputEvent& e) {
    if (playback_) { // a replay drives the game; live input does not reach it
        if (live_) live_(e);
        return;
    }
    // An advert on screen takes the presses of keys and buttons: nothing behind it acts, and a
    // recorded run never holds a press the game did not see. Releases pass, so nothing sticks.
    if (takenByAdvert(e)) return;
    // The tap sees the input before it takes effect, and sees only what the game gets.
    if (tap_) tap_(e);
    apply(e);
}

// Skips the playback, advert and tap checks, which belong to feed(). The meaning of `id` depends
// on the kind: mouse button, pointer id, or script line for clicks and text.
void InputSystem::apply(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::Key:
        Input::keyEvent(e.name, e.down);
        break;
    case InputEvent::Kind::GamepadButton:
        Input::gamepadButton(e.name, e.down);
        break;
    case InputEvent::Kind::MouseButton:
        Input::mouseButtonEvent(e.id, e.down);
        break;
    case InputEvent::Kind::PointerMoved:
        Input::pointerMoved(e.at);
        break;
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::PointerMove:
        PointerEvents::post({pointerKind(e.kind), e.at, e.id, {}});
        break;
    case InputEvent::Kind::ScriptButton:
        Input::scriptButton(e.name, e.down);
        break;
    case InputEvent::Kind::Click:
        if (!PointerEvents::postClick(e.name)) {
            std::string what = clickSource() + ":" + std::to_string(e.id) + ": click on \"" +
                               e.name + "\": no UI object handled it";
            logError(what);
            // A script's click that missed means the script did not do what it says; a
            // replay's is the replay's own record and only logged.
            if (!playback_) RunProblems::note(what);
        }
        break;
    case InputEvent::Kind::Focus:
        setFocusLost(e.down);
        break;
    case InputEvent::Kind::ReleaseAll:
        Input::releaseAll();
        break;
    case InputEvent::Kind::Wheel:
        // At the mouse pointer: the UI scrolls the list under it (the replay viewer's free
        // camera reads the wheel from its own tap).
        PointerEvents::post({PointerEvent::Kind::Wheel, Input::mousePosition(), 0, e.at});
        break;
    case InputEvent::Kind::Text:
        // A warning only: the text is handed to Input all the same.
        if (!Input::textInput())
            logWarning(clickSource() + ":" + std::to_string(e.id) + ": typed \"" + e.name +
                       "\" with no text field focused");
        Input::textEvent(e.name);
        break;
    }
}

std::string InputSystem::clickSource() const {
    return script_ ? script_->script().file : std::string("replay");
}

// The engine's input step for one frame. Input fed after the snapshot is not part of it.
void InputSystem::inputSnapshot() {
    if (sdl_) sdl_->pump();
    playScript();
    // apply() and not feed(), which would send these inputs to the live receiver while a playback
    // is set.
    if (playback_)
        for (const InputEvent& e : playback_())
            apply(e);
    Input::snapshot();
}

void InputSystem::setTap(Tap tap) {
    tap_ = std::move(tap);
}

void InputSystem::setPlayback(Playback playback, Tap live) {
    playback_ = std::move(playback);
    // Without a playback there is nothing to divert, so the live receiver is dropped along with
    // it.
    live_ = playback_ ? std::move(live) : Tap();
}

// Neither script nor playback advances here, and no snapshot is taken.
void InputSystem::heldFrame() {
    if (sdl_) sdl_->pump();
}

void installInput(Engine& e, const LaunchOptions& o) {
    e.addSystem<InputSystem>(e, o);
}

} // namespace wr
