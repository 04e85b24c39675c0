/*
 * Spins a wheel and three pointers so that they come to rest on the symbols in
 * GoldenPig::slotList. Init draws the wheel's whole turn first, because RunPointer works out the
 * pointers' turns from it and so knows the end before anything moves. While the pointers run,
 * Update has Light compare the live angles and switch the sector lights. OnPointerStopped counts
 * the pointers and raises EVT_GOLDEN_PIG_SLOT_END at the third. The seat must be set before Init,
 * as it decides whether this table position hears the sounds.
 */
#include "activities/chance/golden_pig/golden_pig_reward.h"

#include <cmath>

#include "activities/chance/golden_pig.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/base/random.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

using A = GAction;

constexpr int kSectorDegrees = 60, kSectors = 6;
/// Whole turns of the three pointers, so that each runs longer than the one before.
constexpr std::array<float, 3> kPointerTurns{1080, 1440, 1800};
constexpr std::array<float, 3> kPointerSeconds{6, 8, 12};
// The jitter must stay below 30, half a sector, or a pointer could stop on a neighbour. The linger
// counts from the first pointer's stop and must outlast the third, which comes 6 s later: 11
// leaves 5 s to look at the result.
constexpr float kPointerWait = 0.8f, kJitter = 29, kLingerSeconds = 11;
// Measured on updateTime, which starts with the pointers, so the ticks begin about when the first
// pointer has run its 6 s.
constexpr float kSingleTicksAfter = 6;

// Brings an angle into one turn from 0. std::fmod keeps the sign, so -1150 first gives -70 and
// then 290.
float Degrees(float angle) {
    const float turned = std::fmod(angle, 360.f);
    return turned < 0 ? turned + 360 : turned;
}

ActionPtr Turn(float angle, float duration, EaseType ease) { return A::RotateBy(duration, angle)->Ease(ease); }

}  // namespace

void GoldenPigReward::Describe(Members<GoldenPigReward>& m) {
    REEF_FIELDS(GoldenPigReward, hands1, hands2, hands3, bg, easeType1, easeType2, lightList, updateTime, isUpdate, num,
                lastIndex1, lastIndex2, lastIndex3, idx1, idx2, idx3);
    m.Property("SeatId", &GoldenPigReward::SeatId, &GoldenPigReward::SetSeatId);
    m.Method("Init", &GoldenPigReward::Init);
    m.Method("DoRotate", &GoldenPigReward::DoRotate);
    m.Method("DoRotateBg", &GoldenPigReward::DoRotateBg);
}

float GoldenPigReward::GoldenTotalAngleOffset(int index, int symbol) {
    const auto sector = rewardDics.find(symbol);
    if (sector == rewardDics.end()) Fail("the golden pig has no symbol {}", symbol);
    // For pointer 1 and symbol 5, which lies in sector 6, this is 60 - 30 + 300 = 330, the middle
    // of 300 to 360. Pointers 2 and 3 get 30 and 60 degrees less for the same symbol.
    return static_cast<float>(kSectorDegrees - 30 * index + kSectorDegrees * (sector->second - 1));
}

// Rounds up, so a border belongs to the sector before it: 60 is sector 1, 61 is sector 2 and 330
// is sector 6.
int GoldenPigReward::SectorAt(float angle) {
    const int sector = static_cast<int>(std::ceil(Degrees(angle) / kSectorDegrees));
    // Exactly at the wheel's rest the last sector is meant, as 360 would give.
    return sector == 0 ? kSectors : std::min(sector, kSectors);
}

void GoldenPigReward::Init() {
    constexpr float kWheelDelay = 0.1f, kBackSeconds = 1.2f, kRunSeconds = 4.8f;
    // Must be drawn before RunPointer is called, which takes its remainder by 360. The backswing
    // is part of this turn, not added to it: 1700 with a backswing of 150 leaves 1550 for the run.
    wheelTurn = Random::Range(1500, 2000);
    const int backswing = Random::Range(100, 200);
    // One sequence, so that the run starts from where the backswing has ended: started on its own a frame early, it
    // would take the angle before the backswing's last frame and lose that frame's turn.
    RunAction(
        bg, A::Sequence({A::DelayTime(kWheelDelay), Turn(static_cast<float>(backswing), kBackSeconds, EaseType::BackIn),
                         Turn(static_cast<float>(wheelTurn - backswing), kRunSeconds, EaseType::QuartOut)}));
    if (seatId == Game::seatId) Audio::PlayEffect("golden_pig_slot");
    const std::array<ObjectRef, 3> hands{hands1, hands2, hands3};
    for (int index = 1; index <= 3; ++index) RunPointer(index, hands[static_cast<size_t>(index - 1)]);
}

void GoldenPigReward::RunPointer(int index, ObjectRef hand) {
    const size_t slot = static_cast<size_t>(index - 1);
    const std::vector<int>& symbols = GoldenPig::slotList;
    const int symbol = slot < symbols.size() ? symbols[slot] : 1;
    const float wheelRest = static_cast<float>(wheelTurn % 360);
    // With a wheel turn of 1700 the rest is 260, and pointer 1 on symbol 5 turns 260 - 1080 - 330
    // = -1150, which lies at 290. Light then reckons 260 + (360 - 290) = 330, sector 6. The whole
    // turns must stay multiples of 360, or the pointer misses its symbol.
    const float turn = wheelRest - kPointerTurns[slot] - GoldenTotalAngleOffset(index, symbol);
    (index == 1 ? idx1 : index == 2 ? idx2 : idx3) = turn;
    const float jitter = Random::Range(-1.f, 1.f) * kJitter;
    // DoRotate starts an action of its own and returns at once, so the sequence has to wait out
    // the same seconds before it reports the stop.
    ActionPtr run =
        A::Sequence(A::DelayTime(kPointerWait), A::CallFunc(this, [this] { isUpdate = true; }),
                    A::CallFunc(this, [=, this] { DoRotate(hand, turn + jitter, kPointerSeconds[slot], easeType2); }),
                    A::DelayTime(kPointerSeconds[slot]), A::CallFunc(this, &GoldenPigReward::OnPointerStopped));
    if (index == 1)
        run = A::Sequence(run, A::DelayTime(kLingerSeconds), A::CallFunc(this, [this] { Destroy(Object()); }));
    RunAction(hand, run);
}

void GoldenPigReward::OnPointerStopped() {
    if (++num <= 2) return;
    isUpdate = false;
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_SLOT_END);
}

void GoldenPigReward::DoRotate(ObjectRef target, float angle, float duration, EaseType ease) {
    if (target) RunAction(target, Turn(angle, duration, ease));
}

void GoldenPigReward::DoRotateBg(ObjectRef target, float angle, float duration, EaseType ease) {
    DoRotate(target, angle, duration, ease);
}

void GoldenPigReward::Update() {
    if (!isUpdate) return;
    updateTime += Time::Delta();
    Light(1, lastIndex1);
    Light(2, lastIndex2);
    Light(3, lastIndex3);
}

// Moves one pointer's light when its sector has changed. lastIndex is that pointer's own memory;
// it starts at -1, so the first pass has no light to switch off.
void GoldenPigReward::Light(int pointer, int& lastIndex) {
    const ObjectRef hand = pointer == 1 ? hands1 : pointer == 2 ? hands2 : hands3;
    if (!hand || !bg) return;
    const float a = Degrees(bg->LocalAngle());
    const float z = Degrees(hand->LocalAngle());
    // The first pointer starts at the wheel's rest, where its own angle is the one to add for a moment.
    const float b = pointer == 1 && updateTime < 0.5f && z <= 30 ? z : 360 - z;
    const int sector = SectorAt(a + b);
    if (sector == lastIndex) return;
    if (lastIndex > 0 && lastIndex <= std::ssize(lightList)) {
        if (const Ref<Image> light = lightList[static_cast<size_t>(lastIndex - 1)]) light->Object().SetActive(false);
    }
    if (sector <= std::ssize(lightList)) {
        if (const Ref<Image> light = lightList[static_cast<size_t>(sector - 1)]) light->Object().SetActive(true);
    }
    lastIndex = sector;
    // The sound marks sector changes of the last pointer, whose slow finish decides the spin.
    if (pointer == 3 && updateTime > kSingleTicksAfter && seatId == Game::seatId)
        Audio::PlayEffect("golden_pig_slot_single");
}

REEF_COMPONENT(GoldenPigReward);

}  // namespace reef
