#include "core/utils/geometry.h"

#include <algorithm>
#include <cmath>

namespace reef::Utils {
namespace {

float Cross(Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; }
bool IsFraction(float t) { return t >= 0 && t <= 1; }
float Within(float value, float min, float max) { return value < min ? min : value > max ? max : value; }

}  // namespace

void Clamp(Vec2& v, float minX, float minY, float maxX, float maxY) {
    v = {Within(v.x, minX, maxX), Within(v.y, minY, maxY)};
}

void Rotate(Vec2& v, Vec2 pt, float angle) {
    const float s = std::sin(angle), c = std::cos(angle);
    const Vec2 arm = v - pt;
    v = pt + Vec2(c * arm.x - s * arm.y, s * arm.x + c * arm.y);
}

bool GetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& pt) {
    const float den = Cross(b - a, d - c);
    if (den == 0) return false;  // also a segment without length
    const float alongCd = Cross(b - a, a - c) / den;
    const float alongAb = Cross(c - a, d - c) / den;
    if (!IsFraction(alongCd) || !IsFraction(alongAb)) return false;
    pt = a + alongAb * (b - a);
    return true;
}

bool GetIntersectPoint(Vec2& pt, Vec2 a, Vec2 b, Vec2 dir1, Vec2 center, float radius) {
    const Vec2 across = radius * Vec2(dir1.y, -dir1.x);
    Vec2 crossing;
    if (!GetIntersectPoint(a, b, center + across, center - across, crossing)) return false;
    // Rounding may put a grazing shot a hair outside the circle.
    pt = crossing - dir1 * std::sqrt(std::max(0.f, radius * radius - DistanceSquared(center, crossing)));
    return true;
}

void GetCubicBezierVertices(Vec3 origin, Vec2 control1, Vec2 control2, Vec3 destination, int segments,
                            std::vector<Vec3>& path) {
    const auto count = static_cast<float>(segments);
    float t = 0;
    for (int i = 0; i < segments; ++i, t += 1 / count) {
        const float u = 1 - t;
        const Vec2 point = u * u * u * Vec2(origin) + 3 * u * u * t * control1 + 3 * u * t * t * control2 +
                           t * t * t * Vec2(destination);
        path.emplace_back(point, origin.z + (destination.z - origin.z) * static_cast<float>(i) / count);
    }
    path.push_back(destination);
}

}  // namespace reef::Utils
