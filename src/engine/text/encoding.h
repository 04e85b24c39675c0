#pragma once

#include <string>
#include <string_view>

namespace reef {

// Bytes travel in std::string throughout the engine. The decoders throw for malformed input.

/// Lower case.
std::string HexEncode(std::string_view bytes);
std::string HexDecode(std::string_view text);

std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

/// Letters, digits and "-_.~" stay; every other byte becomes "%XX".
std::string UrlEncode(std::string_view text);
/// Also reads "+" as a blank.
std::string UrlDecode(std::string_view text);

}  // namespace reef
