#pragma once

#include <string>

#include "config/row.h"

namespace reef::Config {

/// An arena match (ct_competition).
struct ConfigCompetition {
    int competition_id = 0;
    int competition_type = 0;
    std::string competition_starttime;
    std::string competition_endtime;
    std::string competition_signuptime;
    int competition_ticket = 0;
    int competition_length = 0;
    int competition_bullet_number = 0;
    int dailygoal_1 = 0;
    int reward_1_type = 0;
    int reward_1_number = 0;
    int dailygoal_2 = 0;
    int reward_2_type = 0;
    int reward_2_number = 0;

    static void Describe(Columns<ConfigCompetition>& c);
};

/// The reward of an arena rank (ct_competition_reward).
struct ConfigCompetitionReward {
    int rank = 0;
    int reward_type = 0;  ///< item id
    int reward_number = 0;

    static void Describe(Columns<ConfigCompetitionReward>& c);
};

/// A treasure task of the arena: up to three fish kinds to catch (ct_match_task).
struct ConfigMatchTask {
    int quest_id = 0;
    int quest_lvl = 0;
    int quest_scene = 0;
    int quest_time = 0;
    int target1 = 0;
    int number1 = 0;
    std::string target1_icon;
    int target2 = 0;
    int number2 = 0;
    std::string target2_icon;
    int target3 = 0;
    int number3 = 0;
    std::string target3_icon;
    int reward = 0;

    static void Describe(Columns<ConfigMatchTask>& c);
};

Row<ConfigCompetition> GetCompetition(int id);
/// By the row's position, from 0, not by its rank.
Row<ConfigCompetitionReward> GetArenaReward(int index);
int GetArenaRewardCount();
Row<ConfigMatchTask> GetMatchTask(int id);

}  // namespace reef::Config
