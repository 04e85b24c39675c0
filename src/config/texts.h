#pragma once

#include <string>
#include <string_view>

#include "engine/text/format.h"

namespace reef::Config {

/// The player-facing text of a key, or the key itself when there is none.
std::string Str(std::string_view key);

/// The text of a key with its holes ("{0}", "{1:D2}") filled.
template <class... A>
std::string StrFormat(std::string_view key, const A&... args) {
    return Format(Str(key), args...);
}

}  // namespace reef::Config
