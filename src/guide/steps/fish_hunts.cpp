// What follows the locking of each of the guide's three fish.
#include "battle/effects/game_effect.h"
#include "battle/engine/position.h"
#include "battle/hud/weapons/hammer.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/battle_ids.h"
#include "core/analytics/bi_events.h"
#include "core/events/boss_events.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "guide/guide_manager.h"
#include "guide/steps/fish_lock.h"
#include "guide/tutorial/game_single_mode.h"
#include "guide/tutorial/game_view_single_mode.h"
#include "guide/tutorial/guide_single_mode_manager.h"
#include "guide/tutorial/skill_buttons.h"
#include "guide/tutorial/tutorial_input.h"

namespace reef {
namespace {

using namespace GameSingleMode;
using GuideManager::Report;

// The gold fish step is committed as soon as the lock is heard, so the catch that follows has
// nothing left to do but report. The fish withstands the lock for 3 of its 3.5 seconds, which
// leaves half a second for the catch.
class GuideGoldFishLock final : public GuideFishLock {
public:
    GuideGoldFishLock()
        : GuideFishLock({.fishId = kGoldFishId,
                         .mayDie = &SkillFireSingleMode::goldFishDie,
                         .depth = 3,
                         .markerAngle = 180,
                         .lockSeconds = 3.5f,
                         .survivalSeconds = 3}) {}

private:
    void OnLocked() override {
        Report(BIEvents::FORCE_GUIDE_GOLD_FISH_CLICK_GUIDE);
        // The lock step holds the sea still, and the fish has to swim on once it is locked.
        GameViewSingleMode::inst->ContinueMove();
        Report(BIEvents::FORCE_GUIDE_HAMMER_ENTER);
        GuideManager::CommitStep();
    }

    void OnCaught() override { Report(BIEvents::FORCE_GUIDE_GOLD_FISH_DIE); }
};

// Here the freeze skill holds the sea, not StopMove, so OnLocked restarts the freeze where the
// other two hunts call ContinueMove.
class GuideHammer final : public GuideFishLock {
public:
    GuideHammer()
        : GuideFishLock({.fishId = kHammerFishId,
                         .mayDie = &SkillFireSingleMode::HammerFishDie,
                         .depth = 3,
                         .markerAngle = 0,
                         .lockSeconds = kSkillSeconds,
                         .survivalSeconds = 3}) {}

private:
    static constexpr float kSkillSeconds = 4, kShowSeconds = 16;

    void OnLocked() override {
        // The freeze gets the same 4 seconds as the lock, so both run out together, one second
        // after the fish may die.
        GuideSingleModeFreeze::inst->StartCD(kSkillSeconds);
        Report(BIEvents::FORCE_GUIDE_CLICK_HAMMER);
    }

    void OnCaught() override {
        Report(BIEvents::FORCE_GUIDE_HAMMER_DIE);
        // The next step waits 16 seconds from the catch, while the hammer has the stage. The
        // callback captures nothing and so does not depend on this object's fields.
        CallAfter(kShowSeconds, [] { GuideManager::CommitStep(); });
        // The kind has to be read now: OnCaught runs while the fish is still alive and can be
        // looked up by its id.
        const int kind = GameViewSingleMode::inst->GetFishResID(kHammerFishId);
        GameEffect::inst->AddEffect<GameEffectHammer>("1402_hammer_effect")->Init(Game::seatId, kHammerFishId, kind);
    }
};

// Unlike the other two, this step ends neither at the lock nor at the catch, but a moment after
// EVT_BOSS_END for this boss. The boss withstands 4 of the lock's 8 seconds, so the catch has the
// other four.
class GuideBoss final : public GuideFishLock {
public:
    GuideBoss()
        : GuideFishLock({.fishId = kBossId,
                         .mayDie = &SkillFireSingleMode::bossDie,
                         .depth = 4.5f,
                         .markerAngle = 0,
                         .lockSeconds = 8,
                         .survivalSeconds = 4}) {}

private:
    /// A line for each of the robots in turn.
    using Chat = std::array<std::string_view, 3>;
    static constexpr Chat kRivalry{"快点抢！", "抢到就赚发了", "感觉这次是我的"};
    static constexpr Chat kAftermath{"谁打死的？", "好像是我打的", "不知道谁打死的"};
    static constexpr float kBubbleSeconds = 5, kBubbleDistance = 200, kTailHeight = 54, kEndDelay = 2.5f;
    static constexpr int kGain = 10000, kRounds = 4, kLastRound = 9;

    void OnEnable() override {
        // The base registers the lock and catch listeners. Without this call neither OnLocked nor
        // OnCaught would run.
        GuideFishLock::OnEnable();
        Hear(Events::EVT_BOSS_END, &GuideBoss::OnEventBossEnd);
    }

    void OnLocked() override {
        Report(BIEvents::FORCE_GUIDE_CLICK_LONGGUI);
        GameViewSingleMode::inst->ContinueMove();
        // The rivals are seated before they are told to fire and before their chat begins, since
        // the bubbles are placed by seat.
        AddRobot();
        GuideSingleModeManager::isRobotFire = true;
        // Seat 2 speaks at once, seat 3 after one second and seat 4 after two.
        PlayChat(kRivalry, 0, 1);
    }

    void OnCaught() override {
        const std::vector<MsgCommonItem> items{{.itemId = kCoinItem, .itemCount = kGain}};
        constexpr bool kIsCarrier = false;
        constexpr int kNoBullet = 0, kNoBox = 0;
        // The catch is announced from here with fixed values. The values go by position, so their
        // order must match what the listeners of CATCH_BOSS read. The gain appears twice, as the
        // coin item's count and as the total, and both come from kGain.
        EventCenter::Trigger(Events::CATCH_BOSS, {DieReason::CATCH, Game::seatId, kNoBullet, kBossId, items,
                                                  Game::players->me()->curWeapon->weaponId, kRounds, kGain, kIsCarrier,
                                                  kLastRound, kLastRound, kNoBox});
        // These lines come 4, 6 and 8 seconds after the catch.
        PlayChat(kAftermath, 4, 2);
        Report(BIEvents::FORCE_GUIDE_LONGGUI_DIE);
    }

    void OnEventBossEnd(const Args& args) {
        // The end of another boss is ignored.
        if (args.Int(0) == kBossId) CallAfter(kEndDelay, [] { GuideManager::CommitStep(); });
    }

    void PlayChat(const Chat& lines, float delay, float interval) {
        int seatId = kOwnSeat;
        for (const std::string_view line : lines) {
            // The seat is raised before it is captured, so the first line goes to seat 2 and the
            // player's own seat stays silent. Seat and line are captured by value because the loop
            // has moved on when the call is due. The text itself is a literal and outlives the
            // wait.
            CallAfter(delay, [seat = ++seatId, line] { PlayChatMsg(seat, line); });
            delay += interval;
        }
    }

    static void PlayChatMsg(int seatId, std::string_view line) {
        const ObjectRef bubble = GuideManager::OpenWindow("guide_chat_msg");
        // Without a bubble the line is dropped, and the guide goes on.
        if (!bubble) return;
        const int relativeSeat = Position::GetRelativeSeat(seatId);
        // Relative seats above 2 get the bubble on the other side of the seat: seat 2 has an
        // offset of +200 in y, seat 3 one of -200.
        const bool isFar = relativeSeat > 2;
        bubble->SetLocalPosition(Position::GetSeatPositionUI(relativeSeat) +
                                 Vec2(0, isFar ? -kBubbleDistance : kBubbleDistance));
        if (isFar) {
            // The tail is taken as the second Image in the bubble, so the order of images in the
            // prefab matters.
            SceneObject& tail = bubble->GetComponentsInChildren<Image>().at(1)->Object();
            // The negative y scale turns the tail over, so that it points back at the seat from
            // the other side.
            tail.SetLocalScale(Vec3(1, -1, 1));
            tail.SetLocalPosition(Vec3(0, kTailHeight, 0));
        }
        const Ref<Text> text = bubble->GetComponentInChildren<Text>();
        text->SetText(line);
        const Vec2 margin{50, 24}, least{169, 92};
        // The text must be set before it is measured. A text of 100 by 30 would need 150 by 54 and
        // gets the least size, 169 by 92; one of 200 by 30 gets 250 by 92.
        bubble->SetSize(glm::max(Vec2(text->PreferredWidth(), text->PreferredHeight()) + margin, least));
        Destroy(bubble, kBubbleSeconds);
    }
};

}  // namespace

REEF_COMPONENT(GuideGoldFishLock);
REEF_COMPONENT(GuideHammer);
REEF_COMPONENT(GuideBoss);

}  // namespace reef
