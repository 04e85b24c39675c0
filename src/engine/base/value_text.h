#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace reef {

/// The pieces between the separators, without their outer blanks. A blank text has none.
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');

/// Numbers separated by blanks. Throws for anything else.
std::vector<float> ParseNumbers(std::string_view text);

std::optional<double> AsNumber(std::string_view text);

}  // namespace reef
