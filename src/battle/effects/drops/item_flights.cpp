/*
 * Flies rewards from where the fish was to a target, each effect with its own schedule of rest,
 * flight and removal. An IconFlight needs its fields filled in before OnStart, which picks the
 * icon and hands over to Fly. The diamond burst also starts by itself but moves several icons and
 * reports through `finishAction`, while the laser drop waits until Play is called with its
 * arguments.
 */
#include "battle/effects/drops/item_flights.h"

#include <algorithm>
#include <cmath>

#include "battle/effects/effect_support.h"
#include "battle/engine/position.h"
#include "config/item_id.h"
#include "config/items.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/hall.h"

namespace reef {
namespace {

SpritePtr Icon(std::string_view name) { return name.empty() ? nullptr : Asset::LoadSprite("atlas_icon", name); }

/// A longer way takes only a little longer.
float FlightSeconds(Vec2 from, Vec2 to, float pace) { return std::log10(glm::distance(from, to) + 1) / pace; }

}  // namespace

void IconFlight::Describe(Members<IconFlight>& m) {
    m.Base<Component>();
    REEF_FIELDS(IconFlight, renderer, ptFrom, ptTo, seatId, itemId, itemCount);
}

void IconFlight::Fly(std::string_view icon) {
    constexpr float kShownSeconds = 2, kPace = 3.5f;
    // At 99 units the flight takes log10(100) / 3.5, about 0.57 seconds, so the object lives for
    // about 2.57.
    const float seconds = FlightSeconds(ptFrom, ptTo, kPace);
    renderer->SetSprite(Icon(icon));
    Object().SetLocalPosition(ptFrom);
    RunAction(Object(), GAction::Sequence(GAction::DelayTime(kShownSeconds),
                                          GAction::Spawn(GAction::MoveTo(seconds, ptTo)->Ease(EaseType::QuadIn),
                                                         GAction::ScaleTo(seconds, 0.5f, 0.5f, 1)),
                                          GAction::RemoveSelf()));
}

REEF_COMPONENT(GameEffectItemFly);

void GameEffectItemFly::Describe(Members<GameEffectItemFly>& m) {
    m.Base<IconFlight>();
    REEF_FIELDS(GameEffectItemFly, text);
}

void GameEffectItemFly::OnStart() {
    // A single item shows no number; any other count, 0 included, does.
    text->Object().SetActive(itemCount != 1);
    text->SetText(std::to_string(itemCount));
    if (itemId == ItemId::kGold) return Fly("icon_gold2");
    if (itemId == ItemId::kDiamond) return Fly("icon_diamond2");
    Fly(Config::GetItemIcon(itemId));
}

REEF_COMPONENT(GameEffectCrystalFly);

void GameEffectCrystalFly::OnStart() { Fly(Config::GetItemIcon(itemId)); }

REEF_COMPONENT(GameEffectDiamondFly);

void GameEffectDiamondFly::Describe(Members<GameEffectDiamondFly>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectDiamondFly, diamondGo, diamondChild, animator, root, isPearlSource, forceNoRotate, ptFrom,
                ptTo, seatId, evtId, count, finishAction);
}

// Without `forceNoRotate` everything spins except pearls with one of the three looks named last.
// With it, only pearls with the look "peal" spin.
bool GameEffectDiamondFly::Spins() const {
    const std::string& look = Hall::pearl_res;
    if (forceNoRotate) return isPearlSource && look == "peal";
    return !isPearlSource || (look != "bag" && look != "banger" && look != "lantern");
}

void GameEffectDiamondFly::OnStart() {
    constexpr int64_t kMostIcons = 10;
    constexpr float kShownSeconds = 1.8f, kSpacing = 0.15f, kPace = 5.5f, kLifeSeconds = 5, kSpinDegrees = -800;
    root->SetLocalPosition(ptFrom);
    const float seconds = FlightSeconds(ptFrom, ptTo, kPace);
    // A count of 25 shows 10 icons and a negative one none.
    size_t icons = static_cast<size_t>(std::clamp<int64_t>(count, 0, kMostIcons));
    // A template with too few holders or icons shows nothing rather than part of the count, but
    // the timing below still runs.
    if (diamondGo.size() < icons || diamondChild.size() < icons) icons = 0;

    for (size_t i = 0; i < icons; ++i) {
        const ObjectRef icon = diamondChild[i];
        diamondGo[i]->SetActive(true);
        // The icon leaves its animated holder just before it moves, so that the animator no longer
        // carries it and `ptTo` counts from this object.
        RunAction(icon,
                  GAction::Sequence(GAction::DelayTime(kShownSeconds + kSpacing * static_cast<float>(i)),
                                    GAction::CallFunc(this, [this, icon] { icon->SetParent(Object(), Keep::World); }),
                                    GAction::MoveTo(seconds, ptTo), GAction::RemoveSelf()));
        if (Spins())
            Tweens::LocalRotate(icon, {0, kSpinDegrees, 0}, kLifeSeconds, RotateMode::Add).Ease(EaseType::Linear);
    }

    Destroy(animator, kLifeSeconds);
    // Uses the whole count, not the ten shown: for 4 at 99 units it is 0.36 + 0.6 + 1.8, about
    // 2.76 seconds, and for 20 about 5.16. Without a callback it is 0, and the object lives the
    // full 5 seconds.
    const float finishSeconds = finishAction ? seconds + kSpacing * static_cast<float>(count) + kShownSeconds : 0;
    CallAfter(finishSeconds, [this, finishSeconds] {
        // Once its icons are gone the burst is an empty object, and a long session would gather thousands of them.
        Destroy(Object(), std::max(kLifeSeconds - finishSeconds, 0.f));
        finishAction();
    });
}

REEF_COMPONENT(GameEffectDropLaser);

void GameEffectDropLaser::Describe(Members<GameEffectDropLaser>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectDropLaser, wheel, item, animator, icon);
    m.Method("Play", &GameEffectDropLaser::Play);
}

void GameEffectDropLaser::Play(int seatId, int itemId, int count, Vec2 fishPos, bool isAddProperty) {
    constexpr float kLifeSeconds = 4, kCreditSeconds = 3;
    constexpr int kScatter = 90;
    if (itemId < ItemId::LASER1 || itemId > ItemId::LASER4) return Destroy(Object());
    Destroy(Object(), kLifeSeconds);

    // The ids from LASER1 to LASER4 have to follow one another, as the sprite's number is the
    // distance from LASER1 plus 1: two above LASER1 gives 3.
    const SpritePtr sprite = Icon("icon_laser_fall_" + std::to_string(itemId - ItemId::LASER1 + 1));
    const int place = Position::GetRelativeSeat(seatId);
    wheel->SetLocalPosition(Position::GetSwingPositionUI(place));
    icon->SetSprite(sprite);
    animator->Play("ui_turntable_anim");
    // Set before the loop, because the later lasers are clones of this one.
    item->Child(0)->Find<Image>("icon_laser")->SetSprite(sprite);
    item->SetActive(false);
    item->SetLocalPosition(fishPos);
    item->SetLocalScale(0);

    for (int i = 0; i < count; ++i) {
        // Each laser is booked by itself with a count of 1; BookCredit passes over other seats.
        if (isAddProperty) Effects::BookCredit(seatId, kCreditSeconds, 1, itemId);
        const Vec2 spread{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
        const ActionPtr emerge =
            GAction::Spawn(GAction::Sequence(GAction::ScaleTo(0.5f, 1.15f), GAction::ScaleTo(0.15f, 1)),
                           GAction::MoveTo(1.5f, fishPos + spread)->Ease(EaseType::ExpoOut));
        // Each laser starts 0.15 seconds after the one before but waits 0.1 less, so they land
        // 0.05 apart. Of three, the first lands at 2.1 seconds and the last at 2.2.
        RunAction(i == 0 ? item : Clone(*item, Object()),
                  GAction::Sequence(GAction::DelayTime(0.15f * static_cast<float>(i)), GAction::Show(),
                                    GAction::CallFunc([] { Audio::PlayEffect("boss_1510_reward_item"); }), emerge,
                                    GAction::DelayTime(0.1f * static_cast<float>(count - i)),
                                    GAction::MoveTo(0.3f, Position::GetSeatPositionUI(place))->Ease(EaseType::QuadIn),
                                    GAction::RemoveSelf()));
    }
}

}  // namespace reef
