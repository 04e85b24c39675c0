/*
 * Opens the popup for returned rewards and fills it. The opener picks a layout by the number of
 * rewards, loads the view and passes it the rewards with the action. The view finds its title and
 * description by that action and keeps the action, because each further page is opened through the
 * same function.
 */
#include "store/purchase/reward_refunded.h"

#include <algorithm>

#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/logging.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "store/purchase/reward_refunded_data.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr size_t kMostInOneRow = 5;

/// Each kind of return has its title and the line that the server wrote for it.
struct Kind {
    // The action is the key that ShowReward searches for.
    std::string_view action, title;
    // A pointer, so the popup reads the text as it stands when it opens; the table is built before
    // a return has set it.
    std::string* description;
};

const Kind kKinds[] = {{"conch_return", "reward_dianquanfanhuan", &RewardRefundedData::refundedConchDesc},
                       {"lottery_return", "reward_daojufanhuan", &RewardRefundedData::refundedItemDesc}};

void Open(const std::vector<MsgGiftItem>& rewards, const std::string& action, std::string_view few,
          std::string_view many) {
    // An empty list is logged and opens no window.
    if (rewards.empty()) return GameLogger::LogWarning("rewards count err!");
    // Five rewards still take the small layout; six take the large one.
    const auto view = UIPopup::Load<RewardViewRefunded>("ui_common", rewards.size() <= kMostInOneRow ? few : many);
    if (view) view->ShowReward(rewards, action);
}

}  // namespace

void RewardRefunded::ShowReward(const std::vector<MsgGiftItem>& rewards, const std::string& action) {
    Open(rewards, action, "reward_refunded_5", "reward_refunded");
}

void RewardRefunded::ShowRewardHorizontal(const std::vector<MsgGiftItem>& rewards, const std::string& action) {
    Open(rewards, action, "reward_5_horizontal_screen", "reward_horizontal_screen");
}

REEF_EXPOSE(RewardRefunded, s) {
    s.Function("ShowReward", &RewardRefunded::ShowReward);
    s.Function("ShowRewardHorizontal", &RewardRefunded::ShowRewardHorizontal);
}

REEF_COMPONENT(RewardViewRefunded);

void RewardViewRefunded::Describe(Members<RewardViewRefunded>& m) {
    m.Base<CountdownRewardView>();
    REEF_FIELDS(RewardViewRefunded, title, title2);
    m.Method("ShowReward", &RewardViewRefunded::ShowReward);
}

void RewardViewRefunded::ShowReward(const std::vector<MsgGiftItem>& rewards, const std::string& action) {
    _action = action;
    ShowCells(rewards, false);
    // An action outside the table still shows its cells and plays the sound, but the title and
    // description stay as the layout has them.
    const auto kind = std::ranges::find(kKinds, action, &Kind::action);
    if (kind != std::end(kKinds)) {
        for (const Ref<Image>& image : {title, title2})
            image->SetSprite(Asset::LoadSprite("atlas_reward", kind->title));
        artifactAdd->SetText(*kind->description);
        artifactAdd->Object().SetActive(true);
        artifactImg->SetActive(true);
    }
    Audio::PlayEffect("reward");
}

// Going through the opener chooses the layout again: after a full page of ten, a remainder of two
// gets the small one.
void RewardViewRefunded::ShowNextPage(const std::vector<MsgGiftItem>& items) {
    RewardRefunded::ShowReward(items, _action);
}

}  // namespace reef
