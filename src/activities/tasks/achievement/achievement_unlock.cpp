#include <array>
#include <deque>

#include "activities/protocol/achievements.h"
#include "battle/effects/shows/centre_stage.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "engine/text/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/rewards.h"
#include "player/weapon_upgrade.h"

namespace reef {

/// One slot of the battle's notice of a reached achievement. It shows for a few seconds; its link opens the window.
class AchievementUnlockItem final : public Component {
public:
    static void Describe(Members<AchievementUnlockItem>& m) {
        REEF_FIELDS(AchievementUnlockItem, textPoint, icon, desc, subId, mainId, index_);
        m.Method("OnBtnClose", &AchievementUnlockItem::OnBtnClose);
        m.Method("OnBtnLink", &AchievementUnlockItem::OnBtnLink);
    }

    void ShowUnlockView(int slot, const MsgAchievementUnlock& record) {
        constexpr float kGrowSeconds = 0.3f, kHoldSeconds = 3, kShrinkSeconds = 0.1f;
        constexpr float kStartScale = 0.5f, kEndScale = 0.2f;
        mainId = record.main_id;
        subId = record.sub_id;
        textPoint->SetText(std::to_string(record.achievement_point));
        icon->SetSprite(Asset::LoadSprite("atlas_icon", record.icon, false));
        desc->SetText(Format("【{0}】", record.title));
        index_ = slot;
        Object().SetLocalScale(kStartScale);
        RunAction(Object(), GAction::Sequence(GAction::Show(), GAction::ScaleTo(kGrowSeconds, 1),
                                              GAction::DelayTime(kHoldSeconds),
                                              GAction::ScaleTo(kShrinkSeconds, kEndScale, kEndScale, 1),
                                              GAction::Hide(), GAction::CallFunc(this, &AchievementUnlockItem::Free)));
    }

    void OnBtnClose() {
        StopAllActions(Object());
        Free();
        Object().SetActive(false);
    }

    /// The notice stays up until its own time runs out.
    void OnBtnLink() { NetSender::SendGetAchievementInfo(mainId, 0, 0); }

private:
    void Free() { EventCenter::Trigger(Events::EVT_HIED_ACHIEVEMENT_UNLOCK, {index_}); }

    Ref<Text> textPoint, desc;
    Ref<Image> icon;
    int subId = 0, mainId = 0, index_ = 0;
};

/// The battle's notices of reached achievements: two slots, and a short queue for those that come while both are busy.
class AchievementUnlock final : public ListeningComponent {
public:
    static void Describe(Members<AchievementUnlock>& m) { REEF_FIELDS(AchievementUnlock, unlock1, unlock2); }

    void ShowItemNow(const MsgAchievementUnlock& record) {
        const int slot = unlockStatus[0] ? 1 : 0;
        unlockStatus[slot] = true;
        Audio::PlayEffect(slot == 0 ? "get_achievement_single" : "get_achievement_multi");
        (slot == 0 ? unlock1 : unlock2)->ShowUnlockView(slot, record);
    }

    /// Both slots at once, when both are free. Notices wait while a win or the own golden pig's wheel holds the middle
    /// of the screen, which they would cover.
    void ShowPendingItem() {
        if (unlockStatus[0] || unlockStatus[1] || CentreStage::Busy()) return;
        for (int i = 0; i < 2 && !pendingItems.empty(); ++i) {
            const MsgAchievementUnlock record = pendingItems.front();
            pendingItems.pop_front();
            ShowItemNow(record);
        }
    }

private:
    static constexpr size_t kMostWaiting = 3;

    void OnEnable() override {
        Hear(Events::EVT_SHOW_ACHIEVEMENT_UNLOCK, &AchievementUnlock::OnUnlock);
        Hear(Events::EVT_HIED_ACHIEVEMENT_UNLOCK, &AchievementUnlock::OnSlotFree);
    }

    void Update() override {
        // A notice already up when a win, a band or a board game's offer takes the middle would cover it: it goes.
        if (CentreStage::Busy()) {
            for (int slot = 0; slot < 2; ++slot)
                if (unlockStatus[slot]) (slot == 0 ? unlock1 : unlock2)->OnBtnClose();
        }
        if (!pendingItems.empty()) ShowPendingItem();
    }

    void OnUnlock(const Args& args) {
        if (WeaponUpgrade::CheckModuleCondition("module_achievement")) return;
        const auto& record = args.Get<MsgAchievementUnlock>(0);
        if (!unlockStatus[0] && !unlockStatus[1] && !CentreStage::Busy()) return ShowItemNow(record);
        if (pendingItems.size() < kMostWaiting) pendingItems.push_back(record);
    }

    void OnSlotFree(const Args& args) {
        const int slot = args.Int(0);
        if (slot == 0 || slot == 1) unlockStatus[slot] = false;
        ShowPendingItem();
    }

    Ref<AchievementUnlockItem> unlock1, unlock2;
    std::array<bool, 2> unlockStatus{};
    std::deque<MsgAchievementUnlock> pendingItems;
};

REEF_COMPONENT(AchievementUnlockItem);
REEF_COMPONENT(AchievementUnlock);

}  // namespace reef
