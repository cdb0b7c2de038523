#pragma once
// Pointer (mouse and touch) events and scripted clicks, from the input layer to the UI.
#include "platform/runtime/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace wr {

struct PointerEvent {
    enum class Kind { Down, Up, Move, Wheel };
    Kind kind = Kind::Down;
    Vec2 position;     ///< screen pixels, (0,0) top-left
    int pointerId = 0; ///< 0: mouse; touches count from 1
    Vec2 wheel;        ///< Wheel: notches turned (y away from the player positive)
};

/// A small broadcast channel: the input layer posts, the UI toolkit listens.
class PointerEvents {
  public:
    using Listener = std::function<void(const PointerEvent&)>;
    using ClickListener = std::function<bool(const std::string& objectPath)>;
    /// Registers a listener; returns a token for unsubscribe.
    static int subscribe(Listener l);
    static void unsubscribe(int token);
    static void post(const PointerEvent& e);
    /// A scripted click on the UI element at `objectPath`; false when nobody handled it.
    static bool postClick(const std::string& objectPath);
    static int subscribeClicks(ClickListener l);
    static void unsubscribeClicks(int token);
};

} // namespace wr
