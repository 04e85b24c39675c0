#pragma once

#include <string_view>

#include "activities/protocol/pearl_gift.h"

namespace reef {

class ActivityTipsPointer;
class Image;
class SceneObject;
class Text;

/// What the button and the task window share of a task's first reward.
namespace PearlReward {

/// The pinball's lucky ball: claiming it refreshes the pinball instead of showing a reward popup.
inline constexpr std::string_view gzItemName = "gangzhu";

/// The count shows from `countFrom` up, never for the lucky ball when `hideBallCount`.
struct CountRule {
    int64_t countFrom = 0;
    bool hideBallCount = false;
};

/// Draws the reward's icon (with its child "txt_num") and gives its tip the reward's texts.
void Show(const TaskInfo& task, Image& icon, ActivityTipsPointer* tip, CountRule rule);

/// A task's pearls as "current/required" in whole pearls; a task that has more than it asks for shows them all.
std::string Progress(float current, float required);
/// The same in the pearls as counted, halves included: "2.5/10".
std::string ExactProgress(float current, float required);
/// The bar's fill, from 0 to 1.
float Fill(float current, float required);

/// "{0:D2}:{1:D2}:{2:D2}" of hours (not wrapped at a day), minutes and seconds.
std::string Clock(int seconds);

}  // namespace PearlReward
}  // namespace reef
