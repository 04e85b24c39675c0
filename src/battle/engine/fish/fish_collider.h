#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace reef {

/// A hit shape on a part of a fish. The tests lie in the world's x-y plane, and each kind answers only some of them.
/// What they accept decides what is reported to the server, so their quirks stay.
class FishCollider : public Component {
public:
    virtual bool CheckCollision(Vec3 /*point*/) const { return false; }
    virtual bool CheckCollisionRayOrthographic(const Ray&) const { return false; }
    virtual bool CheckCollisionRayPerspective(const Ray&) const { return false; }
    /// The beam from `a` to `b`.
    virtual bool CheckCollision(Vec2 /*a*/, Vec2 /*b*/, float /*width*/) const { return false; }
    /// The square of the farthest, in the x-y plane, that a point that hits it lies from its object; below 0 when no
    /// point hits it.
    virtual float SquaredReach() const { return -1; }
};

/// Keeps the size in the world that it has when it wakes.
class FishColliderBox final : public FishCollider {
public:
    static void Describe(Members<FishColliderBox>& m);
    bool CheckCollision(Vec3 point) const override;
    bool CheckCollision(Vec2 a, Vec2 b, float width) const override;
    float SquaredReach() const override { return sqrDistMax; }

private:
    void OnWake() override;

    Vec3 size{0};
    Vec3 half{0};
    float sqrDistMax = 0, sqrDistMaxXY = 0, sqrDistMin = 0;
};

class FishColliderCircle final : public FishCollider {
public:
    static void Describe(Members<FishColliderCircle>& m);
    bool CheckCollision(Vec3 point) const override;
    /// The beam must cross the diameter that is square to it; its width plays no part.
    bool CheckCollision(Vec2 a, Vec2 b, float width) const override;
    float SquaredReach() const override { return worldRadius * worldRadius; }

private:
    void OnWake() override { worldRadius = radius * Object().WorldScale().x; }

    float radius = 0, worldRadius = 0;
};

}  // namespace reef
