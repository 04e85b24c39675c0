/*
 * Arranges the children of layout objects in the World's Layout phase. Enabled layouts enrol in a
 * shared list, which ArrangeAll sorts deepest first, because a parent measures children whose
 * sizes the inner layouts may still change. An Arrange collects its children with Items, works out
 * the space they need, lets Reserve fit the object and find the area, then sets them with Place.
 */
#include "engine/widgets/layout.h"

#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

// Smaller differences are not written, so a settled layout leaves its children untouched.
constexpr float kSameLength = 0.001f;

struct Enrolled {
    Ref<Layout> layout;
    int depth = 0;
};

std::vector<Enrolled> enrolled;

void ArrangeAll() {
    std::erase_if(enrolled, [](const Enrolled& entry) { return !entry.layout; });
    for (Enrolled& entry : enrolled) {
        entry.depth = 0;
        for (ObjectRef above = entry.layout->Object(); above; above = above->Parent()) ++entry.depth;
    }
    std::ranges::sort(enrolled, std::greater(), &Enrolled::depth);
    // By index and with a copy of the Ref, as an Arrange that enables another layout appends to
    // the list and may move its storage. A layout added this way has its turn in the same pass.
    for (size_t i = 0; i < enrolled.size(); ++i) {
        if (const Ref<Layout> layout = enrolled[i].layout) layout->Arrange();
    }
}

[[maybe_unused]] const bool kJoined = World::Join(World::Phase::Layout, &ArrangeAll);

// Rounds up: 7 items at 3 a line make (7 + 2) / 3 = 3 lines. `perLine` must be above zero.
int LinesFor(int count, int perLine) { return (count + perLine - 1) / perLine; }

}  // namespace

REEF_COMPONENT(IgnoreLayout);
REEF_COMPONENT(RowLayout);
REEF_COMPONENT(ColumnLayout);
REEF_COMPONENT(GridLayout);

Padding Padding::Parse(std::string_view text) {
    std::vector<float> sides;
    for (const std::string& token : Strings::Tokens(text, " ")) sides.push_back(Strings::ParseFloat(token));
    const size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) Fail("a padding is 1, 2 or 4 numbers, not \"{}\"", text);
    // The modulo repeats the short forms: for "8 4" the indices 0 1 0 1 give left 8, top 4, right
    // 8 and bottom 4.
    return {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

void Padding::Describe(Members<Padding>& m) {
    m.Field("left", &Padding::left);
    m.Field("top", &Padding::top);
    m.Field("right", &Padding::right);
    m.Field("bottom", &Padding::bottom);
}

void Layout::Describe(Members<Layout>& m) {
    m.Base<Component>();
    m.Field("padding", &Layout::padding);
    m.Field("align", &Layout::align);
    m.Field("fit", &Layout::fit);
    m.Method("Arrange", &Layout::Arrange);
}

void Layout::ArrangeNow(SceneObject& object) {
    const auto layouts = object.GetComponentsInChildren<Layout>();
    // Backwards, so that inner layouts come first; this relies on the list naming an object before
    // those below it.
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
        if (*layout && (*layout)->Enabled()) (*layout)->Arrange();
    }
}

void Layout::OnEnable() { enrolled.push_back({this}); }

void Layout::OnDisable() {
    for (Enrolled& entry : enrolled) {
        // Blanked, not erased, so the list keeps its order and length if ArrangeAll is walking it;
        // the next pass drops the blanks.
        if (entry.layout.Get() == this) entry.layout = nullptr;
    }
}

std::span<SceneObject* const> Layout::Items() {
    items.clear();
    for (SceneObject* child : Object().Children()) {
        if (child->ActiveSelf() && !child->GetComponent<IgnoreLayout>()) items.push_back(child);
    }
    return items;
}

Rect Layout::Reserve(Vec2 needed) {
    Vec2 size = Object().Size();
    for (const int axis : {0, 1}) {
        if (FitsAlong(fit, axis)) size[axis] = (needed + padding.Total())[axis];
    }
    Resize(Object(), size);
    // With a width of 100, padding of 10 on both sides and 60 needed, the slack is 20, and a
    // fraction of 0.5 starts the children at 10 + 10 = 20. Children that need more than there is
    // make the slack negative and overflow the padding.
    const Vec2 slack = size - padding.Total() - needed;
    const Vec2 corner = Object().LocalRect().min + Vec2(padding.left, padding.bottom) + slack * FractionOf(align);
    return {corner, corner + needed};
}

void Layout::Place(SceneObject& item, Vec2 corner) {
    // The local position is that of the pivot: an item 40 wide with its pivot at 0.5 and its
    // corner at 10 goes to 30.
    const Vec2 position = corner + item.Size() * item.Pivot();
    if (glm::distance(position, Vec2(item.LocalPosition())) > kSameLength) item.SetLocalPosition(position);
}

void Layout::Resize(SceneObject& item, Vec2 size) {
    if (glm::distance(size, item.Size()) > kSameLength) item.SetSize(size);
}

void LineLayout::Describe(Members<LineLayout>& m) {
    m.Base<Layout>();
    m.Field("spacing", &LineLayout::spacing);
    m.Field("expand", &LineLayout::expand);
}

void LineLayout::Arrange() {
    const int along = vertical, across = !vertical;
    const auto line = Items();
    Vec2 needed(0);
    for (SceneObject* item : line) {
        Vec2 size = item->Size();
        if (expand) size[across] = (Object().Size() - padding.Total())[across];
        Resize(*item, size);
        // Reads the size again after Resize. Widths of 30 and 50 with a spacing of 10 need 90, as
        // the first item has no gap before it.
        needed[along] += item->Size()[along] + (item == line.front() ? 0 : spacing);
        needed[across] = std::max(needed[across], item->Size()[across]);
    }
    const Rect area = Reserve(needed);
    float used = 0;
    for (SceneObject* item : line) {
        Vec2 corner = area.min + (needed - item->Size()) * FractionOf(align);
        // y grows upwards, so a column starts at the top edge and takes off the item's height to
        // reach its lower corner.
        corner[along] = vertical ? area.max.y - used - item->Size().y : area.min.x + used;
        Place(*item, corner);
        used += item->Size()[along] + spacing;
    }
}

void GridLayout::Describe(Members<GridLayout>& m) {
    m.Base<Layout>();
    m.Field("cellSize", &GridLayout::cellSize);
    m.Field("spacing", &GridLayout::spacing);
    m.Field("startVertical", &GridLayout::startVertical);
    m.Field("columns", &GridLayout::columns);
    m.Field("rows", &GridLayout::rows);
}

void GridLayout::Arrange() {
    const auto cells = Items();
    const int count = static_cast<int>(cells.size());
    const int along = startVertical, across = !startVertical;
    const Vec2 step = cellSize + spacing;
    const glm::ivec2 fixed(columns, rows);

    int perLine = fixed[along];
    if (perLine <= 0 && fixed[across] > 0) perLine = LinesFor(count, fixed[across]);
    if (perLine <= 0 && step[along] > 0) {
        // n cells have n - 1 gaps, so one spacing is added to the room: 320 with cells of 100 and
        // gaps of 10 gives 330 / 110 = 3. The tiny extra keeps rounding from making that 2.
        perLine = static_cast<int>((Object().Size() - padding.Total() + spacing + kSameLength)[along] / step[along]);
    }
    // At least 1, even without cells, because it is a divisor below.
    perLine = std::max(1, std::min(perLine, count));

    Vec2 lines;
    lines[along] = static_cast<float>(std::min(perLine, count));
    lines[across] = static_cast<float>(LinesFor(count, perLine));
    // Takes off the gap after the last cell; without cells that alone would go below zero.
    const Rect area = Reserve(glm::max(lines * step - spacing, Vec2(0)));
    for (int i = 0; i < count; ++i) {
        glm::ivec2 cell;
        cell[along] = i % perLine;
        cell[across] = i / perLine;
        const Vec2 offset = Vec2(cell) * step;
        Resize(*cells[i], cellSize);
        Place(*cells[i], {area.min.x + offset.x, area.max.y - offset.y - cellSize.y});
    }
}

}  // namespace reef
