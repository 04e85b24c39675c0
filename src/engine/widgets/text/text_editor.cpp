/*
 * Edits a line of text by character index, with the selection as whatever lies between caret and
 * anchor. Content changes in Insert alone: Erase first stretches an empty selection by one
 * character, then replaces it with nothing.
 */
#include "engine/widgets/text/text_editor.h"

namespace reef {
namespace {

int Units16(char32_t code) { return code > 0xFFFF ? 2 : 1; }

}  // namespace

std::u32string_view TextEditor::Selection() const {
    return std::u32string_view(content).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::MoveTo(int index, bool extend) {
    caret = std::clamp(index, 0, Length());
    if (!extend) anchor = caret;
}

void TextEditor::Step(int direction, bool extend) {
    if (HasSelection() && !extend) return MoveTo(direction < 0 ? SelectionBegin() : SelectionEnd(), false);
    MoveTo(caret + direction, extend);
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = Length();
}

void TextEditor::Insert(std::u32string_view text, int limit) {
    const int begin = SelectionBegin();
    content.erase(begin, SelectionEnd() - begin);
    if (limit > 0) {
        // What remains after the selection is gone uses up the limit first. With 3 units left, one
        // character above 0xFFFF takes 2 and a second would reach -1, so one goes in.
        for (const char32_t code : content) limit -= Units16(code);
        size_t fitting = 0;
        while (fitting < text.size() && (limit -= Units16(text[fitting])) >= 0) ++fitting;
        text = text.substr(0, fitting);
    }
    content.insert(begin, text);
    MoveTo(begin + static_cast<int>(text.size()), false);
}

void TextEditor::Erase(int direction) {
    if (!HasSelection()) MoveTo(caret + direction, true);
    Insert({});
}

}  // namespace reef
