#pragma once

#include "engine/base/math.h"

namespace reef {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// How a camera sees the world at one moment. Screen points are pixels from the bottom left.
struct View {
    static constexpr float kDefaultRange = 2000;

    Mat4 worldToView{1};
    Mat4 worldToClip{1};
    /// Of the surface drawn on, in pixels.
    Vec2 size{1};

    /// What is seen when the scene has no camera: the screen around the origin, 100 UI units to a world unit.
    static View Default();
    /// The projection of a camera that sees `range` in front of it and behind it.
    static Mat4 Orthographic(Vec2 halfSize, float range);

    /// z is the distance in front of the camera, in both directions.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenToRay(Vec2 screen) const;
};

}  // namespace reef
