/*
 * Three groups of requests leave from here, none of which keeps state. The pearl requests take
 * their command and action from the caller, the eggs go under "egg_collect" and the season cards
 * under "machine_storm". The exception is GetHatchRewardsGame, which goes to the table instead.
 * The only decision made here is the table flag in GetStartHatch.
 */
#include "net/requests/battle_events.h"

#include "battle/protocol/game.h"
#include "net/net_sender.h"

namespace reef::NetSender {
namespace {

/// The one egg that hatches at the table, by its server kind.
constexpr int kTableEgg = 13732;

}  // namespace

// The caller supplies command and action, so several events can share this function; only the
// task_id key is fixed.
void FinishPearlTask(std::string_view cmd, std::string_view action, std::string_view taskId) {
    SendFishMsg(cmd, action, {{"task_id", taskId}});
}

void FinishPearlBkrpFreeGift(std::string_view cmd, std::string_view action, std::string_view productId) {
    SendFishMsg(cmd, action, {{"product_id", productId}});
}

void GetHatchStaticInfo() { SendFishMsg("egg_collect", "get_static_info"); }

void GetHatchTotalInfo() { SendFishMsg("egg_collect", "get_total_info"); }

void GetHatchUnclockPosition() { SendFishMsg("egg_collect", "unlock_position"); }

// The unnamed last parameter is accepted for callers but has no influence on the message.
void GetStartHatch(int position, int itemId, bool /*mystical*/) {
    // The flag needs both conditions: egg 13732 during play gives 1, the same egg outside play
    // gives 0, and so does another egg during play.
    const int inTable = itemId == kTableEgg && Game::playing ? 1 : 0;
    SendFishMsg("egg_collect", "start_hatch", {{"position", position}, {"item_id", itemId}, {"is_in_table", inTable}});
}

void GetHatchRewards(int position, int accelerate) {
    SendFishMsg("egg_collect", "get_hatch_rewards", {{"position", position}, {"is_accelerate", accelerate}});
}

// Unlike GetHatchRewards, this carries no accelerate flag, and the action itself bears the
// egg_collect prefix because the command is the table's.
void GetHatchRewardsGame(int position) {
    SendTableMsg("table_call2", "egg_collect_get_hatch_reward", {{"position", position}});
}

void GetDelHatchPosition(int position) { SendFishMsg("egg_collect", "destroy_position", {{"position", position}}); }

void GetHatchEggSynthesize(int itemId1, int itemId2) {
    SendFishMsg("egg_collect", "egg_synthesize", {{"item_id1", itemId1}, {"item_id2", itemId2}});
}

void GetHatchTaskRewards(int taskId) { SendFishMsg("egg_collect", "get_task_reward", {{"task_id", taskId}}); }

void SendWarcraftInfo(bool popUp) { SendFishMsg("machine_storm", "get_season_card_info", {{"isPop", popUp}}); }

void SendWarcraftFreeLottery() { SendFishMsg("machine_storm", "season_card_daily_free_lottery"); }

void SendWarcraftExtendCardTime(int cardId) {
    SendFishMsg("machine_storm", "increase_season_card_time", {{"card_id", cardId}});
}

void SendWarcraftCardUpgrade(int cardId) { SendFishMsg("machine_storm", "upgrade_season_card", {{"card_id", cardId}}); }

void SendWarcraftRankList() { SendFishMsg("machine_storm", "get_season_card_rank_list"); }

void SendWarcraftGetReward(int cardId) {
    SendFishMsg("machine_storm", "get_season_card_daily_reward", {{"card_id", cardId}});
}

}  // namespace reef::NetSender
