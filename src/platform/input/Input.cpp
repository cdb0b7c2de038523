/*
 * Merges key, pad, mouse, screen and script events into state that holds still for a frame. Event
 * calls change live source sets and pending edges as they arrive; key and pad events then
 * recompute the virtual buttons through the bindings. snapshot() publishes the result, and the
 * button, key and mouse readers see just what was published, so feeding comes before snapshot()
 * and reading after it. Everything sits in one State, built on first use and replaced whole by
 * reset().
 */
#include "platform/input/Input.h"

#include "platform/input/ButtonDefaults.h"
#include "platform/runtime/Log.h"

#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace wr {
namespace {

constexpr int kMouseButtons = 3;

/// One input with the frame rule: a set of held sources, and edges since the last snapshot.
struct Tracked {
    // What holds the input right now, such as "keys", "pad", "screen" and "script" for a virtual
    // button. The input is held while at least one is present, so letting go of one source does
    // not release what another still holds.
    std::set<std::string, std::less<>> sources;
    bool held = false, down = false, up = false;
    bool pendingDown = false, pendingUp = false;

    void set(std::string_view source, bool on) {
        bool before = !sources.empty();
        if (on)
            sources.emplace(source);
        else if (auto it = sources.find(source); it != sources.end())
            sources.erase(it);
        // Edges come from the set turning non-empty or empty. A repeated press of the same source,
        // or a release of one that never pressed, changes nothing. With "keys" held, adding "pad"
        // gives no second press, and removing "keys" gives no release until "pad" goes too.
        bool after = !sources.empty();
        if (!before && after) pendingDown = true;
        if (before && !after) pendingUp = true;
    }
    void snap() {
        held = !sources.empty();
        // Edges are kept apart from the sources: a press and release between two snapshots leaves
        // held false but down and up both true. Clearing the pending flags limits each edge to one
        // frame.
        down = pendingDown;
        up = pendingUp;
        pendingDown = pendingUp = false;
    }
};

struct State {
    std::map<std::string, Tracked, std::less<>> buttons, keys;
    std::array<Tracked, kMouseButtons> mouse;
    std::set<std::string, std::less<>> padHeld;
    Vec2 pointer, livePointer, delta;
    InputBindings bindings;
    PadBindings padBindings;
    bool textInput = false;
    InputDevice lastDevice = InputDevice::Keyboard;
    PadLayout padLayout = PadLayout::Xbox;
    std::string typed, pendingTyped;
    std::vector<std::string> editKeys, pendingEditKeys;
    std::set<std::string, std::less<>> missingReported; ///< required buttons said missing
    State() {
        // The project's buttons need entries from the start, because SetVirtualButton and
        // scriptButton ignore names that are not in the map.
        for (auto& [name, _] : InputBindings::defaults())
            buttons[name];
        // Both callbacks capture this, so a State must stay at its address; holding it by
        // unique_ptr lets reset() swap objects without moving one. They recompute the buttons from
        // the keys and pad buttons still held.
        bindings.onChanged = [this] { refreshKeySources(); };
        padBindings.onChanged = [this] { refreshPadSources(); };
    }
    void refreshKeySources() {
        for (auto& [name, b] : buttons) {
            bool any = false;
            // Reads the live sources, since held lags until the next snapshot. All bound keys fold
            // into the one "keys" source: with "Right" and "D" bound, releasing "D" while "Right"
            // is down leaves the button held.
            for (auto& k : bindings.keysFor(name))
                if (auto it = keys.find(k); it != keys.end() && !it->second.sources.empty())
                    any = true;
            b.set("keys", any);
        }
    }
    void refreshPadSources() {
        for (auto& [name, list] : padBindings.all()) {
            bool any = false;
            for (auto& p : list)
                any = any || padHeld.contains(p);
            // Indexing adds a button that has pad bindings but no entry yet.
            buttons[name].set("pad", any);
        }
    }
};

std::unique_ptr<State>& statePtr() {
    static std::unique_ptr<State> s = std::make_unique<State>();
    return s;
}
State& state() {
    return *statePtr();
}

// Gives null for an unknown name instead of adding an entry, so the readers answer false for it.
const Tracked* find(const std::map<std::string, Tracked, std::less<>>& m, std::string_view n) {
    auto it = m.find(n);
    return it == m.end() ? nullptr : &it->second;
}
const Tracked* mouse(int b) {
    return b >= 0 && b < kMouseButtons ? &state().mouse[b] : nullptr;
}

} // namespace

bool Input::GetButton(std::string_view b) {
    auto* t = find(state().buttons, b);
    return t && t->held;
}
bool Input::GetButtonDown(std::string_view b) {
    auto* t = find(state().buttons, b);
    return t && t->down;
}
bool Input::GetButtonUp(std::string_view b) {
    auto* t = find(state().buttons, b);
    return t && t->up;
}
bool Input::GetKey(std::string_view k) {
    auto* t = find(state().keys, k);
    return t && t->held;
}
bool Input::GetKeyDown(std::string_view k) {
    auto* t = find(state().keys, k);
    return t && t->down;
}
std::vector<std::string> Input::keysPressedThisFrame() {
    std::vector<std::string> out;
    for (auto& [name, t] : state().keys)
        if (t.down) out.push_back(name);
    return out;
}
bool Input::GetKeyUp(std::string_view k) {
    auto* t = find(state().keys, k);
    return t && t->up;
}
const std::string& Input::textTyped() {
    return state().typed;
}
const std::vector<std::string>& Input::editKeysPressed() {
    return state().editKeys;
}
bool Input::textInput() {
    return state().textInput;
}
bool Input::GetMouseButton(int b) {
    return mouse(b) && mouse(b)->held;
}
bool Input::GetMouseButtonDown(int b) {
    return mouse(b) && mouse(b)->down;
}
bool Input::GetMouseButtonUp(int b) {
    return mouse(b) && mouse(b)->up;
}
Vec2 Input::mousePosition() {
    return state().pointer;
}

float Input::GetAxis(std::string_view axis) {
    if (axis == "Mouse X") return state().delta.x;
    // Pixel y grows downward and the axis upward: moving from y 200 to y 180 gives a delta of -20
    // and an axis value of 20.
    if (axis == "Mouse Y") return -state().delta.y;
    return 0;
}

PadBindings& Input::padBindings() {
    return state().padBindings;
}

InputBindings& Input::bindings() {
    return state().bindings;
}

bool Input::requireButton(std::string_view button, std::string_view whatFails) {
    const ButtonDefaults& project = projectButtonDefaults();
    if (project.keys.contains(button)) return true;
    // emplace tells whether the name is new, which keeps a check run every frame to one error
    // line. The set belongs to State, so after reset() the line can appear again.
    if (state().missingReported.emplace(button).second)
        logError(project.file.string() + ": buttons." + std::string(button) + ": missing; " +
                 std::string(whatFails));
    return false;
}

void Input::SetVirtualButton(std::string_view button, bool held) {
    if (auto it = state().buttons.find(button); it != state().buttons.end())
        it->second.set("screen", held);
}

void Input::scriptButton(std::string_view button, bool held) {
    if (auto it = state().buttons.find(button); it != state().buttons.end())
        it->second.set("script", held);
}

void Input::keyEvent(std::string_view key, bool down) {
    State& s = state();
    if (down) s.lastDevice = InputDevice::Keyboard;
    // Only presses are diverted. A key already down when the field took focus still gets its
    // release below and does not stay held; the release of a diverted press finds no source and
    // makes no edge.
    if (down && s.textInput) {
        s.pendingEditKeys.emplace_back(key);
        return;
    }
    auto it = s.keys.find(key);
    if (it == s.keys.end()) it = s.keys.emplace(std::string(key), Tracked{}).first;
    // The key's sources must change before the refresh, which reads them.
    it->second.set("key", down);
    s.refreshKeySources();
}

void Input::gamepadButton(std::string_view button, bool down) {
    State& s = state();
    if (down) s.lastDevice = InputDevice::Gamepad;
    if (down && s.textInput) {
        s.pendingEditKeys.push_back(std::string(kPadKeyPrefix) + std::string(button));
        return;
    }
    // Also readable as a key ("Pad a", "Pad dpup"), so menus see presses of this frame.
    std::string asKey = std::string(kPadKeyPrefix) + std::string(button);
    auto key = s.keys.find(asKey);
    if (key == s.keys.end()) key = s.keys.emplace(asKey, Tracked{}).first;
    key->second.set("pad", down);
    // Virtual buttons take their pad state from padHeld, not from the key entry above, so it has
    // to be up to date before the refresh.
    if (down)
        s.padHeld.emplace(button);
    else if (auto it = s.padHeld.find(button); it != s.padHeld.end())
        s.padHeld.erase(it);
    s.refreshPadSources();
}

void Input::mouseButtonEvent(int button, bool down) {
    if (down) state().lastDevice = InputDevice::Keyboard;
    if (button >= 0 && button < kMouseButtons) state().mouse[button].set("mouse", down);
}

void Input::textEvent(std::string_view utf8) {
    if (state().textInput) state().pendingTyped += utf8;
}

void Input::setTextInput(bool on) {
    State& s = state();
    s.textInput = on;
    // Drops input that no snapshot has published, so it cannot turn up in the next text field.
    // What the last snapshot published stays readable until the next one.
    if (!on) {
        s.pendingTyped.clear();
        s.pendingEditKeys.clear();
    }
}

void Input::pointerMoved(Vec2 pixels) {
    state().livePointer = pixels;
}

bool Input::anyMouseHeld() {
    for (auto& m : state().mouse)
        if (!m.sources.empty()) return true;
    return false;
}

void Input::releaseAll() {
    State& s = state();
    auto releaseAllSources = [](Tracked& t) {
        // Removing sources through set() instead of clearing the set is what marks the release.
        // The argument views the very string that set() erases, so set() must not read it after
        // the erase.
        while (!t.sources.empty())
            t.set(*t.sources.begin(), false);
    };
    for (auto& [_, t] : s.keys)
        releaseAllSources(t);
    for (auto& [_, t] : s.buttons)
        releaseAllSources(t);
    for (auto& t : s.mouse)
        releaseAllSources(t);
    // The buttons were emptied directly, so padHeld has to follow: a name left in it would press
    // its button again at the next refreshPadSources().
    s.padHeld.clear();
}

void Input::snapshot() {
    State& s = state();
    for (auto& [_, t] : s.buttons)
        t.snap();
    for (auto& [_, t] : s.keys)
        t.snap();
    for (auto& t : s.mouse)
        t.snap();
    // exchange leaves the pending buffers empty, so typed text and editing keys are each published
    // for one frame.
    s.typed = std::exchange(s.pendingTyped, {});
    s.editKeys = std::exchange(s.pendingEditKeys, {});
    // The motion needs the previous pointer, so it is taken before the overwrite. Moves within a
    // frame add up: x going from 100 through 110 to 130 gives 30.
    s.delta = s.livePointer - s.pointer;
    s.pointer = s.livePointer;
}

InputDevice Input::lastDevice() {
    return state().lastDevice;
}

PadLayout Input::padLayout() {
    return state().padLayout;
}

void Input::setPadLayout(PadLayout layout) {
    state().padLayout = layout;
}

std::string Input::padButtonLabel(std::string_view button) {
    using Names = std::map<std::string, std::string, std::less<>>;
    static const Names common{{"dpup", "D-pad up"},     {"dpdown", "D-pad down"},
                              {"dpleft", "D-pad left"}, {"dpright", "D-pad right"},
                              {"back", "Back"},         {"start", "Start"},
                              {"guide", "Guide"}};
    static const Names xbox{{"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"lefttrigger", "LT"},
                            {"righttrigger", "RT"}, {"leftstick", "L3"},     {"rightstick", "R3"}};
    static const Names playStation{
        {"a", "\u2715"},       {"b", "\u25cb"},        {"x", "\u25a1"},
        {"y", "\u25b3"},       {"leftshoulder", "L1"}, {"rightshoulder", "R1"},
        {"lefttrigger", "L2"}, {"righttrigger", "R2"}, {"leftstick", "L3"},
        {"rightstick", "R3"},  {"back", "Share"},      {"start", "Options"},
        {"guide", "PS"}};
    // SDL reports a Nintendo pad's buttons by their labels, so A stays A.
    static const Names nintendo{
        {"leftshoulder", "L"},  {"rightshoulder", "R"}, {"lefttrigger", "ZL"},
        {"righttrigger", "ZR"}, {"leftstick", "L3"},    {"rightstick", "R3"},
        {"back", "\u2212"},     {"start", "+"},         {"guide", "Home"}};
    PadLayout layout = state().padLayout;
    const Names& own = layout == PadLayout::PlayStation ? playStation
                       : layout == PadLayout::Nintendo  ? nintendo
                                                        : xbox;
    // The layout's own table wins over the common one: "back" is "Share" on PlayStation but "Back"
    // on Xbox. A name in neither is upper-cased, so "a" becomes "A" on Xbox and Nintendo.
    if (auto it = own.find(button); it != own.end()) return it->second;
    if (auto it = common.find(button); it != common.end()) return it->second;
    std::string out(button);
    // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast to unsigned char.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void Input::reset() {
    // The new State is complete, with entries from the current project defaults, before the old
    // one is destroyed. References obtained earlier from bindings(), padBindings(), textTyped() or
    // editKeysPressed() dangle after this.
    statePtr() = std::make_unique<State>();
}

} // namespace wr
