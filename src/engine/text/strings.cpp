/*
 * Provides byte-wise splitting, joining, trimming, case mapping and number parsing. The number
 * parsers all go through TryParseNumber, and the throwing forms wrap the optional ones with
 * Require. Replace is built from Split and Join, so their handling of empty pieces decides what it
 * does.
 */
#include "engine/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"

namespace reef::Strings {
namespace {

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and is thereby refused, as is "++5".
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The three checks refuse empty, malformed or out-of-range input, leftovers as in "12a", and
    // the "inf" and "nan" that from_chars takes for real types.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view kind) {
    if (!value) Fail("\"{}\" is not {}", text, kind);
    return *value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass unchanged.
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever without consuming anything, so it skips the
    // loop and the text stays one piece. A separator at the end leaves a last empty piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string> tokens;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last token `end` is npos; substr clamps the huge length, and the next search
        // from npos ends the loop.
        tokens.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string_view Trim(std::string_view text) { return Trim(text, " \t\n\v\f\r"); }

std::string_view Trim(std::string_view text, std::string_view characters) {
    // If nothing but trimmed characters is found, npos is clamped to the size and the view becomes
    // empty; the next line then adds 1 to npos, which wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from left to right without overlap, and inserted text is not searched
    // again: "aa" to "b" turns "aaa" into "ba".
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool IsDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParseNumber<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    // Only the two words count, so "1" or "yes" gives no value.
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

// The error message quotes the text as passed in, before trimming.
int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "a 32-bit integer"); }
int64_t ParseLong(std::string_view text) { return Require(TryParseLong(text), text, "a 64-bit integer"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Require(TryParseDouble(text), text, "a number"); }

}  // namespace reef::Strings
