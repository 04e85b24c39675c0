/*
 * Distorts the mesh of an image or a text by moving its corners. The plain graphic builds its
 * vertices first, and each is then shifted by a blend of the four corner offsets according to its
 * place in the bounds of the mesh.
 */
#include "ui/widgets/skew.h"

namespace reef {

template <class Plain>
template <typename Skewed<Plain>::Corner corner>
void Skewed<Plain>::DescribeCorner(Members<Skewed>& m, std::string_view field, std::string_view property) {
    // Scripts can use either spelling; both reach the same offset.
    for (const std::string_view name : {field, property})
        m.Property(
            name, +[](Skewed& self) { return self.GetOffsetVector(corner); },
            +[](Skewed& self, Vec3 offset) { self.SetOffsetVector(corner, offset); });
}

template <class Plain>
void Skewed<Plain>::Describe(Members<Skewed>& m) {
    m.template Base<Plain>();
    DescribeCorner<LeftButtom>(m, "offsetLeftButtom", "OffsetLeftButtom");
    DescribeCorner<LeftTop>(m, "offsetLeftTop", "OffsetLeftTop");
    DescribeCorner<RightTop>(m, "offsetRightTop", "OffsetRightTop");
    DescribeCorner<RightButtom>(m, "offsetRightButtom", "OffsetRightButtom");
}

template <class Plain>
void Skewed<Plain>::BuildMesh(std::vector<Vertex>& quads) {
    Plain::BuildMesh(quads);
    // The bounds start inside out, so the first vertex sets both ends. An empty mesh keeps a
    // negative size and leaves below.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vertex& vertex : quads)
        bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
    if (bounds.Size().x <= 0 || bounds.Size().y <= 0) return;
    for (Vertex& vertex : quads) {
        const Vec2 share = (Vec2(vertex.position) - bounds.min) / bounds.Size();
        // If only the right top offset is set, to 40 upwards, a vertex a quarter across and
        // halfway up rises by 40 x 0.25 x 0.5 = 5.
        vertex.position += Lerp(Lerp(offsets[LeftButtom], offsets[RightButtom], share.x),
                                Lerp(offsets[LeftTop], offsets[RightTop], share.x), share.y);
    }
}

// The member templates are defined in this source file, so both uses must be instantiated here to
// link elsewhere.
template class Skewed<Image>;
template class Skewed<Text>;

REEF_COMPONENT(UISkewImage);
REEF_COMPONENT(UISkewText);

}  // namespace reef
