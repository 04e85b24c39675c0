#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace reef {

/// A line of text with a caret and a selection, which lies between the caret and the anchor.
class TextEditor {
public:
    const std::u32string& Content() const { return content; }
    int Length() const { return static_cast<int>(content.size()); }
    int Caret() const { return caret; }
    int SelectionBegin() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::u32string_view Selection() const;

    void MoveTo(int index, bool extend);
    /// One character to the left (-1) or right (1); without `extend`, a selection collapses to that side.
    void Step(int direction, bool extend);
    void SelectAll();

    /// Replaces the selection with as much of `text` as keeps the content within `limit` UTF-16 units (0 for any).
    void Insert(std::u32string_view text, int limit = 0);
    /// Erases the selection, or else the character on that side of the caret.
    void Erase(int direction);

private:
    std::u32string content;
    int caret = 0, anchor = 0;
};

}  // namespace reef
