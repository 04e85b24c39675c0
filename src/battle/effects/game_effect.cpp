// The catalogue itself, with its entries for items, skills and bursts.

#include "battle/effects/game_effect.h"

#include "battle/effects/coins/coin_showers.h"
#include "battle/effects/drops/item_flights.h"
#include "battle/effects/effect_support.h"
#include "battle/effects/numbers/pop_numbers.h"
#include "battle/effects/shows/big_shows.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/position.h"
#include "battle/protocol/seats.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "engine/anim/particle_system.h"

namespace reef {
namespace {

/// How far from the fish a pearl or a competition item may start.
const Vec2 kDropScatter{48, 48};

// Seats count from 1 and the slots of `LockGo` from 0, so seat 4 has slot 3, the last one. The
// check comes before the cast because seat 0 would otherwise wrap round to a huge index.
size_t SlotOf(int seatId) {
    if (!Seats::IsValid(seatId)) Fail("there is no seat {}", seatId);
    return static_cast<size_t>(seatId - 1);
}

// The size multiplies the template's own scale instead of replacing it: a template at 0.5 placed
// with 1.3 shows at 0.65. A missing template gives null, which callers must allow for.
ObjectRef Place(SceneObject& parent, std::string_view name, Vec2 pos, float size = 1) {
    const ObjectRef effect = Effects::Load(parent, name);
    if (!effect) return nullptr;
    effect->SetLocalPosition(pos);
    effect->SetLocalScale(effect->LocalScale() * size);
    return effect;
}

// The second runs from the loading, whatever the size; what the template still plays by then is
// cut off.
void PlaceForASecond(SceneObject& parent, std::string_view name, Vec2 pos, float size) {
    Destroy(Place(parent, name, pos, size), 1);
}

/// For a template whose root is a particle system: it goes when its particles are over.
void PlaceParticles(SceneObject& parent, std::string_view name, Vec2 pos, float scale) {
    const ObjectRef effect = Place(parent, name, pos);
    if (!effect) return;
    // This overwrites the scale that `Place` has left, so here the size is absolute: a template at
    // 0.5 given 1.3 shows at 1.3, not at 0.65.
    effect->SetLocalScale(scale);
    effect->GetOrAddComponent<ParticleSystem>()->stopAction = ParticleStop::Destroy;
}

// `pt` is filled in after the component exists, so nothing that `Burst` does while it is being
// added can read it.
template <class Burst>
void PlaceBurst(SceneObject& parent, std::string_view name, Vec2 pos, float size) {
    if (const ObjectRef effect = Place(parent, name, pos, size)) effect->GetOrAddComponent<Burst>()->pt = pos;
}

}  // namespace

// The latest catalogue to wake replaces the one before it.
void GameEffect::OnWake() { inst = this; }

// Anchors from 0 to 1 with zero offsets stretch the host over this object, so it keeps filling it
// when the size changes.
ObjectRef GameEffect::AddHost(std::string_view name) {
    const ObjectRef host = SceneObject::Create(name, Object());
    host->SetLayer(Object().Layer());
    host->SetAnchors(Vec2(0), Vec2(1));
    host->SetOffsets(Vec2(0), Vec2(1));
    return host;
}

void GameEffect::Summon(Vec2 fromPos, Vec2 destPos) {
    Audio::PlayEffect("skill_summon");
    const ObjectRef lamp = Place(Object(), "e_zhaohuan_fly", fromPos);
    if (!lamp) return;
    // The hit is a child of the lamp and goes when the lamp goes, so the lamp stays on for 5
    // seconds after its flight of 0.3.
    RunAction(lamp, GAction::Sequence(GAction::MoveTo(0.3f, destPos),
                                      GAction::CallFunc([lamp] { Effects::Load(lamp, "e_zhaohuan_hit"); }),
                                      GAction::DelayTime(5), GAction::RemoveSelf()));
}

void GameEffect::PearlFly(Vec2 fishPos, Vec2 targetPos, Callback<void()> finish, int64_t flyCount) {
    const auto flight = Effects::Load<GameEffectDiamondFly>(Object(), "pearl_fly");
    // Without a flight `finish` is called at once, so whoever waits for it still goes on.
    // Otherwise the flight takes it over.
    if (!flight) return finish();
    // Each axis is scattered on its own: from a fish at x = 100 the pearl starts between 52 and
    // 148, so several from one fish do not lie on one spot.
    flight->ptFrom = fishPos + Effects::Jitter(kDropScatter);
    flight->ptTo = targetPos + targetOffset;
    flight->count = flyCount;
    flight->finishAction = std::move(finish);
}

ObjectRef GameEffect::CompetitionFly(Vec2 fishPos, Vec2 targetPos, int itemId, int64_t flyCount) {
    const ObjectRef effect = Effects::Load(Object(), "competition_drop_fly_revision");
    if (!effect) return nullptr;
    // The component is found by its class name and filled in by field names, so the compiler
    // checks neither. The strings must match the names that the component is described with, and
    // the template must carry it.
    const Described flight = Described::Of(*effect->GetComponent("GameEffectCompetitionDropFlyRevision"));
    flight.Set("dropCnt", flyCount);
    flight.Set("ptFrom", fishPos + Effects::Jitter(kDropScatter));
    flight.Set("ptTo", targetPos + targetOffset);
    flight.Set("itemId", itemId);
    return effect;
}

// Each call adds another overlay, so the list may hold several; one `UnFreezeEffect` takes them
// all down.
void GameEffect::FreezeEffect() {
    if (const ObjectRef overlay = Place(Object(), "e_ui_bingdong02", Vec2(0))) freezeGo.push_back(overlay);
}

void GameEffect::UnFreezeEffect() {
    // The list is emptied before the overlays go, so a second call finds nothing left to destroy.
    for (const ObjectRef& overlay : std::exchange(freezeGo, {})) Destroy(overlay);
}

void GameEffect::ReplaceMark(int seatId, std::string_view templateName) {
    // A mark that left the slot could never be taken away again, so a lock over a fury clears the fury too.
    UnLockEffect(seatId);
    // The slot goes by the seat's own number, but the place by its relative seat, as the cannons
    // are laid out on this player's screen. With the template missing the slot just stays null.
    LockGo[SlotOf(seatId)] =
        Place(Object(), templateName, Position::GetBatteryPositionUI(Position::GetRelativeSeat(seatId)));
}

void GameEffect::LockEffect(int seatId) { ReplaceMark(seatId, "lock_common"); }
void GameEffect::FuryEffect(int seatId) { ReplaceMark(seatId, "lock_fury"); }
// The slot is cleared in the same step, so it never keeps a mark that has been destroyed.
void GameEffect::UnLockEffect(int seatId) { Destroy(std::exchange(LockGo[SlotOf(seatId)], nullptr)); }
// Takes away whichever mark is up, a lock as well as a fury.
void GameEffect::UnFuryEffect(int seatId) { UnLockEffect(seatId); }

void GameEffect::BeastLoseHp(Vec2 fishPos, int64_t loseHp, int64_t userId) {
    if (const auto number = Effects::Load<GameEffectBeastLoseHp>(Object(), "beast_lose_hp"))
        number->Play(fishPos, loseHp, userId);
}

void GameEffect::BossComing() { Effects::Load(Object(), "boss_coming"); }

// The size passed in is ignored; the star is at 0.6 of the template's scale.
void GameEffect::Star_Particle_Small(Vec2 fishPos, float) { PlaceForASecond(Object(), "catch_star", fishPos, 0.6f); }

void GameEffect::Star_Particle_Big(Vec2 fishPos, float size) {
    PlaceForASecond(Object(), "catch_star", fishPos, size * 1.5f);
}

void GameEffect::Smoke_Particle(Vec2 fishPos, float size) { PlaceForASecond(Object(), "catch_smoke", fishPos, size); }

void GameEffect::Firework_Particle(Vec2 fishPos, float size) {
    PlaceForASecond(Object(), "fish_boss_catch", fishPos, size);
}

void GameEffect::Explode_Flash(Vec2 fishPos, float size) {
    PlaceBurst<GameEffectExplodeFlash>(Object(), "explode_flash", fishPos, size);
}

void GameEffect::Gold_Explode(Vec2 fishPos, float size) {
    PlaceBurst<GameEffectGoldExplode>(Object(), "gold_explode", fishPos, size);
}

void GameEffect::Firework_Blue(Vec2 fishPos, float size) {
    PlaceParticles(Object(), "firework_blue", fishPos, size);
    Audio::PlayEffect("effect_firework_blue");
}

void GameEffect::Firework_Yellow(Vec2 fishPos, float size) {
    PlaceParticles(Object(), "firework_yellow", fishPos, size);
    Audio::PlayEffect("effect_firework_yellow");
}

void GameEffect::GoldBigExplode(Ref<FishView> fishView, float delayTime) {
    // Without nodes there is no burst at all, not even the sound.
    if (!fishView || fishView->nodes.empty()) return;
    // A fish that has died is no longer listed in the world, but its view still lies where it was caught.
    const Ref<BattleWorld> world = BattleWorld::Current();
    const Vec2 fishPos = world && world->GetFishResID(fishView->fishId) != 0
                             ? world->GetFishPosUI(fishView->fishId)
                             : Position::View2UI(fishView->Object().Position());
    Audio::PlayEffect("boss_gold_explode");
    // The place of the fish and the list of nodes are taken now, since the view may be gone when
    // the delay is over. The sound does not wait for the delay.
    CallAfter(delayTime, [this, fishPos, nodes = fishView->nodes] {
        constexpr float kSize = 1.3f;
        Star_Particle_Big(fishPos, kSize);
        Smoke_Particle(fishPos, kSize);
        Firework_Particle(fishPos, kSize);
        Explode_Flash(fishPos, kSize);
        Firework_Yellow(fishPos, kSize);
        ScreenShakeCustomize(1.2f, 0.32f);
        for (const Ref<FishGoldExplodeNode>& node : nodes) {
            // An entry may be empty by now, and the other nodes still burst.
            if (!node) continue;
            PlaceParticles(Object(), "coin_explo_new_V2", Position::View2UI(node->center + node->Object().Position()),
                           node->size);
        }
    });
}

void GameEffect::GoldEruptionFall() {
    PlaceParticles(Object(), "gold_eruption_fall", Vec2(Position::uiWidth, Position::uiHeight) / 2.f, 1);
}

}  // namespace reef
