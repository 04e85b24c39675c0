/*
 * Finds a main category by id in the list fetched last and exposes part of this state to scripts.
 */
#include "activities/tasks/achievement.h"

#include "engine/base/expose.h"

namespace reef::Achievement {

std::optional<MsgAchievementInfo::AchieveMain> GetAchieveMainData(int mainId) {
    const int index = GetAchieveMainDataIndex(mainId);
    // Returns a copy, so changing it leaves the list untouched.
    return index < 0 ? std::nullopt : std::optional(achieveMains[index]);
}

int GetAchieveMainDataIndex(int mainId) {
    constexpr int kNotListed = -2;
    for (int index = 0; index < std::ssize(achieveMains); ++index) {
        if (achieveMains[index].main_id == mainId) return index;
    }
    return kNotListed;
}

REEF_EXPOSE(Achievement, s) { REEF_VARIABLES(isShowAchievement, main_id, sub_id, listType, achieveDetailsDict); }

}  // namespace reef::Achievement
