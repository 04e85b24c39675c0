/*
 * Maps points between the world and a surface's pixels through the matrices of a View;
 * ScreenToWorld undoes WorldToScreen, and ScreenToRay calls it at two depths.
 */
#include "engine/render/view.h"

#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace reef {

Mat4 View::Orthographic(Vec2 halfSize, float range) {
    return Mat4({1 / halfSize.x, 0, 0, 0}, {0, 1 / halfSize.y, 0, 0}, {0, 0, 1 / range, 0}, {0, 0, 0, 1});
}

View View::Default() {
    // A UI 1280 units wide shows 1280 / 200 = 6.4 world units on each side of the origin.
    return {.worldToClip = Orthographic(Screen::UiSize() / (2 * kUiUnitsPerWorldUnit), kDefaultRange),
            .size = Screen::Size()};
}

Vec3 View::WorldToScreen(Vec3 world) const {
    const Vec4 clip = worldToClip * Vec4(world, 1);
    // Such a point has no place on the screen, and dividing by w would give infinities.
    if (clip.w == 0) return Vec3(0);
    return {(Vec2(clip) / clip.w + 1.f) * 0.5f * size, (worldToView * Vec4(world, 1)).z};
}

Vec3 View::ScreenToWorld(Vec3 screen) const {
    // Solved in the camera's own space: inverting the whole projection loses most of a float's precision.
    const Mat4 viewToWorld = glm::inverse(worldToView);
    const Mat4 projection = worldToClip * viewToWorld;
    const float w = (projection * Vec4(0, 0, screen.z, 1)).w;
    // Pixel 150 of 200 becomes 150 / 200 * 2 - 1 = 0.5; multiplying by w undoes the perspective
    // division.
    const Vec2 clip = (Vec2(screen) / size * 2.f - 1.f) * w;
    return viewToWorld * Vec4(clip.x / projection[0][0], clip.y / projection[1][1], screen.z, 1);
}

Ray View::ScreenToRay(Vec2 screen) const {
    constexpr float kReach = 1000;
    const Vec3 origin = ScreenToWorld({screen, 0});
    return {origin, Normalized(ScreenToWorld({screen, kReach}) - origin)};
}

}  // namespace reef
