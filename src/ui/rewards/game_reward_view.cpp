#include "ui/rewards/game_reward_view.h"

#include <algorithm>

#include "battle/protocol/game.h"
#include "config/item_id.h"
#include "config/texts.h"
#include "core/audio/audio.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/anim/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "store/purchase/reward_refunded_data.h"
#include "ui/rewards/game_reward.h"
#include "ui/rewards/game_reward_item.h"
#include "ui/windows/back_key.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr float kFirstTickSeconds = 1.2f, kTickSeconds = 1;
// What gives a bonus; anything else is a wing.
constexpr int kTreasureBowl = 3555, kAllPrivileges = 959595;

/// The announcer's lines, each outranking those before it.
enum Voice { kSilent, kSpecial, kCannon, kGift, kArtifact };
constexpr std::string_view kVoiceLines[] = {"", "maristel_activity_draw", "maristel_activity_paotai",
                                            "maristel_activity_chibang", "maristel_activity_shenqi"};

Voice VoiceOf(int id) {
    if (const auto item = Config::GetItem(id)) {
        if (item->icon.starts_with("icon_sq")) return kArtifact;
        if (item->icon.starts_with("icon_lihe")) return kGift;
        if (item->icon.starts_with("icon_paotai")) return kCannon;
    }
    return (id >= ItemId::LASER1 && id <= ItemId::NBOMB) || id == ItemId::LASER5 ? kSpecial : kSilent;
}

}  // namespace

REEF_COMPONENT(GameRewardView);

void GameRewardView::Describe(Members<GameRewardView>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameRewardView, timeText, bg, ani, countTime, recoveryTime, artifactImg, artifactAdd, mask, doubelChip);
    m.Method("ShowReward", &GameRewardView::ShowReward);
    m.Method("OnBtnClose", &GameRewardView::OnBtnClose);
}

void GameRewardView::ShowReward(const std::vector<MsgGiftItem>& items, const std::optional<MsgArtifactAddition>& bonus,
                                bool isPlaySound) {
    const size_t shown = std::min(items.size(), kMostItems);
    giftItemTmp.assign(items.begin() + static_cast<ptrdiff_t>(shown), items.end());
    if (shown > 0) ani->Play("reward_" + std::to_string(shown));

    Voice voice = kSilent;
    for (size_t i = 0; i < shown; ++i) {
        const Ref<GameRewardItem> cell = bg->Object().Find<GameRewardItem>(std::to_string(i + 1));
        cell->Object().SetActive(true);
        cell->SetItemData(items[i], true);
        itemList.push_back(cell);
        if (items[i].isDouble) doubelChip->SetActive(true);
        voice = std::max(voice, VoiceOf(items[i]._id));
        if (voice != kSilent && Game::isMrxAudioOpen && isPlaySound) Audio::PlayEffect(kVoiceLines[voice]);
    }
    if (items.empty()) {
        closing = true;
        CancelCall(&GameRewardView::CountDown);
        Destroy(Object(), recoveryTime);
    }
    if (bonus && bonus->ratio != 0) ShowBonus(*bonus);
    Audio::PlayEffect("reward");
}

void GameRewardView::ShowBonus(const MsgArtifactAddition& bonus) {
    const char* key = bonus.itemId == kTreasureBowl    ? "string_shenqijubaopenshengxiao"
                      : bonus.itemId == kAllPrivileges ? "string_zongjinbijiachengshengxiao"
                                                       : "string_shenqichibangshengxiao";
    artifactImg->SetActive(true);
    artifactAdd->SetText(Config::StrFormat(key, bonus.ratio));
}

void GameRewardView::OnStart() {
    BackKey::RegisterBackKey({this, &GameRewardView::OnBtnClose});
    if (!closing) CallEvery(kFirstTickSeconds, kTickSeconds, &GameRewardView::CountDown);
}

void GameRewardView::CountDown() {
    mask->SetActive(true);
    timeText->SetText(std::to_string(--countTime));
    if (countTime > 1) return;
    RecoverItems();
    ani->Play("leave");
    Destroy(Object(), recoveryTime);
}

void GameRewardView::OnBtnClose() {
    RecoverItems();
    Destroy(Object());
}

void GameRewardView::RecoverItems() {
    CancelCall(&GameRewardView::CountDown);
    if (std::exchange(closing, true)) return;
    if (Global::currentScene == "game") {
        for (const Ref<GameRewardItem>& cell : itemList) cell->FlyToSeat(recoveryTime);
    } else if (Global::currentScene != "lobby") {
        EventCenter::Trigger(Events::MAGIC_RESULT_FINISH);
    }
}

void GameRewardView::OnDestroy() {
    // When the whole scene goes, the rest is not shown: its credits reach the wallet by their own time limits.
    if (UIPopup::IsReady()) {
        if (!giftItemTmp.empty()) return GameReward::ShowReward(giftItemTmp);
        if (RewardRefundedData::CheckRefunded()) return;
    }
    EventCenter::Trigger(Events::LOTTERY_REWARD_ANI_FINISH);
}

}  // namespace reef
