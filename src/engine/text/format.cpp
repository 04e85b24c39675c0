/*
 * Fills brace patterns with values turned into text. FormatList walks the pattern and hands each
 * hole to Fill, which splits it into index, width and style, calls ToText for the argument and
 * pads the outcome. ToText picks the path by the argument's type; numbers with a decimal style or
 * a picture are first taken apart into a Decimal, so that rounding, padding and grouping work on
 * digit characters.
 */
#include "engine/text/format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace reef {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1000;

/// A number as decimal digits. Rounding these, not the binary value, makes 2.675 round to 2.68 as a player expects.
struct Decimal {
    bool negative = false;
    std::string whole, fraction;

    static Decimal Of(int64_t number) {
        const std::string text = std::to_string(number);
        // The sign is cut from the text rather than by negating the number, which would overflow
        // for the smallest int64_t.
        return {number < 0, text.substr(number < 0 ? 1 : 0), ""};
    }

    static Decimal Of(double number, int significant) {
        // Scientific form gives exactly `significant` digits and an exponent that places the
        // point: 2.675 at 15 digits is "2.67500000000000e+00", hence whole "2" and fraction
        // "67500000000000".
        const std::string text = fmt::format("{:.{}e}", std::abs(number), significant - 1);
        const size_t mark = text.find('e');
        const int wholeDigits = Strings::ParseInt(text.substr(mark + 1)) + 1;
        std::string digits = text[0] + text.substr(2, mark - 2);
        // Below one, the zeros after the point must be restored: 0.05 has exponent -2, so
        // wholeDigits is -1 and one zero goes before the 5.
        if (wholeDigits <= 0) return {number < 0, "0", std::string(-wholeDigits, '0') + digits};
        // A number longer than its significant digits is filled up with zeros: 1234567890 at 7
        // digits becomes "1234568000".
        if (wholeDigits > significant) digits.resize(wholeDigits, '0');
        return {number < 0, digits.substr(0, wholeDigits), digits.substr(wholeDigits)};
    }

    // Leaves exactly `decimals` digits in the fraction, cutting or adding zeros. Only the first
    // dropped digit decides, and the sign is kept apart, so halves go away from zero.
    void Round(size_t decimals) {
        const bool up = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        // The order matters, as CarriesOut changes its digits: the whole part is touched only if
        // the fraction overflowed. 9.995 at two decimals turns "99" into "00", then "9" into "0",
        // and the inserted 1 gives "10.00". An empty fraction passes the carry straight on.
        if (up && CarriesOut(fraction) && CarriesOut(whole)) whole.insert(0, "1");
    }

    void PadWhole(size_t digits) {
        if (whole.size() < digits) whole.insert(0, digits - whole.size(), '0');
    }

    std::string Text(bool grouped = false) const {
        // A negative number that rounds to nothing loses its sign, so -0.001 with "F2" is "0.00".
        const bool zero = (whole + fraction).find_first_not_of('0') == std::string::npos;
        std::string text = negative && !zero ? "-" : "";
        for (size_t i = 0; i < whole.size(); ++i) {
            // A comma goes in where a multiple of three digits remains: "1234567" gets one before
            // the 2 and one before the 5.
            if (grouped && i > 0 && (whole.size() - i) % 3 == 0) text += ',';
            text += whole[i];
        }
        return fraction.empty() ? text : text + '.' + fraction;
    }

private:
    /// Adds one to the digits.
    static bool CarriesOut(std::string& digits) {
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            *digit = *digit == '9' ? '0' : *digit + 1;
            // A digit that did not wrap to 0 absorbs the carry, so the digits before it stay.
            if (*digit != '0') return false;
        }
        return true;
    }
};

[[noreturn]] void FailStyle(std::string_view style) { Fail("the style \"{}\" does not fit its number", style); }

int Precision(std::string_view style, int fallback) {
    if (style.size() == 1) return fallback;
    // Text that is no number becomes -1 and so fails the same range check as a negative count.
    const int digits = Strings::TryParseInt(style.substr(1)).value_or(-1);
    if (digits < 0 || digits > kMaxPrecision) FailStyle(style);
    return digits;
}

// Only the count of "0" on each side of the point sets the least number of digits; the length of
// the fraction sets the most decimals. With "0.##", 2.5 rounds to "2.50", loses the optional zero
// and gives "2.5", while 2 gives "2".
std::string ByPicture(Decimal number, std::string_view picture) {
    if (picture.find_first_not_of("0#.,") != picture.npos) FailStyle(picture);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point `whole` is the entire picture, and the min keeps substr from starting past
    // its end.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    number.Round(fraction.size());
    const size_t neededDecimals = std::count(fraction.begin(), fraction.end(), '0');
    while (number.fraction.size() > neededDecimals && number.fraction.back() == '0') number.fraction.pop_back();
    // A lone zero is dropped before padding, so it shows only if the picture asks for it: 0.5 is
    // ".5" with "#.##" but "0.5" with "0.##".
    if (number.whole == "0") number.whole.clear();
    number.PadWhole(std::count(whole.begin(), whole.end(), '0'));
    return number.Text(Strings::Contains(whole, ","));
}

// Reads style[0], so callers must deal with an empty style first.
std::string WithDecimals(Decimal number, std::string_view style) {
    const bool grouped = style[0] == 'N' || style[0] == 'n';
    if (!grouped && style[0] != 'F' && style[0] != 'f') return ByPicture(std::move(number), style);
    number.Round(Precision(style, kDefaultDecimals));
    return number.Text(grouped);
}

std::string IntegerText(int64_t number, std::string_view style) {
    if (style.empty()) return std::to_string(number);
    // The cast shows a negative number as its 64-bit two's complement: -1 gives sixteen F.
    if (style[0] == 'X') return fmt::format("{:0{}X}", static_cast<uint64_t>(number), Precision(style, 1));
    if (style[0] == 'x') return fmt::format("{:0{}x}", static_cast<uint64_t>(number), Precision(style, 1));
    Decimal digits = Decimal::Of(number);
    if (style[0] != 'D' && style[0] != 'd') return WithDecimals(std::move(digits), style);
    // The sign does not count towards the digits: -5 with "D2" is "-05".
    digits.PadWhole(Precision(style, 1));
    return digits.Text();
}

std::string RealText(double number, int significant, std::string_view style) {
    // These must leave before Decimal::Of, which relies on finding an exponent in the formatted
    // text. Their style is ignored.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // Zero is handled apart because negative zero would otherwise print as "-0".
    if (style.empty()) return number == 0 ? "0" : fmt::format("{:.{}G}", number, significant);
    return WithDecimals(Decimal::Of(number, significant), style);
}

/// `hole` is what stands between the braces.
std::string Fill(std::string_view hole, std::span<const FormatArg> args, std::string_view pattern) {
    const std::string_view head = hole.substr(0, hole.find(':'));
    const std::string_view style = hole.substr(std::min(head.size() + 1, hole.size()));
    // The comma is sought before the colon only, so one inside a style such as "{0:#,0}" is not
    // taken for a width.
    const size_t comma = head.find(',');
    const auto index = Strings::TryParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : Strings::TryParseInt(head.substr(comma + 1));
    // The bound on the width also keeps the later std::abs from overflowing.
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) Fail("malformed format \"{}\"", pattern);
    if (*index < 0 || static_cast<size_t>(*index) >= args.size()) Fail("no argument {} for \"{}\"", *index, pattern);

    std::string text = ToText(args[*index], style);
    const int padding = *width == 0 ? 0 : std::abs(*width) - static_cast<int>(Utf::Length16(text));
    // A positive width puts the blanks in front and a negative one behind: "{0,5}" with "ab" gets
    // three blanks, then "ab". A longer text is never cut.
    if (padding > 0) text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

}  // namespace

// The style has no effect on texts and flags.
std::string ToText(const FormatArg& arg, std::string_view style) {
    if (const auto* text = std::get_if<std::string_view>(&arg.value)) return std::string(*text);
    if (const auto* number = std::get_if<int64_t>(&arg.value)) return IntegerText(*number, style);
    if (const auto* number = std::get_if<float>(&arg.value)) return RealText(*number, kFloatDigits, style);
    if (const auto* number = std::get_if<double>(&arg.value)) return RealText(*number, kDoubleDigits, style);
    return std::get<bool>(arg.value) ? "True" : "False";
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    text.reserve(pattern.size());
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            // Adds one brace and steps past it; the loop's own increment then passes its twin.
            text += pattern[at++];
        } else {
            // The hole ends at the first closing brace, so a style cannot contain one. A closing
            // brace that reaches this branch is unpaired.
            const size_t close = pattern.find('}', at);
            if (c == '}' || close == pattern.npos) Fail("malformed format \"{}\"", pattern);
            text += Fill(pattern.substr(at + 1, close - at - 1), args, pattern);
            at = close;
        }
    }
    return text;
}

}  // namespace reef
