// The steps that send in one of the guide's three fish and give it time to swim into view.
#include "config/texts.h"
#include "core/analytics/bi_events.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/boss_events.h"
#include "core/events/event_center.h"
#include "engine/widgets/text.h"
#include "guide/guide_manager.h"
#include "guide/tutorial/game_single_mode.h"
#include "guide/tutorial/game_view_single_mode.h"
#include "guide/tutorial/tutorial_input.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using GuideManager::Report;

// Fixes the course of an entry step, while subclasses supply the Entry and the hooks. The track is
// queued first, Announce follows, and after entry.seconds NextStep runs and the window is
// destroyed. NextStep has to move the guide on itself, as the base does not.
class GuideFishEnter : public Component {
protected:
    struct Entry {
        // A view and not a copy, so the text must outlive the component, as a literal does.
        std::string_view track;
        int fishId;
        int delay;      ///< seconds until the track begins
        float seconds;  ///< until the next step
    };

    explicit GuideFishEnter(Entry entry) : entry(entry) {}
    virtual void Announce() {}
    virtual void NextStep() = 0;

private:
    // Final, so that a subclass adds its own work in Announce and cannot lose the track or the
    // timer.
    void OnStart() final {
        GameSingleMode::CacheTrack(entry.track, entry.fishId, entry.delay);
        Announce();
        CallAfter(entry.seconds, [this] {
            NextStep();
            Destroy(Object());
        });
    }

    Entry entry;
};

class GuideGoldFishEnter final : public GuideFishEnter {
public:
    // Both times count from the start: the track begins after 1 second and the step ends at 5,
    // which leaves the fish 4 seconds to swim in.
    GuideGoldFishEnter() : GuideFishEnter({"group_guide_goldfish", GameSingleMode::kGoldFishId, 1, 5}) {}

private:
    void Announce() override { Report(BIEvents::FORCE_GUIDE_GOLD_FISH_ENTER); }

    void NextStep() override {
        Report(BIEvents::FORCE_GUIDE_GOLD_FISH_START_GUIDE);
        // Called before AdvanceStep, so the view has been told to stop by the time the guide moves
        // on.
        GameViewSingleMode::inst->StopMove();
        GuideManager::AdvanceStep();
    }
};

class GuideHammerEnter final : public GuideFishEnter {
public:
    GuideHammerEnter() : GuideFishEnter({"special_leishenchui", GameSingleMode::kHammerFishId, 0, 8}) {}

private:
    // Unlike the goldfish's step, this one does not call StopMove before advancing.
    void NextStep() override {
        Audio::PlayEffect("newcomer_leishenchui");
        GuideManager::AdvanceStep();
        Report(BIEvents::FORCE_GUIDE_SHOW_FREEZE_HAMMER);
    }
};

class GuideBossEnter final : public GuideFishEnter {
public:
    GuideBossEnter() : GuideFishEnter({"boss_longgui", GameSingleMode::kBossId, 0, 12}) {}

private:
    static constexpr int kBossKind = 1506;
    // The times fit together: the warning goes at 5 seconds, the tip comes at 6 and lasts 6, which
    // ends it at 12, just when the step does. Change one and the others need checking, along with
    // the 12 in the constructor.
    static constexpr float kWarningSeconds = 5, kTipDelay = 6, kTipSeconds = 6;

    void Announce() override {
        EventCenter::Trigger(Events::SPECIAL_FISH_COMING, {GameSingleMode::kBossId, kBossKind});
        Report(BIEvents::FORCE_GUIDE_LONGGUI_ENTER);
        // Set as soon as the boss is announced and not reset by this class, so it outlasts the
        // window.
        SkillLockSingleMode::forceLockId = GameSingleMode::kBossId;
        CallAfter(kTipDelay, &GuideBossEnter::BossEnterTip);
        Destroy(UIPopup::Load("ui_boss_coming", "boss_coming_1506", false), kWarningSeconds);
        Report(BIEvents::FORCE_GUIDE_LONGGUI_COMING);
    }

    void BossEnterTip() {
        Audio::PlayEffect("newcomer_boss");
        Report(BIEvents::FORCE_GUIDE_LONGGUI_ENTER);
        const ObjectRef tip = Asset::LoadPrefab(Object(), "ui_guide", "boss_text");
        tip->GetComponentInChildren<Text>()->SetText(Config::Str("string_xinshouyindao9"));
        Destroy(tip, kTipSeconds);
    }

    void NextStep() override {
        Report(BIEvents::FORCE_GUIDE_HIT_LONGGUI);
        GuideManager::AdvanceStep();
    }
};

}  // namespace

REEF_COMPONENT(GuideGoldFishEnter);
REEF_COMPONENT(GuideHammerEnter);
REEF_COMPONENT(GuideBossEnter);

}  // namespace reef
