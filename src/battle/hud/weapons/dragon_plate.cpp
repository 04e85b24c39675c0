/*
 * Plays the prize wheel as one chain of timed steps that ends in the payout. Init stores the
 * result and works out the turns, then the fish flies to the cannon, the wheel opens and the grand
 * prize flashes. StartRotate and OnFinishRotate then alternate, with stepCounter as the ring,
 * until each entry of destAngles has been used. FinishEffect marks the won slot and schedules
 * CountGain and Close. The seat's fire is blocked from InitPlateUI to Close, which is also where
 * the gain is paid.
 */
#include "battle/hud/weapons/dragon_plate.h"

#include "battle/effects/game_effect.h"
#include "battle/effects/numbers/rolling_numbers.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "engine/anim/tween.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"

namespace reef {

/// The parts of the wheel. The lists go from the outer ring inwards.
struct GameEffectDragonPlate final : Component {
    std::vector<ObjectRef> plates, arrowBlueEffect, textBlueEffect;
    // Indexed by slot and not by ring: entries 0 to 9 hold the values of the ordinary slots, while
    // the grand prize is written to titleText.
    std::vector<Ref<Text>> texts;
    ObjectRef goldEffect, carrierFire, plateLight, needle, stopEffect, titleGo, img1, img2, root;
    Ref<Text> titleText;

    static void Describe(Members<GameEffectDragonPlate>& m) {
        REEF_FIELDS(GameEffectDragonPlate, plates, texts, arrowBlueEffect, textBlueEffect, goldEffect, carrierFire,
                    plateLight, needle, stopEffect, titleGo, titleText, img1, img2, root);
    }
};

namespace {

constexpr int kPlateFish = 1410;

/// Degrees are clockwise from the ring's arrow, and `play` is how far off a stop may be.
struct Slot {
    int ring, degrees, play;
};
constexpr std::array<Slot, 11> kSlots{{{0, 45, 15},
                                       {0, 135, 15},
                                       {0, 225, 15},
                                       {0, 315, 15},
                                       {1, 60, 10},
                                       {1, 120, 10},
                                       {1, 240, 10},
                                       {1, 300, 10},
                                       {2, 120, 20},
                                       {2, 240, 20},
                                       {2, 360, 20}}};
// Play for a ring that is only passed through. The inner ring is never passed through, so two
// entries are enough.
constexpr std::array kArrowPlay{10, 20};
constexpr std::array kLabelRadius{97.f, 65.8f, 25.1f};

constexpr int kRotateNum = 3;
constexpr float kRotateTime = 6, kPauseBetweenRings = 2, kCountDelay = 2.5f, kCloseDelay = 8.5f;
constexpr float kDistanceFromMuzzle = 100, kNeedleGrowth = 0.6f, kHalfDigitWidth = 27;
constexpr float kCreditSeconds = 30;

void Restart(ObjectRef effect) {
    // Switching it off first makes an effect that is still active from the last ring start over.
    effect->SetActive(false);
    effect->SetActive(true);
}

void JoltSea() {
    if (GameEffect::inst) GameEffect::inst->ScreenShakeCustomize(1, 0.05f);
    // The sea jumps to 1.2 times its size at once and settles back within a second.
    if (const ObjectRef sea = World::Find("Root3D"))
        RunAction(sea, GAction::Sequence(GAction::ScaleTo(0, 1.2f), GAction::ScaleTo(1, 1)));
}

}  // namespace

void GameEffectFishDragonPlate::Describe(Members<GameEffectFishDragonPlate>& m) {
    m.Base<SpecialWeapon>();
    REEF_FIELDS(GameEffectFishDragonPlate, fishId, index, plateUI);
}

// Each ring gets its full turns backwards, three more than the ring outside it, plus the mark that
// has to reach the arrow and a random play. For slot 5 the outer ring turns by -1080, give or take
// 10, and the middle one by 120 - 2160 = -2040, give or take 10. The 360 degrees of slot 10 rest
// at the arrow just as 0 would, only one turn earlier.
std::vector<float> GameEffectFishDragonPlate::GetDestAngle(int slot) {
    const Slot& won = kSlots.at(slot);
    std::vector<float> turns;
    for (int ring = 0; ring <= won.ring; ++ring) {
        const int mark = ring == won.ring ? won.degrees : 0, play = ring == won.ring ? won.play : kArrowPlay.at(ring);
        turns.push_back(static_cast<float>(mark + Random::Range(-play, play) - 360 * kRotateNum * (ring + 1)));
    }
    return turns;
}

void GameEffectFishDragonPlate::Init(int seat, Vec2 fishPos, int bossFishId, const Scores& slotValues, int slot,
                                     int64_t total) {
    TakeSeat(seat);
    if (slot < 0 || slot > kGrandPrize) {
        // End comes first because Fail throws and nothing after it would run.
        End();
        Fail("the dragon plate has no slot {}", slot);
    }
    fishId = bossFishId;
    scores = slotValues;
    index = slot;
    // BookGain below is handed no amount, so gain has to be set before it.
    gain = total;
    destAngles = GetDestAngle(slot);
    FishDieEffect(fishPos);
    BookGain(kCreditSeconds);
    PlayIfOwn("boss_1410_set");
}

void GameEffectFishDragonPlate::FishDieEffect(Vec2 fishPos) {
    RunAction(
        Load("fish_dragonplate", fishPos),
        GAction::Sequence(GAction::MoveTo(1, Vec2(0)), GAction::DelayTime(0.9f),
                          GAction::MoveTo(0.5f, Muzzle(kDistanceFromMuzzle)),
                          GAction::CallFunc(this, &GameEffectFishDragonPlate::InitPlateUI), GAction::RemoveSelf()));
}

void GameEffectFishDragonPlate::InitPlateUI() {
    plateUI = Load("1410_plate", Muzzle(kDistanceFromMuzzle))->GetComponent<GameEffectDragonPlate>();
    plateUI->root->SetLocalAngle(IsFarSide() ? 180 : 0);
    for (int slot = 0; slot < kGrandPrize; ++slot) plateUI->texts.at(slot)->SetText(std::to_string(scores.at(slot)));
    StartFlash();
    // Whatever ends the effect has to give the fire back: Close does so in the normal course, and
    // the listener below does when a new snapshot cuts the show short.
    EventCenter::Trigger(Events::FIRE_ALLOW, {seatId, false});
    // A new snapshot ends every weapon, but keeps the cannons.
    Hear(Events::EVT_TABLE_INFO, [this] { EventCenter::Trigger(Events::FIRE_ALLOW, {seatId, true}); });
    JoltSea();
}

void GameEffectFishDragonPlate::StartFlash() {
    const std::string prize = std::to_string(scores[kGrandPrize]);
    // The two images move apart with the length of the number: four digits put them 4 * 27 = 108
    // to either side.
    const Vec2 side(kHalfDigitWidth * static_cast<float>(prize.size()), 0);
    plateUI->titleText->SetText(prize);
    plateUI->img1->SetLocalPosition(-side);
    plateUI->img2->SetLocalPosition(side);
    plateUI->titleGo->SetLocalScale(0);
    RunAction(plateUI->titleGo,
              GAction::Sequence(
                  GAction::Show(), GAction::ScaleTo(0.2f, 1.2f), GAction::ScaleTo(0.1f, 1), GAction::DelayTime(2),
                  GAction::ScaleTo(0.1f, 1.2f), GAction::ScaleTo(0.2f, 0), GAction::DelayTime(0.5f),
                  GAction::CallFunc(this, &GameEffectFishDragonPlate::StartRotate), GAction::RemoveSelf()));
}

void GameEffectFishDragonPlate::StartRotate() {
    // The needle grows by 0.6 before the second ring and again before the third, to reach further
    // in.
    if (stepCounter > 0) plateUI->needle->SetLocalScale(plateUI->needle->LocalScale() + Vec3(0, kNeedleGrowth, 0));
    PlayIfOwn("boss_1410_roll");
    // The angle is added to where the ring stands, which lets it turn several times round instead
    // of taking the short way to an end angle.
    Tweens::LocalRotate(plateUI->plates.at(stepCounter), {0, 0, destAngles.at(stepCounter)}, kRotateTime,
                        RotateMode::Add)
        .Ease(EaseType::QuartInOut)
        .OnComplete({this, &GameEffectFishDragonPlate::OnFinishRotate});
}

void GameEffectFishDragonPlate::OnFinishRotate() {
    PlayIfOwn("boss_1410_roll_stop");
    Restart(plateUI->stopEffect);
    // The entries of destAngles decide which ring is the last. Slot 5 has two: ring 0 lights its
    // arrow and moves stepCounter to 1, and ring 1 finds 1 + 1 == 2 and finishes. The inner ring
    // is always the last when it spins, so the choice of light below only has to tell ring 0 from
    // ring 1.
    if (stepCounter + 1 == destAngles.size()) return FinishEffect();
    plateUI->arrowBlueEffect.at(stepCounter)->SetActive(true);
    (stepCounter == 0 ? plateUI->plateLight : plateUI->carrierFire)->SetActive(true);
    ++stepCounter;
    CallAfter(kPauseBetweenRings, &GameEffectFishDragonPlate::StartRotate);
}

void GameEffectFishDragonPlate::FinishEffect() {
    const Slot& won = kSlots.at(index);
    if (index == kGrandPrize) {
        plateUI->arrowBlueEffect.at(won.ring)->SetActive(true);
        PlayGrandPrize();
    } else {
        const ObjectRef highlight = plateUI->textBlueEffect.at(won.ring);
        highlight->SetActive(true);
        // The parent is turned to the slot and the highlight pushed out along it: slot 4 gives an
        // angle of -60 and a distance of 65.8. The sign is negative because the table counts
        // clockwise.
        highlight->Parent()->SetLocalAngle(static_cast<float>(-won.degrees));
        highlight->SetLocalPosition(Vec3(0, kLabelRadius.at(won.ring), 0));
    }
    // Both delays count from the stop of the last ring, so the number has 6 seconds on screen
    // before Close.
    CallAfter(kCountDelay, &GameEffectFishDragonPlate::CountGain);
    CallAfter(kCloseDelay, &GameEffectFishDragonPlate::Close);
}

void GameEffectFishDragonPlate::PlayGrandPrize() {
    plateUI->goldEffect->SetActive(true);
    const ObjectRef prize = plateUI->goldEffect->Parent();
    // The coins burst out 1.5 + 2 + 0.2 + 0.1 = 3.8 seconds after the stop, well before Close.
    Tweens::Sequence(prize)
        .AppendInterval(1.5f)
        .Append(Tweens::ShakeRotation(prize, 2, {0, 0, 50}, 10, 20))
        .Append(Tweens::Scale(prize, 3.3f, 0.2f))
        .Append(Tweens::Scale(prize, 3, 0.1f))
        .AppendCallback({this, [this] {
                             Load("1410_plate_jinbiyuanbao");
                             Audio::PlayEffect("Effect_Goldfountain");
                         }});
}

// The number is given no seat, or it would pay the gain a second time.
void GameEffectFishDragonPlate::CountGain() {
    const auto number =
        Asset::LoadPrefab<GameEffectCarrierBallFloatNumber>(plateUI->Object(), "effect", "rollingNumber");
    number->gain = gain;
    number->text->Object().SetLocalScale(number->text->Object().LocalScale() * 1.5f);
    PlayIfOwn("boss_1410_countdown");
}

void GameEffectFishDragonPlate::Close() {
    EventCenter::Trigger(Events::FIRE_ALLOW, {seatId, true});
    PayGain();
    AnnounceBossEnd(fishId, kPlateFish);
    EventCenter::Trigger(Events::DRAGONPLATE_END, {seatId});
    // End is last, as the steps before it still need the seat, the gain and the fish of this
    // effect.
    End();
}

REEF_COMPONENT(GameEffectDragonPlate);
REEF_COMPONENT(GameEffectFishDragonPlate);

}  // namespace reef
