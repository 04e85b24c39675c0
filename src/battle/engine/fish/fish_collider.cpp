/*
 * Decides whether a point, a beam or a ray hits a part of a fish. The box and the circle test
 * points and beams against sizes that they work out once on waking, so later scaling of the fish
 * does not reach them. The two ray classes have no shape of their own: they turn a ray into a
 * point on the plane of the collider they refer to and pass it on to that collider's point test.
 */
#include "battle/engine/fish/fish_collider.h"

#include "core/utils/geometry.h"

namespace reef {

void FishColliderBox::Describe(Members<FishColliderBox>& m) { REEF_FIELDS(FishColliderBox, size); }

void FishColliderBox::OnWake() {
    half = size * 0.5f * Object().WorldScale();
    sqrDistMaxXY = half.x * half.x + half.y * half.y;
    sqrDistMax = sqrDistMaxXY + half.z * half.z;
    const float least = std::min({half.x, half.y, half.z});
    // A box with half sizes (2, 1, 1) gets 5 for sqrDistMaxXY, 6 for sqrDistMax and 2 for
    // sqrDistMin.
    sqrDistMin = 2 * least * least;
}

bool FishColliderBox::CheckCollision(Vec3 point) const {
    // The offset drops z, so depth does not count. The two radius tests settle most far and near
    // points before the costlier turn into the box's own space.
    const Vec2 offset = point - Object().Position();
    const float sqrDist = glm::dot(offset, offset);
    if (sqrDist > sqrDistMax) return false;
    if (sqrDist <= sqrDistMin) return true;
    const Vec3 local = glm::abs(glm::inverse(Object().Rotation()) * Vec3(offset, 0));
    // A flat box has half.z of 0, which no absolute value is below, so its depth test must be
    // skipped.
    return local.x < half.x && local.y < half.y && (half.z <= 0 || local.z < half.z);
}

bool FishColliderBox::CheckCollision(Vec2 a, Vec2 b, float width) const {
    const Vec2 centre = Object().Position(), along = Normalized(b - a);
    const float pastA = glm::dot(centre - a, along), pastB = glm::dot(centre - b, along);
    const float sqrDist = Utils::DistanceSquared(centre, a) - pastA * pastA;
    // By Pythagoras sqrDist is the squared distance from the beam's line, and differing signs mean
    // that the centre lies between the ends. For a beam from (0, 0) to (10, 0) and a centre at (4,
    // 2), the projections are 4 and -6 and sqrDist is 20 - 16 = 4.
    return sqrDist < width * width + sqrDistMaxXY && (pastA >= 0) != (pastB >= 0);
}

void FishColliderCircle::Describe(Members<FishColliderCircle>& m) { REEF_FIELDS(FishColliderCircle, radius); }

bool FishColliderCircle::CheckCollision(Vec3 point) const {
    return Utils::DistanceSquared(point, Object().Position()) <= worldRadius * worldRadius;
}

bool FishColliderCircle::CheckCollision(Vec2 a, Vec2 b, float) const {
    const Vec2 centre = Object().Position(), along = Normalized(b - a);
    const Vec2 across = Vec2(along.y, -along.x) * worldRadius;
    Vec2 crossing;
    return Utils::GetIntersectPoint(a, b, centre + across, centre - across, crossing);
}

namespace {

/// Answers rays with the flat shape `c`, at the point where they pass through its plane.
class FishRayCollider : public FishCollider {
public:
    static void Describe(Members<FishRayCollider>& m) { REEF_FIELDS(FishRayCollider, c); }

protected:
    bool Cast(const Ray& ray) const {
        if (!c || ray.direction.z == 0) return false;
        // Ray origin z -10, direction z 2 and shape z 0 give a distance of 5. A negative result
        // lies behind the origin and is no hit.
        const float distance = (c->Object().Position().z - ray.origin.z) / ray.direction.z;
        return distance >= 0 && c->CheckCollision(ray.origin + ray.direction * distance);
    }

private:
    Ref<FishCollider> c;
};

class FishColliderOrthographic final : public FishRayCollider {
    bool CheckCollisionRayOrthographic(const Ray& ray) const override { return Cast(ray); }
};

class FishColliderPerspective final : public FishRayCollider {
    bool CheckCollisionRayPerspective(const Ray& ray) const override { return Cast(ray); }
};

}  // namespace

REEF_COMPONENT(FishColliderBox);
REEF_COMPONENT(FishColliderCircle);
REEF_COMPONENT(FishColliderOrthographic);
REEF_COMPONENT(FishColliderPerspective);

}  // namespace reef
