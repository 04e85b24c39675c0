/*
 * Turns the shared record taskInfo into what a task's bar or pane displays: icons and their
 * scales, texts, the running light and the reward's drop. The functions keep no state and read
 * taskInfo afresh at the call, so it must be filled before they run. The progress text and the
 * reached test limit the count in the same way, so the two agree. DropReward picks item and sound
 * by the reward's name, then hands the flight over to an event.
 */
#include "activities/tasks/newbie_task/task_bar_parts.h"

#include <algorithm>
#include <map>

#include "activities/tasks/newbie_task_model.h"
#include "config/item_id.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/number_format.h"
#include "engine/text/strings.h"
#include "ui/rewards/gift_item.h"

namespace reef::NewbieTaskBars {
namespace {

using NewbieTaskModel::taskInfo;

constexpr float kGoldScale = 0.4f, kRewardScale = 0.25f, kItemGoalScale = 0.23f;
// Smaller numbers are written out: 99999 stays as it is, 100000 is the first to go through
// AbbrWan.
constexpr int64_t kAbbreviatedFrom = 100000;
/// The light runs from the bar's start, 104 units for a full bar, a little above its middle.
constexpr float kLightSeconds = 0.2f, kTrackLength = 104, kLightRise = 3;

const std::map<std::string, std::vector<int>, std::less<>> kFishOfGoal{
    {"newbie_task_bit_carb", {1401, 1406}}, {"newbie_task_bomb", {1402, 1407}}, {"newbie_task_hammer", {1403, 1408}},
    {"newbie_task_mermaid", {1502}},        {"newbie_task_crocodile", {1503}},  {"newbie_task_shake", {1504}},
    {"newbie_task_lantern", {1505}}};

// An empty sound name makes the drop silent. DropReward reads the first character, so neither
// pointer may be null.
struct DropLook {
    int itemId;
    const char* manySound;
    const char* oneSound;
};

/// The drop's item and its sounds; an item id of 0 when the name names none.
DropLook LookOfReward(std::string_view name) {
    if (name == "user:chip") return {ItemId::COIN, "get_coins", "get_coins"};
    if (name == "user:diamond") return {ItemId::DIAMOND, "", ""};
    if (name == "item:13101") return {3101, "get_item_lock_multi", "get_item_lock_single"};
    if (name == "item:13102") return {3102, "get_item_ice_multi", "get_item_ice_single"};
    // Other names carry their id after ":1": "item:12005" leaves "2005", so the id is 2005.
    // Without that mark, or when the rest doesn't parse, it is 0.
    const size_t mark = name.find(":1");
    const int id = mark == std::string_view::npos ? 0 : Strings::TryParseInt(name.substr(mark + 2)).value_or(0);
    return {id, "get_items_multi", "get_item_single"};
}

}  // namespace

std::vector<int> GetFishIdByTaskInfo() {
    const auto kinds = kFishOfGoal.find(taskInfo.taskIcon);
    return kinds == kFishOfGoal.end() ? std::vector<int>{} : kinds->second;
}

void ShowRewardAndName(Image& rewardIcon, Text& rewardCount, Text& taskName) {
    rewardIcon.SetSprite(Asset::LoadSprite("atlas_icon", taskInfo.rewardIcon));
    rewardIcon.SetNativeSize();
    rewardIcon.Object().SetLocalScale(Vec3(taskInfo.rewardIcon == "icon_gold" ? kGoldScale : kRewardScale));
    rewardCount.SetText(fmt::format("x{}", taskInfo.rewardCount));
    taskName.SetText(Config::Str(taskInfo.taskName));
}

// An empty icon name gives false too, so callers test for emptiness themselves.
bool IsItemGoal() { return taskInfo.taskIcon.starts_with("icon_"); }

void ShowGoal(Image& goal, bool isItem) {
    goal.SetSprite(Asset::LoadSprite(isItem ? "atlas_icon" : "atlas_newbie_task", taskInfo.taskIcon));
    goal.SetNativeSize();
    const float scale = !isItem ? 1 : taskInfo.taskIcon == "icon_gold" ? kGoldScale : kItemGoalScale;
    goal.Object().SetLocalScale(Vec3(scale));
}

std::string ProgressText() {
    const auto shown = [](int64_t n) { return n >= kAbbreviatedFrom ? Utils::AbbrWan(n) : fmt::format("{}", n); };
    const auto total = static_cast<int64_t>(taskInfo.total);
    // std::clamp needs its bounds in order, so the inner max keeps the upper one from falling
    // below 0. A current of 7 against a total of 5 gives 5.
    const int64_t count = std::clamp(static_cast<int64_t>(taskInfo.current), int64_t{0}, std::max<int64_t>(total, 0));
    return shown(count) + "/" + shown(total);
}

bool IsCountReached() {
    const auto total = static_cast<int64_t>(taskInfo.total);
    // A total of 0 counts as reached, since 0 >= 0. Fractions are cut off first: 4.9 of 5 is 4,
    // not reached.
    return std::clamp(static_cast<int64_t>(taskInfo.current), int64_t{0}, std::max<int64_t>(total, 0)) >= total;
}

void RunLight(const ObjectRef& light, float fill) {
    light->SetActive(true);
    // A run still under way would otherwise end in its own Hide and put out the new one. A fill of
    // 0.5 stops at x = 52.
    StopAllActions(light);
    RunAction(light, GAction::Sequence(GAction::MoveTo(kLightSeconds, Vec3(fill * kTrackLength, kLightRise, 0)),
                                       GAction::Hide()));
}

void DropReward(Vec2 from) {
    const DropLook look = LookOfReward(taskInfo.rewardName);
    // Leaving here skips the sound as well as the flight.
    if (look.itemId == 0) return;
    const char* sound = taskInfo.rewardCount > 1 ? look.manySound : look.oneSound;
    if (*sound) Audio::PlayEffect(sound);
    const std::vector<MsgCommonItem> items{{look.itemId, taskInfo.rewardCount}};
    EventCenter::Trigger(Events::EVT_DROP_IN_GAME, {items, from});
}

}  // namespace reef::NewbieTaskBars
