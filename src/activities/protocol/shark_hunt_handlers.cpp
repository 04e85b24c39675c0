/*
 * Receives the shark hunt's answers, copies what the windows show into the ActivityHuntShark model
 * and raises an event. State and rankings overwrite the model, while a hit leaves it alone and
 * sends its result along with the event. A successful claim or purchase changes no count itself:
 * it requests the state again, and the answer comes back through OnMsgHuntSharkMain. Refused hits
 * and claims end in a toast chosen by the reason code.
 */
#include "activities/chance/hunt_shark_model.h"
#include "activities/protocol/shark_hunt.h"
#include "battle/protocol/game.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/events/activity_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/utils/server_clock.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "net/net_sender.h"
#include "player/reward_lookups.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"

namespace reef::Handler {
namespace {

namespace Hunt = ActivityHuntShark;

// Its answer arrives as "game_enterCNYDefend", which is how claims and purchases get the model
// refreshed.
constexpr std::string_view kStateRequest = "enterCNYDefend";

void Toast(std::string_view textKey) { MessageTip::Inst()->Show(Config::Str(textKey)); }

/// For the reasons that hits and claims share.
void ToastRefusal(int reason) {
    constexpr int kClosed = 99;
    // Every code other than 99 gets the second text, so a code not known here still shows
    // something.
    Toast(reason == kClosed ? "string_buzaihuodongshijiannei" : "string_neibucuowu");
}

// Passes the message on unparsed; whoever takes the event reads the JSON.
void OnMsgHuntSharkBaseInfo(const Json& message) { EventCenter::Trigger(Events::EVT_HUNT_SHARK_BASE_INFO, {message}); }

void OnMsgHuntSharkMain(const MsgNewYearBattle& msg) {
    Hunt::can_get_bfirecracker = msg.can_get_bfirecracker;
    // Only exactly 1 counts as claimed; 0 or 2 would both give false.
    Hunt::isReceived = msg.isReceived == 1;
    Hunt::torpedo = msg.big_firecrackers;
    Hunt::currHp = msg.nian_hp;
    Hunt::fullHp = msg.nian_full_hp;
    Hunt::vipPrivilege = msg.vipPrivilege;
    Hunt::fishDrop = msg.fishDrop;
    // The event carries no data, so the model has to be complete before this.
    EventCenter::Trigger(Events::EVT_UPDATE_NEW_YEAR_DATA);
}

// Handles the codes that belong to hits alone before the shared ones. The order matters because
// codes are reused: 1 means too few items here, but an already claimed gift in
// OnMsgGetFirecracker.
void ToastHitRefusal(int reason) {
    constexpr int kTooFewItems = 1, kTooFewDiamonds = 2;
    if (reason == kTooFewItems) return Toast("string_daojushuliangbugou");
    if (reason == kTooFewDiamonds) return Toast("string_zuanshibuzu");
    ToastRefusal(reason);
}

/// The model stays as it is: the views ask for the state again once they have shown the rewards.
void OnMsgHitNian(const MsgNewYearHitNian& msg) {
    if (msg.reason == 0)
        return EventCenter::Trigger(Events::EVT_RUN_BEAST_ACTION, {msg.rwx, msg.damage, msg.artifactAddition});
    ToastHitRefusal(msg.reason);
    // The button that sent it waits for this, and a refused hit would leave it dead.
    EventCenter::Trigger(Events::EVT_ACTIVITY_UNLOCK);
}

void OnMsgGetFirecracker(const MsgGetFireCracker& msg) {
    constexpr int kAlreadyClaimed = 1;
    if (msg.reason == kAlreadyClaimed) return Toast("string_jinriyilingquguopaozhu");
    if (msg.reason != 0) return ToastRefusal(msg.reason);
    // The window's count follows the state that this asks for; the claim has no reward popup.
    // This request carries the table's fields even in the lobby.
    NetSender::SendTableMsg(Game::playing ? "table_call2" : "game", kStateRequest);
}

void OnMsgHeroRank(const MsgSeckillingRank& msg) {
    Hunt::myRank = msg.myself.rank;
    Hunt::myScore = msg.myself.score;
    Hunt::heros = msg.rankDatas;
    // Insert appends, so without this a second answer would double the list. The tiers are
    // flattened in order and their borders are lost: {a, b} and {c} become a, b, c.
    Hunt::heroItems.clear();
    for (const auto& tier : msg.rankRewardForClientShow)
        Hunt::heroItems.insert(Hunt::heroItems.end(), tier.begin(), tier.end());
    EventCenter::Trigger(Events::EVT_UPDATE_RANKING_DATA);
}

using HurtRanking = MsgHeroRankData::ResClass;

// Joins players and prizes by position, and the rank is the index plus one: users[0] gets
// prizes[0] and rank 1. Surplus prizes are ignored, so 3 users and 10 prizes give 3 rows, and no
// users give no rows.
std::vector<Hunt::HurtItem> HurtRows(const std::vector<HurtRanking::UserInfoClass>& users,
                                     const std::vector<HurtRanking::RewardInfoClass>& prizes) {
    // The loop indexes prizes with the users' range, so a shorter prize list would be read past
    // its end.
    if (prizes.size() < users.size()) Fail("the damage ranking has {} rows but {} prizes", users.size(), prizes.size());
    std::vector<Hunt::HurtItem> rows(users.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<int>(i) + 1;
        rows[i].itemIcon = Config::GetItemIcon(prizes[i].name);
        rows[i].itemCount = prizes[i].count;
        rows[i].userName = users[i].un;
        rows[i].score = users[i].score;
    }
    return rows;
}

void OnMsgHurtRank(const MsgHeroRankData& msg) {
    const HurtRanking& ranking = msg.res;
    // Both lists first, so that a malformed reply changes nothing.
    auto today = HurtRows(ranking.nowRanks, ranking.everydaySuperRewardForClientShow);
    auto yesterday = HurtRows(ranking.ysRanks, ranking.everydaySuperRewardForClientShow);
    const DateTime date = Utils::Timestamp2Date(ranking.nowTs);
    Hunt::month = date.month;
    Hunt::day = date.day;
    Hunt::maxHurt = ranking.ownScore;
    Hunt::rank = ranking.ownRank;
    Hunt::hurtItems = std::move(today);
    Hunt::yesterday = std::move(yesterday);
    EventCenter::Trigger(Events::EVT_ACTIVITY_CNYSINGDAMAGERANK);
}

void OnMsgBuyFirecracker(const Json& message) {
    const Json result = message.At("result");
    // A nonzero code ends here, before any event, popup or request.
    if (result.At("code").AsInt() != 0) return;
    EventCenter::Trigger(Events::EVT_GET_FIRE_RESULT);
    GameReward::ShowReward(Utils::PraseGameReward(result.At("rewardList")));
    NetSender::SendSeatedMsg(kStateRequest);
}

}  // namespace

// A handler that takes a struct gets the record registered under the same command name; one that
// takes Json gets the message itself.
REEF_HANDLERS(InitActivityHuntShark) {
    NetCenter::Listen("game_get_cny_info", &OnMsgHuntSharkBaseInfo);
    NetCenter::Listen("game_enterCNYDefend", &OnMsgHuntSharkMain);
    NetCenter::Listen("game_hitNian", &OnMsgHitNian);
    NetCenter::Listen("game_getFirecracker", &OnMsgGetFirecracker);
    NetCenter::Listen("game_getCNYRank", &OnMsgHeroRank);
    NetCenter::Listen("game_getCNYSingleDamageRank", &OnMsgHurtRank);
    NetCenter::Listen("game_buyFirecrackerByConch", &OnMsgBuyFirecracker);
}

}  // namespace reef::Handler
