/*
 * Gathers points on the screen, either where fish swim or at the corners of a jittered grid, and
 * starts one coin flight at each. Whatever the way in, a flight ends in PlayCoinEffect or
 * PlayCoinEffectNoNumber, which pass it to GameEffect::inst and do nothing while that is null. A
 * kind of 0 means that no fish was chosen; it is replaced just before the flight starts, so the
 * points of a grid draw their kinds independently. Scripts reach the same functions through the
 * handle that Inst returns.
 */
#include "battle/effects/coins/fake_coin.h"

#include "battle/effects/effect_support.h"
#include "battle/effects/game_effect.h"
#include "battle/engine/battle_world.h"
#include "engine/base/error.h"
#include "engine/base/expose.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"

namespace reef::GameEffectFakeCoin {
namespace {

// Both ends belong to the family. Random::Range leaves out its upper bound for integers, hence the
// + 1 where kLastSmall is to be drawn too.
constexpr int kFirstSmall = 1101, kLastSmall = 1113;

struct Spot {
    Vec2 pos;
    int fishResId = 0;
};

std::vector<Spot> FishSpots(Vec2 centre, float radius, float interval) {
    std::vector<Spot> spots;
    // Without a world the list stays empty, and the callers then play nothing.
    if (const Ref<BattleWorld> world = BattleWorld::Current()) {
        for (const int fishId : world->GetFishesInRangeEvenly(centre, radius, interval))
            spots.push_back({world->GetFishPosUI(fishId), world->GetFishResID(fishId)});
    }
    return spots;
}

/// The cells are measured in the screen's pixels. A column wanders: its jitter adds up from point to point.
std::vector<Spot> GridSpots(int columns, int rows, float jitter) {
    // A count of 0 must not get as far as the integer division below.
    if (columns <= 0 || rows <= 0) Fail("a grid of {} by {} cells", columns, rows);
    const glm::ivec2 cells(columns, rows);
    // Whole pixels: 1000 across 3 columns gives cells of 333, so the outer columns stand at -499.5
    // and 499.5 before jitter.
    const Vec2 cell(glm::ivec2(Screen::Size()) / cells);
    const Vec2 middle = Vec2(cells) / 2.f;
    std::vector<Spot> spots;
    // Both loops include their upper end because they visit corners, not cells: 4 by 3 cells give
    // 5 * 4 = 20 spots.
    for (int i = 0; i <= columns; ++i) {
        float x = (static_cast<float>(i) - middle.x) * cell.x;
        for (int j = 0; j <= rows; ++j) {
            const Vec2 offset = Effects::Jitter(Vec2(jitter));
            // The sum starts afresh with the next column. Draws of 4, -1 and 5 put a column's
            // first three points 4, 3 and 8 off its line, while a y takes just its own draw.
            x += offset.x;
            spots.push_back({{x, (static_cast<float>(j) - middle.y) * cell.y + offset.y}});
        }
    }
    return spots;
}

void PlayAt(const std::vector<Spot>& spots, int seatId, bool isRecovery, bool isRoundGain) {
    for (const Spot& spot : spots) PlayCoinEffect(seatId, spot.fishResId, spot.pos, isRecovery, isRoundGain);
}

void PlayNoNumberAt(const std::vector<Spot>& spots, int seatId, bool isRecovery, bool isRoundGain) {
    const Vec2 half = Vec2(Screen::Size()) / 2.f;
    for (const Spot& spot : spots) {
        // Points count from the middle of the screen, so half its size is the limit. On a width of
        // 1280, a spot at x = 640 still plays and one at 650 is left out.
        if (std::abs(spot.pos.x) <= half.x && std::abs(spot.pos.y) <= half.y)
            PlayCoinEffectNoNumber(seatId, spot.fishResId, spot.pos, isRecovery, isRoundGain);
    }
}

int KindOrAny(int fishResId) { return fishResId != 0 ? fishResId : FakeFishInfo(); }

}  // namespace

void PlayFishPos(int seatId, float radius, float interval, bool isRecovery, bool isRoundGain) {
    PlayFishPos(seatId, Vec2(0), radius, interval, isRecovery, isRoundGain);
}

void PlayFishPos(int seatId, Vec2 centerPos, float radius, float interval, bool isRecovery, bool isRoundGain) {
    PlayAt(FishSpots(centerPos, radius, interval), seatId, isRecovery, isRoundGain);
}

void PlayFishPosNoNumber(int seatId, float radius, float interval, bool isRecovery, bool isRoundGain) {
    PlayNoNumberAt(FishSpots(Vec2(0), radius, interval), seatId, isRecovery, isRoundGain);
}

void PlayRandomPosSingle(int seatId, Vec2 randomPos, float radiusX, float radiusY, bool isRecovery, bool isRoundGain) {
    const Vec2 pos = randomPos + Effects::Jitter({radiusX, radiusY});
    // The kind is drawn here from the small family alone, so FakeFishInfo has no part in it.
    PlayCoinEffect(seatId, Random::Range(kFirstSmall, kLastSmall + 1), pos, isRecovery, isRoundGain);
}

void PlayRandomPosRingSingle(int seatId, Vec2 randomPos, float radius, bool isRecovery, bool isRoundGain) {
    PlayRandomPosSingle(seatId, randomPos, radius, radius, isRecovery, isRoundGain);
}

void PlayAveragePos(int seatId, int row, int cow, float random, bool isRecovery, bool isRoundGain) {
    // The first count runs across the screen and the second down it.
    PlayAt(GridSpots(row, cow, random), seatId, isRecovery, isRoundGain);
}

void PlayAveragePosNoNumber(int seatId, int row, int cow, float random, bool isRecovery, bool isRoundGain) {
    PlayNoNumberAt(GridSpots(row, cow, random), seatId, isRecovery, isRoundGain);
}

void PlayCoinEffect(int seatId, int fishResId, Vec2 pos, bool isRecovery, bool isRoundGain) {
    if (GameEffect::inst) GameEffect::inst->GoldFlyFake(seatId, KindOrAny(fishResId), pos, isRecovery, isRoundGain);
}

void PlayCoinEffectNoNumber(int seatId, int fishResId, Vec2 pos, bool isRecovery, bool isRoundGain) {
    if (GameEffect::inst)
        GameEffect::inst->GoldFlyFakeNoNumber(seatId, KindOrAny(fishResId), pos, isRecovery, isRoundGain);
}

// A draw that lands past the end of a family goes on to the next richer one.
int FakeFishInfo() {
    // Draws 1101 to 1119, of which 13 in 19 are small. The other 6 go on to the next line, where 5
    // in 9 stay, so about 68% end small, 18% golden and 14% in the last family.
    if (const int small = Random::Range(kFirstSmall, 1120); small <= kLastSmall) return small;
    if (const int golden = Random::Range(1201, 1210); golden <= 1205) return golden;
    return Random::Range(1302, 1307);
}

namespace {

/// The sampler's one instance, as scripts reach it: a handle on this scope, so that its functions are the instance's
/// methods (`GameEffectFakeCoin.Inst():PlayFishPos(...)`). The sampler keeps no state of its own.
Value Inst() {
    // A lambda's type is unique, which gives the handle an id that it shares with no other type.
    static constexpr auto kTag = [] {};
    static const Type kInstance{.kind = Type::Kind::Record, .id = &typeid(kTag), .members = []() -> const Class& {
                                    return *Classes::FindNamespace("GameEffectFakeCoin");
                                }};
    return Value::OfRecord(kInstance, &kInstance, nullptr);
}

}  // namespace

REEF_EXPOSE(GameEffectFakeCoin, s) {
    s.Function("Inst", &Inst);
    // The name has two overloads, so a cast must pick the one whose address is taken.
    s.Function("PlayFishPos", static_cast<void (*)(int, float, float, bool, bool)>(&PlayFishPos));
    s.Function("PlayFishPos", static_cast<void (*)(int, Vec2, float, float, bool, bool)>(&PlayFishPos));
    REEF_FUNCTIONS(PlayFishPosNoNumber, PlayRandomPosSingle, PlayRandomPosRingSingle, PlayAveragePos,
                   PlayAveragePosNoNumber, PlayCoinEffect, PlayCoinEffectNoNumber, FakeFishInfo);
}

}  // namespace reef::GameEffectFakeCoin
