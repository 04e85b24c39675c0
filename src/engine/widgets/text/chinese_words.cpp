/*
 * Works out, for each character of a text, whether a line break before it would split a Chinese
 * word. ICU's word iterator proposes the breaks as UTF-16 offsets, and a table leads each offset
 * back to its character. The own words are applied last, so they win over the dictionary. The
 * iterator is made once a thread, while the list of own words is shared.
 */
#include "engine/widgets/text/chinese_words.h"

#include <algorithm>
#include <memory>
#include <string>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "engine/base/log.h"
#include "engine/text/utf.h"

namespace reef::ChineseWords {
namespace {

bool IsHan(char32_t code) {
    return (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

std::vector<std::u32string>& OwnWords() {
    static std::vector<std::u32string> words;
    return words;
}

/// The dictionary's segmenter, made once a thread, with the text it was last given.
struct Segmenter {
    Segmenter() {
        UErrorCode error = U_ZERO_ERROR;
        words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), error));
        if (U_FAILURE(error)) {
            Log::Warning("no dictionary for Chinese words ({}): lines break between any two characters",
                         u_errorName(error));
            words.reset();
        }
    }

    std::unique_ptr<icu::BreakIterator> words;
    // The iterator keeps a reference to this string after setText, so the string has to live as
    // long as the walk over its breaks.
    icu::UnicodeString text;
    std::vector<int> charAt;  // the character of each UTF-16 unit, and one past the end
};

}  // namespace

void SetOwnWords(std::string_view list) {
    OwnWords().clear();
    std::u32string word;
    const auto flush = [&] {
        // A single character has no inside to protect, so it is dropped.
        if (word.size() > 1) OwnWords().push_back(word);
        word.clear();
    };
    for (const char32_t code : Utf::Decode(list)) {
        if (code == U' ' || code == U'\t' || code == U'\n' || code == U'\u3000') {
            flush();
        } else {
            word.push_back(code);
        }
    }
    flush();

    // The dictionary loads at its first use, which would otherwise fall on the first window with a long text.
    std::vector<StyledChar> sample;
    // Joins returns before it makes the segmenter unless two Chinese characters stand together, so
    // the sample needs such a pair.
    for (const char32_t code : std::u32string_view(U"加载词典")) sample.push_back({.code = code});
    std::vector<char> joins;
    Joins(sample, joins);
}

void Joins(std::span<const StyledChar> chars, std::vector<char>& joins) {
    joins.clear();
    const auto pair = std::adjacent_find(chars.begin(), chars.end(), [](const StyledChar& a, const StyledChar& b) {
        return IsHan(a.code) && IsHan(b.code);
    });
    if (pair == chars.end()) return;

    thread_local Segmenter segmenter;
    if (!segmenter.words) return;
    icu::UnicodeString& text = segmenter.text;
    std::vector<int>& charAt = segmenter.charAt;
    text.remove();
    charAt.clear();
    for (int i = 0; i < std::ssize(chars); ++i) {
        text.append(static_cast<UChar32>(chars[i].code));
        // Fills in only the units just appended. A character above U+FFFF takes two: with one at
        // index 1 of three characters, the finished table is 0, 1, 1, 2, 3.
        charAt.resize(text.length(), i);
    }
    charAt.push_back(static_cast<int>(chars.size()));

    // A break is kept from between two Chinese characters unless the dictionary ends a word there.
    joins.assign(chars.size(), 0);
    for (int i = 1; i < std::ssize(chars); ++i) joins[i] = IsHan(chars[i - 1].code) && IsHan(chars[i].code);
    segmenter.words->setText(text);
    for (int at = segmenter.words->first(); at != icu::BreakIterator::DONE; at = segmenter.words->next()) {
        // The last break is the end of the text, which maps to chars.size() and has no entry in
        // `joins`.
        if (charAt[at] < std::ssize(chars)) joins[charAt[at]] = 0;
    }
    for (const std::u32string& word : OwnWords()) {
        for (auto from = chars.begin();;) {
            from = std::search(from, chars.end(), word.begin(), word.end(),
                               [](const StyledChar& c, char32_t code) { return c.code == code; });
            if (from == chars.end()) break;
            const auto begin = from - chars.begin();
            // A word of three characters found at 4 sets joins[5] and joins[6]; joins[4] stays as
            // it was, since a break before the word does not split it.
            for (size_t k = 1; k < word.size(); ++k) joins[begin + k] = 1;
            ++from;
        }
    }
}

}  // namespace reef::ChineseWords
