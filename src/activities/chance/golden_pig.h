#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace reef {
struct MsgGameCoLotteryPool;
struct MsgGameData;
struct MsgPigBossInfo;
struct MsgPigBossKillReward;
struct MsgPigBossStart;
}  // namespace reef

/// The golden pig, a boss whose death spins three symbols for a share of the room's pool.
namespace reef::GoldenPig {

inline bool inGoldenPig = false;  ///< the event runs at this table
inline int goldPigState = -1;     ///< for a view that starts: 1 shows the arrival, 0 hides the banner
inline bool isShowLotteryPool = false;
inline std::vector<std::string> coLotteryPool;  ///< in decimal, for the rooms 28002, 28003 and 28005

// The last kill.
inline std::vector<int> slotList{5, 4, 5};  ///< its symbols
inline std::vector<int64_t> slotScore{30000, 30000, 50000};
inline int slotScoreDouble = 1;  ///< 2 when doubled
inline int64_t slotRewardChip = 110000;
inline int goldPigEvtId = 0;  ///< the pending wallet credit of an own kill
inline int goldPigBoxId = 0;  ///< and its reward box on the server

/// Each symbol's sprite.
inline const std::map<int, std::string> rewardRes{
    {1, "golden_pig_wealth"},   {2, "golden_pig_shark"},  {3, "golden_pig_lantern"},
    {4, "golden_pig_tortoise"}, {5, "golden_pig_puffer"}, {6, "golden_pig_clownfish"},
};

void InitGameData(const MsgGameData& game);
void OnGoldPigInfo(const MsgPigBossInfo& msg);
void OnGoldPigStart(const MsgPigBossStart& msg);
void OnGoldPigLotteryPool(const MsgGameCoLotteryPool& msg);
void OnGoldPigEnd();
void OnGoldPigSlot(const MsgPigBossKillReward& msg);
/// For leaving the battle.
void GoldenPigRelease();

}  // namespace reef::GoldenPig
