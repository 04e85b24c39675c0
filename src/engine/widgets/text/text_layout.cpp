#include "engine/widgets/text/text_layout.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/widgets/text/chinese_words.h"

namespace reef {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】〕”’…—～％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【〔“‘￥([{$";
constexpr std::u32string_view kClauseEnds = U"，。；：？！、";
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr float kTolerance = 0.01f;  // so that a box of the preferred size never wraps or shrinks its text
constexpr float kSmallestScale = 0.1f;
constexpr int kFitSteps = 7;
constexpr float kShortLine = 1 / 3.f;  // of the width: a last line of one word is lonely up to this
constexpr int kFullLast = 4;           // characters: a shorter last line of Chinese reads as a fragment
constexpr int kMostLent = 2;           // characters that the line above lends a fragment
constexpr float kFullEnough = 0.6f;    // of the width: a line that ends early to keep a word whole is at least this

bool IsBlank(char32_t code) { return code == U' ' || code == U'\t' || code == U'\n'; }

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return IsBlank(before) || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// Whether the characters from `begin` to `end` are all Chinese or its punctuation.
bool AllChinese(std::span<const StyledChar> chars, int begin, int end) {
    return std::all_of(chars.begin() + begin, chars.begin() + end, [](const StyledChar& c) {
        return c.code >= kFirstIdeographic || kNeverFirst.find(c.code) != kNeverFirst.npos;
    });
}

/// Whether `i` lies inside a title in 《》, a name in 【】 or 「」, a quotation or an aside in brackets that is short
/// enough to keep on one line.
bool InsideTitle(std::span<const StyledChar> chars, int i) {
    constexpr int kLongestTitle = 24;
    constexpr std::u32string_view kOpening = U"《【「『〔（“", kClosing = U"》】」』〕）”";
    for (int j = i - 1; j >= std::max(0, i - kLongestTitle); --j) {
        if (kClosing.find(chars[j].code) != kClosing.npos) return false;
        if (kOpening.find(chars[j].code) != kOpening.npos) return true;
    }
    return false;
}

/// Whether a line may end before character `i`; with `joins`, not inside a Chinese word either.
bool MayBreakAt(std::span<const StyledChar> chars, int i, std::span<const char> joins) {
    if (!joins.empty() && joins[i]) return false;
    return MayBreakBetween(chars[i - 1].code, chars[i].code) && !InsideTitle(chars, i);
}

float AdvanceOf(const StyledChar& c, const TextFlow& flow) {
    if (c.code == kZeroWidthSpace || (c.code < U' ' && c.code != U'\t')) return 0;
    const char32_t shown = c.code == U'\t' ? U'\u3000' : c.code;
    return (Typefaces::Advance(flow.face, shown) * flow.stretch + flow.letterSpacing) * c.size * flow.scale;
}

/// Places the characters from `begin` and returns the end of their line, which is at most `before`.
int FillLine(std::span<const StyledChar> chars, int begin, int before, const TextFlow& flow,
             std::span<const char> joins, bool byClauses, std::span<TextLayout::Place> places) {
    float x = 0;
    int lastBreak = begin, lastInWord = begin, lastClause = begin;
    for (int i = begin; i < std::ssize(chars); ++i) {
        if (i == before) return i;
        places[i] = {x, AdvanceOf(chars[i], flow)};
        if (chars[i].code == U'\n') return i + 1;
        x += places[i].advance;
        if (i == begin) continue;
        if (MayBreakAt(chars, i, {})) {
            (joins.empty() || !joins[i] ? lastBreak : lastInWord) = i;
            if (byClauses && kClauseEnds.find(chars[i - 1].code) != kClauseEnds.npos &&
                places[i].x >= flow.width * kFullEnough)
                lastClause = i;
        }
        if (x > flow.width + kTolerance && !IsBlank(chars[i].code)) {
            // A clause that fills most of the line may end it. A word longer than the line is broken as if there
            // were no words.
            if (lastClause > begin) return lastClause;
            if (lastBreak > begin) return lastBreak;
            return lastInWord > begin ? lastInWord : i;
        }
    }
    return static_cast<int>(chars.size());
}

}  // namespace

void TextLayout::Flow(std::span<const StyledChar> chars, const TextFlow& flow) {
    wordsFound = false;
    Arrange(chars, flow);
}

void TextLayout::Arrange(std::span<const StyledChar> chars, const TextFlow& flow) {
    FlowWithin(chars, flow);
    if (lines.size() < 2) return;
    // Where a line ends inside a Chinese clause, words are kept whole and a clause that fills most of a line ends it,
    // as long as that takes no more lines than breaking between any two characters and leaves no line much shorter
    // than the width. The dictionary is asked once for a text that does not fit one line.
    if (!std::exchange(wordsFound, true)) ChineseWords::Joins(chars, joins);
    const auto inChinese = [&](char32_t code) {
        return code >= kFirstIdeographic && kNeverFirst.find(code) == kNeverFirst.npos &&
               kNeverLast.find(code) == kNeverLast.npos;
    };
    const bool midClause = std::any_of(lines.begin() + 1, lines.end(), [&](const Line& line) {
        return line.begin < std::ssize(joins) && inChinese(chars[line.begin - 1].code) &&
               inChinese(chars[line.begin].code);
    });
    if (!midClause) return;
    const size_t anywhere = lines.size();
    std::swap(lines, kept.lines);
    std::swap(places, kept.places);
    kept.size = size;
    active = joins;
    for (const bool clauses : {true, false}) {
        byClauses = clauses;
        FlowWithin(chars, flow);
        if (lines.size() <= anywhere && !Ragged(chars, flow)) break;
    }
    active = {};
    byClauses = false;
    if (lines.size() <= anywhere && !Ragged(chars, flow)) return;
    std::swap(lines, kept.lines);
    std::swap(places, kept.places);
    size = kept.size;
}

void TextLayout::FlowWithin(std::span<const StyledChar> chars, const TextFlow& flow) {
    FlowBreakingAt(chars, flow, {});
    // Each paragraph's last line is looked at; a hard break starts the next paragraph's lines afresh.
    std::vector<int> earlier;
    for (size_t k = 1; k < lines.size(); ++k) {
        if (k + 1 < lines.size() && chars[lines[k].end - 1].code != U'\n') continue;
        if (const int at = WidowBreak(chars, flow, k); at > 0) earlier.push_back(at);
    }
    if (!earlier.empty()) FlowBreakingAt(chars, flow, earlier);
}

void TextLayout::FlowBreakingAt(std::span<const StyledChar> chars, const TextFlow& flow, std::span<const int> forced) {
    lines.clear();
    places.resize(chars.size());
    size = Vec2(0);
    scale = flow.scale;
    float top = 0;
    auto next = forced.begin();
    for (int begin = 0; begin < std::ssize(chars); begin = lines.back().end) {
        while (next != forced.end() && *next <= begin) ++next;
        const int before = next != forced.end() ? *next : -1;
        Line line{.begin = begin, .end = FillLine(chars, begin, before, flow, active, byClauses, places), .top = top};
        for (int i = line.begin; i < line.end; ++i) {
            line.size = std::max(line.size, chars[i].size * flow.scale);
            if (!IsBlank(chars[i].code)) line.width = places[i].x + places[i].advance;
        }
        size = {std::max(size.x, line.width), top + line.size * kLineHeight};
        top += line.size * kLineHeight * flow.lineSpacing;
        lines.push_back(line);
    }
}

bool TextLayout::Ragged(std::span<const StyledChar> chars, const TextFlow& flow) const {
    for (size_t k = 0; k + 1 < lines.size(); ++k) {
        const Line& line = lines[k];
        if (chars[line.end - 1].code != U'\n' && line.width < flow.width * kFullEnough) return true;
    }
    return false;
}

int TextLayout::WidowBreak(std::span<const StyledChar> chars, const TextFlow& flow, size_t index) const {
    if (index < 1 || index >= lines.size()) return -1;
    const Line& previous = lines[index - 1];
    Line last = lines[index];
    if (chars[last.end - 1].code == U'\n') --last.end;
    if (last.end <= last.begin) return -1;
    if (chars[previous.end - 1].code == U'\n' || last.width > flow.width * kShortLine) return -1;
    const auto fits = [&](int i) {
        const Place& end = places[previous.end - 1];
        return end.x + end.advance - places[i].x + last.width <= flow.width + kTolerance;
    };
    // A few Chinese characters borrow one or two more, as long as the line above keeps at least as many as it gives.
    if (AllChinese(chars, last.begin, last.end)) {
        if (last.end - last.begin >= kFullLast) return -1;
        int lent = -1;
        for (int i = previous.end - 1; i >= previous.end - kMostLent && i > previous.begin && fits(i); --i) {
            if (!MayBreakAt(chars, i, active) || i - previous.begin < last.end - i) continue;
            lent = i;
            if (last.end - i >= kFullLast) break;
        }
        if (lent > 0) return lent;
    }
    for (int i = last.begin + 1; i < last.end; ++i) {
        if (MayBreakAt(chars, i, active)) return -1;  // more than one word
    }
    for (int i = previous.end - 1; i > previous.begin; --i) {
        if (MayBreakAt(chars, i, active)) return fits(i) ? i : -1;
    }
    return -1;
}

void TextLayout::Fit(std::span<const StyledChar> chars, TextFlow flow, Vec2 box) {
    wordsFound = false;
    const auto fitsAt = [&](float tried) {
        flow.scale = tried;
        Arrange(chars, flow);
        // The room that a line keeps above and below its characters may stick out of the box.
        const float leading = lines.empty() ? 0 : lines.back().size * (kLineHeight - 1);
        return size.x <= box.x + kTolerance && size.y - leading <= box.y + kTolerance;
    };
    float high = flow.scale, low = high * kSmallestScale;
    if (fitsAt(high)) return;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (low + high) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    fitsAt(low);
}

}  // namespace reef
