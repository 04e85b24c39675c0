#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/align.h"

namespace reef {

struct Padding {
    /// "all", "horizontal vertical" or "left top right bottom".
    static Padding Parse(std::string_view text);
    static void Describe(Members<Padding>& m);

    Vec2 Total() const { return {left + right, top + bottom}; }

    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Places the active children of its object at the end of every frame, the innermost layouts first.
class Layout : public Component {
public:
    static void Describe(Members<Layout>& m);

    /// Runs the layouts on and below the object, for code that needs their results at once.
    static void ArrangeNow(SceneObject& object);

    virtual void Arrange() = 0;

    Padding padding;
    /// Where the children lie when they leave room.
    Align align = Align::Centre;
    Fit fit = Fit::None;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Good until the next call.
    std::span<SceneObject* const> Items();
    /// Fits the object to children that take up `needed`, and returns the part of its rectangle that they get.
    Rect Reserve(Vec2 needed);
    /// Puts the lower-left corner of a child there.
    static void Place(SceneObject& item, Vec2 corner);
    static void Resize(SceneObject& item, Vec2 size);

private:
    std::vector<SceneObject*> items;
};

/// Keeps its object out of the parent's layout.
class IgnoreLayout final : public Component {};

/// Children side by side, each with its own size.
class LineLayout : public Layout {
public:
    static void Describe(Members<LineLayout>& m);

    void Arrange() override;

    float spacing = 0;
    /// Gives every child the whole breadth of the line.
    bool expand = false;

protected:
    explicit LineLayout(bool vertical) : vertical(vertical) {}

private:
    bool vertical;
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(false) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(true) {}
};

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Members<GridLayout>& m);

    GridLayout() { align = Align::TopLeft; }

    void Arrange() override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// Fills column by column instead.
    bool startVertical = false;
    /// A fixed count, for one of the two; with neither, a line takes as many cells as fit.
    int columns = 0, rows = 0;
};

}  // namespace reef
