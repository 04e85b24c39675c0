#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/item_id.h"
#include "engine/base/math.h"
#include "ui/rewards/gift_item.h"

/// The pirate's treasure map, over which each move costs a compass.
namespace reef::GameCorsairData {

inline constexpr int itemId = ItemId::COMPASS;

/// What a node holds; any other code is open sea.
enum NodeCode { kGoldSmall = 2, kGoldMiddle, kGoldBig, kPirate, kCompass, kTeleport, kDestination, kItem };
enum MoveType { kNormal = 1, kAcross, kTransmit };

using Nodes = std::array<int, 35>;
using LevelGains = std::array<int, 6>;

// The map.
inline Nodes map{};
inline int level = 0;
inline int mission = 0;  ///< 1 to 6
inline int pos = 0;      ///< the ship's node
inline float score = 0;
inline int leftSeconds = 0;
inline int totalGain = 0;
inline LevelGains levelGains{};  ///< each mission's prize

// The last move.
inline int moveType = 0;
inline int prePos = 0, nextPos = 0;
inline Vec2 dir{0, 0};                          ///< on the screen, y upwards
inline std::vector<MsgCommonItem> rewardItems;  ///< also of the last attack or daily claim
/// The displayed wallet's pending credits that keep the reward's counted items back until its panel adds them.
inline std::vector<int> heldRewardCredits;

// The pirate at the ship's node.
inline bool isOver = false;  ///< he is beaten
inline int totalBlood = 10000, leftBlood = 10000;
inline int startTs = 100000;
inline int huntingLeftSeconds = 0;
inline int hitTimes = 0, type = 0, round = 0;
inline bool isDoubleReward = true;
inline std::vector<MsgCommonItem> pirateRewardItems;

// The last attack on him.
inline int attackType = 0;  ///< the aim, 0 to 2
inline int hitValue = 0;
inline bool isDouble = false;

// The daily treasure.
inline int dailyRewardTotalCount = 10;
inline int dailyRewardDayUseCount = 10;
inline bool alreadyGet = true;
inline float dailyRewardLeftSeconds = 0;
inline MsgCommonItem dailyRewardItem;

// The last drop of compasses in a battle.
inline int fishId = 0;
inline int itemCount = 0, itemTotalCount = 10;
inline bool isGetItem = false;
inline bool isShowTip = false;  ///< the day's limit is reached

struct Icon {
    std::string atlas, sprite;
};

Icon GetRewardIcon(const MsgCommonItem& reward);

/// The server counts a reward in the bag at once, and the displayed wallet copies the bag whenever it is idle, so a
/// counted item that a panel is yet to add is held back as a pending credit, which keeps the wallet from copying.
void HoldRewardForPanel(const std::vector<MsgCommonItem>& items);
/// The panel has added the reward: the held credits go without being applied.
void DropHeldReward();

}  // namespace reef::GameCorsairData
