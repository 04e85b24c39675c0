/*
 * Cuts a mesh of quads down to the part that a fill amount leaves visible. CutToFill copies the
 * quads aside, empties the list and appends what lies inside one or two half-planes. Uvs are
 * interpolated along with positions, so the picture is cropped, not squeezed.
 */
#include "engine/widgets/image_fill.h"

#include <cmath>

namespace reef {
namespace {

/// The points on the side of `origin` that `inward` points to.
struct HalfPlane {
    Vec2 origin, inward;

    float Depth(const Vertex& vertex) const { return glm::dot(Vec2(vertex.position) - origin, inward); }
};

/// A quad after at most two cuts.
struct Polygon {
    std::array<Vertex, 8> corners;
    int count = 0;

    // Keeps the corners on or inside the plane and adds a point where an edge crosses it: depths
    // of 3 and -1 give t = 3 / 4. A corner exactly on the plane makes the product zero, so it is
    // not added twice.
    Polygon Cut(const HalfPlane& plane) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Vertex &from = corners[i], &to = corners[(i + 1) % count];
            const float a = plane.Depth(from), b = plane.Depth(to);
            if (a >= 0) kept.corners.at(kept.count++) = from;
            if (a * b >= 0) continue;
            const float t = a / (a - b);
            kept.corners.at(kept.count++) = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color};
        }
        return kept;
    }
};

void AppendInside(std::vector<Vertex>& out, std::span<const Vertex> quads, std::initializer_list<HalfPlane> planes) {
    for (size_t first = 0; first + 4 <= quads.size(); first += 4) {
        Polygon polygon{{quads[first], quads[first + 1], quads[first + 2], quads[first + 3]}, 4};
        for (const HalfPlane& plane : planes) polygon = polygon.Cut(plane);
        const auto& c = polygon.corners;
        // Fans out from corner 0, two triangles a quad. Five corners give 0 1 2 3 and 0 3 4 4, the
        // last folded into a triangle.
        for (int i = 1; i + 1 < polygon.count; i += 2) {
            out.insert(out.end(), {c[0], c[i], c[i + 1], c[std::min(i + 2, polygon.count - 1)]});
        }
    }
}

}  // namespace

void CutToFill(std::vector<Vertex>& quads, const Rect& rect, FillMethod method, bool reverse, float amount) {
    static std::vector<Vertex> whole;  // kept, so that a running cooldown allocates nothing
    whole = quads;
    quads.clear();
    if (amount <= 0) return;

    const float way = reverse ? -1 : 1;
    if (method != FillMethod::Radial) {
        const Vec2 axis = method == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        AppendInside(quads, whole, {{Lerp(rect.min, rect.max, reverse ? 1 - amount : amount), -way * axis}});
        return;
    }
    // More than half a turn is not convex, so one set of half-planes cannot bound it. At 0.75 the
    // first half goes in whole, then the part of the second half that the hand has passed.
    const float angle = 2 * kPi * amount;
    const HalfPlane firstHalf{rect.Centre(), {way, 0}}, secondHalf{rect.Centre(), {-way, 0}};
    const HalfPlane behindHand{rect.Centre(), {-way * std::cos(angle), std::sin(angle)}};
    if (amount >= 0.5f) AppendInside(quads, whole, {firstHalf});
    if (amount != 0.5f) AppendInside(quads, whole, {amount > 0.5f ? secondHalf : firstHalf, behindHand});
}

}  // namespace reef
