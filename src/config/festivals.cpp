/*
 * Maps the festival tables to records and looks their rows up in the shared store `inst`. Each
 * `Describe` serves two ends: it fills a record from the cells of a row, and it lists the same
 * fields for scripts. The getters work on what the last load put into the store, and the block at
 * the end gives them to scripts under the same names.
 */
#include "config/festivals.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {

void MerryChristmas::Describe(Columns<MerryChristmas>& c) {
    // The name here is only what scripts see, since `Key` takes the row's first cell under any
    // header. The names given to `Column` below are also the table's headers, so changing one
    // changes which cell is read.
    c.Key("position_id", &MerryChristmas::position_id);
    c.Column("item_id_1", &MerryChristmas::item_id_1);
    c.Column("number_1", &MerryChristmas::number_1);
    c.Column("egg_lv_1", &MerryChristmas::egg_lv_1);
    c.Column("icon_1", &MerryChristmas::icon_1);
    c.Column("gold", &MerryChristmas::gold);
    c.Column("icon_scale", &MerryChristmas::icon_scale);
}

void MerryChristmasRanking::Describe(Columns<MerryChristmasRanking>& c) {
    c.Key("rank", &MerryChristmasRanking::rank);
    c.Column("reward_type_1", &MerryChristmasRanking::reward_type_1);
    c.Column("reward_icon_1", &MerryChristmasRanking::reward_icon_1);
    c.Column("reward_number_1", &MerryChristmasRanking::reward_number_1);
}

void FestivalTask::Describe(Columns<FestivalTask>& c) {
    // One list for two tables: a column added here is looked up in the tasks of both
    // `GetMerryChristmasTask` and `GetDuanWuTask`.
    c.Key("task_id", &FestivalTask::task_id);
    c.Column("task_description", &FestivalTask::task_description);
    c.Column("task_viplimit", &FestivalTask::task_viplimit);
    c.Column("task_goal", &FestivalTask::task_goal);
    c.Column("task_weaponlvl", &FestivalTask::task_weaponlvl);
    c.Column("reward", &FestivalTask::reward);
    c.Column("reward_number", &FestivalTask::reward_number);
    c.Column("reward_icon", &FestivalTask::reward_icon);
}

void MerryChristmasTips::Describe(Columns<MerryChristmasTips>& c) {
    c.Key("position_id", &MerryChristmasTips::position_id);
    c.Column("title", &MerryChristmasTips::title);
    c.Column("description", &MerryChristmasTips::description);
}

void ConfigEggTips::Describe(Columns<ConfigEggTips>& c) {
    // Read by its header, unlike the ids above, so the value does not depend on where the column
    // stands.
    c.Column("index", &ConfigEggTips::index);
    c.Column("item", &ConfigEggTips::item);
}

void ConfigCardSys::Describe(Columns<ConfigCardSys>& c) {
    c.Key("card_id", &ConfigCardSys::card_id);
    c.Column("card_star", &ConfigCardSys::card_star);
    c.Column("card_type", &ConfigCardSys::card_type);
    c.Column("card_icon", &ConfigCardSys::card_icon);
    c.Column("card_name", &ConfigCardSys::card_name);
    c.Column("card_description", &ConfigCardSys::card_description);
}

void ConfigCardSysInfo::Describe(Columns<ConfigCardSysInfo>& c) {
    c.Key("season_ver", &ConfigCardSysInfo::season_ver);
    c.Column("groups_num", &ConfigCardSysInfo::groups_num);
    c.Column("season_reward", &ConfigCardSysInfo::season_reward);
    c.Column("type", &ConfigCardSysInfo::type);
}

Row<MerryChristmas> GetMerryChristmas(int positionId) { return inst.DictMerryChristmas.Find(positionId); }

Row<MerryChristmasRanking> GetMerryChristmasRanking(int rank) { return inst.DictMerryChristmasRanking.Find(rank); }

Row<MerryChristmasTask> GetMerryChristmasTask(int taskId) { return inst.DictMerryChristmasTask.Find(taskId); }

Row<MerryChristmasTips> GetMerryChristmasTtips(int positionId) { return inst.DictMerryChristmasTips.Find(positionId); }

Row<DuanWuTask> GetDuanWuTask(int taskId) { return inst.DuanWuTasks.Find(taskId); }

// A row whose item is 0 and a missing row give the same result.
int GetConfigEggId(int id) { return inst.configEggTips.Field(id, &ConfigEggTips::item); }

int GetEggInnerId(int itemId) {
    // Searches by value, the reverse of `GetConfigEggId`. If rows with index 3 and then 4 both
    // hold item 501, the result is 3.
    const auto egg = inst.configEggTips.First([&](const ConfigEggTips& each) { return each.item == itemId; });
    return egg ? egg->index : 0;
}

Row<ConfigCardSys> GetCardSys(int id) { return inst.configCardSys.Find(id); }

Row<ConfigCardSysInfo> GetCardSysInfo(int id) { return inst.configCardSysInfo.Find(id); }

REEF_EXPOSE(Config, s) {
    s.Function("GetMerryChristmas", &GetMerryChristmas);
    s.Function("GetMerryChristmasRanking", &GetMerryChristmasRanking);
    s.Function("GetMerryChristmasTask", &GetMerryChristmasTask);
    s.Function("GetMerryChristmasTtips", &GetMerryChristmasTtips);
    s.Function("GetDuanWuTask", &GetDuanWuTask);
    s.Function("GetConfigEggId", &GetConfigEggId);
    s.Function("GetEggInnerId", &GetEggInnerId);
    s.Function("GetCardSys", &GetCardSys);
    s.Function("GetCardSysInfo", &GetCardSysInfo);
}

}  // namespace reef::Config
