#include "engine/widgets/text/text_cursor.h"

#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kCaretWidth = 2;
/// Room between the caret and the character before it, where no character follows.
constexpr float kCaretGap = 2;
constexpr Color kCaretColor = Color::FromBytes(255, 224, 110);
constexpr Color kHighlightColor = Color::FromBytes(90, 190, 255, 100);

/// The least scroll from the label's present one that shows the caret and leaves no needless gap after the text.
Vec2 ScrollFor(Text& label, int caret) {
    const Rect box = label.Object().LocalRect();
    const Rect end = label.CaretAt(std::numeric_limits<int>::max()), at = label.CaretAt(caret);
    Vec2 move(std::max(box.max.x - end.max.x, 0.f), std::min(box.min.y - end.min.y, 0.f));
    move = glm::min(glm::max(move, box.min - at.min), box.max - at.max);
    const Vec2 scroll = label.Scroll() + move;
    return {std::min(scroll.x, 0.f), std::max(scroll.y, 0.f)};
}

}  // namespace

REEF_COMPONENT(TextCursor);

Ref<TextCursor> TextCursor::Of(Text& label) {
    if (const auto present = label.Object().Find<TextCursor>("cursor")) return present;
    return SceneObject::Create("cursor", label.Object())->AddComponent<TextCursor>();
}

void TextCursor::Show(Text& label, int caret, int begin, int end) {
    label.SetScroll(ScrollFor(label, caret));
    Object().SetLocalPosition(Vec2(0));
    caretRect = label.CaretAt(caret);
    // Characters of a wide script fill their whole advance: after the last one of a line the caret keeps off it,
    // between two it stands on their border.
    const Rect next = label.CaretAt(caret + 1);
    const bool endsLine = next.min.y != caretRect.min.y || next.min.x == caretRect.min.x;
    caretRect.min.x += endsLine ? kCaretGap : -kCaretWidth / 2;
    caretRect.max.x = caretRect.min.x + kCaretWidth;

    highlights.clear();
    for (int i = begin; i < end; ++i) {
        const Rect from = label.CaretAt(i), to = label.CaretAt(i + 1);
        const bool endsLine = to.min.y != from.min.y;
        highlights.push_back({from.min, {endsLine ? label.Object().LocalRect().max.x : to.max.x, from.max.y}});
    }
    MarkMeshDirty();
}

void TextCursor::BuildMesh(std::vector<Vertex>& quads) {
    for (const Rect& highlight : highlights) AppendQuad(quads, highlight, {}, kHighlightColor);
    if (caretVisible) AppendQuad(quads, caretRect, {}, kCaretColor);
}

}  // namespace reef
