#include "config/arena.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {

void ConfigCompetition::Describe(Columns<ConfigCompetition>& c) {
    c.Key("competition_id", &ConfigCompetition::competition_id);
    c.Column("competition_type", &ConfigCompetition::competition_type);
    c.Column("competition_starttime", &ConfigCompetition::competition_starttime);
    c.Column("competition_endtime", &ConfigCompetition::competition_endtime);
    c.Column("competition_signuptime", &ConfigCompetition::competition_signuptime);
    c.Column("competition_ticket", &ConfigCompetition::competition_ticket);
    c.Column("competition_length", &ConfigCompetition::competition_length);
    c.Column("competition_bullet_number", &ConfigCompetition::competition_bullet_number);
    c.Column("dailygoal_1", &ConfigCompetition::dailygoal_1);
    c.Column("reward_1_type", &ConfigCompetition::reward_1_type);
    c.Column("reward_1_number", &ConfigCompetition::reward_1_number);
    c.Column("dailygoal_2", &ConfigCompetition::dailygoal_2);
    c.Column("reward_2_type", &ConfigCompetition::reward_2_type);
    c.Column("reward_2_number", &ConfigCompetition::reward_2_number);
}

void ConfigCompetitionReward::Describe(Columns<ConfigCompetitionReward>& c) {
    c.Key("rank", &ConfigCompetitionReward::rank);
    c.Column("reward_type", &ConfigCompetitionReward::reward_type);
    c.Column("reward_number", &ConfigCompetitionReward::reward_number);
}

void ConfigMatchTask::Describe(Columns<ConfigMatchTask>& c) {
    c.Key("quest_id", &ConfigMatchTask::quest_id);
    c.Column("quest_lvl", &ConfigMatchTask::quest_lvl);
    c.Column("quest_scene", &ConfigMatchTask::quest_scene);
    c.Column("quest_time", &ConfigMatchTask::quest_time);
    c.Column("target1", &ConfigMatchTask::target1);
    c.Column("number1", &ConfigMatchTask::number1);
    c.Column("target1_icon", &ConfigMatchTask::target1_icon);
    c.Column("target2", &ConfigMatchTask::target2);
    c.Column("number2", &ConfigMatchTask::number2);
    c.Column("target2_icon", &ConfigMatchTask::target2_icon);
    c.Column("target3", &ConfigMatchTask::target3);
    c.Column("number3", &ConfigMatchTask::number3);
    c.Column("target3_icon", &ConfigMatchTask::target3_icon);
    c.Column("reward", &ConfigMatchTask::reward);
}

Row<ConfigCompetition> GetCompetition(int id) { return inst.competition.Find(id); }

Row<ConfigCompetitionReward> GetArenaReward(int index) { return inst.arenaReward.Find(index); }

int GetArenaRewardCount() { return inst.arenaReward.Count(); }

Row<ConfigMatchTask> GetMatchTask(int id) { return inst.matchTask.Find(id); }

REEF_EXPOSE(Config, s) {
    s.Function("GetCompetition", &GetCompetition);
    s.Function("GetArenaReward", &GetArenaReward);
    s.Function("GetArenaRewardCount", &GetArenaRewardCount);
    s.Function("GetMatchTask", &GetMatchTask);
}

}  // namespace reef::Config
