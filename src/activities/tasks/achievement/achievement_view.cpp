#include "activities/tasks/achievement.h"
#include "activities/tasks/achievement/achievement_main.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "engine/widgets/image.h"
#include "ui/windows/ui_popup.h"

namespace reef {

/// Lives in the lobby's and the battle's interface: opens the achievements' window when their data arrives, closes it
/// when it asks, and plays the opening of the feature. In a battle it also holds the unlock notices.
class AchievementView final : public ListeningComponent {
public:
    static void Describe(Members<AchievementView>& m) { REEF_FIELDS(AchievementView, view); }

private:
    void OnEnable() override {
        Hear(Events::EVT_SHOW_ACHIEVEMENT_MAIN, &AchievementView::OnShowMain);
        Hear(Events::EVT_HIDE_ACHIEVEMENT_MAIN, &AchievementView::OnHideMain);
        Hear(Events::EVT_SHOW_ACHIEVEMENT_OPEN, &AchievementView::OnShowStart);
        Hear(Events::EVT_SHOW_ACHIEVEMENT_START, &AchievementView::OnShowStart);
    }

    void OnStart() override {
        if (Game::playing) Asset::LoadPrefab(Object(), "ui_achievement", "achievement_unlock_view");
    }

    // The window may also have gone by the back key, which the handle sees.
    void OnShowMain() {
        if (!view) {
            view = UIPopup::Load<AchievementMain>("ui_achievement", "achievement_main", false);
        } else if (Achievement::listType == Achievement::kRebuildDetails) {
            view->InitDetail();
        } else if (Achievement::listType == Achievement::kRebuildMain) {
            view->ShowMainView();
        }
    }

    void OnHideMain() {
        if (view) Destroy(view->Object());
        view = nullptr;
    }

    void OnShowStart() { Asset::LoadPrefab(Object(), "ui_achievement", "achievement_unlock"); }

    Ref<AchievementMain> view;
};

/// Announces that the feature has opened, then shrinks into the corner of the entry button.
class AchievementStart final : public Component {
public:
    static void Describe(Members<AchievementStart>& m) {
        REEF_FIELDS(AchievementStart, title, go, bg, saoguang);
        m.Method("OnAniEnd", &AchievementStart::OnAniEnd);
    }

    void OnAniEnd() {
        EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_BTN);
        Destroy(Object());
    }

private:
    void OnStart() override {
        constexpr float kHoldSeconds = 3, kFlightSeconds = 0.5f, kCornerScale = 0.5f;
        constexpr float kCornerInset = 40, kCornerRise = 140;
        const Vec2 corner(Position::halfUIWidth - kCornerInset, kCornerRise - Position::halfUIHeight);
        const ObjectRef hidden[] = {saoguang, bg, title->Object()};
        std::vector<ActionPtr> steps{GAction::DelayTime(kHoldSeconds)};
        for (const ObjectRef& part : hidden)
            steps.push_back(GAction::CallFunc(this, [part] { part->SetActive(false); }));
        steps.push_back(GAction::Spawn(GAction::MoveTo(kFlightSeconds, corner)->Ease(EaseType::SineOut),
                                       GAction::ScaleTo(kFlightSeconds, kCornerScale, kCornerScale, 1)));
        steps.push_back(GAction::CallFunc(this, &AchievementStart::OnAniEnd));
        RunAction(go, GAction::Sequence(steps));
    }

    Ref<Image> title;
    ObjectRef go, bg, saoguang;
};

REEF_COMPONENT(AchievementView);
REEF_COMPONENT(AchievementStart);

}  // namespace reef
