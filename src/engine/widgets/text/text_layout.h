#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/widgets/text/rich_text.h"
#include "engine/widgets/text/typeface.h"

namespace reef {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A line is this many times as high as its largest character; its baseline lies kAscent below its top.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kAscent = 0.96f;

struct TextFlow {
    Typeface face = Typeface::Body;
    float width = kUnbounded;  ///< Lines break to stay within it.
    float scale = 1;           ///< Of every size.
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< As a share of the character's size.
    float stretch = 1;
};

/// Characters broken into lines. Chinese breaks after a clause that fills most of a line, or between words, where
/// that takes no more lines, and else between any two characters, but keeps closing punctuation off the start of a line
/// and opening punctuation off its end; Latin words, numbers and titles in 《》 stay whole where they fit a line, and a
/// short last line never holds a single word or character while the line above can lend it one.
struct TextLayout {
    struct Line {
        int begin = 0, end = 0;  ///< Its characters.
        float width = 0;         ///< Without trailing blanks.
        float top = 0;           ///< Distance below the top of the text.
        float size = 0;          ///< Of its largest character.
    };
    struct Place {
        float x = 0, advance = 0;
    };

    std::vector<Line> lines;
    std::vector<Place> places;  ///< One for each character, from the start of its line.
    Vec2 size{0};
    float scale = 1;

    void Flow(std::span<const StyledChar> chars, const TextFlow& flow);

    /// Flows at the largest scale up to `flow.scale` at which the text fits `box`.
    void Fit(std::span<const StyledChar> chars, TextFlow flow, Vec2 box);

private:
    /// Flows the text, keeping words whole where it can.
    void Arrange(std::span<const StyledChar> chars, const TextFlow& flow);

    /// Flows the text and then mends its paragraphs' last lines.
    void FlowWithin(std::span<const StyledChar> chars, const TextFlow& flow);

    /// Whether a line, but for the last of a paragraph, is left much shorter than the width.
    bool Ragged(std::span<const StyledChar> chars, const TextFlow& flow) const;

    /// Flows the text, ending a line early at each of `forced` (in order) that the line reaches.
    void FlowBreakingAt(std::span<const StyledChar> chars, const TextFlow& flow, std::span<const int> forced);

    /// Where the line above line `index`, the end of a paragraph, should end instead so that it is not a lonely
    /// word or a fragment of Chinese, or -1.
    int WidowBreak(std::span<const StyledChar> chars, const TextFlow& flow, size_t index) const;

    std::vector<char> joins;       ///< Where a break would split a Chinese word.
    bool wordsFound = false;       ///< Whether `joins` holds those of the text under way.
    std::span<const char> active;  ///< The joins that the flow under way keeps, or none.
    bool byClauses = false;        ///< Whether the flow under way ends a line at a clause that fills most of it.
    struct {
        std::vector<Line> lines;
        std::vector<Place> places;
        Vec2 size{0};
    } kept;  ///< The other of two flows.
};

}  // namespace reef
