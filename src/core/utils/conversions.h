#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reef::Utils {

/// Throws for a text that is not Base64.
std::string DecodeBase64(std::string_view source);

/// An entry that is no decimal integer gives 0.
std::vector<int> StrArr2IntArr(const std::vector<std::string>& strs);

}  // namespace reef::Utils
