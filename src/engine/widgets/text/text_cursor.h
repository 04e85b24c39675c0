#pragma once

#include "engine/widgets/graphic.h"

namespace reef {

class Text;

/// The caret and the highlight of an input field, on a child of its label.
class TextCursor final : public Graphic {
public:
    /// The label's cursor, made on first use.
    static Ref<TextCursor> Of(Text& label);

    TextCursor() { raycastTarget = false; }

    /// Highlights the characters from `begin` to `end`, and scrolls the label to keep the caret in its rectangle.
    void Show(Text& label, int caret, int begin, int end);
    void SetCaretVisible(bool visible) { Change(caretVisible, visible); }

private:
    void BuildMesh(std::vector<Vertex>& quads) override;

    Rect caretRect;
    std::vector<Rect> highlights;
    bool caretVisible = true;
};

}  // namespace reef
