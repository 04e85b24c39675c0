/*
 * Counts amounts up in a text label, frame by frame, and ends on the exact amount. The Update
 * methods advance a timer, turn it into a share of the way and let CountedValue find the amount to
 * show. CountingLabel carries this for the plain labels, whose Init methods only fill in its
 * fields, while the staged and carrier ball counts keep timers of their own. Those two also cut
 * the running amount to a multiple of TailUnit, so they write the full amount separately at the
 * end.
 */
#include "battle/effects/numbers/rolling_numbers.h"

#include "battle/effects/effect_support.h"
#include "battle/effects/numbers/show_effect_number.h"
#include "core/actions/action.h"
#include "core/utils/gain_numbers.h"
#include "core/utils/number_format.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"

namespace reef {

// Multiplies by ten for each digit beyond the moving ones: 1234567 has seven digits, so with four
// moving the unit is 1000. An amount of four digits or fewer gives 1, which cuts nothing. At least
// one digit keeps moving, even if `movingDigits` is 0.
int64_t TailUnit(int64_t target, int movingDigits) {
    int64_t unit = 1;
    for (int digits = static_cast<int>(std::to_string(target).size()); digits > std::max(movingDigits, 1); --digits)
        unit *= 10;
    return unit;
}

// Halfway from 0 to 1234567 is 617283, which a tail of 1000 cuts to 617000. The tail applies at
// the end too, giving 1234000, so a caller that uses one must write the last amount itself.
int64_t CountedValue(int64_t from, int64_t to, float share, int64_t tail) {
    using Wide = long double;  // holds any amount exactly
    // Converting before subtracting avoids integer overflow when the two amounts lie far apart.
    const Wide way = static_cast<Wide>(to) - static_cast<Wide>(from);
    const int64_t value = share < 1 ? static_cast<int64_t>(static_cast<Wide>(from) + way * Clamp01(share)) : to;
    return tail > 1 ? value / tail * tail : value;
}

// `shown` and `judged` are separate so that the font and decoration can follow another amount than
// the one displayed.
void ShowGain(Ref<Text> text, Ref<ShowEffectNumber> decoration, int64_t shown, int64_t judged) {
    text->SetText(Utils::GetGainNumberString(shown));
    if (const Ref<WorldText> inWorld = text.As<WorldText>()) {
        Utils::SetCommonGainNumberFnt(inWorld, judged);
    } else {
        Utils::SetCommonGainNumberFnt(text, judged);
    }
    if (decoration) decoration->SetEffect(judged);
}

void JumpInSize(SceneObject& object, float factor, float seconds, float riseSeconds) {
    // Both steps are relative, so a label at scale 0.8 jumps to 1.6 with factor 2 and returns to
    // 0.8, without its scale being stored.
    RunAction(object, GAction::Sequence(GAction::ScaleBy(riseSeconds, factor, factor, factor),
                                        GAction::ScaleBy(seconds, 1 / factor, 1 / factor, 1 / factor)));
}

void CountingLabel::Describe(Members<CountingLabel>& m) {
    m.Base<Component>();
    REEF_FIELDS(CountingLabel, text, preGain, gain, rollTime, timer, isRollingEndFlash, RollingStart, RollingEnd);
}

void CountingLabel::Update() {
    if (!RollingStart || RollingEnd) return;
    // Testing before the timer advances lets a `rollTime` of 0 end at once, ahead of the division
    // below. It also means that the flash comes in the frame after the timer has run out, and
    // once, because later frames return above.
    RollingEnd = timer >= rollTime;
    if (!RollingEnd) timer += Time::Delta();
    text->SetText(Utils::GetGainNumberString(RollingEnd ? gain : CountedValue(preGain, gain, timer / rollTime)));
    if (RollingEnd && isRollingEndFlash) JumpInSize(text->Object(), 2, 1, 0.01f);
}

REEF_COMPONENT(GameEffectRollingNumber);

void GameEffectRollingNumber::Describe(Members<GameEffectRollingNumber>& m) {
    using Self = GameEffectRollingNumber;
    m.Base<CountingLabel>();
    m.Method("Init", static_cast<void (Self::*)(int64_t, float, bool)>(&Self::Init));
    m.Method("Init", static_cast<void (Self::*)(int64_t, int64_t, float, bool)>(&Self::Init));
}

// Clearing `timer` and `RollingEnd` lets a count that is running or finished start over. The text
// itself changes with the next Update.
void GameEffectRollingNumber::Init(int64_t from, int64_t goldNum, float seconds, bool flash) {
    preGain = from;
    gain = goldNum;
    rollTime = seconds;
    isRollingEndFlash = flash;
    RollingEnd = false;
    RollingStart = true;
    timer = 0;
}

REEF_COMPONENT(GameEffectRollingNumberChangeTime);

void GameEffectRollingNumberChangeTime::Describe(Members<GameEffectRollingNumberChangeTime>& m) {
    m.Base<CountingLabel>();
    m.Method("Init", &GameEffectRollingNumberChangeTime::Init);
}

void GameEffectRollingNumberChangeTime::Init(int goldNum, int minGold, int maxGold, float minTime, float maxTime,
                                             bool flash) {
    // Widening to 64 bits keeps the difference of two distant int amounts from overflowing.
    const auto above = [minGold](int amount) { return static_cast<float>(int64_t{amount} - minGold); };
    gain = goldNum;
    isRollingEndFlash = flash;
    // With amounts from 0 to 1000 and times from 1 to 3 s, 500 takes 2 s. Equal limits would
    // divide by zero and give `minTime` instead. An amount outside the limits is not clamped, so
    // 2000 would take 5 s.
    rollTime = minTime + (maxGold == minGold ? 0 : (maxTime - minTime) * above(goldNum) / above(maxGold));
}

REEF_COMPONENT(GameEffectRollingNumberPushPushMultiple);

void GameEffectRollingNumberPushPushMultiple::Describe(Members<GameEffectRollingNumberPushPushMultiple>& m) {
    m.Base<CountingLabel>();
    REEF_FIELDS(GameEffectRollingNumberPushPushMultiple, multipleList);
    m.Method("Init", &GameEffectRollingNumberPushPushMultiple::Init);
}

void GameEffectRollingNumberPushPushMultiple::Init(int goldNum) {
    gain = goldNum;
    RollingStart = true;
}

REEF_COMPONENT(GameEffectRollingNumberSection);

void GameEffectRollingNumberSection::Describe(Members<GameEffectRollingNumberSection>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectRollingNumberSection, text, gains, floatNumberTimes, seatId, step, stepCounter, gain, preGain,
                timer, floatNumberTime, textFlashTime, startRotate);
    m.Method("Init", &GameEffectRollingNumberSection::Init);
    m.Method("StartRolling", &GameEffectRollingNumberSection::StartRolling);
}

void GameEffectRollingNumberSection::Init(const std::vector<int>& stageGains, const std::vector<float>& stageTimes,
                                          int stage) {
    // Both lists need an entry at `stage`: `at` throws if one is missing, before the lists are
    // stored.
    gain = stageGains.at(stage);
    floatNumberTime = stageTimes.at(stage);
    gains = stageGains;
    floatNumberTimes = stageTimes;
    step = stage;
}

void GameEffectRollingNumberSection::OnStart() {
    startRotate = true;
    // The unit comes from `gain` as it is now, so Init has to run before the start.
    tailLenth = TailUnit(gain);
}

void GameEffectRollingNumberSection::Update() {
    if (!startRotate) return;
    if (timer >= floatNumberTime) return EndStage();
    timer += Time::Delta();
    text->SetText(Utils::GetGainNumberString(CountedValue(preGain, gain, timer / floatNumberTime, tailLenth)));
}

void GameEffectRollingNumberSection::EndStage() {
    // The running count was cut to the tail unit, so the exact amount is written here.
    text->SetText(Utils::GetGainNumberString(gain));
    ++stepCounter;
    JumpInSize(text->Object(), 2, stepCounter == std::ssize(gains) ? 2 * textFlashTime : textFlashTime);
    startRotate = false;
    timer = 0;
    if (stepCounter >= step) return;
    // The amount just reached becomes the start of the next stage, so the count goes on without a
    // jump.
    preGain = std::exchange(gain, gains.at(stepCounter));
    floatNumberTime = floatNumberTimes.at(stepCounter);
    // `startRotate` stays false until this call, which holds the count still while the label
    // flashes.
    CallAfter(textFlashTime, &GameEffectRollingNumberSection::StartRolling);
}

REEF_COMPONENT(GameEffectCarrierBallFloatNumber);

void GameEffectCarrierBallFloatNumber::Describe(Members<GameEffectCarrierBallFloatNumber>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectCarrierBallFloatNumber, text, seatId, gain, floatNumberTime, ending);
}

void GameEffectCarrierBallFloatNumber::OnStart() {
    tailLenth = TailUnit(gain);
    showEffectNumber = Object().GetComponentInChildren<ShowEffectNumber>();
}

void GameEffectCarrierBallFloatNumber::Update() {
    if (ending) return;
    if (timer < floatNumberTime) {
        timer += Time::Delta();
        const int64_t shown = CountedValue(0, gain, timer / floatNumberTime, tailLenth);
        // The running amount is also the judged one, so font and decoration can change during the
        // count.
        return ShowGain(text, showEffectNumber, shown, shown);
    }
    // Set before the gold is added, this makes later frames return early, so the amount is paid
    // once.
    ending = true;
    ShowGain(text, showEffectNumber, gain, gain);
    JumpInSize(text->Object(), 2, 1);
    if (Effects::IsOwnSeat(seatId)) HandlerPlayerProperty::Inst().AddGold(gain);
}

}  // namespace reef
