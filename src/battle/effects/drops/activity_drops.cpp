// Items of timed activities, which burst over the screen once the boss show of their fish has ended.

#include <algorithm>
#include <map>

#include "battle/effects/drops/activity_drop.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "config/cannons.h"
#include "config/items.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/boss_events.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/widgets/image.h"
#include "player/hall.h"
#include "player/wallet.h"
#include "player/weapon.h"

namespace reef {
namespace {

using A = GAction;
using Catch = GameEffectDrop::CatchSuccessMsg;

constexpr float kLongestHold = 60;  // seconds before a held credit falls due by itself

constexpr float kIconInterval = 0.05f, kIconLife = 2.8f;

/// How the icons of a drop look.
struct Icon {
    std::string_view templateName;
    SpritePtr sprite;  // null keeps the template's
    float popScale, restScale;

    ObjectRef Load(ObjectRef parent) const {
        const ObjectRef icon = Asset::LoadPrefab(parent, "effect", templateName);
        if (!icon) Fail("there is no effect \"{}\"", templateName);
        if (sprite) icon->GetComponentInChildren<Image>()->SetSprite(sprite);
        icon->SetLocalScale(0);
        return icon;
    }
};

/// Empty for an item that is no hero's fragment.
std::string_view FragmentSprite(int itemId) {
    switch (itemId) {
        case 3578: return "icon_fragment_ali";
        case 3579: return "icon_fragment_nezha";
        case 3580: return "icon_fragment_bajie";
        case 3581: return "icon_fragment_wukong";
        default: return {};
    }
}

Icon FragmentIcon(int itemId) {
    std::string sprite(FragmentSprite(itemId));
    if (sprite.empty()) sprite = Config::GetItemIcon(itemId);
    return {"drop_fragment_item", Asset::LoadSprite("atlas_icon", sprite), 1.5f, 1.3f};
}

Vec2 BaseOfSeat(int seatId) { return Position::GetSeatPositionUI(Position::GetRelativeSeat(seatId)); }

void ReleaseCredit(int seatId, int evtId) {
    if (seatId == Game::seatId) EventCenter::Trigger(PropertyEvents::event_add_property, {evtId});
}

/// Throws icons to points around the middle of `layer`, and then gathers them at `destination`.
void Burst(ObjectRef layer, const Icon& icon, int64_t count, Vec2 destination) {
    const auto anySide = [] { return Random::Range(-1.f, 1.f) > 0 ? -1 : 1; };
    for (int64_t i = 0; i < count; ++i) {
        const Vec2 side{anySide(), anySide()};
        const Vec2 distance{Random::Range(50, 400), Random::Range(30, 200)};
        const ActionPtr pop = A::Sequence(A::ScaleTo(0.4f, icon.popScale, icon.popScale, 1),
                                          A::ScaleTo(0.1f, icon.restScale, icon.restScale, 1));
        const ActionPtr gather = A::Spawn(A::MoveTo(0.5f, destination)->Ease(EaseType::CubicIn),
                                          A::ScaleTo(0.5f, 0)->Ease(EaseType::CubicIn));
        RunAction(icon.Load(layer),
                  A::Sequence(A::DelayTime(0.3f + kIconInterval * i),
                              A::Spawn(A::MoveTo(0.5f, side * distance)->Ease(EaseType::CubicOut), pop),
                              A::DelayTime(1.5f), gather, A::RemoveSelf()));
    }
}

/// Its icons burst in its grandparent and gather at the seat.
class IconDrop : public ActivityDrop {
private:
    virtual Icon IconOf(int itemId) const = 0;
    virtual int64_t IconCount(int64_t itemCount) const { return itemCount; }
    virtual Vec2 Destination(int seatId) const { return BaseOfSeat(seatId); }

    void Fly(const Waiting& waiting) override {
        const Catch& caught = waiting.caught;
        Burst(Object().Parent()->Parent(), IconOf(caught.item.itemId), IconCount(caught.item.itemCount),
              Destination(caught.seatId));
    }
};

}  // namespace

void ActivityDrop::Describe(Members<ActivityDrop>& m) { m.Method("DestroySelf", &ActivityDrop::DestroySelf); }

void ActivityDrop::OnEnable() {
    Hear(Events::EVT_GAME_DROP_BOSS_BGN, &ActivityDrop::OnDrop);
    Hear(Events::EVT_BOSS_END, &ActivityDrop::OnBossEnd);
}

// The seat and the box are the payload's own, so that a later drop of another seat leaves them as they were.
void ActivityDrop::OnDrop(const Args& args) {
    Waiting waiting{args[0].As<Catch>(), 0};
    Catch& caught = waiting.caught;
    if (dic.contains(caught.fishId) || !Accepts(caught)) return;
    // Another seat's items are not the player's: booked here, they would show in the own bag for a minute.
    if (caught.seatId == Game::seatId) {
        caught.evtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(kLongestHold, caught.item.itemCount,
                                                                           caught.item.itemId);
        // Kept, not claimed: the effect that shows the catch's coins claims its box once they have landed.
        if (args.Count() > 1 && !args[1].IsNull()) waiting.boxId = args.Int(1);
    }
    dic.emplace(caught.fishId, waiting);
}

void ActivityDrop::OnBossEnd(const Args& args) {
    const auto waiting = dic.extract(args.Int(0));
    if (!waiting) return;
    const Waiting& held = waiting.mapped();
    ReleaseCredit(held.caught.seatId, held.caught.evtId);
    Fly(held);
}

void ActivityDrop::DestroySelf() { Destroy(Object()); }

namespace {

class GameEffectCakeDrop final : public IconDrop {
public:
    static void Describe(Members<GameEffectCakeDrop>& m) { m.Base<ActivityDrop>(); }

private:
    static constexpr int kCake = 3232;
    static constexpr int64_t kMostIcons = 31;

    bool Accepts(const Catch& caught) const override {
        return caught.item.itemId == kCake && Hall::HasActivity("anniversary_celebration2021");
    }
    Icon IconOf(int) const override { return {"drop_cakechip_item", nullptr, 1, 0.8f}; }
    int64_t IconCount(int64_t itemCount) const override { return std::min(itemCount, kMostIcons); }
};

class GameEffectCannonChipDrop final : public IconDrop {
public:
    static void Describe(Members<GameEffectCannonChipDrop>& m) { m.Base<ActivityDrop>(); }

private:
    bool Accepts(const Catch& caught) const override {
        if (!Hall::is_new_cannon) return false;
        const std::vector<int>& shown = *Weapon::allGunList;
        return std::ranges::any_of(Config::GetCannons(), [&](const auto& cannon) {
            return cannon->frag_id == caught.item.itemId && std::ranges::count(shown, cannon->cannonId) > 0;
        });
    }
    Icon IconOf(int itemId) const override {
        const std::string name = Config::GetItemIcon(itemId) + "_drop";
        return {"drop_cannonchip_item", Asset::LoadSprite("atlas_equipment", name), 1, 0.8f};
    }
};

/// The fragments fly to its parent.
class GameEffectFragmentDrop final : public IconDrop {
public:
    static void Describe(Members<GameEffectFragmentDrop>& m) { m.Base<ActivityDrop>(); }

private:
    bool Accepts(const Catch& caught) const override {
        return caught.seatId == Game::seatId && !FragmentSprite(caught.item.itemId).empty();
    }
    Icon IconOf(int itemId) const override { return FragmentIcon(itemId); }
    Vec2 Destination(int) const override { return Object().Parent()->LocalPosition(); }
};

/// The drop of one fish, filled in by whoever places it.
class GameEffectFragment final : public ListeningComponent {
    using Self = GameEffectFragment;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, animator, icon, fishId, itemId, seatId, itemCount, evtId, fishPos, item);
        m.Method("PlayFinalEffect", &Self::DropEffect);
        m.Method("DropEffect", &Self::DropEffect);
        m.Method("InitItem", &Self::InitItem);
        m.Method("Copy", &Self::Copy);
        m.Method("DestroySelf", &Self::DestroySelf);
    }

private:
    static constexpr float intervalTime = 0.2f;

    void OnEnable() override { Hear(Events::EVT_BOSS_END, &Self::OnBossEnd); }

    void OnBossEnd(const Args& args) {
        if (args.Int(0) != fishId) return;
        ReleaseCredit(seatId, evtId);
        // Its one drop made, the object goes once the last icon has landed, rather than listen out the battle.
        Destroy(Object(), kIconLife + kIconInterval * (itemCount + 1));
        DropEffect();
    }

    void DropEffect() { Burst(Object(), FragmentIcon(itemId), itemCount, BaseOfSeat(seatId)); }

    /// One icon that grows in the middle and goes straight to the seat.
    void InitItem(int index) {
        constexpr float kSpeed = 750;
        const Vec2 base = BaseOfSeat(seatId);
        const float seconds = glm::length(base) / kSpeed;
        const ObjectRef flying = FragmentIcon(itemId).Load(Object());
        flying->SetLocalPosition(Vec2(0));
        flying->SetActive(false);
        RunAction(flying, A::Sequence(A::DelayTime(0.1f), A::Show(), A::ScaleTo(0.45f, 1.1f), A::ScaleTo(0.2f, 1),
                                      A::DelayTime(index * intervalTime),
                                      A::Spawn(A::MoveTo(seconds, base), A::ScaleTo(seconds, 0)), A::RemoveSelf()));
        CallAfter(0.5f, [] { Audio::PlayEffect("drop_item"); });
    }

    ObjectRef Copy(int index) { return index == 0 ? item : Clone(*item, Object()); }
    void DestroySelf() { Destroy(Object()); }

    Ref<Animator> animator;
    Ref<Image> icon;
    int fishId = 0, itemId = 0, seatId = 0, itemCount = 0, evtId = 0;
    Vec2 fishPos{0};
    ObjectRef item;
};

}  // namespace

REEF_COMPONENT(GameEffectCakeDrop);
REEF_COMPONENT(GameEffectCannonChipDrop);
REEF_COMPONENT(GameEffectFragmentDrop);
REEF_COMPONENT(GameEffectFragment);

}  // namespace reef
