#pragma once

#include <vector>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// The ids of currencies among a catch's rewards, which are not those of the wallet.
namespace CatchItem {
inline constexpr int kCoins = 1;
inline constexpr int kDiamonds = 2;
inline constexpr int kCard = 3;
}  // namespace CatchItem

/// Fish id to the coins won on it, in the server's order. Coins are 64 bits wide wherever a weapon's take is read:
/// at the top multiples one bomb or laser passes 32 bits, and a narrower read would drop the player's winnings.
using CaughtFish = OrderedMap<int, int64_t>;

/// "fire_response": the verdict on an own shot.
struct MsgFireResponse : MsgBase {
    int reason = 0, bulletId = 0, weaponId = 0;
    int64_t gold = 0;       ///< what the shot cost
    int64_t totalGold = 0;  ///< what is left

    static void Describe(Keys<MsgFireResponse>& k);
};

/// "fire_broadcast": a shot of another seat.
struct MsgFireBroadcast : MsgBase {
    int seatId = 0, bulletId = 0, weaponId = 0;
    float x = 0, y = 0;  ///< the aim, in fractions of the UI size and in the table's orientation
    int64_t gold = 0;    ///< the seat's coins after the shot

    static void Describe(Keys<MsgFireBroadcast>& k);
};

/// "catch_success"
struct MsgCatchSuccess : MsgBase {
    int seatId = 0, bulletId = 0, weaponId = 0, fishId = 0;
    float dirx = 0, diry = 0;  ///< the bullet's direction
    std::vector<MsgCommonItem> items;
    int boxId = 0;  ///< the settle box; 0 is none

    static void Describe(Keys<MsgCatchSuccess>& k);
};

/// "catch_failed"
struct MsgCatchFailed : MsgBase {
    static constexpr int kInvalidFish = 3;

    int reason = 0, bulletId = 0, fishId = 0;

    static void Describe(Keys<MsgCatchFailed>& k);
};

/// "killedFishes": fish that the server takes away.
struct MsgKilledFishes : MsgBase {
    int gameId = 0;
    std::vector<int> fishes;

    static void Describe(Keys<MsgKilledFishes>& k);
};

/// "round_catch_gain": the coins of one round of a boss.
struct MsgRoundCatchGain : MsgBase {
    using FishItems = OrderedMap<int, std::vector<MsgCommonItem>>;

    int gameId = 0, seatId = 0, fId = 0, round = 0;
    int64_t chip = 0;
    FishItems catchFishes;  ///< each fish has one entry, its coins

    static void Describe(Keys<MsgRoundCatchGain>& k);
};

/// "fire_phoenix_dead"
struct MsgPhoenixExplode : MsgRoundCatchGain {};

}  // namespace reef
