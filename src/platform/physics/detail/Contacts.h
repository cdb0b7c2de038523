#pragma once
// Contact bookkeeping: Box2D reports touching fixtures during the step; this buffer folds
// them into collider pairs (a collider touching another through several fixtures or chain
// edges is one contact) and delivers begin, continue and end after the step.
#include "platform/physics/PhysicsTypes.h"
#include "platform/runtime/Ref.h"

#include <box2d/box2d.h>

#include <vector>

namespace wr::physics_detail {

struct ColliderSlot;

class ContactBuffer : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Delivers the reports of step `step`: begins and ends in the order Box2D gave them,
    /// then a continue for every older pair still touching.
    void dispatch(long step);
    /// The slot is about to be freed (its fixtures are already gone).
    void forget(const ColliderSlot* slot);
    /// Drops everything (the Box2D world is going away).
    void clear();
    bool touching(const ColliderSlot* a, const ColliderSlot* b) const;
    /// Calls `fn(contact)` for every touching Box2D contact (debug drawing).
    template <class Fn> void forEachContact(Fn fn) const {
        for (int i : active_)
            for (b2Contact* c : pairs_[static_cast<size_t>(i)].touching)
                fn(c);
    }

    long currentStep = 0;

  private:
    enum class Kind { Begin, Continue, End };
    struct Pair {
        const ColliderSlot* a = nullptr;
        const ColliderSlot* b = nullptr;
        Ref<Collider> ca, cb;
        std::vector<b2Contact*> touching;
        bool sensor = false;
        bool endQueued = false;
        long begun = 0;
        Vec2 relativeVelocity; // a's velocity minus b's when the pair began
        int pointCount = 0;
        Vec2 normal; // from a towards b
        ContactPoint2D points[2];
    };
    struct Event {
        Kind kind;
        int pair;
    };

    int find(const ColliderSlot* a, const ColliderSlot* b) const;
    int newPair(b2Contact* c, const ColliderSlot* a, const ColliderSlot* b);
    void release(int index);
    void capture(Pair& p, b2Contact* c, bool takeVelocity);
    void deliver(Kind kind, Pair& p);

    std::vector<Pair> pairs_;
    std::vector<int> free_;
    std::vector<int> active_;
    std::vector<Event> events_;
    std::vector<Event> dispatching_;
    std::vector<int> scratch_;
};

} // namespace wr::physics_detail
