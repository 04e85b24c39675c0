/*
 * Shows a task's first reward on an icon, with its count and tip texts, and formats the task's
 * progress and clock. Show works in layers: the lucky ball or the item config gives a sprite and
 * texts, then the fixed table of looks overrides them, and only then is the sprite loaded. The
 * other functions are pure and share no state.
 */
#include "activities/battle_events/pearl/pearl_reward.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/items.h"
#include "core/assets/asset.h"
#include "core/utils/number_format.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/notices/common_tips.h"

namespace reef::PearlReward {
namespace {

struct Look {
    std::string_view name, icon, title;  // an empty title keeps the item's
};

constexpr Look kLooks[] = {
    {"item:13104", "icon_fury_none", "string_kuangbao"},
    {"user:chip", "icon_gold3", ""},
    {"user:diamond", "icon_diamond3", ""},
};

}  // namespace

void Show(const TaskInfo& task, Image& icon, ActivityTipsPointer* tip, CountRule rule) {
    if (task.items.empty()) return;
    const MsgGrowUpRewardItemData& reward = task.items.front();
    const bool isBall = reward.name == gzItemName;
    std::string sprite = isBall ? "icon_ballinko" : Config::GetItemIcon(std::string_view(reward.name));
    if (tip) {
        if (isBall) {
            tip->title = "string_xingyuntanqiu";
            tip->desc = "string_xingyuntanqiumiaoshu";
        } else if (const auto item = Config::GetItem(Config::GetItemId(reward.name))) {
            tip->title = item->itemName;
            tip->desc = item->itemDesc;
        }
    }
    // Runs after the config lookup so that its sprite wins. The description stays the item's, and
    // an empty title leaves the config's in place.
    for (const Look& look : kLooks) {
        if (reward.name != look.name) continue;
        sprite = look.icon;
        if (tip && !look.title.empty()) tip->title = look.title;
    }
    if (!sprite.empty()) icon.SetSprite(Asset::LoadSprite("atlas_icon", sprite));
    // With countFrom 2 a single item gets no number. The label is then emptied, not skipped, so a
    // reused icon drops its old count.
    const bool counted = reward.count >= rule.countFrom && !(isBall && rule.hideBallCount);
    if (const ObjectRef number = icon.Object().Find("txt_num"))
        number->GetComponent<Text>()->SetText(counted ? Utils::AbbrWan(reward.count) : "");
}

// The casts cut towards zero: 2.9 of 10 reads "2/10".
std::string Progress(float current, float required) {
    return fmt::format("{}/{}", static_cast<int>(current), static_cast<int>(required));
}

std::string ExactProgress(float current, float required) { return fmt::format("{}/{}", current, required); }

// A requirement of zero or less gives an empty bar and avoids the division.
float Fill(float current, float required) { return required > 0 ? std::clamp(current / required, 0.f, 1.f) : 0; }

// 3725 seconds give "01:02:05", and 90000 give "25:00:00".
std::string Clock(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace reef::PearlReward
