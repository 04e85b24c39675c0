#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Byte-wise helpers for UTF-8 texts. None depends on the locale.
namespace reef::Strings {

/// Keeps empty pieces: "a,,b" gives three and the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Splits at any of the characters and drops empty pieces.
std::vector<std::string> Tokens(std::string_view text, std::string_view separators);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the ASCII white space at both ends. The result points into `text`.
std::string_view Trim(std::string_view text);
std::string_view Trim(std::string_view text, std::string_view characters);

/// Replaces every occurrence. An empty `from` replaces nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Whether the text is one or more of "0" to "9".
bool IsDigits(std::string_view text);

/// The whole text must be one decimal number within the type's range; white space around it and a sign are allowed.
/// The real forms take a fraction and an exponent, but no infinity or NaN. A flag is "true" or "false" in any case.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

/// As above, but they throw.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace reef::Strings
