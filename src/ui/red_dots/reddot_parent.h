#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Image;
class ScrollRect;

/// Marks a red dot inside a scroll list.
class ReddotChild final : public Component {};

/// Lights its own image, at the edge of a scroll list, while a dot of the list lies beyond it.
class ReddotParent final : public Component {
public:
    enum class Position { Left, Right, Top, Bottom };

    static void Describe(Members<ReddotParent>& m);

    Position pos = Position::Left;
    Ref<ScrollRect> scroll;

private:
    void OnStart() override;
    void Refresh();
    void Evaluate();
    bool IsBeyond(Vec2 point) const;

    Ref<Image> dot;
    std::vector<Ref<ReddotChild>> dots;
};

REEF_ENUM(ReddotParent::Position, "Left", "Right", "Top", "Bottom");

}  // namespace reef
