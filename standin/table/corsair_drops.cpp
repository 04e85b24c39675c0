// Compasses for the treasure map, which catches drop now and then in its rooms, up to a number a day.

#include <functional>

#include "engine/text/date_time.h"
#include "standin/hall/activities.h"
#include "standin/hall/corsair.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

/// A catch of this worth drops a compass for sure; a smaller one as often as its share of it.
constexpr double kWorthPerCompass = 150;
constexpr int kCompassesPerDay = 30;

void OnCatch(const Catch& caught) {
    if (caught.seat.IsRobot() || LotteryTypeOf(caught.seat.table.RoomId()) != "pirate") return;
    // The draw is the catch's own, so that the table's chances go on as they would without the map.
    const uint64_t draw = std::hash<int64_t>{}((int64_t{caught.fish.id} << 32) ^ caught.seat.player->id) % 1000;
    if (static_cast<double>(draw) / 1000 * kWorthPerCompass >= caught.worth) return;
    Player& player = *caught.seat.player;
    const std::string today = DateTime::Now().Format("yyyyMMdd");
    Json drops = player.notes.Get("corsair_drops");
    const int dropped = drops.IsObject() && drops.String("day") == today ? drops.Int("count") : 0;
    const bool limited = dropped >= kCompassesPerDay;
    if (!limited) {
        player.Give({{kCompass, 1}});
        player.notes.Set("corsair_drops", Json::Object({{"day", today}, {"count", dropped + 1}}));
    }
    Json res = Json::Object(
        {{"fishId", limited ? 0 : caught.fish.id}, {"compassCount", player.Count(kCompass)}, {"isShowTip", limited}});
    // A notice of the day's limit carries no reward at all.
    if (!limited) res.Set("rewards", Json::Array({Json::Object({{"name", WireName(kCompass)}, {"count", 1}})}));
    caught.seat.link->Send("game", "notify_pirate_info", Json::Object({{"res", res}}));
}

const OnFishTaken kDrop{&OnCatch};

}  // namespace
}  // namespace reef::standin
