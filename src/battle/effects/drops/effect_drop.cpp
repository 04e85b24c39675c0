/*
 * Turns the battle's catch events into flights of gold, diamonds, items, lasers and crystals, and
 * books credits for some of them. A handler reads the fish and seat from the event's arguments and
 * goes through the rewards; DropCommon shows the kinds that catches and drill hits share, and
 * OnCatch sorts what is left, passing unknown items on as another event. The Drop methods do the
 * showing and are open to scripts as well. Bag items take a detour through a holder object, which
 * may wait for the end of a boss before its icon flies. Gold differs from the rest in that a flag
 * tells its effects whether to commit the amount.
 */
#include "battle/effects/drops/effect_drop.h"

#include "battle/effects/drops/item_flights.h"
#include "battle/effects/effect_support.h"
#include "battle/effects/game_effect.h"
#include "battle/effects/settle_box.h"
#include "battle/engine/battle_world.h"
#include "battle/protocol/game.h"
#include "config/fish.h"
#include "config/item_id.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "core/events/contest_events.h"
#include "core/events/firecracker_events.h"
#include "core/events/skill_events.h"
#include "engine/base/checked.h"
#include "engine/base/random.h"
#include "engine/text/strings.h"
#include "player/me.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using Drop = GameEffectDrop::CatchSuccessMsg;
using Rewards = std::vector<MsgCommonItem>;

// The places in the arguments of the catch events.
constexpr int kReason = 0, kSeat = 1, kFishId = 3, kRewards = 4, kWeapon = 5, kRecovery = 6, kBox = 7;
// An explosion shares the seat and fish places with a catch, but has a plain amount where a catch
// has its list of rewards, and its weapon and recovery sit one place further on.
constexpr int kExplodedGold = 4, kExplodedWeapon = 6, kExplodedRecovery = 7;

/// Kinds above this show the rewards of an explosion themselves.
constexpr int kLastPlainKind = 1200;
/// Its own show drops its lasers.
constexpr int kFireDragon = 1510;
/// Up to this weapon, the "v2" rules put dropped diamonds towards the next multiple.
constexpr int kLastDiamondFedWeapon = 2135;

// An argument left out and one passed as null count the same. The index is tested first, as a
// short list has no such element to look at.
bool Has(const Args& args, int index) { return index < args.Count() && !args[index].IsNull(); }
bool IsTorpedo(int itemId) { return itemId == ItemId::TORPEDO_SHARK || itemId == ItemId::TORPEDO_SHARK_FREE; }

/// What all the catch events say of the fish; nothing when it has left the world.
std::optional<Drop> FindCatch(const Args& args) {
    const Ref<BattleWorld> world = BattleWorld::Current();
    Drop drop;
    drop.fishId = args.Int(kFishId);
    // A missing world gives 0 as well, so one test covers both cases and world can be used freely
    // after it.
    drop.fishResId = world ? world->GetFishResID(drop.fishId) : 0;
    if (drop.fishResId == 0) return std::nullopt;
    drop.fishPos = world->GetFishPosUI(drop.fishId);
    drop.seatId = args.Int(kSeat);
    // Stands for drill hits, which do not set it; OnCatch overwrites it with the event's own
    // value.
    drop.isRecovery = true;
    return drop;
}

struct DroppedItem {
    int seatId = 0, itemId = 0, itemCount = 0;
    Vec2 fishPos{0};
    bool isRecovery = false;
};

/// Flies the item's icon from the fish to its seat, and books the seat's credit for `creditSeconds` from now.
template <class Flight>
void FlyToSeat(ObjectRef parent, std::string_view templateName, const DroppedItem& item, float creditSeconds) {
    if (const auto flight = Effects::Load<Flight>(parent, templateName)) {
        flight->ptFrom = item.fishPos;
        flight->ptTo = Effects::RewardTarget(item.seatId, item.isRecovery);
        flight->seatId = item.seatId;
        flight->itemCount = item.itemCount;
        flight->itemId = item.itemId;
    }
    // Outside the if: the credit is booked even when the icon could not be loaded.
    Effects::BookCredit(item.seatId, creditSeconds, item.itemCount, item.itemId);
}

}  // namespace

/// Holds a bag item back until it is to be shown: at once, or at the end of its boss's rounds.
class GameEffectDropItemDelay final : public ListeningComponent {
public:
    // Parent of the flying icon. It has to be an object other than this holder, which is destroyed
    // 1.2 seconds after Show and would take a child with it.
    ObjectRef container;
    int fishId = 0, seatId = 0, itemId = 0, itemCount = 0, boxId = 0;
    Vec2 fishPos{0};
    bool isRecovery = false;

private:
    static constexpr float kDelay = 0.2f;

    void OnEnable() override {
        Hear(Events::EVT_BOSS_END, [this](const Args& args) {
            // The id is compared when the event arrives, by which time DropItem has filled it in.
            if (args.Int(0) == fishId) Show();
        });
    }

    void OnStart() override {
        // DropItem sets the fields after AddComponent has returned, so OnEnable could be too early
        // to read isRecovery.
        if (isRecovery) Show();
    }

    void Show() {
        // A recovery shows at the start and may still hear its boss end before it is destroyed.
        // Without this flag the second call would fly the icon and book the credit again.
        if (std::exchange(shown, true)) return;
        // Destruction is also what brings up the notice in OnDestroy, so this delay of 0.2 + 1
        // seconds sets when the player sees it.
        Destroy(Object(), kDelay + 1);
        FlyToSeat<GameEffectItemFly>(container, "item_fly", {seatId, itemId, itemCount, fishPos, isRecovery}, kDelay);
        if (Effects::IsOwnSeat(seatId)) Audio::PlayEffect("drop_item");
        GameEffectSettleBox::GetSettleBox(boxId, 0);
    }

    /// Once the own seat's torpedo or firecracker has landed, its notice tells the player of it. One that never flew
    /// (its boss did not end) goes with the scene, and a notice of it would pop up over the lobby.
    void OnDestroy() override {
        if (!shown || !Effects::IsOwnSeat(seatId)) return;
        if (IsTorpedo(itemId)) UIPopup::Load("ui_activity_hunt_shark", "drop_torpedo", true);
        if (itemId != ItemId::BAOZHU) return;
        UIPopup::Load("ui_newyear_defence", "drop_baozhu", true);
        EventCenter::Trigger(Events::EVT_FIRECRACKER_LANDED, {itemCount});
    }

    bool shown = false;
};

REEF_COMPONENT(GameEffectDrop);

void GameEffectDrop::CatchSuccessMsg::Describe(Members<CatchSuccessMsg>& m) {
    REEF_FIELDS(CatchSuccessMsg, item, fishId, fishResId, reason, seatId, weaponId, evtId, isRecovery, fishPos);
}

void GameEffectDrop::Describe(Members<GameEffectDrop>& m) {
    m.Base<Component>();
    m.Method("DropNum", &GameEffectDrop::DropNum);
    m.Method("DropGold", &GameEffectDrop::DropGold);
    m.Method("DropDiamond", &GameEffectDrop::DropDiamond);
    // A method pointer does not carry default arguments, so the call without a box needs an entry
    // of its own.
    m.Method(
        "DropDiamond", +[](GameEffectDrop& self, int seatId, int64_t count, Vec2 fishPos, bool isRecovery) {
            self.DropDiamond(seatId, count, fishPos, isRecovery);
        });
    m.Method("DropItem", &GameEffectDrop::DropItem);
    m.Method("DropLaser", &GameEffectDrop::DropLaser);
    m.Method("DropCrystal", &GameEffectDrop::DropCrystal);
}

REEF_EXPOSE(GameEffectDrop, s) { s.Variable("inst", &GameEffectDrop::inst); }

void GameEffectDrop::OnWake() { inst = this; }

void GameEffectDrop::OnEnable() {
    // Both of these events keep their arguments in the same places, which lets them share a
    // handler.
    Hear(Events::CATCH_SUCCESS, &GameEffectDrop::OnCatch);
    Hear(Events::BIG_MONSTER_DROP, &GameEffectDrop::OnCatch);
    Hear(Events::INNER_SKILL_EXPLODE_FISH, &GameEffectDrop::OnSkillExplode);
    Hear(Events::INNER_LASER_HIT_FISH, &GameEffectDrop::OnDrillHit);
    Hear(Events::EVT_DROP_IN_GAME, &GameEffectDrop::OnDropInGame);
}

void GameEffectDrop::OnCatch(const Args& args) {
    if (!Has(args, kRewards)) return;
    const Rewards rewards = args.Get<Rewards>(kRewards);
    std::optional<Drop> drop = FindCatch(args);
    if (!drop) return;
    drop->reason = args.Int(kReason);
    drop->weaponId = args.Int(kWeapon);
    drop->isRecovery = args.Bool(kRecovery);
    const int boxId = Has(args, kBox) ? args.Int(kBox) : 0;

    for (const MsgCommonItem& item : rewards) {
        // One Drop serves the whole list: the fish, seat and weapon stay, and just the item
        // changes from reward to reward.
        drop->item = item;
        const int id = item.itemId;
        if (DropCommon(*drop, true, boxId)) continue;
        if (IsTorpedo(id) || id == ItemId::BAOZHU) {
            DropItem(drop->seatId, id, NarrowToInt(item.itemCount), drop->fishPos, drop->isRecovery, boxId,
                     drop->fishId);
        } else if (id >= ItemId::LASER1 && id <= ItemId::LASER4) {
            // The test sits inside the branch on purpose of order: joined to the condition above,
            // it would let a fire dragon's lasers fall through to the event below.
            if (drop->fishResId != kFireDragon) DropLaser(drop->seatId, id, NarrowToInt(item.itemCount), drop->fishPos);
        } else {
            // An ActivityDrop hears this, keeps the catch if it accepts the item, and shows it
            // when the boss of that fish ends.
            EventCenter::Trigger(Events::EVT_GAME_DROP_BOSS_BGN, {*drop, boxId});
        }
    }
}

// The drill books its gold as one total.
void GameEffectDrop::OnDrillHit(const Args& args) {
    if (!Has(args, kRewards)) return;
    const Rewards rewards = args.Get<Rewards>(kRewards);
    std::optional<Drop> drop = FindCatch(args);
    if (!drop) return;
    drop->weaponId = args.Int(kWeapon);
    for (const MsgCommonItem& item : rewards) {
        drop->item = item;
        // The result is ignored, so kinds that DropCommon does not know are passed over. The false
        // reaches gold alone: a diamond that goes through DropDiamond still has its credit booked
        // there.
        DropCommon(*drop, false, 0);
    }
}

/// Shows a reward of a kind that both catches and drill hits give; false for any other.
bool GameEffectDrop::DropCommon(const CatchSuccessMsg& drop, bool isPropertyChange, int boxId) {
    const int seatId = drop.seatId, id = drop.item.itemId;
    const int64_t count = drop.item.itemCount;
    switch (id) {
        case ItemId::NUMBER: DropNum(seatId, drop.fishPos, count); return true;
        case ItemId::COIN:
            DropGold(seatId, drop.fishResId, drop.fishId, drop.fishPos, Config::GetFish(drop.fishResId)->moneyEffect,
                     count, drop.weaponId, isPropertyChange, drop.isRecovery, boxId);
            return true;
        case ItemId::DIAMOND:
            // All three must hold for the event to replace the flight. With weapon 2135 the own
            // seat's diamonds go out as an event and nothing is booked here; with 2136 they fly as
            // usual.
            if (Me::GunUpVersion == "v2" && Effects::IsOwnSeat(seatId) && Me::weaponId <= kLastDiamondFedWeapon) {
                EventCenter::Trigger(Events::EVT_DROP_DIAMOND, {seatId, drop.fishPos, count, boxId});
            } else {
                DropDiamond(seatId, count, drop.fishPos, drop.isRecovery, boxId);
            }
            return true;
        case ItemId::MINI_GAME_CARD:
            EventCenter::Trigger(Events::DROP_MINI_CARD, {seatId, drop.fishPos, drop.fishId, drop.isRecovery});
            return true;
        case ItemId::ARENA_SCORE:
            EventCenter::Trigger(Events::ARENA_SYNC_SCORE, {seatId, NarrowToInt(count)});
            return true;
        case ItemId::ARENA_BULLET:
            EventCenter::Trigger(Events::ARENA_SYNC_BULLET, {seatId, NarrowToInt(count)});
            return true;
        case ItemId::LOCK:
        case ItemId::FREEZE:
        case ItemId::SUMMON:
        case ItemId::FURY:
            // The fish id goes along so that the holder can recognise the end of its boss; a
            // recovery does not wait for it.
            DropItem(seatId, id, NarrowToInt(count), drop.fishPos, drop.isRecovery, boxId, drop.fishId);
            return true;
        case ItemId::CRYSTAL_PURPLE:
        case ItemId::CRYSTAL_BLUE:
        case ItemId::CRYSTAL_YELLOW:
        case ItemId::CRYSTAL_RED:
            DropCrystal(seatId, id, NarrowToInt(count), drop.fishPos, drop.isRecovery);
            return true;
        // Tells OnCatch to go on to torpedoes, firecrackers, lasers and the activity items.
        default: return false;
    }
}

// The weapon books its gold as one total.
void GameEffectDrop::OnSkillExplode(const Args& args) {
    const std::optional<Drop> drop = FindCatch(args);
    // The limit itself is still plain: kind 1200 shows its gold here, 1201 does not.
    if (!drop || drop->fishResId > kLastPlainKind) return;
    const Value& amount = args[kExplodedGold];
    // The amount may come as text or as a number; both end as 64 bits.
    const int64_t gold = amount.GetKind() == Value::Kind::Text ? Strings::ParseLong(amount.String()) : amount.Long();
    // A missing recovery argument counts as true. The false keeps the gold effects from
    // committing, and 0 means no box.
    DropGold(drop->seatId, drop->fishResId, drop->fishId, drop->fishPos, Config::GetFish(drop->fishResId)->moneyEffect,
             gold, args.Int(kExplodedWeapon), false, !Has(args, kExplodedRecovery) || args.Bool(kExplodedRecovery), 0);
}

void GameEffectDrop::OnDropInGame(const Args& args) {
    if (args.Empty()) return;
    const Rewards rewards = args.Get<Rewards>(0);
    if (rewards.empty()) return;
    // One event shows one kind, that of the first entry.
    const MsgCommonItem& item = rewards.front();
    const Vec2 at = args.Get<Vec2>(1);
    if (item.itemId == ItemId::COIN) {
        if (GameEffect::inst) GameEffect::inst->GoldPieNodelay(Game::seatId, at, item.itemCount, true, true, 0);
    } else if (item.itemId == ItemId::DIAMOND) {
        DropDiamond(Game::seatId, item.itemCount, at, true);
    } else {
        // A count of 3 makes three holders of 1 item, so their credits add up to the whole. They
        // are recoveries, which fly at once and need no fish id. A count of 0 shows nothing.
        for (int64_t i = 0; i < item.itemCount; ++i) {
            const Vec2 offset{Random::Range(-100.f, 100.f), Random::Range(-60.f, 30.f)};
            DropItem(Game::seatId, item.itemId, 1, at + offset, true, 0, 0);
        }
    }
}

void GameEffectDrop::DropNum(int seatId, Vec2 fishPos, int64_t gold) {
    if (GameEffect::inst) GameEffect::inst->GoldNum(seatId, fishPos, gold);
}

void GameEffectDrop::DropGold(int seatId, int fishResId, int fishId, Vec2 fishPos, const std::vector<int>& moneyEffect,
                              int64_t gold, int weaponId, bool isPropertyChange, bool isRecovery, int boxId) {
    const Ref<GameEffect> effects = GameEffect::inst;
    if (!effects) return;
    for (const int code : moneyEffect) {
        // Several effects may show the same gold, but it must be committed once. The codes are
        // expected to rise: for {1, 3, 4}, the first two pass false and 4 passes true, whereas {4,
        // 1} would commit twice. An empty list never gets here, so back() has an element to
        // return.
        const bool commit = isPropertyChange && code >= moneyEffect.back();
        switch (code) {
            case GoldEffect::GOLD_FLY:
                effects->GoldFly(seatId, fishResId, fishPos, gold, weaponId, commit, isRecovery, boxId);
                break;
            case GoldEffect::GOLD_FLY_BIG: effects->GoldPie(seatId, fishPos, gold, commit, isRecovery, boxId); break;
            case GoldEffect::GOLD_SCROLL:
                effects->GoldScroll(seatId, fishPos, fishId, fishResId, gold, commit, isRecovery, boxId);
                break;
            case GoldEffect::GOLD_TURNTABLE:
                effects->GoldTurntable(seatId, fishId, fishResId, gold, weaponId, commit, isRecovery, fishPos, boxId);
                break;
            // The two float effects take no commit flag, so a list that ends in one of them
            // commits nothing through this method.
            case GoldEffect::FLOAT_SCROLL: effects->FloatScroll(seatId, fishId, fishResId, fishPos, gold, boxId); break;
            case GoldEffect::FLOAT_TURNTABLE:
                effects->FloatTurntable(seatId, fishId, fishResId, fishPos, gold, boxId);
                break;
            default: break;
        }
    }
}

void GameEffectDrop::DropDiamond(int seatId, int64_t count, Vec2 fishPos, bool isRecovery, int boxId) {
    constexpr float kCreditSeconds = 2;
    const Vec2 target = Effects::RewardTarget(seatId, isRecovery);
    const auto flight = Effects::Load<GameEffectDiamondFly>(Object(), "diamond_fly");
    if (!flight) return;
    flight->ptFrom = fishPos;
    flight->ptTo = target;
    flight->seatId = seatId;
    flight->count = count;
    // Another seat's diamonds, or those of a box, fly without a credit or a sound: with boxId 5
    // the method ends here and evtId is left as the flight had it.
    if (boxId > 0 || !Effects::IsOwnSeat(seatId)) return;  // a box brings its diamonds itself
    flight->evtId = Effects::BookCredit(seatId, kCreditSeconds, count, ItemId::kDiamond);
    Audio::PlayEffect("drop_diamond");
}

void GameEffectDrop::DropItem(int seatId, int itemId, int itemCount, Vec2 fishPos, bool isRecovery, int boxId,
                              int fishId) {
    // The holder is a new child object, so several items of one catch wait and end independently.
    const auto holder = SceneObject::Create("item_drop", Object())->AddComponent<GameEffectDropItemDelay>();
    holder->container = Object();
    holder->fishId = fishId;
    holder->seatId = seatId;
    holder->itemId = itemId;
    holder->itemCount = itemCount;
    holder->fishPos = fishPos;
    holder->isRecovery = isRecovery;
    holder->boxId = boxId;
}

// Starts at once, with no holder to wait for a boss, and books no credit itself.
void GameEffectDrop::DropLaser(int seatId, int itemId, int itemCount, Vec2 fishPos) {
    if (const auto drop = Effects::Load<GameEffectDropLaser>(Object(), "drop_laser"))
        drop->Play(seatId, itemId, itemCount, fishPos, true);
    if (Effects::IsOwnSeat(seatId)) Audio::PlayEffect("drop_crystal");
}

void GameEffectDrop::DropCrystal(int seatId, int itemId, int itemCount, Vec2 fishPos, bool isRecovery) {
    constexpr float kCreditSeconds = 3;
    // Crystals do not wait for a boss either; here isRecovery merely helps to choose the point
    // they fly to. Their credit is booked for 3 seconds from now, against 0.2 for a bag item.
    FlyToSeat<GameEffectCrystalFly>(Object(), "crystal_fly", {seatId, itemId, itemCount, fishPos, isRecovery},
                                    kCreditSeconds);
    if (Effects::IsOwnSeat(seatId)) Audio::PlayEffect("drop_crystal");
}

}  // namespace reef
