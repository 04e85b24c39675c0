#pragma once

#include <vector>

#include "engine/base/math.h"

/// The plane geometry of the battle, in single precision so that all seats agree.
namespace reef::Utils {

void Clamp(Vec2& v, float minX, float minY, float maxX, float maxY);

inline float DistanceSquared(Vec2 pt1, Vec2 pt2) { return glm::dot(pt1 - pt2, pt1 - pt2); }

/// Turns `v` counter-clockwise about the pivot `pt`; the angle is in radians.
void Rotate(Vec2& v, Vec2 pt, float angle);

/// Whether the segments AB and CD cross, and if so where. Touching counts; parallel segments never cross.
bool GetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& pt);

/// Whether the segment AB, of unit direction `dir1`, crosses the circle's diameter that is square to it, and if so
/// where its line enters the circle.
bool GetIntersectPoint(Vec2& pt, Vec2 a, Vec2 b, Vec2 dir1, Vec2 center, float radius);

/// Appends `segments` + 1 points of the curve, from `origin` to `destination`; z changes evenly.
void GetCubicBezierVertices(Vec3 origin, Vec2 control1, Vec2 control2, Vec3 destination, int segments,
                            std::vector<Vec3>& path);

}  // namespace reef::Utils
