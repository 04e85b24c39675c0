// The world boss. These keep NianMonster; its panels are the hot-update module's and draw from the events.

#include "battle/engine/game_view.h"
#include "battle/engine/nian_monster.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/seats.h"
#include "config/battle_ids.h"
#include "core/events/boss_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/utils/server_clock.h"
#include "engine/base/checked.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "player/me.h"
#include "ui/rewards/game_reward.h"

namespace reef::Handler {
namespace {

constexpr size_t kStages = 3;
// The kinds of "big_monster_tips".
constexpr int kLeft = 2, kKilled = 3;

/// False, with the total as it was, when there are too few stages.
bool TakeStages(const std::vector<int64_t>& stages) {
    // The list is stored even when it is too short, so after a false result stageHpInfo is new
    // while totalHp is still the old one. Stages of 100, 200 and 300 give 600; any beyond the
    // third do not count.
    NianMonster::stageHpInfo = stages;
    if (stages.size() < kStages) return false;
    NianMonster::totalHp = CheckedSum(CheckedSum(stages[0], stages[1]), stages[2]);
    return true;
}

void OnNianMonsterMsgTableInfo(const MsgBigMonsterTableInfo& msg) {
    NianMonster::bigNianHp = msg.bigNianHp;
    NianMonster::bigNianLeftTs = msg.bigNianLeftTs;
    NianMonster::bigNianOpen = msg.bigNianOpen;
    NianMonster::bigNianStat = msg.bigNianStat;
    NianMonster::bigNianVersion = msg.bigNianVersion;
    // Comes after the other fields, so listeners to the event read a complete state. With too few
    // stages the fields are still taken over, but no event is sent.
    if (TakeStages(msg.stageHpInfo)) EventCenter::Trigger(Events::BIG_MONSTER_INFO_READY);
}

void OnMsgBigMonsterInfo(const MsgBigMonsterInfo& msg) {
    // A failed reply leaves the earlier list of days in place and sends nothing.
    if (msg.code != 0) return;
    NianMonster::openDateList = msg.dayList;
    EventCenter::Trigger(Events::BIG_MONSTER_INTRO, {msg.startDate, msg.endDate});
}

void OnMsgBigMonsterRankInfo(const MsgBigMonsterRankInfo& msg) {
    NianMonster::bigMonsterRanks = msg.bigMonsterRanks;
    NianMonster::ransKeyList = msg._bigMonsterRanksKey;
    // Sorted in the stored copy before the event, so that whoever reads the keys gets them in
    // ascending order.
    std::sort(NianMonster::ransKeyList.begin(), NianMonster::ransKeyList.end());
    EventCenter::Trigger(Events::BIG_MONSTER_HISTORY);
}

void OnMsgBigMonsterCoHp(const MsgBigMonsterCoHp& msg) {
    // Only passed on to listeners; NianMonster::bigNianHp is not updated here.
    EventCenter::Trigger(Events::BIG_MONSTER_SYNC_HP, {msg.currentHp});
}

void OnMsgBigMonsterLoseHp(const MsgBigMonsterLoseHp& msg) {
    // Sent before the seats are looked up, so a hit by a user who does not sit at this table still
    // reaches the health display.
    EventCenter::Trigger(Events::BIG_MONSTER_UPDATE_HP,
                         {msg.fishId, msg.catchUserId, msg.lose, msg.leftHp, msg.rewards});
    const Shared<PlayerInfo> hitter = Seats::OfUser(msg.catchUserId), me = Seats::At(Game::seatId);
    // The drop needs a seat to fly to, so it is left out when the hitter is not at this table or
    // the own seat has no player.
    if (!hitter || !me) return;
    constexpr bool kToCannon = true;
    EventCenter::Trigger(Events::BIG_MONSTER_DROP, {DieReason::CATCH, hitter->seatId, 0, msg.fishId, msg._rewards,
                                                    me->curWeapon->weaponId, kToCannon, 0});
}

void EndEvent(const MsgBigMonsterEnd& msg, int outcome) {
    // Both ways for the boss to go pass through here. The state is changed before the first event,
    // so listeners already find no boss and the next time; the outcome, 2 or 3, tells them which
    // way it was.
    NianMonster::nextTime = msg.nextTs;
    NianMonster::bigNianStat = NianMonster::kNoBoss;
    EventCenter::Trigger(Events::BIG_MONSTER_TIPS, {outcome, msg.rankInfo, msg.mineDamage, msg.startDate, msg.endDate});
    EventCenter::Trigger(Events::BIG_MONSTER_DEL_TITLE);
    EventCenter::Trigger(Events::BIG_MONSTER_DEL_HP);
}

void OnMsgBigMonsterEnd(const MsgBigMonsterEnd& msg) {
    EndEvent(msg, kLeft);
    // The boss leaves without a catch, so no CATCH_BOSS is sent and the fish goes with the reason
    // Run.
    if (GameView::inst) GameView::inst->FishDie(msg.fishId, DieReason::Run);
}

void OnMsgBigMonsterDead(const MsgBigMonsterEnd& msg) {
    EndEvent(msg, kKilled);
    // The killer may sit at another table. Then no catch is shown here, but the fish still dies
    // below.
    if (const Shared<PlayerInfo> killer = Seats::OfUser(msg.catchUserId)) {
        // A boss catch without rounds, gain or box: the rewards go by rank.
        EventCenter::Trigger(Events::CATCH_BOSS,
                             {DieReason::CATCH, killer->seatId, 0, msg.fishId, std::vector<MsgCommonItem>{},
                              killer->curWeapon->weaponId, 0, 0, false, 0, 0, 0});
    }
    if (GameView::inst) GameView::inst->FishDie(msg.fishId, DieReason::CATCH);
}

void OnMsgBigMonsterReward(const MsgBigMonsterGetReward& msg) {
    // The message names its user, and a reward for another one, or a failed claim, shows nothing.
    if (msg.code == 0 && msg.userId == Me::userId) GameReward::ShowReward(msg.rewards);
}

void OnMsgBigMonsterNearEnd(const MsgBigMonsterNearEnd& msg) {
    if (msg.userId == Me::userId) EventCenter::Trigger(Events::BIG_MONSTER_NEAR_END);
}

void OnMsgBigMonsterReady(const MsgBigMonsterReady& msg) {
    NianMonster::bigNianVersion = msg.bigNianVersion;
    NianMonster::bigNianLeftTs = msg.leftTs;
    // Set before the event, like version and time left. The health is not touched until the start
    // message brings the stages.
    NianMonster::bigNianStat = NianMonster::kReady;
    EventCenter::Trigger(Events::BIG_MONSTER_READY);
}

void OnMsgBigMonsterSatrt(const MsgBigMonsterStart& msg) {
    NianMonster::bigNianStat = NianMonster::kRunning;
    // The boss counts as running even if the stages are too few, but then health, time left and
    // both events are left out.
    if (!TakeStages(msg.stageHpInfo)) return;
    // A new boss starts at full health, so this must follow TakeStages, which works out the total:
    // stages of 100, 200 and 300 start it at 600.
    NianMonster::bigNianHp = NianMonster::totalHp;
    NianMonster::bigNianLeftTs = msg.leftTs;
    EventCenter::Trigger(Events::BIG_MONSTER_START);
    EventCenter::Trigger(Events::BIG_MONSTER_HP);
}

/// The local day of Unix seconds in decimal, for the event's panels.
std::string GetTime(std::string_view timeStamp) { return Utils::GetDateTime(timeStamp).Format("M月d日"); }

}  // namespace

// GetTime has internal linkage, so other code reaches it through this entry.
REEF_EXPOSE(Handler, s) { s.Function("GetTime", &GetTime); }

REEF_HANDLERS(InitNianMonster) {
    NetCenter::Listen("bigNianInfo", &OnNianMonsterMsgTableInfo);
    NetCenter::Listen("game_get_bigNianInfo", &OnMsgBigMonsterInfo);
    NetCenter::Listen("game_big_nian_rank_info", &OnMsgBigMonsterRankInfo);
    NetCenter::Listen("game_big_nian_co_hp", &OnMsgBigMonsterCoHp);
    NetCenter::Listen("game_big_nian_lose_hp", &OnMsgBigMonsterLoseHp);
    // This message and "game_big_nian_dead" both carry a MsgBigMonsterEnd, so the name alone tells
    // a boss that left from one that was killed. Swapping the two handlers would compile and show
    // the wrong outcome.
    NetCenter::Listen("game_big_nian_end", &OnMsgBigMonsterEnd);
    NetCenter::Listen("game_server_big_nian_get_reward", &OnMsgBigMonsterReward);
    NetCenter::Listen("game_big_nian_dead", &OnMsgBigMonsterDead);
    NetCenter::Listen("game_big_nian_near_end", &OnMsgBigMonsterNearEnd);
    NetCenter::Listen("game_big_nian_ready", &OnMsgBigMonsterReady);
    NetCenter::Listen("game_big_nian_start", &OnMsgBigMonsterSatrt);
}

}  // namespace reef::Handler
