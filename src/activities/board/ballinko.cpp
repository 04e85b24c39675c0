/*
 * Resets the shared pinball state after a game and exposes part of it by name.
 */
#include "activities/board/ballinko.h"

#include "engine/base/expose.h"

namespace reef::Ballinko {

// Clears both games at once, whichever has ended. The gauges' lastAHit, lastBHit and lastCHit
// stay, as do the last shot's buckets and rewardC.
void Release() {
    gameType = gameTypePro = kNoGame;
    buckets.clear();
    bucketsPro.clear();
    ballCPath.clear();
    ballCReward.clear();
    ballCStart.clear();
    ballCEnd.clear();
    itemListA.clear();
    itemListB.clear();
    isRewardA = isRewardB = false;
    rewardA = rewardB = std::nullopt;
    ballAHit = ballBHit = ballCHit = 0;
    ballAMaxHit = ballBMaxHit = ballCMaxHit = 0;
}

REEF_EXPOSE(Ballinko, s) {
    REEF_VARIABLES(ballinkoType, isSocketReconnect, ShowBallinkoType, gameType, ballNum, chipNum, rewardChip,
                   beginBucket, endBucket, buckets, gameTypePro, ballNumPro, chipNumPro, remain_buy_count, proPrice,
                   proProductId);
}

}  // namespace reef::Ballinko
