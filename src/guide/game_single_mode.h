#pragma once

#include <cstdint>
#include <string>

/// How the offline tutorial battle starts.
namespace reef::GameSingleMode {

inline int64_t gold = 0;
inline int64_t diamond = 0;
inline std::string trackName = "group_guide";  ///< of the opening fish
inline bool dropDiamond = false;               ///< a catch may also drop diamonds

}  // namespace reef::GameSingleMode
