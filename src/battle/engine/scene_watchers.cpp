// Small components of the battle scene that only react to what happens at the table.

#include <deque>

#include "battle/effects/game_effect.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/paths/path.h"
#include "battle/engine/paths/track.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/events/battle_events.h"
#include "core/events/listening_component.h"
#include "core/events/skill_events.h"
#include "core/events/ui_events.h"
#include "engine/anim/animator.h"
#include "engine/render/input.h"
#include "engine/widgets/text.h"
#include "net/requests/table.h"

namespace reef {
namespace {

/// Plays each seat's summon flight, and announces the first fish that answers it.
class SkillSummon final : public ListeningComponent {
    void OnEnable() override {
        Hear(Events::SKILL_SUMMON, &SkillSummon::OnSummon);
        Hear(Events::FISH_NEW, &SkillSummon::OnFishNew);
    }

    void OnSummon(const Args& args) {
        // Only the first wave's path decides where the flight ends. Unknown or empty waves, or a
        // missing path, give no flight and leave nothing to wait for.
        const auto* waves = Track::GetWaves(args.String(1));
        const Shared<const Path> path = waves && !waves->empty() ? Path::Get(waves->front().pathId) : nullptr;
        if (!path) return;
        const Vec2 from = Position::GetSeatPositionUI(Position::GetRelativeSeat(args.Int(0)));
        // The path is stored in view units and the table's orientation, so it needs both
        // conversions. The seat position is already a place on the screen.
        const Vec2 to = Position::ConvertPtUI(Position::View2UI(path->path.front()));
        if (GameEffect::inst) GameEffect::inst->Summon(from, to);
        // Queued even when there is no effect to show, so the fish is still announced.
        summonPathList.push_back(path->pathId);
    }

    void OnFishNew(const Args& args) {
        // Summons are answered in order: with 12 and 15 waiting, a fish on path 15 is passed over
        // until one on 12 has come. The count is tested before argument 3 is read, as some events
        // carry no wave.
        if (summonPathList.empty() || args.Count() < 4 || args.Get<FishWave>(3).pathId != summonPathList.front())
            return;
        // Removed at the first match, so the rest of the wave is not announced again.
        summonPathList.pop_front();
        EventCenter::Trigger(Events::EVT_SUMMON_APPARE, {args[0]});
    }

    std::deque<int> summonPathList;
};

/// Leaves the table for a player who has not touched the screen for ten minutes.
class GameAutoQuit final : public Component {
public:
    static void Describe(Members<GameAutoQuit>& m) { REEF_FIELDS(GameAutoQuit, tipsNode, tipsSecond); }

private:
    static constexpr int kIdleSeconds = 600, kCountdownSeconds = 10;

    void OnStart() override { CallEvery(1, 1, &GameAutoQuit::OnTimer); }

    // A press lasts a single frame, so it is polled here; the one-second timer would miss most of
    // them.
    void Update() override {
        if (Game::playing && Input::PointerWentDown()) Rewind();
    }

    void Rewind() {
        seconds = kIdleSeconds;
        tipsNode->SetActive(false);
    }

    void OnTimer() {
        if (!Game::playing) return;
        // Automatic skill use counts as activity and restarts the full ten minutes.
        if (Game::play->isSkillAuto) return Rewind();
        --seconds;
        // Counting from 600, the tip appears after 590 idle seconds showing 10, runs down to 1 and
        // hides at 0, when the player leaves.
        tipsNode->SetActive(seconds > 0 && seconds <= kCountdownSeconds);
        if (tipsNode->ActiveSelf()) tipsSecond->SetText(std::to_string(seconds));
        if (seconds > 0) return;
        // Stopped first, so that the request to leave goes out once and not every second.
        CancelCall(&GameAutoQuit::OnTimer);
        NetSender::LeaveGame();
    }

    ObjectRef tipsNode;
    Ref<Text> tipsSecond;
    int seconds = kIdleSeconds;
};

/// Holds the perspective camera's animation during a freeze, and restarts it on request.
class PerspectiveCamera final : public ListeningComponent {
public:
    static void Describe(Members<PerspectiveCamera>& m) { REEF_FIELDS(PerspectiveCamera, animator); }

private:
    void OnEnable() override {
        Hear(Events::EVT_FREEZE, &PerspectiveCamera::OnFreeze);
        Hear(Events::EVT_UNFREEZE, &PerspectiveCamera::OnUnfreeze);
        Hear(Events::EVT_PERSPECTIVE_CAMERA_INIT, &PerspectiveCamera::OnInit);
    }

    void OnFreeze() { animator->speed = 0; }
    void OnUnfreeze() { animator->speed = 1; }

    // Argument 0 is the delay in seconds before the animation starts over.
    void OnInit(const Args& args) {
        const auto restart = [this] { animator->Play("default"); };
        RunAction(Object(), GAction::Sequence(GAction::DelayTime(args.Float(0)), GAction::CallFunc(this, restart)));
    }

    Ref<Animator> animator;
};

}  // namespace

REEF_COMPONENT(SkillSummon);
REEF_COMPONENT(GameAutoQuit);
REEF_COMPONENT(PerspectiveCamera);

}  // namespace reef
