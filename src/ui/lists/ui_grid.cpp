#include "ui/lists/ui_grid.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/widgets/layout.h"

namespace reef {
namespace {

/// How many lines `count` cells need, with `fixed` to a line or else as many as fit.
float LinesFor(int count, int fixed, float room, float cell) {
    const int perLine = std::max(1, fixed > 0 || cell <= 0 ? fixed : static_cast<int>(room / cell));
    return static_cast<float>((count + perLine - 1) / perLine);
}

}  // namespace

REEF_COMPONENT(UIGrid);

void UIGrid::Describe(Members<UIGrid>& m) {
    m.Base<ItemList>();
    m.Method("Copy", &UIGrid::Copy);
    m.Method(
        "Copy", +[](UIGrid& grid, int index) { return grid.Copy(index); });
    m.Method("RemoveAt", &UIGrid::RemoveAt);
}

ObjectRef UIGrid::Copy(int index, bool setItem) {
    if (!original) return nullptr;
    if (index == 0) {
        original->SetActive(true);
        return original;
    }
    const ObjectRef item = Clone(*original, Object());
    if (setItem) SetItem(index, item);
    return item;
}

void UIGrid::RemoveAt(int index) {
    if (!items.contains(index)) Fail("the grid {} has no item {}", Object().Path(), index);
    Destroy(GetItem(index));
    items.erase(index);
}

void UIGrid::Place(int, ObjectRef) {
    const GridLayout& grid = *GetComponent<GridLayout>();
    const SceneObject& object = Object();
    const Vec2 step = grid.cellSize + grid.spacing;
    // Measured from the leading edge, so that a grid that is scrolled gets the same size as one at rest.
    Vec2 min = object.OffsetMin(), max = object.OffsetMax();
    if (grid.startVertical) {
        const float columns = LinesFor(object.ChildCount(), grid.rows, object.Size().y, grid.cellSize.y);
        max.x = min.x + step.x * columns + 2 * grid.padding.left;
    } else {
        const float rows = LinesFor(object.ChildCount(), grid.columns, object.Size().x, grid.cellSize.x);
        min.y = max.y - step.y * rows - 2 * grid.padding.top;
    }
    Resize(min, max);
}

}  // namespace reef
