#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef::NewbieTaskBars {

inline constexpr char kLockTask[] = "使用锁定";
inline constexpr char kFreezeTask[] = "使用冰冻";

/// The fish kinds that a task's goal picture stands for, to be marked in the sea; none for most.
std::vector<int> GetFishIdByTaskInfo();

/// The reward's icon and count, and the task's text.
void ShowRewardAndName(Image& rewardIcon, Text& rewardCount, Text& taskName);
/// The goal's picture: an item's, scaled like the reward icons, or a fish's at its own size.
void ShowGoal(Image& goal, bool isItem);
/// Whether the goal is an item's picture rather than a fish's.
bool IsItemGoal();

/// The task's count against its target, limited to it, as "3/5".
std::string ProgressText();
/// Shows the progress light, runs it along the bar to where the fill ends, and hides it.
void RunLight(const ObjectRef& light, float fill);
/// Whether the count has reached the target.
bool IsCountReached();

/// Flies the paid reward from `from` to the own seat, with its sound. A reward without an item id drops nothing.
void DropReward(Vec2 from);

}  // namespace reef::NewbieTaskBars
