/*
 * Copies what the golden pig's messages carry into variables shared by the namespace. Start and
 * end switch `inGoldenPig`, and the pool keeps the value of the latest message that brought one.
 */
#include "activities/chance/golden_pig.h"

#include "battle/protocol/boss_event_records.h"
#include "engine/base/expose.h"
#include "player/records/game_data.h"

namespace reef::GoldenPig {

void InitGameData(const MsgGameData& game) {
    if (game.IsHall()) isShowLotteryPool = game.gdata.isShowLotteryPool;
}

void OnGoldPigInfo(const MsgPigBossInfo& msg) {
    // A state of 0 or below leaves the flag as it was; OnGoldPigEnd clears it.
    if (msg.goldenPigState > 0) inGoldenPig = true;
    coLotteryPool = msg.lotteryPool;
}

void OnGoldPigStart(const MsgPigBossStart& msg) {
    inGoldenPig = true;
    coLotteryPool = msg.lotteryPool;
}

void OnGoldPigLotteryPool(const MsgGameCoLotteryPool& msg) { coLotteryPool = msg.lotteryPool; }

void OnGoldPigEnd() {
    inGoldenPig = false;
    goldPigState = -1;
}

void OnGoldPigSlot(const MsgPigBossKillReward& msg) {
    slotList = msg.lotteryList;
    slotScore = msg.lotteryScore;
    slotRewardChip = msg.rewardChip;
    slotScoreDouble = msg.scoreDouble;
}

void GoldenPigRelease() {
    OnGoldPigEnd();
    slotRewardChip = 0;
    // A factor of 1, not 0, is the neutral value here.
    slotScoreDouble = 1;
}

REEF_EXPOSE(GoldenPig, s) { REEF_VARIABLES(goldPigState, goldPigBoxId, coLotteryPool, slotList, slotRewardChip); }

}  // namespace reef::GoldenPig
