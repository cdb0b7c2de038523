#pragma once
// What a control does with the pointer; the UI system calls these on the nearest handler
// above the graphic under the pointer.
#include "platform/runtime/Math.h"

namespace wr {

struct UiPointer {
    int id = 0;         ///< 0: mouse; touches from 1
    Vec2 position;      ///< screen pixels, y down
    Vec2 pressPosition; ///< where it went down
    Vec2 delta;         ///< movement since the last event
};

class UIPointerHandler {
  public:
    virtual ~UIPointerHandler() = default;
    virtual void pointerDown(const UiPointer&) {}
    /// The press ended (released, or taken over by a drag).
    virtual void pointerUp(const UiPointer&) {}
    /// Released over the same handler it was pressed on.
    virtual void pointerClick(const UiPointer&) {}
    virtual void pointerEnter() {}
    virtual void pointerExit() {}
    /// True when it takes drags from the moment of the press (sliders).
    virtual bool dragsOnPress() const { return false; }
    /// Offered a drag that moved beyond the threshold; true takes it (scroll views).
    virtual bool beginDrag(const UiPointer&) { return false; }
    virtual void drag(const UiPointer&) {}
    virtual void endDrag(const UiPointer&) {}
    /// The mouse wheel turned `notches` over it (y away from the player positive); true when it
    /// scrolled (scroll views).
    virtual bool wheel(Vec2 /*notches*/) { return false; }
    /// A click by object path (input scripts); true when it acted.
    virtual bool scriptedClick() { return false; }
};

} // namespace wr
