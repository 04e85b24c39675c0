/*
 * Describes the replies about shots, catches and removed fish, and binds each reply name to its
 * record. Most keys map straight to fields of the same name. A catch's item list is sorted by
 * ReadCatchItems into rewards and the settle box id, and a boss round's bare coin counts are
 * wrapped by ReadCoins into item lists.
 */
#include "battle/protocol/catch_records.h"

namespace reef {
namespace {

/// Among a catch's items this id is no reward: its count is the id of the catch's settle box.
constexpr int kSettleBoxItem = 0xFFFF;

// A bare count of 700 becomes a list with the one item {kCoins, 700}.
std::vector<MsgCommonItem> ReadCoins(const Json& count) { return {{CatchItem::kCoins, count.AsLong()}}; }

void ReadCatchItems(MsgCatchSuccess& msg, const Json& message) {
    const Json items = message.Get("items");
    if (items.IsNull()) return;
    for (const Json& item : items.Elements()) {
        const int itemId = item.Int("itemId");
        const int64_t count = item.Long("count");
        if (itemId == kSettleBoxItem) {
            // An entry {65535, 12} sets boxId to 12 and adds no reward. Without such an entry
            // boxId stays 0, which means no box.
            msg.boxId = static_cast<int>(count);
        } else {
            msg.items.push_back({itemId, count});
        }
    }
}

}  // namespace

REEF_REPLY("fire_response", MsgFireResponse);
REEF_REPLY("fire_broadcast", MsgFireBroadcast);
REEF_REPLY("catch_success", MsgCatchSuccess);
REEF_REPLY("catch_failed", MsgCatchFailed);
REEF_REPLY("killedFishes", MsgKilledFishes);
REEF_REPLY("round_catch_gain", MsgRoundCatchGain);
REEF_REPLY("fire_phoenix_dead", MsgPhoenixExplode);

void MsgFireResponse::Describe(Keys<MsgFireResponse>& k) {
    k.Root("");
    REEF_OPTIONAL(reason, bulletId, weaponId, gold, totalGold);
}

void MsgFireBroadcast::Describe(Keys<MsgFireBroadcast>& k) {
    k.Root("");
    REEF_OPTIONAL(seatId, bulletId, weaponId, x, y, gold);
}

void MsgCatchSuccess::Describe(Keys<MsgCatchSuccess>& k) {
    k.Root("");
    REEF_OPTIONAL(seatId, bulletId, weaponId, fishId, dirx, diry);
    k.Computed(REEF_FIELD(items));
    k.Computed(REEF_FIELD(boxId));
    k.Then(ReadCatchItems);
}

void MsgCatchFailed::Describe(Keys<MsgCatchFailed>& k) {
    k.Root("");
    REEF_OPTIONAL(reason, bulletId, fishId);
}

void MsgKilledFishes::Describe(Keys<MsgKilledFishes>& k) { REEF_OPTIONAL(gameId, fishes); }

void MsgRoundCatchGain::Describe(Keys<MsgRoundCatchGain>& k) {
    REEF_OPTIONAL(gameId, seatId, fId, round, chip);
    // ReadCoins is applied to each fish's value, so {fish 7: 300} turns into fish 7 with one coin
    // item of 300.
    k.Optional("catchFishes", REEF_FIELD(catchFishes), MapOf<FishItems, ReadCoins>);
}

}  // namespace reef
