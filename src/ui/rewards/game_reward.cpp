/*
 * Opens a reward popup from a prefab chosen by orientation and item count, and hands it the items
 * to show. Empty lists are logged and open nothing.
 */
#include "ui/rewards/game_reward.h"

#include "engine/base/log.h"
#include "ui/rewards/game_reward_view.h"
#include "ui/windows/ui_popup.h"

namespace reef::GameReward {
namespace {

using Items = const std::vector<MsgGiftItem>&;
using Bonus = const std::optional<MsgArtifactAddition>&;

constexpr size_t kItemsInOneRow = 5;
constexpr char kNoItems[] = "rewards count err!";

void Open(std::string_view oneRow, std::string_view twoRows, Items items, Bonus bonus, bool isPlaySound) {
    // Five items take the one-row prefab, six or more the two-row one. The whole count decides,
    // before the view cuts it to a page.
    const auto view =
        UIPopup::Load<GameRewardView>("ui_common", items.size() <= kItemsInOneRow ? oneRow : twoRows, false);
    if (view) view->ShowReward(items, bonus, isPlaySound);
}

}  // namespace

void ShowReward(Items items, Bonus bonus, bool isPlaySound) {
    if (items.empty()) return Log::Warning(kNoItems);
    Open("reward_5", "reward", items, bonus, isPlaySound);
}

void ShowRewardHorizontal(Items items, Bonus bonus, bool isPlaySound) {
    if (items.empty()) return Log::Error(kNoItems);
    Open("reward_5_horizontal_screen", "reward_horizontal_screen", items, bonus, isPlaySound);
}

REEF_EXPOSE(GameReward, s) {
    s.Function("ShowReward", &ShowReward);
    // A function pointer carries no default arguments, so the call with items alone needs its own
    // overload.
    s.Function(
        "ShowReward", +[](Items items) { ShowReward(items); });
    s.Function("ShowRewardHorizontal", &ShowRewardHorizontal);
}

}  // namespace reef::GameReward
