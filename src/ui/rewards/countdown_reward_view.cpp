#include "ui/rewards/countdown_reward_view.h"

#include <algorithm>

#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/anim/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "store/purchase/reward_refunded_data.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward_item.h"
#include "ui/windows/back_key.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr float kFirstTickSeconds = 1.2f, kTickSeconds = 1;

}  // namespace

void CountdownRewardView::Describe(Members<CountdownRewardView>& m) {
    m.Base<Component>();
    REEF_FIELDS(CountdownRewardView, timeText, bg, ani, countTime, recoveryTime, artifactImg, artifactAdd, mask);
    m.Method("OnBtnClose", &CountdownRewardView::OnBtnClose);
}

void CountdownRewardView::ShowCells(const std::vector<MsgGiftItem>& items, bool isNormalItem,
                                    const std::function<void(const MsgGiftItem&)>& each) {
    const size_t shown = std::min(items.size(), kMostItems);
    giftItemTmp.assign(items.begin() + static_cast<ptrdiff_t>(shown), items.end());
    if (shown == 0) {
        closing = true;
        CancelCall(&CountdownRewardView::CountDown);
        Destroy(Object(), recoveryTime);
        return;
    }
    ani->Play("reward_" + std::to_string(shown));
    for (size_t i = 0; i < shown; ++i) {
        const Ref<GameRewardItem> cell = bg->Object().Find<GameRewardItem>(std::to_string(i + 1));
        cell->Object().SetActive(true);
        cell->SetItemData(items[i], isNormalItem);
        itemList.push_back(cell);
        if (each) each(items[i]);
    }
}

void CountdownRewardView::OnStart() {
    BackKey::RegisterBackKey({this, &CountdownRewardView::OnBtnClose});
    // A toast that is up, such as the one that told of the share that this popup pays for, steps off the ribbon.
    if (const Ref<MessageTip> toast = MessageTip::Shown()) toast->Place();
    if (!closing) CallEvery(kFirstTickSeconds, kTickSeconds, &CountdownRewardView::CountDown);
}

void CountdownRewardView::CountDown() {
    mask->SetActive(true);
    timeText->SetText(std::to_string(--countTime));
    if (countTime > 1) return;
    RecoverItems(true);
    // The mask stays until the popup has gone: while the cells fly, a tap anywhere collects at once and reaches
    // nothing under the popup, whose shade and button stay in sight for as long.
    ani->Play("leave");
    Destroy(Object(), recoveryTime);
}

// The popup goes in this frame, before a flight could start: the cells are not sent flying.
void CountdownRewardView::OnBtnClose() {
    RecoverItems(false);
    Destroy(Object());
}

void CountdownRewardView::RecoverItems(bool fly) {
    CancelCall(&CountdownRewardView::CountDown);
    if (std::exchange(closing, true)) return;
    if (Global::currentScene == "game") {
        if (fly)
            for (const Ref<GameRewardItem>& cell : itemList) cell->FlyToSeat(recoveryTime);
    } else if (lobbyEndsMagic || Global::currentScene != "lobby") {
        EventCenter::Trigger(Events::MAGIC_RESULT_FINISH);
    }
}

void CountdownRewardView::OnDestroy() {
    CancelCall(&CountdownRewardView::CountDown);
    // When the whole scene goes, the rest is not shown: its credits reach the wallet by their own time limits.
    if (UIPopup::IsReady()) {
        if (!giftItemTmp.empty()) return ShowNextPage(giftItemTmp);
        if (RewardRefundedData::CheckRefunded()) return;
    }
    EventCenter::Trigger(Events::LOTTERY_REWARD_ANI_FINISH);
}

}  // namespace reef
