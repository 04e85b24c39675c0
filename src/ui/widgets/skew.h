#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

/// A graphic whose four corners are each moved by an offset; what lies between follows in proportion.
template <class Plain>
class Skewed : public Plain {
public:
    enum Corner { LeftButtom, LeftTop, RightTop, RightButtom };

    static void Describe(Members<Skewed>& m);

    Vec3 GetOffsetVector(Corner corner) const { return offsets[corner]; }
    void SetOffsetVector(Corner corner, Vec3 offset) { this->Change(offsets[corner], offset); }

private:
    template <Corner corner>
    static void DescribeCorner(Members<Skewed>& m, std::string_view field, std::string_view property);
    void BuildMesh(std::vector<Vertex>& quads) override;

    std::array<Vec3, 4> offsets{};
};

class UISkewImage final : public Skewed<Image> {};
class UISkewText final : public Skewed<Text> {};

}  // namespace reef
