#pragma once

#include <cstdint>
#include <string_view>

/// Shots and catches travel as small binary bodies: the mark, a type byte, then big-endian fields. This header needs
/// nothing else of the client, so a server may include it.
namespace reef::NetCoder {

inline constexpr std::string_view kBattleMark = "$fs";

inline constexpr int CMD_FIRE_VERIFY = 1;     // to the server: an own shot
inline constexpr int CMD_FIRE_RESPONSE = 2;   // its result
inline constexpr int CMD_FIRE_BROADCAST = 3;  // another seat's shot
inline constexpr int CMD_CATCH_VERIFY = 4;    // to the server: a hit
inline constexpr int CMD_CATCH_SUCCESS = 5;   // a fish that some seat caught
inline constexpr int CMD_CATCH_FAILED = 6;    // an own hit that caught nothing
inline constexpr int CMD_CATCH_VERIFY2 = 7;   // to the server: a hit of the second kind, laid out like the first

/// The fields stand in wire order.
struct Shot {
    int64_t userId = 0, tableId = 0;
    int seatId = 0, weaponId = 0;
    float x = 0, y = 0;  // the aim, as fractions of the UI size
    int bulletId = 0;
};

struct Hit {
    int64_t userId = 0, tableId = 0;
    int seatId = 0, bulletId = 0, weaponId = 0, fishId = 0;
    float dirX = 0, dirY = 0;
};

}  // namespace reef::NetCoder
