/*
 * Reads the replies of the pirate hunt and copies them into GameCorsairData, the state that the
 * handlers share. A handler first writes its values and then triggers an event without arguments,
 * so listeners find the new state in GameCorsairData. The map and the move replies have the
 * pirate's part in common: DescribePirate reads it and TakePirate stores it. Accepted attacks, and
 * moves other than a transmit, also cost the player one compass.
 */
#include "activities/protocol/corsair.h"

#include <algorithm>

#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "engine/base/checked.h"
#include "net/handler.h"
#include "player/reward_readers.h"
#include "player/wallet.h"

namespace reef {
namespace {

/// Entries that the array lacks stay 0.
template <class Array>
Array ReadPadded(const Json& array) {
    const auto values = array.AsList<int>();
    Array padded{};
    // This test must precede the copy, which has no bound of its own and would write past the end
    // of the fixed array.
    if (values.size() > padded.size()) Fail("{} entries where at most {} fit", values.size(), padded.size());
    std::ranges::copy(values, padded.begin());
    return padded;
}

// Leaves the scope at "res.pirate", so whatever a caller binds afterwards is looked up inside the
// pirate's object. isPirate is no key of the reply; each caller sets it in a hook of its own.
template <class Message>
void DescribePirate(Keys<Message>& k) {
    k.Computed(REEF_FIELD(isPirate));
    k.InOptional("res.pirate");
    REEF_OPTIONAL(isOver, totalBlood, startTs, hurt, hitTimes, type, round);
    k.Optional("killRewards", REEF_FIELD(pirateItems), Rewards::Items<>);
}

}  // namespace

REEF_REPLY("game_get_pirate_mission", MsgCorsairMap);
REEF_REPLY("game_pirate_move", MsgCorsairMove);
REEF_REPLY("game_attack_pirate", MsgCorsairHuntingAttack);
REEF_REPLY("game_get_pirate_daily_reward", MsgCorsairGetDailyReward);
REEF_REPLY("game_notify_pirate_daily_reward", MsgCorsairNotifyDailyReward);
REEF_REPLY("game_notify_pirate_info", MsgCorsairNotifyItem);

void MsgCorsairMap::Describe(Keys<MsgCorsairMap>& k) {
    REEF_OPTIONAL(gameId, userId);
    k.In("res");
    REEF_OPTIONAL(level, mission, pos, leftSeconds);
    k.Optional("totalChip", REEF_FIELD(totalGain));
    // The node and gain arrays have a fixed size, so a shorter list from the server is padded and
    // a longer one refused.
    k.Required("map", REEF_FIELD(nodes), ReadPadded<GameCorsairData::Nodes>);
    k.Required("chips", REEF_FIELD(levelGains), ReadPadded<GameCorsairData::LevelGains>);
    k.Computed(REEF_FIELD(score));
    k.Then([](MsgCorsairMap& msg, const Json& res) {
        msg.score = static_cast<float>(res.Int("score"));
        // The ship's node decides whether there is a pirate. at() checks the index, and a negative
        // pos becomes a huge size_t, so it is refused like one beyond the board.
        msg.isPirate = msg.nodes.at(static_cast<size_t>(msg.pos)) == GameCorsairData::kPirate;
        // A node of the pirate kind without a "pirate" object means that he is already beaten.
        msg.isOver = res.Get("pirate").IsNull();
    });
    DescribePirate(k);
    // Here the key belongs to "res.pirate" and is the time left for the hunt; the "leftSeconds"
    // bound above belongs to "res". Moving this line above DescribePirate would read the wrong
    // one.
    k.Optional("leftSeconds", REEF_FIELD(huntingLeftSeconds));
}

void MsgCorsairMove::Describe(Keys<MsgCorsairMove>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    // A refused move ends the reading here, so the keys below are only needed when code is 0.
    k.StopUnlessZero(REEF_FIELD(code));
    k.In("res");
    REEF_OPTIONAL(nextPos, moveType);
    k.Optional("rewards", REEF_FIELD(items), Rewards::Items<>);
    k.In("res.dir");
    k.Optional("0", REEF_FIELD(dirX));
    k.Optional("1", REEF_FIELD(dirY));
    DescribePirate(k);
    REEF_OPTIONAL(leftSeconds);
    // Stands inside the optional "res.pirate" scope, so the flag tells that the move met a pirate.
    // Without that object isPirate keeps its default, false.
    k.Then([](MsgCorsairMove& msg, const Json&) { msg.isPirate = true; });
}

void MsgCorsairHuntingAttack::Describe(Keys<MsgCorsairHuntingAttack>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    k.In("res");
    REEF_OPTIONAL(leftBlood, attackType, hitValue, isDouble);
    k.Optional("rewards", REEF_FIELD(items), Rewards::Items<>);
}

void MsgCorsairGetDailyReward::Describe(Keys<MsgCorsairGetDailyReward>& k) {
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.In("res");
    k.Optional("rewards", REEF_FIELD(items), Rewards::Items<>);
}

void MsgCorsairNotifyDailyReward::Describe(Keys<MsgCorsairNotifyDailyReward>& k) {
    REEF_OPTIONAL(gameId, userId);
    k.In("res");
    REEF_OPTIONAL(totalCount, dayUseCount, recvFlag);
    k.Optional("dayLeftSeconds", REEF_FIELD(leftSeconds));
    k.Optional("rewards", REEF_FIELD(items), Rewards::Items<>);
}

void MsgCorsairNotifyItem::Describe(Keys<MsgCorsairNotifyItem>& k) {
    REEF_OPTIONAL(gameId, userId);
    k.In("res");
    REEF_OPTIONAL(fishId, isShowTip);
    k.Optional("compassCount", REEF_FIELD(itemTotalCount));
    // Only the first reward's count is used. Without the key itemCount stays 0, and the hook below
    // then leaves isGetReward false.
    k.Optional("rewards", REEF_FIELD(itemCount), [](const Json& rewards) { return rewards.At(0).Int("count"); });
    k.Computed(REEF_FIELD(isGetReward));
    k.Then([](MsgCorsairNotifyItem& msg, const Json&) { msg.isGetReward = msg.itemCount != 0; });
}

namespace Handler {
namespace {

namespace Data = GameCorsairData;

void SpendCompass() { HandlerPlayerProperty::Inst().SubtractItem(Data::itemId, 1); }

// The reply gives the damage done so far, not the blood left: 500 in total with 120 hurt leaves
// 380. The subtraction is done in 64 bits, so it cannot overflow before it is narrowed. The hunt's
// seconds are a separate argument because the two messages keep them in different fields.
void TakePirate(const CorsairPirateMessage& msg, int huntingLeftSeconds) {
    Data::leftBlood = NarrowToInt(int64_t{msg.totalBlood} - msg.hurt);
    Data::totalBlood = msg.totalBlood;
    Data::isOver = msg.isOver;
    Data::startTs = msg.startTs;
    Data::huntingLeftSeconds = huntingLeftSeconds;
    Data::hitTimes = msg.hitTimes;
    Data::type = msg.type;
    Data::round = msg.round;
    Data::pirateRewardItems = msg.pirateItems;
}

void OnMsgCorsairGetMap(const MsgCorsairMap& msg) {
    Data::level = msg.level;
    Data::mission = msg.mission;
    Data::pos = msg.pos;
    Data::score = msg.score;
    Data::map = msg.nodes;
    Data::totalGain = msg.totalGain;
    Data::levelGains = msg.levelGains;
    Data::leftSeconds = msg.leftSeconds;
    // For a beaten pirate only the flag is set. His object may be missing from the reply, and
    // TakePirate would then overwrite the stored values with zeros.
    if (msg.isPirate && msg.isOver) {
        Data::isOver = true;
    } else if (msg.isPirate) {
        TakePirate(msg, msg.huntingLeftSeconds);
    }
    EventCenter::Trigger(Events::EVT_CORSAIR_UPDATE_MAP);
}

void OnMsgCorsairMove(const MsgCorsairMove& msg) {
    if (msg.code != 0) return;
    Data::moveType = msg.moveType;
    // The old position must be saved before the next line replaces it: from 4 to 7 gives prePos 4,
    // with pos and nextPos both 7.
    Data::prePos = Data::pos;
    Data::pos = Data::nextPos = msg.nextPos;
    Data::rewardItems = msg.items;
    Data::HoldRewardForPanel(msg.items);
    // Turns a step in rows and columns into x and y with y pointing up. One row down, dirX 1 and
    // dirY 0, becomes (0, -1).
    Data::dir = {static_cast<float>(msg.dirY), -static_cast<float>(msg.dirX)};
    if (msg.isPirate) TakePirate(msg, msg.leftSeconds);
    EventCenter::Trigger(Events::EVT_CORSAIR_MOVE);
    // A transmit is free; any other accepted move costs a compass.
    if (msg.moveType != Data::kTransmit) SpendCompass();
}

void OnMsgCorsairHuntingAttack(const MsgCorsairHuntingAttack& msg) {
    // The attack reply is read in full whatever its code, so this test is what keeps a refused
    // attack from changing the data or costing a compass.
    if (msg.code != 0) return;
    // The server sends the single hit, so 150 with isDouble set is stored as 300. leftBlood is
    // taken as sent and not worked out from this value.
    Data::hitValue = NarrowToInt(int64_t{msg.hitValue} * (msg.isDouble ? 2 : 1));
    Data::attackType = msg.attackType;
    Data::isDouble = msg.isDouble;
    Data::leftBlood = msg.leftBlood;
    Data::rewardItems = msg.items;
    Data::HoldRewardForPanel(msg.items);
    EventCenter::Trigger(Events::EVT_CORSAIR_HUNTING_ATTACK);
    SpendCompass();
}

void OnMsgCorsairNotifyDailyReward(const MsgCorsairNotifyDailyReward& msg) {
    Data::dailyRewardDayUseCount = msg.dayUseCount;
    Data::dailyRewardTotalCount = msg.totalCount;
    Data::alreadyGet = msg.recvFlag;
    Data::dailyRewardLeftSeconds = static_cast<float>(msg.leftSeconds);
    // Only the first item is kept. An empty list gives a default item, since front() may not be
    // called on an empty vector.
    Data::dailyRewardItem = msg.items.empty() ? MsgCommonItem{} : msg.items.front();
    EventCenter::Trigger(Events::EVT_CORSAIR_NOTIFY_DAILY_REWARD);
}

void OnMsgCorsairGetDailyReward(const MsgCorsairGetDailyReward& msg) {
    if (msg.code != 0) return;
    Data::rewardItems = msg.items;
    // Marks the reward as taken at once, without waiting for the next notification to say so.
    Data::alreadyGet = true;
    EventCenter::Trigger(Events::EVT_CORSAIR_GET_DAILY_REWARD);
}

void OnMsgCorsairNotifyItemInfo(const MsgCorsairNotifyItem& msg) {
    Data::itemCount = msg.itemCount;
    Data::fishId = msg.fishId;
    Data::isShowTip = msg.isShowTip;
    Data::itemTotalCount = msg.itemTotalCount;
    Data::isGetItem = msg.isGetReward;
    EventCenter::Trigger(Events::EVT_CORSAIR_NOTIFY_ITEM);
}

}  // namespace

// The handler's parameter must be the type that REEF_REPLY ties to the same name above.
REEF_HANDLERS(InitCorsair) {
    NetCenter::Listen("game_attack_pirate", &OnMsgCorsairHuntingAttack);
    NetCenter::Listen("game_get_pirate_mission", &OnMsgCorsairGetMap);
    NetCenter::Listen("game_pirate_move", &OnMsgCorsairMove);
    NetCenter::Listen("game_notify_pirate_daily_reward", &OnMsgCorsairNotifyDailyReward);
    NetCenter::Listen("game_get_pirate_daily_reward", &OnMsgCorsairGetDailyReward);
    NetCenter::Listen("game_notify_pirate_info", &OnMsgCorsairNotifyItemInfo);
}

}  // namespace Handler
}  // namespace reef
