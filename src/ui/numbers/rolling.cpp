#include "ui/numbers/rolling.h"

#include <algorithm>

#include "core/utils/number_format.h"
#include "engine/anim/calm.h"
#include "engine/render/screen.h"
#include "engine/text/strings.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr int kCountSteps = 100;
constexpr float kStepSeconds = 0.01f, kSwellPerStep = 0.002f, kSettleSeconds = 0.2f;

/// What a pool gains in a second.
constexpr int64_t kIdleRise = 1000, kFastRise = 2000;

int64_t PerFrame(int64_t perSecond) {
    const int rate = Screen::TargetFrameRate();
    return rate > 0 ? perSecond / rate : 0;
}

struct SharedRoll {
    float time = 0, rollTime = 0.5f, currentGrade = 0, targetGrade = 0;
    /// Set while they roll.
    Ref<Text> text, text2;
    int64_t lastFrame = -1;
} roll;

void StartRoll(float currentGrade, float targetGrade, float rollTime) {
    roll.time = 0;
    roll.rollTime = rollTime;
    roll.currentGrade = currentGrade;
    roll.targetGrade = targetGrade;
}

}  // namespace

REEF_COMPONENT(UIRollPool);
REEF_COMPONENT(UIRollPool3D);
REEF_COMPONENT(RollText);

void UIRollNumber::Play(Ref<Text> t, int64_t to) {
    const auto shown = Strings::TryParseLong(Strings::Replace(t->GetText(), ",", ""));
    if (!shown) return;
    // A count that is still going would write its older target over the new one; its swell settles in the new one.
    const Vec3 swell = t->Object().LocalScale() - Vec3(1);
    for (const Ref<UIRollNumber>& earlier : t->Object().GetComponents<UIRollNumber>()) earlier->Remove();
    const bool counts = to >= *shown;
    if (!counts) t->SetText(Utils::GetGainNumberString(to));
    if (!counts && swell == Vec3(0)) return;
    const Ref<UIRollNumber> roller = t->Object().AddComponent<UIRollNumber>();
    roller->t = t;
    roller->from = *shown;
    roller->to = to;
    roller->counting = counts;
    roller->settling = swell;
}

// A frame is longer than a step, so it takes several. The text settles back to its size in the component itself, not
// by a timed action, which would find the text gone when its window closes in the frame that the count ends.
void UIRollNumber::Update() {
    elapsed += Time::Delta();
    while (counting && elapsed >= kStepSeconds * static_cast<float>(stepsDone + 1)) Step();
    Object().SetLocalScale(Vec3(1) + Swell());
    if (!counting && elapsed >= settleFrom + kSettleSeconds) Remove();
}

Vec3 UIRollNumber::Swell() const {
    const float left = 1 - std::min(1.f, (elapsed - settleFrom) / kSettleSeconds);
    return settling * left + Vec3(counting ? kSwellPerStep * static_cast<float>(stepsDone) : 0);
}

void UIRollNumber::Step() {
    ++stepsDone;
    const int64_t span = to - from;
    const int64_t value = from + span / kCountSteps * stepsDone + span % kCountSteps * stepsDone / kCountSteps;
    t->SetText(Utils::GetGainNumberString(value));
    if (value < to) return;
    settling = Swell();
    settleFrom = elapsed;
    counting = false;
}

void UIRollNumber::Remove() {
    SetEnabled(false);
    Destroy(*this);
}

void UIRollPool::Describe(Members<UIRollPool>& m) {
    m.Base<Component>();
    m.Method("Init", &UIRollPool::Init);
    m.Method("Set", &UIRollPool::Set);
}

void UIRollPool::OnStart() { pool = GetComponent<Text>(); }

void UIRollPool::Init(int64_t value) {
    curr = next = value;
    step = PerFrame(kIdleRise);
}

void UIRollPool::Set(int64_t value) {
    next = value;
    if (value >= curr) {
        step = PerFrame(value > curr ? kFastRise : kIdleRise);
    } else {
        curr = 0;
        step = PerFrame(value);
        reset = true;
    }
}

void UIRollPool::Update() {
    // A value below the frame rate gives a climb without a step, which would never end.
    if (reset && (curr + step >= next || step == 0)) {
        step = PerFrame(kIdleRise);
        reset = false;
    }
    curr += step;
    // It climbs on at rest, shown in a few steps a second.
    if (Calm::CountsNow()) pool->SetText(Utils::GetGainNumberString(curr));
}

void UIRollPool3D::Set(int64_t value) {
    next = value;
    if (value >= curr) UIRollPool::Set(value);
}

void RollText::InitRollText(float currentGrade, float targetGrade, Ref<Text> text, float rollTime) {
    StartRoll(currentGrade, targetGrade, rollTime);
    roll.text = text;
}

void RollText::InitRollText2(float currentGrade, float targetGrade, Ref<Text> text, float rollTime) {
    StartRoll(currentGrade, targetGrade, rollTime);
    roll.text2 = text;
}

void RollText::Update() {
    // Once a frame, however many of these components there are.
    if ((!roll.text && !roll.text2) || std::exchange(roll.lastFrame, Time::Frame()) == Time::Frame()) return;
    const bool last = roll.time >= roll.rollTime;
    roll.time += Time::Delta();
    const float value = roll.time >= roll.rollTime
                            ? roll.targetGrade
                            : Lerp(roll.currentGrade, roll.targetGrade, roll.time / roll.rollTime);
    const std::string number = Utils::GetGainNumberString(static_cast<int64_t>(value));
    if (roll.text) roll.text->SetText(number);
    if (roll.text2) roll.text2->SetText("x" + number + "%");
    if (last) roll.text = roll.text2 = nullptr;
}

REEF_EXPOSE(UIRollNumber, s) { s.Function("Play", &UIRollNumber::Play); }

REEF_EXPOSE(RollText, s) {
    s.Function("InitRollText", &RollText::InitRollText);
    s.Function("InitRollText2", &RollText::InitRollText2);
}

}  // namespace reef
