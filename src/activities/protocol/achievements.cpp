/*
 * Reads the server's achievement replies into records and hands them on to the game. Each Describe
 * ties the keys of a reply to fields, while the helpers at the top supply what no key gives
 * ready-made: translated texts, trimmed dates, and the details grouped by sub-category. Granted
 * rewards go to CreditIfGranted while a claim is still being read, so a handler that gets the
 * message must not credit them again. The handlers at the bottom store a category in the static
 * state of Achievement, or pass the reply along, and then fire an event.
 */
#include "activities/protocol/achievements.h"

#include "activities/tasks/achievement.h"
#include "config/item_id.h"
#include "config/tasks.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/text/strings.h"
#include "net/handler.h"
#include "player/reward_ids.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

using Detail = MsgAchievementInfo::Detail;

/// Of "2021-03-04".
constexpr size_t kDateLength = 10;
// Given to each main category when the reply carries no "main_reward_id".
constexpr int kDefaultMainRewardId = 3554;

std::string ReadTranslated(const Json& key) { return Config::Str(key.AsString()); }

// The total must be set before this call, since both the description and the long text are
// formatted with it. The record moves into a shared object, so that several lists can hold the
// same one.
Shared<Detail> WithTexts(Detail detail, const Config::ConfigAchievement& texts) {
    detail.title = Config::Str(texts.title);
    detail.desc = Config::StrFormat(texts.desc, detail.total);
    detail.longDesc = Config::StrFormat(texts.target, detail.total);
    return std::make_shared<Detail>(std::move(detail));
}

/// From a positional row; empty for an achievement that this client has no texts for.
Shared<Detail> ReadRow(const Json& row) {
    const auto texts = Config::GetAchievement(row.At(0).AsString());
    if (!texts) return nullptr;
    Detail detail;
    detail.achievement_id = row.At(0).AsLong();
    detail.achievement_point = row.At(1).AsInt();
    // Cells go by position, and 2 and 7 are passed over. A cell inserted before these would shift
    // every field from here on.
    detail.process = row.At(3).AsLong();
    detail.total = row.At(4).AsLong();
    detail.icon = row.At(5).AsString();
    detail.state = row.At(6).AsInt();
    detail.completions_date = row.At(8).AsString();
    detail.count = row.At(9).AsLong();
    detail.itemId = row.At(10).AsInt();
    detail.subId = row.At(11).AsInt();
    return WithTexts(std::move(detail), *texts);
}

// The legend is a single row, not a list of rows, and an empty array leaves it null. Each listed
// row goes into both mainAchieveDetails and detailsDict as one shared object, so a change made
// through either shows in the other.
void ReadRows(MsgAchievementInfo& msg, const Json& category) {
    const Json legend = category.Get("legend"), rows = category.Get("achievement_list");
    if (legend.IsArray() && legend.Size() > 0) msg.legend = ReadRow(legend);
    if (rows.IsNull()) return;
    for (const Json& row : rows.Elements()) {
        const Shared<Detail> detail = ReadRow(row);
        // Skipped before the map is touched, so an achievement without texts never opens an empty
        // list for its sub-category.
        if (!detail) continue;
        // Keeps the day alone: "2021-03-04 10:20:30" becomes "2021-03-04", and a shorter date
        // stays whole. The legend's date is not cut.
        detail->completions_date = detail->completions_date.substr(0, kDateLength);
        msg.mainAchieveDetails.push_back(detail);
        msg.detailsDict[detail->subId].push_back(detail);
    }
}

// The replacement comes with named keys, so it is read through AchieveDetail::Describe and not by
// position. The result is null when its id has no texts.
Shared<Detail> ReadReplacement(const Json& object) {
    const auto texts = Config::GetAchievement(object.Get("achievement_id").AsString());
    if (!texts) return nullptr;
    Detail detail = ReadValue<Detail>(object);
    std::string& date = detail.completions_date;
    // A date with more than ten characters is cut to its day; one with ten or fewer is emptied.
    date.resize(date.size() > kDateLength ? kDateLength : 0);
    return WithTexts(std::move(detail), *texts);
}

// The two currencies must be matched first, because the part after their colon is no number. For
// other names that part is parsed as the kind: "item:1001" gives 1001, which FromKind turns into
// the reward id.
int AchievementRewardId(std::string_view name) {
    if (name == "user:chip") return ItemId::kGold;
    if (name == "user:diamond") return ItemId::kDiamond;
    return RewardName::FromKind(Strings::ParseInt(Strings::Split(name, ':').at(1)));
}

}  // namespace

REEF_REPLY("game_get_achievement_info_new", MsgAchievementInfo);
REEF_REPLY("game_get_achievement_reward", MsgAchievementReward);
REEF_REPLY("game_get_achievement_all_reward", MsgAchievementAllReward);
REEF_REPLY("game_get_achievement_detail", MsgAchievementUnlock);
REEF_REPLY("game_achievement_open", MsgAchievementOpen);

void MsgAchievementInfo::AchieveMain::Describe(Keys<AchieveMain>& k) {
    k.Optional("name", REEF_FIELD(name), ReadTranslated);
    REEF_OPTIONAL(main_id, process, total, achievement_icon);
    // Not in the category's own object: MsgAchievementInfo::Describe fills it in once the list is
    // read.
    k.Computed(REEF_FIELD(main_reward_id));
}

void MsgAchievementInfo::AchieveSub::Describe(Keys<AchieveSub>& k) {
    k.Optional("name", REEF_FIELD(name), ReadTranslated);
    REEF_OPTIONAL(sub_id, main_id);
}

// Serves objects with named keys only. The rows of the list go through ReadRow, so a new field
// needs a cell there as well. The three computed texts come from WithTexts.
void MsgAchievementInfo::AchieveSub::AchieveDetail::Describe(Keys<AchieveDetail>& k) {
    REEF_OPTIONAL(achievement_id, achievement_point, icon, process, total, state, completions_date, count);
    k.Optional("client_kindId", REEF_FIELD(itemId));
    k.Optional("sub_id", REEF_FIELD(subId));
    k.Computed(REEF_FIELD(title));
    k.Computed(REEF_FIELD(desc));
    k.Computed(REEF_FIELD(longDesc));
}

void MsgAchievementInfo::Describe(Keys<MsgAchievementInfo>& k) {
    REEF_OPTIONAL(gameId);
    // The keys below are looked up inside "ret", and the later steps receive that object as their
    // category. gameId lies outside it and is read first.
    k.In("ret");
    REEF_OPTIONAL(main_id, active_achievement_id);
    k.Optional("active_sub_id", REEF_FIELD(sub_id));
    k.Optional("main_list", REEF_FIELD(achieveMains));
    k.Optional("sub_list", REEF_FIELD(achieveSubs));
    // Has to follow "main_list", since it writes the one reward id of the reply into each main
    // category already read.
    k.Then([](MsgAchievementInfo& msg, const Json& category) {
        const int rewardId = category.Int("main_reward_id", kDefaultMainRewardId);
        for (AchieveMain& main : msg.achieveMains) main.main_reward_id = rewardId;
    });
    k.Then(ReadRows);
    k.Computed(REEF_FIELD(legend));
    k.Computed(REEF_FIELD(mainAchieveDetails));
    k.Computed(REEF_FIELD(detailsDict));
}

void MsgAchievementReward::Describe(Keys<MsgAchievementReward>& k) {
    REEF_OPTIONAL(gameId, code);
    k.Optional("achievemtnt_point", REEF_FIELD(addAchievementPoint));  // the server's spelling
    // A refused claim ends here, so its rewards stay empty and nothing is credited.
    k.StopUnlessZero(REEF_FIELD(code));
    // The rewards are read even when the next achievement is one we have no texts for: the claim was paid all the same.
    k.Optional("replace_show.old_achievement_id", REEF_FIELD(curAchievementId));
    k.Optional("rewards", REEF_FIELD(rewards), Rewards::Gifts<AchievementRewardId>);
    k.Computed(REEF_FIELD(achieveDetail));
    k.Then([](MsgAchievementReward& msg, const Json& result) {
        // Null when the new achievement has no texts; the crediting below runs either way.
        msg.achieveDetail = ReadReplacement(result.Get("replace_show"));
        Rewards::CreditIfGranted(msg.rewards, result);
    });
}

void MsgAchievementAllReward::Describe(Keys<MsgAchievementAllReward>& k) {
    REEF_OPTIONAL(code);
    k.Optional("achievemtnt_point", REEF_FIELD(addAchievementPoint));  // the server's spelling
    k.StopUnlessZero(REEF_FIELD(code));
    k.Optional("rewards", REEF_FIELD(rewards), Rewards::Gifts<AchievementRewardId>);
    k.Then([](MsgAchievementAllReward& msg, const Json& result) { Rewards::CreditIfGranted(msg.rewards, result); });
}

void MsgAchievementUnlock::Describe(Keys<MsgAchievementUnlock>& k) {
    REEF_OPTIONAL(gameId);
    k.In("ret");
    REEF_OPTIONAL(main_id, sub_id, active_achievement_id, achievement_point, icon);
    k.Optional("title", REEF_FIELD(title), ReadTranslated);
}

namespace Handler {
namespace {

// Replaces the whole stored category, so a reply without a legend also clears the old one. The
// event comes last, so that a listener reading this state finds the new values.
void OnMsgGetAchievementInfo(const MsgAchievementInfo& msg) {
    Achievement::achieveDetailsDict = msg.detailsDict;
    Achievement::mainAchieveDetails = msg.mainAchieveDetails;
    Achievement::achieveMains = msg.achieveMains;
    Achievement::achieveSubs = msg.achieveSubs;
    Achievement::main_id = msg.main_id;
    Achievement::sub_id = msg.sub_id;
    Achievement::achievement_id = msg.active_achievement_id;
    Achievement::legend = msg.legend;
    EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_MAIN);
}

void OnMsgGetAchievementReward(const MsgAchievementReward& msg) {
    // A refused claim still arrives as a message, and it fires no event.
    if (msg.code != 0) return;
    // The arguments go by position, and the second, the replacement, may be null.
    EventCenter::Trigger(Events::EVT_GET_ACHIEVEMENT_REWARD,
                         {msg.rewards, msg.achieveDetail, msg.curAchievementId, msg.addAchievementPoint});
}

void OnMsgGetAchievementUnlock(const MsgAchievementUnlock& msg) {
    EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_UNLOCK, {msg});
}

void OnMsgGetAchievementOpen() {
    // Raised before the event, so that a listener checking the flag already sees it set.
    Achievement::isShowAchievement = true;
    EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_OPEN);
}

}  // namespace

REEF_HANDLERS(InitAchiecement) {
    NetCenter::Listen("game_get_achievement_info_new", &OnMsgGetAchievementInfo);
    NetCenter::Listen("game_get_achievement_reward", &OnMsgGetAchievementReward);
    NetCenter::Listen("game_get_achievement_detail", &OnMsgGetAchievementUnlock);
    NetCenter::Listen("game_achievement_open", &OnMsgGetAchievementOpen);
}

}  // namespace Handler
}  // namespace reef
