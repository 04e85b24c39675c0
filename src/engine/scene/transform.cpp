#include <cmath>
#include <vector>

#include "engine/scene/lifecycle.h"

namespace reef {
namespace {

Vec3 WrappedDegrees(Vec3 degrees) {
    for (int axis = 0; axis < 3; ++axis) {
        float& angle = degrees[axis];
        if (angle >= 0 && angle < 360) continue;
        angle -= 360 * std::floor(angle / 360);
        if (!(angle >= 0 && angle < 360)) angle = 0;
    }
    return degrees;
}

}  // namespace

Quat QuatFromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    const Quat roll(std::cos(radians.z / 2), 0, 0, std::sin(radians.z / 2));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 EulerOf(Quat rotation) {
    constexpr float kGimbalLock = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sine = -m[2][1];
    const Vec3 radians = std::abs(sine) < kGimbalLock
                             ? Vec3(std::asin(sine), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                             : Vec3(std::copysign(kPi / 2, sine), std::atan2(-m[0][2], m[0][0]), 0);
    return WrappedDegrees(radians * kRadToDeg + 0.f);  // the sum turns -0 into 0
}

// The descendants are not visited: each finds out when its world matrix is next asked for.
void SceneObject::MarkMoved() {
    moved = true;
    if (++transformEpoch == 0) RestartEpochs();
}

// After four billion moves the epochs begin again, and every matrix is worked out anew.
void SceneObject::RestartEpochs() {
    transformEpoch = 1;
    std::vector<SceneObject*> pending(Lifecycle::Roots().begin(), Lifecycle::Roots().end());
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        object->moved = true;
        object->checkedAt = object->changedAt = 0;
        pending.insert(pending.end(), object->children.begin(), object->children.end());
    }
}

void SceneObject::Revalidate() const {
    if (parent) parent->WorldMatrix();
    if (moved || (parent && parent->changedAt > changedAt)) RefreshWorldMatrix();
    checkedAt = transformEpoch;
}

// Only from Revalidate, with the parent's matrix good.
void SceneObject::RefreshWorldMatrix() const {
    changedAt = transformEpoch;
    moved = false;
    // Most objects only move: their parent's axes are theirs, and only the position is worked out.
    if (euler == Vec3(0) && scale == Vec3(1)) {
        static const Mat4 kNoParent(1);
        const Mat4& outer = parent ? parent->world : kNoParent;
        world[0] = outer[0];
        world[1] = outer[1];
        world[2] = outer[2];
        world[3] = outer[0] * position.x + outer[1] * position.y + outer[2] * position.z;
        world[3] += outer[3];
        return;
    }
    const glm::mat3 turn = glm::mat3_cast(rotation);
    const Vec3 columns[] = {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, position};
    if (parent) {
        const Mat4& outer = parent->world;
        for (int i = 0; i < 4; ++i)
            world[i] = outer[0] * columns[i].x + outer[1] * columns[i].y + outer[2] * columns[i].z;
        world[3] += outer[3];
    } else {
        for (int i = 0; i < 4; ++i) world[i] = Vec4(columns[i], i == 3);
    }
}

// Setting what is already there moves nothing: the object's subtree keeps its world matrices.
void SceneObject::SetLocalPosition(Vec3 local) {
    if (local == position) return;
    position = local;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 worldPoint) { SetLocalPosition(parent ? parent->ToLocal(worldPoint) : worldPoint); }

void SceneObject::SetLocalScale(Vec3 factors) {
    if (factors == scale) return;
    scale = factors;
    MarkMoved();
}

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

void SceneObject::SetLocalRotation(Quat local) {
    rotation = glm::normalize(local);
    euler = EulerOf(rotation);
    MarkMoved();
}

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }

void SceneObject::SetRotation(Quat turn) { SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * turn : turn); }

Vec3 SceneObject::LocalEuler() const { return euler; }

void SceneObject::SetLocalEuler(Vec3 degrees) {
    degrees = WrappedDegrees(degrees);
    if (degrees == euler) return;
    euler = degrees;
    rotation = QuatFromEuler(euler);
    MarkMoved();
}

Vec3 SceneObject::Euler() const { return EulerOf(Rotation()); }

void SceneObject::SetEuler(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

// Undoes each ancestor's transform in turn; unlike an inverse matrix, this copes with an axis scaled to 0.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    Vec3 local = (parent ? parent->ToLocal(worldPoint) : worldPoint) - position;
    if (euler != Vec3(0)) local = glm::conjugate(rotation) * local;
    if (scale == Vec3(1)) return local;
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] != 0 ? local[axis] / scale[axis] : 0;
    return local;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    LayOut();
}

void SceneObject::SetPivot(Vec2 fraction) { LayOut(std::exchange(pivot, fraction) != fraction); }

void SceneObject::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    LayOut();
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void SceneObject::LayOut(bool pivotChanged) {
    const Rect outer = parent ? parent->LocalRect() : Rect{};
    const Vec2 span = outer.Size() * (anchorMax - anchorMin);
    const Vec2 newAnchorPoint = outer.min + outer.Size() * anchorMin + span * pivot;
    if (newAnchorPoint != anchorPoint) {
        const Vec2 offset = AnchoredPosition();
        anchorPoint = newAnchorPoint;
        SetAnchoredPosition(offset);
    }
    if (span + sizeDelta == size && !pivotChanged) return;
    size = span + sizeDelta;
    for (size_t i = 0; i < children.size(); ++i) children[i]->LayOut();
    Lifecycle::NotifyRectChanged(*this);
}

}  // namespace reef
