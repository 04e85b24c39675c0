/*
 * Reads the replies of the egg hatching feature and applies them to the game. Describe methods
 * turn the JSON into records, working out some values, such as end times, on the way; the handlers
 * then copy these into the static state of Hatch and trigger events for the interface. After a
 * hatch is started, claimed or deleted, the handlers also ask for the total info again, and its
 * reply replaces the pits as a whole. Rewards are credited while a record is being read, not in a
 * handler.
 */
#include "activities/protocol/hatching.h"

#include "config/texts.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "engine/base/checked.h"
#include "engine/text/strings.h"
#include "net/handler.h"
#include "net/requests/battle_events.h"
#include "player/me.h"
#include "player/reward_readers.h"
#include "player/wallet.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

// An egg's grade is its id divided by this, without the rest: 2001 and 2003 are of grade 2, 3002
// of grade 3.
constexpr int kEggIdsPerGrade = 1000;

/// From the key of a text whose lines, between bars, are "reward：probability".
std::vector<EggTips> ReadTips(const Json& key) {
    std::vector<EggTips> tips;
    for (const std::string& line : Strings::Split(Config::Str(key.AsString()), '|')) {
        // Splits at the full-width colon, which takes several bytes in UTF-8 and so is given as a
        // string, not a char.
        const auto pieces = Strings::Split(line, "：");
        // A line without a colon is kept, with an empty probability.
        tips.push_back({pieces[0], pieces.size() > 1 ? pieces[1] : ""});
    }
    return tips;
}

std::map<int, MatureInfo> ReadMatureInfos(const Json& array) {
    std::map<int, MatureInfo> byStar;
    // If two entries have the same star, the later one wins.
    for (const auto& info : ReadValue<std::vector<MatureInfo>>(array)) byStar[info.star] = info;
    return byStar;
}

UnclockHatchPosConfig ReadPrice(const Json& price) { return {price.Int("count")}; }

/// The reward's name stands under any key but "count".
MsgGiftItem ReadReward(const Json& reward) {
    // Stays 0 if the object has no key besides "count"; with several such keys, the last one
    // visited wins.
    int itemId = 0;
    for (const auto& [key, value] : reward.Members()) {
        if (key != "count") itemId = RewardName::MoneyOrFourDigits(value.AsString());
    }
    // Made without a credit, because the reader of one reward can't tell whether the claim was
    // granted; DescribeRewards sees to that once the whole list is read.
    return {itemId, reward.Long("count"), MsgGiftItem::kNoCredit};
}

/// To come last: it queues the credits.
template <class Claim>
void DescribeRewards(Keys<Claim>& k) {
    // Callers may have moved into "res", so the place is set back to the top before the full path
    // "res.rewards" is used.
    k.In("");
    k.Optional("res.rewards", REEF_FIELD(rewards), ListOf<ReadReward>);
    k.Then([](Claim& msg, const Json& result) {
        // The rewards are optional, so they are tested before use. The whole result is passed
        // along for deciding whether they were granted.
        if (msg.rewards) Rewards::CreditIfGranted(*msg.rewards, result);
    });
}

}  // namespace

REEF_REPLY("egg_collect_get_static_info", MsgStaticHatchInfo);
REEF_REPLY("egg_collect_get_total_info", MsgTotalHatchInfo);
REEF_REPLY("egg_collect_unlock_position", MsgHatchUnclockPosition);
REEF_REPLY("egg_collect_start_hatch", MsgStartHatch);
REEF_REPLY("egg_collect_get_hatch_rewards", MsgGetHatchReawrds);
REEF_REPLY("egg_collect_destroy_position", MsgDelHatchPosition);
REEF_REPLY("egg_collect_egg_synthesize", MsgEggSynthesize);
REEF_RECORD(MsgGetHatchReawrdsGame);
REEF_RECORD(MsgGetHatchTaskRewards);
REEF_RECORD(MsgHatchUpdatePlayers);

void HatchPit::Describe(Keys<HatchPit>& k) {
    REEF_OPTIONAL(left, pos);
    k.Optional("egg", REEF_FIELD(eggId));
    k.Optional("sts", REEF_FIELD(start_time));
}

void MatureInfo::Describe(Keys<MatureInfo>& k) {
    REEF_OPTIONAL(cost_count, star, synthesize_cost);
    k.Optional("cost_type", REEF_FIELD(cost_type), [](const Json& type) {
        // Any text other than "chip" counts as a cost in time.
        return type.AsString() == "chip" ? HatchCostType::CostChip : HatchCostType::CostTime;
    });
}

void MysticalEgg::Describe(Keys<MysticalEgg>& k) {
    REEF_OPTIONAL(sts, chip, pos);
    k.Optional("egg", REEF_FIELD(eggId));
}

void MsgStaticHatchInfo::Describe(Keys<MsgStaticHatchInfo>& k) {
    REEF_OPTIONAL(gameId, code);
    k.InOptional("res");
    k.Optional("egg_drop_times", REEF_FIELD(eggDropTimes));
    k.Optional("egg_tips", REEF_FIELD(eggTipsDict), MapOf<decltype(eggTipsDict), ReadTips>);
    // Sent as an array but kept as a map by star, so the order sent is lost.
    k.Optional("mature", REEF_FIELD(matureInfoDict), ReadMatureInfos);
    k.Optional("unlock_prices", REEF_FIELD(unclockHatchPosConfigs), ListOf<ReadPrice>);
}

void MsgTotalHatchInfo::Describe(Keys<MsgTotalHatchInfo>& k) {
    REEF_OPTIONAL(gameId, code);
    k.InOptional("res");
    REEF_OPTIONAL(max_unlock, now_ts);
    k.Optional("sts", REEF_FIELD(st));
    k.Optional("ets", REEF_FIELD(et));
    k.Optional("positions", REEF_FIELD(hatchPits));
    k.Computed(REEF_FIELD(matureEndTime));
    k.Then([](MsgTotalHatchInfo& msg, const Json&) {
        // The end is the start plus the time left: 1000 and 600 give 1600. Entries are added in
        // the order of hatchPits, so one index serves both lists.
        for (const HatchPit& pit : msg.hatchPits) msg.matureEndTime.push_back(CheckedSum(pit.start_time, pit.left));
    });
}

void HatchPitMessage::Describe(Keys<HatchPitMessage>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    k.Optional("res.position", REEF_FIELD(position));
}

void MsgHatchUnclockPosition::Describe(Keys<MsgHatchUnclockPosition>& k) {
    REEF_OPTIONAL(gameId, code);
    k.Optional("res.max_unlock", REEF_FIELD(max_unlock));
    // The same key fills both fields: the highest unlocked position is also the one just opened.
    k.Optional("res.max_unlock", REEF_FIELD(position));
}

void MsgStartHatch::Describe(Keys<MsgStartHatch>& k) {
    k.Base<HatchPitMessage>();
    k.InOptional("res");
    k.Optional("egg", REEF_FIELD(eggId));
    REEF_OPTIONAL(left, sts);
}

void MsgGetHatchReawrds::Describe(Keys<MsgGetHatchReawrds>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    // The code must be read before this. A nonzero one ends the reading here, so "res" isn't
    // required of a failed claim and the crediting step isn't reached.
    k.StopUnlessZero(REEF_FIELD(code));
    k.In("res");
    REEF_OPTIONAL(position, egg, cost_diamond, is_accelerate);
    DescribeRewards(k);
}

void MsgGetHatchReawrdsGame::Describe(Keys<MsgGetHatchReawrdsGame>& k) {
    k.Base<HatchPitMessage>();
    DescribeRewards(k);
}

void MsgGetHatchTaskRewards::Describe(Keys<MsgGetHatchTaskRewards>& k) {
    REEF_OPTIONAL(gameId, code, userId);
    k.Optional("res.task_id", REEF_FIELD(task_id));
    DescribeRewards(k);
}

void MsgEggSynthesize::Describe(Keys<MsgEggSynthesize>& k) {
    REEF_OPTIONAL(gameId, code, userId);
    k.StopUnlessZero(REEF_FIELD(code));
    // These four have no key of their own, as "res" is a bare array; the step below fills them by
    // position.
    k.Computed(REEF_FIELD(used_egg1));
    k.Computed(REEF_FIELD(used_egg2));
    k.Computed(REEF_FIELD(get_egg));
    k.Computed(REEF_FIELD(synthesizeSuccess));
    k.Then([](MsgEggSynthesize& msg, const Json& result) {
        const Json eggs = result.Get("res");
        // Anything but an array of at least three leaves the four fields at their defaults, so the
        // success flag isn't worked out from missing ids.
        if (!eggs.IsArray() || eggs.Size() < 3) return;
        msg.used_egg1 = eggs.At(0).AsInt();
        msg.used_egg2 = eggs.At(1).AsInt();
        msg.get_egg = eggs.At(2).AsInt();
        // Success means a change of grade against the first egg used. From 2001 and 2003, getting
        // 3002 succeeds (3 against 2), while getting 2005 doesn't, even though the code is 0 in
        // both cases.
        msg.synthesizeSuccess = msg.get_egg / kEggIdsPerGrade != msg.used_egg1 / kEggIdsPerGrade;
    });
}

void MsgHatchUpdatePlayers::Describe(Keys<MsgHatchUpdatePlayers>& k) {
    REEF_OPTIONAL(gameId, userId);
    k.Optional("is_enter", REEF_FIELD(isEnter));
    k.Optional("res", REEF_FIELD(mysticalEggList));
}

namespace Handler {
namespace {

// Replies can concern another user, so the user id is compared too; otherwise their pits would be
// written into this player's state.
bool IsOwnSuccess(const HatchPitMessage& msg) { return msg.code == 0 && msg.userId == Me::userId; }

void RefreshWithoutOpening() {
    // Cleared before the request goes out, so that the reply finds the flag down and this refresh
    // isn't taken for the player opening the window.
    Hatch::isShowWindow = false;
    NetSender::GetHatchTotalInfo();
}

void OnMsgHatchStaticInfo(const MsgStaticHatchInfo& msg) {
    // A failed reply leaves the earlier settings in place.
    if (msg.code != 0) return;
    Hatch::matureInfoDict = msg.matureInfoDict;
    Hatch::hatchTaskInfoDict.clear();
    Hatch::unclockHatchPosConfigs = msg.unclockHatchPosConfigs;
    Hatch::eggTipsDict = msg.eggTipsDict;
    Hatch::eggDropCount = msg.eggDropTimes;
}

void OnMsgHatchTotalInfo(const MsgTotalHatchInfo& msg) {
    if (msg.code != 0) return;
    // These lists are emptied and not filled from this message, so whatever they held is gone
    // after each refresh.
    Hatch::matureEggs.clear();
    Hatch::hatchTaskInfos.clear();
    Hatch::hatchPits = msg.hatchPits;
    Hatch::unclock_num = msg.max_unlock;
    Hatch::matureEndTime = msg.matureEndTime;
    Hatch::st = msg.st;
    Hatch::et = msg.et;
    // Takes no arguments and works on the stored state, so it follows the assignments and comes
    // before the event.
    Hatch::UpdateEggItem();
    EventCenter::Trigger(Events::HATCH_TOTAL_INFO);
}

void OnMsgHatchUnclockPosition(const MsgHatchUnclockPosition& msg) {
    // The one failure here that the player is told of; the other handlers return silently. No user
    // id is tested, as this record's Describe reads none.
    if (msg.code != 0) return MessageTip::Inst()->Show("解锁孵化位失败");
    Hatch::UpdatePitList(msg);
    EventCenter::Trigger(Events::HATCH_UNCLOCK_POSITION);
}

void OnMsgHatchStartHatch(const MsgStartHatch& msg) {
    if (!IsOwnSuccess(msg)) return;
    Hatch::UpdatePitList(msg);
    RefreshWithoutOpening();
    EventCenter::Trigger(Events::HATCH_ON_HATCH_START);
}

void OnMsgHatchGettHatchReward(const MsgGetHatchReawrds& msg) {
    if (!IsOwnSuccess(msg)) return;
    Hatch::UpdatePitList(msg);
    // Sends position, rewards and egg along with the event, so listeners needn't wait for the
    // refreshed info. The rewards may be absent.
    EventCenter::Trigger(Events::HATCH_GET_HATCH_REWARD, {msg.position, msg.rewards, msg.egg});
    RefreshWithoutOpening();
    // Only a hatch that was sped up costs diamonds, and the amount is the one given in the reply.
    if (msg.is_accelerate) HandlerPlayerProperty::Inst().SubtractDiamond(msg.cost_diamond);
}

void OnMsgHatchDelPosition(const MsgDelHatchPosition& msg) {
    if (!IsOwnSuccess(msg)) return;
    Hatch::UpdatePitList(msg);
    RefreshWithoutOpening();
    EventCenter::Trigger(Events::HATCH_ON_DEL_HATCH_POS);
}

void OnMsgHatchSynthesize(const MsgEggSynthesize& msg) {
    // A code of 0 means only that the attempt was carried out; whether the grade changed is the
    // event's first argument, so listeners must read it despite the event's name.
    if (msg.code == 0) EventCenter::Trigger(Events::HATCH_SYNTHESIZE_SUCCESS, {msg.synthesizeSuccess, msg.get_egg});
}

}  // namespace

REEF_HANDLERS(InitHatch) {
    NetCenter::Listen("egg_collect_get_static_info", &OnMsgHatchStaticInfo);
    NetCenter::Listen("egg_collect_get_total_info", &OnMsgHatchTotalInfo);
    NetCenter::Listen("egg_collect_unlock_position", &OnMsgHatchUnclockPosition);
    NetCenter::Listen("egg_collect_start_hatch", &OnMsgHatchStartHatch);
    NetCenter::Listen("egg_collect_get_hatch_rewards", &OnMsgHatchGettHatchReward);
    NetCenter::Listen("egg_collect_destroy_position", &OnMsgHatchDelPosition);
    NetCenter::Listen("egg_collect_egg_synthesize", &OnMsgHatchSynthesize);
}

}  // namespace Handler
}  // namespace reef
