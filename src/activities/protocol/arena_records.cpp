/*
 * Reads the arena's replies: rooms, standings, the hall of fame, prizes and timed tasks. Most
 * records map keys straight to fields of the same name. The exceptions are the week's champion,
 * built as a small map by ReadChampion, and prizes, whose names PrizeItem turns into item ids
 * before they are credited.
 */
#include "activities/protocol/arena_records.h"

#include "config/item_id.h"
#include "engine/text/strings.h"
#include "net/decimal_readers.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

// A name that is neither a known currency nor an item gives 0, while an item name that is too
// short fails the read.
int PrizeItem(std::string_view name) {
    if (name == "user:chip") return ItemId::kGold;
    if (name == "user:diamond") return ItemId::kDiamond;
    if (name == "user:medal" || name == "user:coupon") return ItemId::kMedal;
    if (!name.starts_with("item")) return 0;
    // After the colon come the digit 1 and the item's four digits.
    constexpr size_t kDigits = 4;
    const size_t colon = name.find(':');
    if (colon == name.npos || name.size() < colon + 2 + kDigits) Fail("the prize \"{}\" names no item", name);
    // For "item:11234" the colon is at 4 and the length is 10, just enough: four digits from
    // position 6 give 1234. Anything after them is ignored.
    return Strings::ParseInt(name.substr(colon + 2, kDigits));
}

// Both entries are set whatever the object holds, so an empty map can only mean that this was not
// called.
MsgArenaInfo::Champion ReadChampion(const Json& object) {
    return {{"nm", object.String("nm")}, {"s", object.Int("s")}};
}

}  // namespace

REEF_REPLY("match_list", MsgArenaList);
REEF_REPLY("match_info", MsgArenaInfo);
REEF_REPLY("match_famous", MsgArenaFamous);
REEF_REPLY("match_info_ystd", MsgArenaYstd);
REEF_REPLY("match_reward_list", MsgArenaRewardList);
REEF_REPLY("match_reward", MsgArenaReward);
REEF_REPLY("match_result", MsgArenaMatchResult);
// The three stages share one record and are told apart by its action.
REEF_REPLY("tlmt_task_ready", MsgArenaTlmtTask);
REEF_REPLY("tlmt_task_start", MsgArenaTlmtTask);
REEF_REPLY("tlmt_task_finish", MsgArenaTlmtTask);

void MsgArenaList::Rooms::Describe(Keys<Rooms>& k) { REEF_OPTIONAL(rid, sceneName, type); }

void MsgArenaList::Describe(Keys<MsgArenaList>& k) {
    REEF_OPTIONAL(gameId);
    REEF_REQUIRED(rooms);
}

void MsgArenaInfo::RkLst::Describe(Keys<RkLst>& k) { REEF_OPTIONAL(rk, s, nm); }

void MsgArenaInfo::Describe(Keys<MsgArenaInfo>& k) {
    REEF_OPTIONAL(gameId, roomId, score, rank, state, stime, etime, type, fee, svTime);
    // Without this key the map stays empty, which marks a week with no champion yet.
    k.Optional("weekCp", REEF_FIELD(weekCp), ReadChampion);
    REEF_OPTIONAL(rkLst);
}

void MsgArenaFamous::Lst::Describe(Keys<Lst>& k) { REEF_OPTIONAL(nm, purl, uid, s, wks, wke); }

void MsgArenaFamous::Describe(Keys<MsgArenaFamous>& k) {
    REEF_OPTIONAL(gameId, roomId);
    REEF_REQUIRED(lst);
}

void MsgArenaYstd::Describe(Keys<MsgArenaYstd>& k) {
    REEF_OPTIONAL(gameId, roomId, score, rank);
    k.Computed(REEF_FIELD(weekCp));
    // Here the champion's "nm" and "s" lie in the reply itself, not in an object of their own, so
    // the whole result is passed.
    k.Then([](MsgArenaYstd& msg, const Json& result) { msg.weekCp = ReadChampion(result); });
    REEF_REQUIRED(rkLst);
}

void MsgArenaRewardList::GotoArena::Describe(Keys<GotoArena>& k) {
    REEF_OPTIONAL(canEnter, type, score, rank, state, stime, etime, fee);
}

void MsgArenaRewardList::Lst::Describe(Keys<Lst>& k) {
    REEF_OPTIONAL(rank, stime, etime, times, type, roomId, instId);
    k.Required("rwx", REEF_FIELD(rwx), ReadNamedCounts);
}

void MsgArenaRewardList::Describe(Keys<MsgArenaRewardList>& k) {
    REEF_OPTIONAL(gameId, userId);
    k.Required("goto", REEF_FIELD(gotoArena));
    REEF_REQUIRED(lst);
}

void MsgArenaReward::Describe(Keys<MsgArenaReward>& k) {
    REEF_OPTIONAL(gameId, userId, reason);
    // The reason serves as the result code: anything but 0 leaves the reward unread and
    // uncredited. That is also why CreditIfGranted is told to look at "reason".
    k.OnlyIf([](const MsgArenaReward& msg) { return msg.reason == 0; });
    k.Required("reward", REEF_FIELD(reward), Rewards::Gifts<PrizeItem>);
    k.Then([](MsgArenaReward& msg, const Json& result) { Rewards::CreditIfGranted(msg.reward, result, "reason"); });
}

void MsgArenaMatchResult::Describe(Keys<MsgArenaMatchResult>& k) {
    REEF_OPTIONAL(gameId, roomId, rank, score, vipAdd, weaponAdd, artifactAdd, totalScore, topScore, reason);
}

void MsgArenaTlmtTask::Describe(Keys<MsgArenaTlmtTask>& k) { REEF_OPTIONAL(gameId, action, taskId, score, timeLong); }

}  // namespace reef
