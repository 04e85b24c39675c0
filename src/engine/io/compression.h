#pragma once

#include <string>
#include <string_view>

namespace reef {

/// Makes a zlib stream.
std::string Deflate(std::string_view bytes);

/// Reads a zlib stream; bytes after its end are ignored. Throws when it is damaged, cut short or holds more than
/// `maxBytes`.
std::string Inflate(std::string_view stream, size_t maxBytes);

}  // namespace reef
