#pragma once

#include <string>

#include "config/row.h"

namespace reef::Config {

/// A daily task (ct_daily_quest).
struct DailyQuest {
    int quest_id = 0;
    std::string quest_description;  ///< text key
    int quest_activevalue = 0;      ///< activity points that it grants
    int quest_goal = 0;
    int quest_available = 0;
    std::string quest_icon;

    static void Describe(Columns<DailyQuest>& c);
};

/// A chest on the day's activity bar (ct_dailyquest_reward).
struct DailyQuestReward {
    int reward_lvl = 0;
    int active_value = 0;  ///< activity points needed
    int reward1_type = 0;
    int reward1_number = 0;
    std::string reward1_icon;
    int reward2_type = 0;
    int reward2_number = 0;
    std::string reward2_icon;

    static void Describe(Columns<DailyQuestReward>& c);
};

/// A position of the daily lucky draw (ct_dailyquest_lucky).
struct DailyQuestLucky {
    int position_id = 0;
    int item_id = 0;
    int number = 0;  ///< 0 or less shows no count
    int probability = 0;
    float icon_scale = 0;
    std::string icon;

    static void Describe(Columns<DailyQuestLucky>& c);
};

/// A newcomer's task (ct_newbie_task).
struct NewbieTaskConfig {
    int quest_id = 0;
    std::string target;
    int number = 0;
    int reward = 0;
    int reward_number = 0;
    std::string reward_icon;

    static void Describe(Columns<NewbieTaskConfig>& c);
};

/// The texts of an achievement (ct_achievement_*).
struct ConfigAchievement {
    std::string id;
    std::string sub_title;
    std::string title;   ///< text key
    std::string desc;    ///< key of a text whose {0} is the total
    std::string target;  ///< the long form of desc

    static void Describe(Columns<ConfigAchievement>& c);
};

/// A day's gift for sharing (ct_newshare).
struct NewShare {
    int day_id = 0;
    int gift_id = 0;
    int number = 0;
    int item_id = 0;
    std::string icon;
    std::string item_describe;

    static void Describe(Columns<NewShare>& c);
};

Row<DailyQuest> GetDailyQuest(int questId);
Row<DailyQuestReward> GetDailyQuestReward(int rewardLevel);
Row<DailyQuestLucky> GetDailyQuestLucky(int positionId);
Row<NewbieTaskConfig> GetNewbieTask(int id);
/// Searches the career, the fish and the activity achievements, in that order.
Row<ConfigAchievement> GetAchievement(const std::string& id);
Row<NewShare> GetNewShare(int dayId);

}  // namespace reef::Config
