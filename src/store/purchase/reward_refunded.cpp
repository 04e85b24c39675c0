#include "store/purchase/reward_refunded.h"

#include <algorithm>

#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "core/logging.h"
#include "engine/anim/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "store/purchase/reward_refunded_data.h"
#include "ui/rewards/game_reward_item.h"
#include "ui/windows/back_key.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr float kFirstTickSeconds = 1.2f, kTickSeconds = 1;
constexpr size_t kMostInOneRow = 5;

/// Each kind of return has its title and the line that the server wrote for it.
struct Kind {
    std::string_view action, title;
    std::string* description;
};

const Kind kKinds[] = {{"conch_return", "reward_dianquanfanhuan", &RewardRefundedData::refundedConchDesc},
                       {"lottery_return", "reward_daojufanhuan", &RewardRefundedData::refundedItemDesc}};

void Open(const std::vector<MsgGiftItem>& rewards, const std::string& action, std::string_view few,
          std::string_view many) {
    if (rewards.empty()) return GameLogger::LogWarning("rewards count err!");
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
    m.Base<Component>();
    REEF_FIELDS(RewardViewRefunded, timeText, bg, ani, countTime, recoveryTime, title, title2, artifactImg, artifactAdd,
                mask);
    m.Method("ShowReward", &RewardViewRefunded::ShowReward);
    m.Method("OnBtnClose", &RewardViewRefunded::OnBtnClose);
}

void RewardViewRefunded::ShowReward(const std::vector<MsgGiftItem>& rewards, const std::string& action) {
    _action = action;
    const size_t shown = std::min(rewards.size(), kMostItems);
    giftItemTmp.assign(rewards.begin() + static_cast<ptrdiff_t>(shown), rewards.end());
    if (shown > 0) {
        ani->Play("reward_" + std::to_string(shown));
        for (size_t i = 0; i < shown; ++i) {
            const Ref<GameRewardItem> cell = bg->Object().Find<GameRewardItem>(std::to_string(i + 1));
            cell->Object().SetActive(true);
            cell->SetItemData(rewards[i], false);
            itemList.push_back(cell);
        }
    } else {
        closing = true;
        CancelCall(&RewardViewRefunded::CountDown);
        Destroy(Object(), recoveryTime);
    }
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

void RewardViewRefunded::OnStart() {
    BackKey::RegisterBackKey({this, &RewardViewRefunded::OnBtnClose});
    if (!closing) CallEvery(kFirstTickSeconds, kTickSeconds, &RewardViewRefunded::CountDown);
}

void RewardViewRefunded::CountDown() {
    mask->SetActive(true);
    timeText->SetText(std::to_string(--countTime));
    if (countTime > 1) return;
    RecoverItems();
    ani->Play("leave");
    Destroy(Object(), recoveryTime);
}

void RewardViewRefunded::OnBtnClose() {
    RecoverItems();
    Destroy(Object());
}

void RewardViewRefunded::RecoverItems() {
    CancelCall(&RewardViewRefunded::CountDown);
    if (std::exchange(closing, true)) return;
    if (Global::currentScene == "game") {
        for (const Ref<GameRewardItem>& cell : itemList) cell->FlyToSeat(recoveryTime);
    } else {
        EventCenter::Trigger(Events::MAGIC_RESULT_FINISH);
    }
}

void RewardViewRefunded::OnDestroy() {
    CancelCall(&RewardViewRefunded::CountDown);
    if (UIPopup::IsReady()) {
        if (!giftItemTmp.empty()) return RewardRefunded::ShowReward(giftItemTmp, _action);
        if (RewardRefundedData::CheckRefunded()) return;
    }
    EventCenter::Trigger(Events::LOTTERY_REWARD_ANI_FINISH);
}

}  // namespace reef
