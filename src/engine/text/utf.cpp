/*
 * Converts between UTF-8 bytes and code points, and measures and cuts text by UTF-16 units.
 * Reading goes through Next, which turns damage into U+FFFD and consumes at least one byte per
 * call, so the loops over a text end. Writing goes through Append, which replaces what is no
 * scalar value, so its output is well-formed.
 */
#include "engine/text/utf.h"

#include <array>
#include <bit>

namespace reef::Utf {
namespace {

constexpr char32_t kFirstBeyond16Bits = 0x10000;

bool IsScalar(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }
size_t Units(char32_t codePoint) { return codePoint < kFirstBeyond16Bits ? 1 : 2; }

int EncodedSize(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < kFirstBeyond16Bits ? 3 : 4;
}

}  // namespace

char32_t Next(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text.at(position++));
    // The number of leading one bits is the sequence's length: 0xE2 is 11100010, so 3. One such
    // bit marks a stray continuation byte.
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4) return kReplacement;
    char32_t codePoint = lead & (0x7F >> size);
    for (int i = 1; i < size; ++i) {
        // The byte that breaks a sequence is not consumed but read afresh as a lead: C3 41 gives
        // U+FFFD and then "A".
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
        codePoint = codePoint << 6 | (text[position++] & 0x3F);
    }
    // Overlong forms are refused too: C0 80 yields 0, which needs one byte and not two.
    return IsScalar(codePoint) && EncodedSize(codePoint) == size ? codePoint : kReplacement;
}

void Append(std::string& text, char32_t codePoint) {
    static constexpr std::array kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    if (!IsScalar(codePoint)) codePoint = kReplacement;
    int following = EncodedSize(codePoint) - 1;
    // U+20AC has two following bytes: 0xE0 | 0x2 gives E2, then come 82 and AC.
    text += static_cast<char>(kLeadMarks[following] | codePoint >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (size_t at = 0; at < text.size();) codePoints += Next(text, at);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

// Damage comes back as EF BF BD and so differs from the input, while a genuine U+FFFD survives the
// round trip.
bool IsValid(std::string_view text) { return Encode(Decode(text)) == text; }

size_t Length16(std::string_view text) {
    size_t length = 0;
    for (size_t at = 0; at < text.size();) length += Units(Next(text, at));
    return length;
}

std::string Substring16(std::string_view text, size_t start, size_t count) {
    std::string part;
    for (size_t at = 0, unit = 0; at < text.size();) {
        const char32_t codePoint = Next(text, at);
        // A surrogate pair cut by either end is left out. Subtracting `start` first keeps the sum
        // from overflowing when `count` is npos.
        if (unit >= start && unit - start + Units(codePoint) <= count) Append(part, codePoint);
        unit += Units(codePoint);
    }
    return part;
}

}  // namespace reef::Utf
