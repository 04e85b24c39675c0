#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/rewards/gift_item.h"

/// The day's tasks, whose activity points open five boxes.
namespace reef::ActivityDailyTask {

/// The last box is a lucky draw.
inline constexpr int kBoxCount = 5;
enum BoxState { kLocked, kClaimable, kClaimed };

struct Item {
    int id = 0;
    std::string icon;
    std::string task;  ///< translated
    int currVal = 0, goalVal = 0;
    int reward = 0;  ///< activity points
    bool finish = false;

    static void Describe(Members<Item>& m);
};

inline int activeValue = 0;      ///< the day's activity points
inline std::vector<Item> items;  ///< in display order
inline std::array<BoxState, kBoxCount> rewardStatue{};
inline std::vector<MsgGiftItem> gifts;  ///< from the box that was opened last

/// Sets `rewardStatue` from `activeValue` and the claimed boxes, which count from 1.
void UpdateBoxes(const std::vector<int>& claimed);

}  // namespace reef::ActivityDailyTask
