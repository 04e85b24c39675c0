/*
 * Turns the spin's round and index into gold: WonBonus finds the percentage in `wheelInfo`,
 * WonGold adds it to the purchase, and BonusRatio measures the server's extra gold against that
 * sum. DestAngles works from its arguments alone.
 */
#include "activities/chance/lucky_wheel_model.h"

#include <cmath>

#include "engine/base/expose.h"
#include "player/records/game_data.h"

namespace reef::ActivityLuckyWheelModel {

void SetGameData(const MsgGameData& game) {
    if (!game.IsFishGame()) return;
    shopList = game.gdata.lucky_wheel_shop_info;
    if (shopList.empty()) isActivityOpen = false;
}

int WonBonus() {
    if (resultRound < 0 || resultRound >= std::ssize(wheelInfo)) return 0;
    const auto& ring = wheelInfo[resultRound];
    return resultIndex >= 0 && resultIndex < std::ssize(ring) ? ring[resultIndex] : 0;
}

// The division drops the fraction: 150 gold with a bonus of 25 gives 187.
int64_t WonGold() { return purchaseGold + purchaseGold * WonBonus() / 100; }

int BonusRatio() {
    const int64_t won = WonGold();
    return won > 0 ? static_cast<int>(std::llround(otherAddGold * 100.0 / won)) : 0;
}

std::array<float, kRings> DestAngles(int step, int index, std::array<int, kRings> arrows, int turns, int randomMiddle,
                                     int randomInner) {
    std::array<int, kRings> k{index, randomMiddle, randomInner};
    if (step < 0 || step > kRings - 1) {
        k = arrows;
    } else {
        // With step 1 and index 4, k becomes {arrows[0], 4, randomInner}, so the middle ring turns
        // 720 * turns - 135 degrees.
        for (int ring = 0; ring < step; ++ring) k[ring] = arrows[ring];
        k[step] = index;
    }
    return {-360.f * turns - 7.5f - 15.f * k[0], 720.f * turns - 15.f - 30.f * k[1],
            -1080.f * turns - 22.5f - 45.f * k[2]};
}

REEF_EXPOSE(ActivityLuckyWheelModel, s) { REEF_VARIABLES(activityStep, isActivityOpen, shopList); }

}  // namespace reef::ActivityLuckyWheelModel
