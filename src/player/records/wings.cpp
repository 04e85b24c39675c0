/*
 * Converts the server's wing data to the client's terms: ids lose an offset, states move up by one
 * and remaining seconds become expiry times. ReadWings fills both maps of MsgUserWingInfo after
 * the code has proved to be 0.
 */
#include "player/records/wings.h"

#include <algorithm>
#include <limits>

#include "config/item_id.h"
#include "core/utils/server_clock.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

/// Far beyond any wing's life, and small enough to add to the clock.
constexpr int64_t kLongestSeconds = int64_t{1} << 52;

void ReadWings(MsgUserWingInfo& msg, const Json& udata) {
    // The clock is read once, so wings with equal seconds left get the same expiry.
    const int64_t now = Utils::GetTimeStamp();
    for (const auto& [id, seconds] : udata.At("wingsInfo").Members()) {
        // The clamp keeps the sum from overflowing. A negative value gives an expiry in the past.
        msg.wingExpire[WingIdFromServer(Strings::ParseInt(id))] =
            now + std::clamp(seconds.AsLong(), -kLongestSeconds, kLongestSeconds);
    }
    for (const auto& [id, state] : udata.At("wing_effect_state").Members()) {
        msg.wingState[WingIdFromServer(Strings::ParseInt(id))] = WingStateFromServer(state.AsInt());
    }
    if (const Json owned = udata.Get("have_lock"); !owned.IsNull()) {
        // This must follow the loop above: try_emplace adds state 1 for owned wings that had no
        // entry and never overwrites a state already read.
        for (const int id : owned.AsList<int>())
            msg.wingState.try_emplace(WingIdFromServer(id), WingStateFromServer(0));
    }
}

}  // namespace

REEF_REPLY("game_update_wing_info", MsgUserWingInfo);
REEF_REPLY("game_dressWing", MsgWingDress);

int WingIdFromServer(int serverId) {
    if (serverId < 0) Fail("{} is no wing", serverId);
    return serverId - ItemId::kServerOffset;
}

int WingStateFromServer(int serverState) {
    // The largest int is refused because adding 1 to it would overflow.
    if (serverState == std::numeric_limits<int>::max()) Fail("{} is no state of a wing", serverState);
    return serverState + 1;
}

void MsgUserWingInfo::Describe(Keys<MsgUserWingInfo>& k) {
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.Computed(REEF_FIELD(wingExpire));
    k.Computed(REEF_FIELD(wingState));
    // This makes "udata" the object that ReadWings receives.
    k.In("udata");
    k.Then(ReadWings);
}

void MsgWingDress::Describe(Keys<MsgWingDress>& k) {
    REEF_OPTIONAL(code, userId);
    k.Optional("wingID", REEF_FIELD(wingId));
}

}  // namespace reef
