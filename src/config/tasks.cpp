/*
 * Ties the tables of daily and newcomer tasks, achievements and sharing gifts to records and
 * answers lookups from the global store `inst`, which Store::Load must have filled first. Most
 * lookups ask one map for one whole-number key. Achievements differ: three tables share one record
 * type and text ids, and GetAchievement presents them as a single table.
 */
#include "config/tasks.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {

void DailyQuest::Describe(Columns<DailyQuest>& c) {
    c.Key("quest_id", &DailyQuest::quest_id);
    c.Column("quest_description", &DailyQuest::quest_description);
    c.Column("quest_activevalue", &DailyQuest::quest_activevalue);
    c.Column("quest_goal", &DailyQuest::quest_goal);
    c.Column("quest_available", &DailyQuest::quest_available);
    c.Column("quest_icon", &DailyQuest::quest_icon);
}

// The reward slots are flat, numbered columns, so another slot means three new members and three
// new lines here.
void DailyQuestReward::Describe(Columns<DailyQuestReward>& c) {
    c.Key("reward_lvl", &DailyQuestReward::reward_lvl);
    c.Column("active_value", &DailyQuestReward::active_value);
    c.Column("reward1_type", &DailyQuestReward::reward1_type);
    c.Column("reward1_number", &DailyQuestReward::reward1_number);
    c.Column("reward1_icon", &DailyQuestReward::reward1_icon);
    c.Column("reward2_type", &DailyQuestReward::reward2_type);
    c.Column("reward2_number", &DailyQuestReward::reward2_number);
    c.Column("reward2_icon", &DailyQuestReward::reward2_icon);
}

void DailyQuestLucky::Describe(Columns<DailyQuestLucky>& c) {
    c.Key("position_id", &DailyQuestLucky::position_id);
    c.Column("item_id", &DailyQuestLucky::item_id);
    c.Column("number", &DailyQuestLucky::number);
    c.Column("probability", &DailyQuestLucky::probability);
    c.Column("icon_scale", &DailyQuestLucky::icon_scale);
    c.Column("icon", &DailyQuestLucky::icon);
}

void NewbieTaskConfig::Describe(Columns<NewbieTaskConfig>& c) {
    c.Key("quest_id", &NewbieTaskConfig::quest_id);
    c.Column("target", &NewbieTaskConfig::target);
    c.Column("number", &NewbieTaskConfig::number);
    c.Column("reward", &NewbieTaskConfig::reward);
    c.Column("reward_number", &NewbieTaskConfig::reward_number);
    c.Column("reward_icon", &NewbieTaskConfig::reward_icon);
}

// The career, fish and activity tables are all read through this one description, so a change to
// it affects all three.
void ConfigAchievement::Describe(Columns<ConfigAchievement>& c) {
    c.Key("id", &ConfigAchievement::id);
    c.Column("sub_title", &ConfigAchievement::sub_title);
    c.Column("title", &ConfigAchievement::title);
    c.Column("desc", &ConfigAchievement::desc);
    c.Column("target", &ConfigAchievement::target);
}

void NewShare::Describe(Columns<NewShare>& c) {
    c.Key("day_id", &NewShare::day_id);
    c.Column("gift_id", &NewShare::gift_id);
    c.Column("number", &NewShare::number);
    c.Column("item_id", &NewShare::item_id);
    c.Column("icon", &NewShare::icon);
    c.Column("item_describe", &NewShare::item_describe);
}

Row<DailyQuest> GetDailyQuest(int questId) { return inst.DailyQuests.Find(questId); }

// The argument is matched against reward_lvl, the key, and not against active_value, so activity
// points cannot be passed here.
Row<DailyQuestReward> GetDailyQuestReward(int rewardLevel) { return inst.DailyQuestRewards.Find(rewardLevel); }

Row<DailyQuestLucky> GetDailyQuestLucky(int positionId) { return inst.DailyQuestLuckys.Find(positionId); }

// Newcomer tasks and daily tasks live in separate maps, so the same number may name a different
// task in each.
Row<NewbieTaskConfig> GetNewbieTask(int id) { return inst.newbieTaskConfig.Find(id); }

// The loader rejects a repeated id within one table but compares nothing across tables. If an id
// stands in both the career and the fish table, the career record is returned and the fish record
// stays hidden.
Row<ConfigAchievement> GetAchievement(const std::string& id) {
    // The list holds addresses, so no map is copied; it works because the three maps have the same
    // type.
    for (const auto* table : {&inst.achievementCareer, &inst.achievementFish, &inst.achievementActivity}) {
        if (auto achievement = table->Find(id)) return achievement;
    }
    // Becomes an empty Row, so a caller tests for an unknown id just as with the other lookups.
    return nullptr;
}

// The day is the key, so several days may carry the same gift_id or item_id.
Row<NewShare> GetNewShare(int dayId) { return inst.NewShares.Find(dayId); }

REEF_EXPOSE(Config, s) {
    s.Function("GetDailyQuest", &GetDailyQuest);
    s.Function("GetDailyQuestReward", &GetDailyQuestReward);
    s.Function("GetDailyQuestLucky", &GetDailyQuestLucky);
    s.Function("GetNewbieTask", &GetNewbieTask);
    s.Function("GetAchievement", &GetAchievement);
    s.Function("GetNewShare", &GetNewShare);
}

}  // namespace reef::Config
