#pragma once

#include <algorithm>
#include <optional>

#include "activities/protocol/achievements.h"

/// The main category of achievements that was fetched last, and where the player is in it.
namespace reef::Achievement {

// What the next category's arrival rebuilds in the open window; any other `listType` rebuilds nothing.
inline constexpr int kRebuildDetails = 2;
inline constexpr int kRebuildMain = 3;
/// The red dot of a main category, by its id.
inline constexpr std::string_view kCategoryDot = "achievement_system_{0}";

inline bool isShowAchievement = true;
inline int main_id = 0;
inline int sub_id = 0;              ///< 0 until one is chosen
inline int64_t achievement_id = 0;  ///< the unfolded row
inline bool isSubUnfold = false;
inline int listType = 0;

inline std::vector<MsgAchievementInfo::AchieveMain> achieveMains;
inline std::vector<MsgAchievementInfo::AchieveSub> achieveSubs;
inline MsgAchievementInfo::Details mainAchieveDetails;
inline std::map<int, MsgAchievementInfo::Details> achieveDetailsDict;  ///< by sub-category
inline Shared<MsgAchievementInfo::Detail> legend;

/// How much of a goal is reached, from 0 to 1. A goal of nothing counts as not begun.
inline float Share(int64_t process, int64_t total) {
    return total > 0 ? std::clamp(static_cast<float>(process) / static_cast<float>(total), 0.f, 1.f) : 0.f;
}

std::optional<MsgAchievementInfo::AchieveMain> GetAchieveMainData(int mainId);
/// -2 for a category that is not listed.
int GetAchieveMainDataIndex(int mainId);

}  // namespace reef::Achievement
