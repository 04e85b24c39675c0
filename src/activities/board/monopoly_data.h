#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

namespace reef {

template <class T>
class Members;

struct MonoPolyRewardItem {
    enum Type { kStep, kRatio, kMission };

    int itemId = 0, itemCount = 0;
    float addition = 0;  ///< the bonus of a ratio entry, which has no item
    bool isGangzhu = false;
    int type = kStep;
    int evtId = 0;  ///< its pending wallet credit; 0 is none

    static void Describe(Members<MonoPolyRewardItem>& m);
};

using MonopolyRewards = std::vector<MonoPolyRewardItem>;

/// The dice board game. Cell 0 is the start, beside the grid; the others snake up from its bottom left.
namespace MonopolyData {

/// Between the centres of cells.
inline constexpr float sx = 104.5f, sy = 106;
inline constexpr int col = 10;

// The level.
inline int missionId = 0;  ///< from 1
inline int row = 6;
inline int finalPos = 0;
inline int chessIndex = 0;                            ///< the piece's cell
inline std::vector<int> pointers;                     ///< cells with a rocket
inline std::vector<int> rewards;                      ///< cells with a reward
inline OrderedMap<int, int> transfers;                ///< ladders and slides, from cell to cell
inline float addition = 0;                            ///< bonus on the level's reward: 0.05 is 5 %
inline std::vector<MonopolyRewards> mission_rewards;  ///< for finishing each level
inline MonopolyRewards finalRewards;                  ///< for finishing the last
inline float activityLeftSecond = 86400;

// Progress towards the next die.
inline int spinBarValue = 0, spinBarTotal = 0;
inline int spinLeft = 0;  ///< the server's count of dice; the views show the wallet's

// The last roll.
inline int spin_num = 0;
inline std::vector<int> move_list;                 ///< where it began, where the dice led, then the end of each jump
inline std::vector<MonopolyRewards> move_rewards;  ///< for each of those

// The daily treasure.
inline int dailyRewardTotalCount = 10;
inline int dailyRewardDayUseCount = 10;
inline bool alreadyGet = true;
inline float dailyRewardLeftSeconds = 0;
inline MonoPolyRewardItem dailyRewardItem;
inline int dailyTaskId = 0;

/// A cell's centre, from the board's.
Vec2 GetPt(int cell);
bool IsLastMission();

}  // namespace MonopolyData
}  // namespace reef
