/*
 * Ties the guide's step ids to what happens on screen. CreateStepController looks an id up in a
 * fixed table and adds a listener for its entry to the host. The listener compares the text of the
 * start and click events with those in its GuideInfo, and on a match runs the entry's function.
 * The functions capture nothing and work through the guide's shared state, so plain function
 * pointers are enough.
 */
#include "guide/steps/guide_step.h"

#include "core/analytics/bi_events.h"
#include "core/audio/audio.h"
#include "core/events/guide_events.h"
#include "core/events/listening_component.h"
#include "guide/tutorial/game_single_mode.h"
#include "guide/tutorial/game_view_single_mode.h"
#include "guide/tutorial/skill_buttons.h"
#include "guide/tutorial/tutorial_input.h"

namespace reef::GuideManager {
namespace {

/// What a step does when it is shown, and when its highlighted element is pressed.
struct StepScript {
    int stepId;
    void (*start)();
    // Null for the steps that leave the press to something else; the click handler checks for it.
    void (*click)() = nullptr;
};

void OpenPiece(std::string_view window, bool allowFire) {
    OpenWindow(window);
    // The flag outlasts the step. The gift and cannon steps withhold fire, the seat step grants
    // it, and no later entry in the table takes it back.
    SkillFireSingleMode::allowFire = allowFire;
}

// The three entrances share one window; the component named here decides which fish comes in.
void SendInFish(std::string_view piece) { OpenWindow("guide_fish_enter")->AddComponent(piece); }

void OfferLock(std::string_view voice) {
    GuideSingleModeLock::inst->AllowUse();
    Audio::PlayEffect(voice);
    SkillFireSingleMode::OnTouchEnd();
}

// The lock's press does not finish the step. That is left to the window, whose hunt commits it.
void StartLock(int report, std::string_view window) {
    Report(report);
    OpenWindow(window);
    GuideSingleModeLock::StartSkill();
}

// Entries are found by id, so their order is for the reader. An entry without a second function
// does nothing on a press.
constexpr StepScript kScripts[] = {
    {kFirstStep, [] { OpenPiece("guide_gift", false); }},
    {kCannonStep, [] { OpenPiece("guide_paotai_guiwei", false); }},
    {kSeatStep, [] { OpenPiece("guide_my_pos", true); }},
    {30010,
     [] {
         OpenPiece("guide_fire", true);
         GameSingleMode::dropDiamond = true;
     }},
    {kUpgradeStep,
     [] {
         // GuideUIRoot hears this and wakes the upgrade panel.
         EventCenter::Trigger(Events::EVT_ON_SHOW_WEAPON_UPGRADE);
         SkillFireSingleMode::OnTouchEnd();
     }},
    {50010, [] { SendInFish("GuideGoldFishEnter"); }},
    {50011, [] { OfferLock("newcomer_huangjinyu"); },
     [] { StartLock(BIEvents::FORCE_GUIDE_GOLD_FISH_CLICK_LOCK, "guide_gold_fish_lock"); }},
    {60010, [] { SendInFish("GuideHammerEnter"); }},
    {60011,
     [] {
         // The sea stands still by StopMove until the player presses freeze.
         GameViewSingleMode::inst->StopMove();
         GuideSingleModeFreeze::inst->AllowUse();
         SkillFireSingleMode::OnTouchEnd();
     },
     [] {
         Report(BIEvents::FORCE_GUIDE_CLICK_FREEZE_HAMMER);
         // The plain halt is lifted before the skill takes over, so that the sea moves again when
         // the freeze ends and no second release is needed.
         GameViewSingleMode::inst->ContinueMove();
         GuideSingleModeFreeze::StartSkill();
         // No window follows this press, so the step moves on from here.
         AdvanceStep();
     }},
    {60012,
     [] {
         // StopMove is not needed, as the freeze from the step before holds the sea.
         OfferLock("newcomer_suoding");
         Report(BIEvents::FORCE_GUIDE_SHOW_LOCK_HAMMER);
     },
     [] { StartLock(BIEvents::FORCE_GUIDE_CLICK_LOCK_HAMMER, "guide_hammer"); }},
    {70010, [] { SendInFish("GuideBossEnter"); }},
    {70011,
     [] {
         // GuideBoss lets the sea go again once the boss is locked.
         GameViewSingleMode::inst->StopMove();
         OfferLock("newcomer_suoding");
     },
     [] { StartLock(BIEvents::FORCE_GUIDE_CLICK_LOCK_AFTER_LONGGUI, "guide_boss"); }},
    {kLastStep, [] { OpenWindow("force_guide_end"); }},
};

/// Every controller hears every step; the table's event texts choose the one that acts.
class GuideStepBase final : public ListeningComponent {
public:
    // Must be called right after the component is added, since both handlers read these fields
    // without a check. The address of the script stays valid because the table is static.
    void Init(const StepScript& steps, Shared<const GuideInfo> info) {
        script = &steps;
        _info = std::move(info);
    }

private:
    void OnEnable() override {
        Hear(Events::EVT_ON_SHOW_GUIDE_START, &GuideStepBase::OnShowGuideStepStart);
        Hear(Events::EVT_ON_SHOW_GUIDE_CLICK, &GuideStepBase::OnShowGuideStepClick);
    }

    void OnShowGuideStepStart(const Args& args) {
        if (args.String(0) == _info->startEvent) script->start();
    }

    void OnShowGuideStepClick(const Args& args) {
        if (args.String(0) == _info->clickEvent && script->click) script->click();
    }

    const StepScript* script = nullptr;
    Shared<const GuideInfo> _info;
};

}  // namespace

void CreateStepController(ObjectRef host, int stepId, Shared<const GuideInfo> info) {
    const auto script = std::ranges::find(kScripts, stepId, &StepScript::stepId);
    // An unknown id yields the end of the table, and the host is left as it was.
    if (script != std::end(kScripts)) host->AddComponent<GuideStepBase>()->Init(*script, std::move(info));
}

}  // namespace reef::GuideManager
