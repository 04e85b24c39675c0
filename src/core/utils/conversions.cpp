/*
 * Converts texts with the engine's text helpers.
 */
#include "core/utils/conversions.h"

#include "engine/text/encoding.h"
#include "engine/text/strings.h"

namespace reef::Utils {

std::string DecodeBase64(std::string_view source) { return Base64Decode(source); }

std::vector<int> StrArr2IntArr(const std::vector<std::string>& strs) {
    std::vector<int> numbers;
    // Keeps positions aligned with the input: "7", "x", "12" gives 7, 0, 12.
    for (const std::string& text : strs) numbers.push_back(Strings::TryParseInt(text).value_or(0));
    return numbers;
}

}  // namespace reef::Utils
