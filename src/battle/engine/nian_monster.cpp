/*
 * Holds the world boss's shared state at the level of the namespace. Outside code fills and reads
 * the values directly, and the script binding publishes them by name.
 */
#include "battle/engine/nian_monster.h"

namespace reef::NianMonster {

void InitNianRewards(const RewardTable& rewards) { nianRewards = rewards; }

// The open flag, the health totals, the times and the reward table keep their values, so they
// outlast a battle.
void Destory() {
    bigNianStat = kNoBoss;
    bigNianLeftTs = 0;
    bigNianVersion.clear();
    stageHpInfo.clear();
    ransKeyList.clear();
    bigMonsterRanks.clear();
}

REEF_EXPOSE(NianMonster, s) {
    s.Variable("bigNianOpen", &bigNianOpen);
    s.Variable("bigNianStat", &bigNianStat);
    s.Variable("bigNianLeftTs", &bigNianLeftTs);
    s.Variable("bigNianVersion", &bigNianVersion);
    s.Variable("bigNianHp", &bigNianHp);
    s.Variable("totalHp", &totalHp);
    s.Variable("stageHpInfo", &stageHpInfo);
    s.Variable("nextTime", &nextTime);
    s.Variable("openTime", &openTime);
    s.Variable("openDateList", &openDateList);
    s.Variable("bigMonsterRanks", &bigMonsterRanks);
    s.Variable("ransKeyList", &ransKeyList);
    s.Variable("nianRewards", &nianRewards);
}

}  // namespace reef::NianMonster
