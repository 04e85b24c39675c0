#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class BoxTrigger;

/// A component takes part by also deriving from this: it hears the triggers of its own object meet and part.
struct TriggerHandler {
    virtual void OnTriggerEnter(BoxTrigger& other) = 0;
    virtual void OnTriggerExit(BoxTrigger& other) = 0;
};

/// A body that the game moves, or that falls by itself when it is not kinematic. Triggers meet only where at least one
/// of the two belongs to a body, on its object or above it.
class Rigidbody final : public Component {
public:
    static void Describe(Members<Rigidbody>& m);

    bool isKinematic = true, useGravity = false;
    Vec3 velocity{0};
    /// In the parent's units a second squared.
    static constexpr float kGravity = -9.81f;

private:
    void FixedUpdate() override;
};

/// A box that notices the other boxes it overlaps, in the world's axes, once each fixed step. It tells the
/// `TriggerHandler`s of both objects when an overlap begins and when it ends, and ends its own overlaps when it is
/// disabled.
class BoxTrigger final : public Component {
public:
    static void Describe(Members<BoxTrigger>& m);

    /// The box in the object's own units.
    Vec3 center{0}, size{1};

    /// The world's box that it covers now.
    void Bounds(Vec3& low, Vec3& high) const;
    bool Touches(const BoxTrigger& other) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    bool Moved() const;
    void Part(BoxTrigger& other);

    std::vector<Ref<BoxTrigger>> touching;
};

}  // namespace reef
