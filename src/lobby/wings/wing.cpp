/*
 * Keeps the player's wings as one record per available id and answers from them whether a wing, or
 * the battle skill it carries, is in force. SetAvailableWingIds has to run before InitWingsInfo,
 * which makes records for the listed ids alone. Time left is worked out from the clock at each
 * call, so no record has to change when a wing runs out.
 */
#include "lobby/wings/wing.h"

#include <algorithm>
#include <limits>

#include "config/item_id.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/logging.h"
#include "core/utils/server_clock.h"
#include "player/me.h"
#include "player/records/game_data.h"
#include "player/records/wings.h"

namespace reef::Wing {
namespace {

std::map<int, WingInfo> wings;

template <class T>
T Lookup(const std::map<int, T>& map, int wingId) {
    // A missing key gives a default value: 0 as an expiry, kNotOwned as a state.
    const auto found = map.find(wingId);
    return found == map.end() ? T{} : found->second;
}

bool IsAtWork(int wingId) { return GetWingState(wingId) == WingInfo::kSkillOn && InEffect(wingId); }

}  // namespace

void SetAvailableWingIds(std::vector<int> ids) { availableWingIds = std::move(ids); }

void InitWingsInfo(const std::map<int, int64_t>& expiries, const std::map<int, int>& states) {
    wings.clear();
    for (const int id : availableWingIds) {
        const WingInfo info{id, Lookup(expiries, id), Lookup(states, id)};
        // emplace leaves the first record in place when an id is listed twice.
        if (!wings.emplace(id, info).second) GameLogger::LogWarningFormat("Wing id is existed : {0}", id);
    }
}

void SetWingState(int wingId, int state) {
    if (const auto found = wings.find(wingId); found != wings.end()) found->second.state = state;
}

void SetWingDress(const MsgWingDress& dress) {
    // The remainder turns a server id into a client id; 0, which means no wing, stays 0.
    const int wingId = dress.wingId % ItemId::kServerOffset;
    if (dress.userId == Me::userId) dressedWingId = wingId;
    EventCenter::Trigger(Events::EVT_WING_DRESS, {dress.userId, wingId});
}

void SetDressWingId(const MsgGameData& data) {
    if (data.IsFishGame()) dressedWingId = data.gdata.dressWing % ItemId::kServerOffset;
}

bool InEffect(int wingId) { return GetLeftTime(wingId) > 0; }

int GetLeftTime(int wingId) {
    const auto found = wings.find(wingId);
    if (found == wings.end()) return 0;
    // A permanent wing has more seconds left than an int holds.
    using Limits = std::numeric_limits<int>;
    const int64_t left = found->second.expireTime - Utils::GetTimeStamp();
    // For example, 3000000000 seconds become 2147483647; a bare cast would give -1294967296, and
    // InEffect would say false.
    return static_cast<int>(std::clamp<int64_t>(left, Limits::min(), Limits::max()));
}

int GetWingState(int wingId) { return Lookup(wings, wingId).state; }

bool prolong() { return IsAtWork(kProlong); }
bool speedUp() { return IsAtWork(kSpeedUp); }
bool autoLock() { return IsAtWork(kAutoLock); }
bool furyUp() { return IsAtWork(kFuryUp); }

REEF_EXPOSE(Wing, s) {
    s.Property("prolong", &prolong);
    s.Property("speedUp", &speedUp);
    s.Property("autoLock", &autoLock);
    s.Property("furyUp", &furyUp);
    s.Property(
        "dressedWingId", +[] { return dressedWingId; });
    s.Function(
        "GetAllWingIds", +[] { return availableWingIds; });
    s.Function("InEffect", &InEffect);
    s.Function("GetLeftTime", &GetLeftTime);
    s.Function("GetWingState", &GetWingState);
}

}  // namespace reef::Wing
