/*
 * Derives the state of each box from the day's points and the list of claimed levels.
 */
#include "activities/tasks/daily_task_model.h"

#include <algorithm>

#include "config/tasks.h"
#include "engine/base/expose.h"

namespace reef::ActivityDailyTask {

void Item::Describe(Members<Item>& m) { REEF_FIELDS(Item, id, icon, task, currVal, goalVal, reward, finish); }

void UpdateBoxes(const std::vector<int>& claimed) {
    for (int level = 1; level <= kBoxCount; ++level) {
        BoxState& state = rewardStatue[level - 1];
        // Points are tested first, so a box below its threshold is locked even if listed as
        // claimed. Reaching the threshold exactly is enough.
        if (activeValue < Config::GetDailyQuestReward(level)->active_value) {
            state = kLocked;
        } else {
            state = std::ranges::count(claimed, level) > 0 ? kClaimed : kClaimable;
        }
    }
}

REEF_EXPOSE(ActivityDailyTask, s) { REEF_VARIABLES(activeValue, items, rewardStatue); }

}  // namespace reef::ActivityDailyTask
