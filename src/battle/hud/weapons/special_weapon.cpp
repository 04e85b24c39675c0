/*
 * Gives weapon effects their common steps: binding to a seat, loading sights, taking over a boss's
 * look, showing the gain and settling the credit. TakeSeat has to run first, since the muzzle, the
 * ownership tests and the seat filter all read the seat that it stores. A gain then passes from
 * `gain` through BookGain, which keeps the pending id in `evtId`, to PayGain, which releases that
 * id. Once the seat is left, filtered listeners fall silent and no turntable opens, though the
 * object itself may live on.
 */
#include "battle/hud/weapons/special_weapon.h"

#include "battle/effects/game_effect.h"
#include "battle/effects/numbers/rolling_numbers.h"
#include "battle/effects/numbers/show_effect_number.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/position.h"
#include "battle/engine/robots/robot_model.h"
#include "battle/protocol/game.h"
#include "battle/protocol/seats.h"
#include "config/item_id.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "engine/render/renderer.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"

namespace reef {
namespace {

constexpr float kPanelDistance = 135;
constexpr float kTurntableRollSeconds = 1.2f;

// A table and not an offset, because the ids do not run in step: 1403 goes with 5117, but 1406
// with 5118.
constexpr std::pair<int, int> kSkillsOfCrabs[] = {{1401, 5115}, {1402, 5116}, {1403, 5117},
                                                  {1406, 5118}, {1407, 5119}, {1408, 5120}};

}  // namespace

int BossWeaponSkill(int fishResId) {
    for (const auto& [crab, skill] : kSkillsOfCrabs) {
        if (crab == fishResId) return skill;
    }
    return 0;
}

void SpecialWeapon::Describe(Members<SpecialWeapon>& m) {
    REEF_FIELDS(SpecialWeapon, seatId, relativeSeat, skillId, gain, evtId, titlePanel, turntableGo);
}

void SpecialWeapon::TakeSeat(int seat) {
    if (!Seats::IsValid(seat)) {
        // End has to come before Fail: Fail throws, so nothing after it would run and the effect
        // would stay on the table.
        End();
        Fail("a special weapon names seat {}", seat);
    }
    seatId = seat;
    relativeSeat = Position::GetRelativeSeat(seat);
    Hear(Events::PLAYER_LEAVE, [this](const Args& args) {
        // The flag is set before OnSeatLeft runs, so IsPlayedHere is already false in there, and a
        // second leave event for the seat does nothing.
        if (args.Int(1) == seatId && !std::exchange(seatWasLeft, true)) OnSeatLeft();
    });
    // After a lost link the server has forgotten the weapon, and nothing else would end it.
    Hear(Events::EVT_TABLE_INFO, [this] { End(); });
}

bool SpecialWeapon::IsOwn() const { return seatId == Game::seatId; }

bool SpecialWeapon::IsPlayedHere() const { return !seatWasLeft && (IsOwn() || RobotModel::isMyRobot(seatId)); }

void SpecialWeapon::HearForSeat(std::string_view event, EventCenter::Listener listener, int seatIndex) {
    Hear(event, [this, listener = std::move(listener), seatIndex](const Args& args) {
        // The seat is compared when the event arrives, not when the listener is added.
        if (!seatWasLeft && args.Int(seatIndex) == seatId) listener(args);
    });
}

Vec2 SpecialWeapon::Muzzle(float inwards) const {
    // Seats 3 and 4, as seen from the own one, count inwards with a falling y: Muzzle(135) adds
    // (0, -135) there and (0, 135) for seats 1 and 2.
    return Position::GetFirePositionUI(relativeSeat) + Vec2(0, IsFarSide() ? -inwards : inwards);
}

ObjectRef SpecialWeapon::Load(std::string_view name, Vec2 at) {
    const ObjectRef loaded = Asset::LoadPrefab(Object(), "effect", name);
    if (loaded) loaded->SetLocalPosition(at);
    return loaded;
}

ObjectRef SpecialWeapon::Flash(std::string_view name, Vec2 at, float seconds) {
    const ObjectRef loaded = Load(name, at);
    Destroy(loaded, seconds);
    return loaded;
}

std::vector<int> SpecialWeapon::FishAround(Vec2 centre, float radius, float step) {
    const Ref<BattleWorld> world = BattleWorld::Current();
    // The centre is converted because radius and step are in view units. Without a world the list
    // is empty.
    return world ? world->GetFishesInRangeEvenly(Position::UI2View(centre), radius, step) : std::vector<int>{};
}

Ref<FishView> SpecialWeapon::TakeOverBoss(int fishId) {
    const Ref<BattleWorld> world = BattleWorld::Current();
    const Ref<FishNode> fish = world ? world->GetFishNode(fishId) : nullptr;
    if (!fish || !fish->fishView) return nullptr;
    // The fish forgets it, or its death show would play on the weapon.
    const Ref<FishView> view = std::exchange(fish->fishView, nullptr);
    // Keeping the world placement stops the look from jumping when its parent changes.
    view->Object().SetParent(Object(), Keep::World);
    for (const Ref<Renderer>& part : view->Object().GetComponentsInChildren<Renderer>(true))
        part->SetSortingLayer("Effect");
    return view;
}

void SpecialWeapon::PlayIfOwn(std::string_view sound) const {
    if (IsOwn()) Audio::PlayEffect(sound);
}

void SpecialWeapon::ShowTitle(std::string_view name) { titlePanel = Load(name, Muzzle(kPanelDistance)); }

void SpecialWeapon::ShowTurntable(std::string_view name) {
    // The title goes first, as the turntable takes the same spot. This also comes before the test
    // below, so a left seat loses its title and gets nothing instead.
    RemovePanels();
    if (seatWasLeft) return;
    turntableGo = Load(name, Muzzle(kPanelDistance));
    if (!turntableGo) return;
    ShowGain(turntableGo->FindDeep("gain")->GetComponent<Text>(),
             turntableGo->GetComponentInChildren<ShowEffectNumber>(), gain, gain);
    if (const auto roller = turntableGo->GetComponentInChildren<GameEffectRollingNumber>())
        roller->Init(gain, kTurntableRollSeconds, true);
    if (GameEffect::inst) GameEffect::inst->goTurntable = turntableGo;
    PlayIfOwn("gold_turntable");
}

void SpecialWeapon::RemovePanels() {
    Destroy(titlePanel);
    Destroy(turntableGo);
}

void SpecialWeapon::BookGain(float seconds) {
    // `gain` is read at this moment, so it must be final before the call.
    if (IsOwn()) evtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(seconds, gain, ItemId::kGold);
}

void SpecialWeapon::PayGain() const {
    if (IsOwn()) EventCenter::Trigger(PropertyEvents::event_add_property, {evtId});
}

void SpecialWeapon::AnnounceBossEnd(int fishId, int fishResId) {
    // Listeners run while isBossEvent still has its old value; it is cleared only after them.
    EventCenter::Trigger(Events::EVT_BOSS_END, {fishId, fishResId});
    Game::isBossEvent = false;
}

void SpecialWeapon::End(float afterSeconds) { Destroy(Object(), afterSeconds); }

}  // namespace reef
