/*
 * Runs a bursting crab as a chain of timed steps. Warn draws a circle and schedules SbombBurst,
 * which bursts, sends the crab on its hop and has Warn called again at the landing, until the
 * place taken from the route is the final one. The client that plays the seat draws the route in
 * Init and sends it, while others are given theirs through OnRoute. Hits are reported burst by
 * burst, but the gain comes back separately in OnBurstReply, which opens the turntable and sets
 * the end. Counter and warning circle are children of the crab, so they travel and vanish with it.
 */
#include "battle/hud/weapons/super_bomb.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "battle/effects/game_effect.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/position.h"
#include "core/events/skill_events.h"
#include "core/utils/scene_helpers.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/widgets/text.h"
#include "net/requests/skills.h"

namespace reef {

/// The number of bursts so far, which circles the bomb.
class GameEffectCounter final : public Component {
public:
    static void Describe(Members<GameEffectCounter>& m) {
        REEF_FIELDS(GameEffectCounter, text, count);
        m.Method("Init", &GameEffectCounter::Init);
        m.Method("NumberAdd", &GameEffectCounter::NumberAdd);
        m.Method("AddEffect", &GameEffectCounter::AddEffect);
        m.Method("DisappareEffect", &GameEffectCounter::DisappareEffect);
        m.Method("AppareEffect", &GameEffectCounter::AppareEffect);
    }

    // Only writes the present count, so it can serve both the start and each addition.
    void Init() { text->SetText(std::to_string(count)); }
    void NumberAdd() {
        ++count;
        Init();
        AddEffect();
    }
    /// Pops add up, and always settle at the size before the first.
    void AddEffect() { Settle(text->Object().LocalScale().x * 1.5f, 1); }
    void AppareEffect() { Settle(0, 0.5f); }
    void DisappareEffect(float delay) {
        RunAction(Object(), GAction::Sequence(GAction::DelayTime(delay), GAction::CanvasGroupAlphaFadeTo(1, 0),
                                              GAction::RemoveSelf()));
    }

private:
    void OnStart() override { Init(); }

    void Settle(float fromScale, float seconds) {
        // A tween still running from an earlier pop would go on writing the scale against the new
        // one.
        Tweens::Kill(text->Object());
        text->Object().SetLocalScale(fromScale);
        Tweens::Scale(text->Object(), 1, seconds);
    }

    Ref<Text> text;
    int count = 0;
};

namespace {

/// The middles of the table's quarters 1 to 4, as fractions of it.
const std::array kQuarters{Vec2(-0.25f, -0.25f), Vec2(0.25f, -0.25f), Vec2(0.25f, 0.25f), Vec2(-0.25f, 0.25f)};
constexpr int kPlaces = 4;

constexpr float kFirstFuse = 3, kFuse = 2.2f, kExplodeDelayTime = 0.25f, kExplosionSeconds = 2.6f;
constexpr float kBurstRadius = 4, kBurstStep = 1.5f;
constexpr float kLeapScale = 2.5f;
constexpr float kCountRotateTime = 1.1f, kOrbitRadius = 0.1f;
constexpr float kTurntableDelay = 1.5f, kTurntableSeconds = 6.5f, kLongestWaitForGain = 10;

Vec2 PlaceOnScreen(int place) {
    // Any place outside 1 to 4 becomes the middle of the table, so a route from the server cannot
    // index past the array. Place 3 gives (0.25, 0.25).
    const Vec2 at = place >= 1 && place <= kPlaces ? kQuarters[place - 1] : Vec2(0);
    return Position::Percent2ValueUI(at.x, at.y);
}

/// The first hop goes to the opposite quarter, and no later one straight up or down.
bool MayHopTo(int place, const std::vector<int>& route, Vec2 caughtAt) {
    const Vec2 at = kQuarters[place - 1];
    // A catch at (0.3, -0.1) leaves only place 4, at (-0.25, 0.25), for the first hop. A
    // coordinate of exactly 0 counts with the negative side.
    if (route.empty()) return (at.x > 0) != (caughtAt.x > 0) && (at.y > 0) != (caughtAt.y > 0);
    return std::ranges::count(route, place) == 0 && at.x != kQuarters[route.back() - 1].x;
}

ActionPtr Grow(float seconds, float factor) { return GAction::ScaleBy(seconds, factor, factor, factor); }

}  // namespace

void GameEffectBomb::Describe(Members<GameEffectBomb>& m) {
    m.Base<SpecialWeapon>();
    REEF_FIELDS(GameEffectBomb, fishId, fishResId, burstPosList, sbomb_go);
}

std::vector<int> GameEffectBomb::RandomBurstPosition(int bursts, Vec2 caughtAt) {
    std::vector<int> route;
    // One entry is kept for the final burst, so 3 bursts draw two hops. With 1 or less nothing is
    // drawn and the route is just the final burst; the signed size keeps that comparison right for
    // negative numbers too.
    while (std::ssize(route) + 1 < bursts) {
        std::vector<int> open;
        for (int place = 1; place <= kPlaces; ++place) {
            if (MayHopTo(place, route, caughtAt)) open.push_back(place);
        }
        // Each hop changes between left and right and no quarter comes twice, so the choice runs
        // out after four hops, as in 4, 2, 1, 3. That is why a route never exceeds five bursts,
        // however many are asked for.
        if (open.empty()) break;
        route.push_back(open[Random::Range(0, static_cast<int>(open.size()))]);
    }
    route.push_back(kFinalBurst);
    return route;
}

void GameEffectBomb::Init(int seat, Vec2 bossPos, int bursts, int bossFishId, int bossResId) {
    TakeSeat(seat);
    fishId = bossFishId;
    fishResId = bossResId;
    skillId = BossWeaponSkill(fishResId);
    // Drawn and sent before the crab is looked up, so the route goes out even if the fish is
    // already gone here.
    if (IsPlayedHere()) {
        burstPosList = RandomBurstPosition(bursts, Position::Value2PercentUI(bossPos));
        NetSender::SbombLocs(burstPosList, skillId, seatId);
    }

    const Ref<FishView> view = TakeOverBoss(fishId);
    constexpr int kBombCrab = 1402;
    // Both kinds of crab are held as FishView1402, so the steps below need no second case. A
    // missing view or component gives null and ends the effect.
    const Ref<FishView1402> crab = !view                    ? nullptr
                                   : fishResId == kBombCrab ? view->GetComponent<FishView1402>()
                                                            : view->GetComponent<FishView1407>();
    if (!crab) return End();
    Hear(Events::SBOMB_LOC, &GameEffectBomb::OnRoute);
    // Only its own seat's bursts: ending on another seat's would cut a second bomb on the table short.
    HearForSeat(Events::SBOMB_BURST, {this, &GameEffectBomb::OnBurstReply});

    wholeAnimator = crab->animatorDie;
    crabAnimator = crab->animatorBone;
    sbombAnimator = crab->sbombEffectAni;
    wholeAnimator->SetEnabled(true);
    sbomb_go = crab->Object();
    sbomb_go->SetLocalPosition(Vec3(bossPos, 0));
    // Loaded at the crab's own position and then attached with its world placement kept, so it
    // starts out on the crab.
    counterGo = Load("effect_counter", bossPos)->GetComponent<GameEffectCounter>();
    counterGo->Object().SetParent(sbomb_go, Keep::World);
    Utils::SetLayer(Object(), "Effect");
    Warn(kFirstFuse);
    ShowTitle("bomb_panel");
}

// A route that names no seat is taken for the bombs that still wait for theirs.
void GameEffectBomb::OnRoute(const Args& args) {
    const int routeSeat = args.Count() > 1 ? args.Int(1) : 0;
    // A route for this seat may replace the list only before the first burst; later the index
    // would point into a different route. One without a seat fills an empty list and never
    // overwrites a drawn one.
    if (routeSeat == 0 ? burstPosList.empty() : routeSeat == seatId && burstIndex == 0)
        burstPosList = args.Get<std::vector<int>>(0);
}

void GameEffectBomb::Warn(float seconds) {
    warningCircle_go = Load("effect_warningcircle", sbomb_go->LocalPosition());
    warningCircle_go->SetParent(sbomb_go, Keep::World);
    // The fuse calls SbombBurst, which removes this circle again, so one circle at a time belongs
    // to the bomb.
    CallAfter(seconds, &GameEffectBomb::SbombBurst);
}

void GameEffectBomb::SbombBurst() {
    // The entry is the next destination, so with the route 4, 2, 0 the first burst is at the place
    // of the catch, the second at 4 and the third, the final one, at 2. A client whose route has
    // not come by the end of the fuse, or has run out, makes this burst the final one.
    const int place = burstIndex < burstPosList.size() ? burstPosList[burstIndex++] : kFinalBurst;
    // Read before the hop starts or the crab is destroyed, because the delayed report below still
    // needs the place of this burst.
    const Vec2 from = sbomb_go->LocalPosition();
    Destroy(warningCircle_go);
    Flash("fish_explode_custom", from, kExplosionSeconds);
    if (GameEffect::inst) GameEffect::inst->ScreenShake_2();
    // A report names the place that the bomb is bound for, not the one where it burst.
    CallAfter(kExplodeDelayTime, [=, this] {
        // The fish are gathered when the delay has passed, not at the burst, and the question of
        // who plays the seat is asked then too.
        if (IsPlayedHere()) NetSender::SbombExplode(FishAround(from, kBurstRadius, kBurstStep), place, skillId, seatId);
    });

    if (place == kFinalBurst) {
        Destroy(sbomb_go);
        // Ends the effect after 10.25 s if no final reply has come. A bomb whose seat was left
        // also ends here, as its replies are no longer heard and OnSeatLeft removes only the
        // panels.
        return CallAfter(kExplodeDelayTime + kLongestWaitForGain, [this] {
            if (!hasGain) End();
        });
    }
    // NumberAdd pops once itself and the next call pops again, so a text settled at scale 1 starts
    // at 2.25 and shrinks back to 1.
    counterGo->NumberAdd();
    counterGo->AddEffect();
    const Vec2 to = PlaceOnScreen(place);
    const ActionPtr hop = place == burstPosList.back() ? BlowupBulletTime(from, to) : Blowup(from, to);
    // Warn waits for the landing, so the fuse starts only there. With a plain hop of about 1.33 s
    // and a fuse of 2.2 s, bursts are some 3.5 s apart.
    RunAction(sbomb_go, GAction::Sequence(hop, GAction::CallFunc(this, [this] { Warn(kFuse); })));
    wholeAnimator->Play("fish_crab_lhzd_Rotate_Animation");
}

ActionPtr GameEffectBomb::Blowup(Vec2 from, Vec2 to) {
    constexpr float kHalf = 0.6666667f;
    // Both sequences take equal halves, so the crab is largest midway. Growing by 2.5 and then by
    // 1 / 2.5 brings it back to the size it had; changing one factor alone would leave it larger
    // or smaller after each hop.
    return GAction::Spawn(GAction::Sequence(GAction::MoveTo(kHalf, (from + to) / 2.f)->Ease(EaseType::QuartOut),
                                            GAction::MoveTo(kHalf, to)->Ease(EaseType::SineIn)),
                          GAction::Sequence(Grow(kHalf, kLeapScale)->Ease(EaseType::QuartOut),
                                            Grow(kHalf, 1 / kLeapScale)->Ease(EaseType::CubicIn)));
}

ActionPtr GameEffectBomb::BlowupBulletTime(Vec2 from, Vec2 to) {
    constexpr float kRush = 0.4f, kHover = 0.5f;
    const auto moveTo = [&](float seconds, float share) {
        return GAction::MoveTo(seconds, glm::mix(from, to, share))->Ease(EaseType::SineIn);
    };
    // On a way of 300 units the crab rushes 140 in 0.4 s, creeps 20 in 0.5 s and rushes the last
    // 140 in 0.4 s. The animators slow down with it and are set back to 1 before the last stretch.
    return GAction::Spawn(GAction::Sequence(SetAnimatorSpeed(1.2f), moveTo(kRush, 7.f / 15), SetAnimatorSpeed(0.1f),
                                            moveTo(kHover, 8.f / 15), SetAnimatorSpeed(1), GAction::MoveTo(kRush, to)),
                          GAction::Sequence(Grow(kRush, kLeapScale)->Ease(EaseType::SineIn), GAction::DelayTime(kHover),
                                            Grow(kRush, 1 / kLeapScale)->Ease(EaseType::SineIn)));
}

ActionPtr GameEffectBomb::SetAnimatorSpeed(float speed) {
    return GAction::CallFunc(this, [this, speed] {
        // The animators are looked up when the action runs, not when it is built, and one that is
        // missing is passed over.
        for (const Ref<Animator>& animator : {wholeAnimator, crabAnimator, sbombAnimator}) {
            if (animator) animator->speed = speed;
        }
    });
}

void GameEffectBomb::Update() {
    // There is no counter before Init has loaded it, nor after the final burst has removed the
    // crab that carries it.
    if (!counterGo) return;
    timer += Time::Delta();
    // The circle starts at (0, 0.1) and reaches (0.1, 0) after a quarter of 1.1 s. The cap makes a
    // frame that overshoots show the full turn before the timer restarts.
    const float angle = 2 * std::numbers::pi_v<float> * std::min(timer / kCountRotateTime, 1.f);
    counterGo->Object().SetLocalPosition(kOrbitRadius * Vec2(std::sin(angle), std::cos(angle)));
    if (timer > kCountRotateTime) timer = 0;
}

void GameEffectBomb::OnBurstReply(const Args& args) {
    // Each reply replaces the gain instead of adding to it. The one for the final burst closes the
    // matter, so a repeated reply cannot book or pay again.
    if (hasGain) return;
    gain = args.Long(2);
    if (args.Int(1) != kFinalBurst) return;
    hasGain = true;
    BookGain(0);
    CallAfter(kTurntableDelay, [this] {
        ShowTurntable("gold_bomb_turntable");
        PayGain();
        if (IsOwn()) AnnounceBossEnd(fishId, fishResId);
    });
    // The 8 s in total let the turntable, which opens after 1.5 s, stand for its 6.5 s. A shorter
    // time than the first delay would remove the effect before it pays.
    End(kTurntableDelay + kTurntableSeconds);
}

REEF_COMPONENT(GameEffectCounter);
REEF_COMPONENT(GameEffectBomb);

}  // namespace reef
