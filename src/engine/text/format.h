#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace reef {

/// One argument of a brace format. It refers to a text without copying it.
struct FormatArg {
    template <std::same_as<bool> T>
    FormatArg(T flag) : value(flag) {}
    template <class T>
    requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>) FormatArg(T number)
        : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}

    std::variant<bool, int64_t, float, double, std::string_view> value;
};

/// Fills the holes `{index[,width][:style]}` of a pattern that is data, such as a language text; "{{" and "}}" are
/// braces. For the styles see `ToText`. Throws for a malformed hole or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// `Format("{0}:{1:D2}", 3, 7)` is "3:07".
template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

/// One value as text, whatever the locale. Without a style a flag is "True" or "False", a float has up to 7 significant
/// digits and a double up to 15. Styles for numbers: "D2" (at least two digits), "F1" (one decimal, halves away from
/// zero), "N0" (as F, with commas between thousands), "X2" and "x2" (hexadecimal), and pictures such as "00" or "0.##".
std::string ToText(const FormatArg& arg, std::string_view style = {});

}  // namespace reef
