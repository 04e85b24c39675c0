#pragma once

#include <string>

#include "config/row.h"

namespace reef::Config {

/// An egg of the seasonal event (ct_egg).
struct MerryChristmas {
    int position_id = 0;
    int item_id_1 = 0;
    int number_1 = 0;
    int egg_lv_1 = 0;
    std::string icon_1;
    int gold = 0;
    float icon_scale = 0;

    static void Describe(Columns<MerryChristmas>& c);
};

/// A rank reward of the seasonal event (ct_egg_ranking).
struct MerryChristmasRanking {
    int rank = 0;
    int reward_type_1 = 0;
    std::string reward_icon_1;
    int reward_number_1 = 0;

    static void Describe(Columns<MerryChristmasRanking>& c);
};

/// A task of a festival (ct_egg_task, ct_duanwu_task).
struct FestivalTask {
    int task_id = 0;
    std::string task_description;
    int task_viplimit = 0;  ///< VIP level needed
    int task_goal = 0;
    int task_weaponlvl = 0;  ///< weapon needed
    int reward = 0;
    int reward_number = 0;
    std::string reward_icon;

    static void Describe(Columns<FestivalTask>& c);
};

using MerryChristmasTask = FestivalTask;
using DuanWuTask = FestivalTask;

/// A help entry of the seasonal event (ct_chrismas_tips).
struct MerryChristmasTips {
    int position_id = 0;
    std::string title;
    std::string description;

    static void Describe(Columns<MerryChristmasTips>& c);
};

/// An egg's inner index and its item (ct_egg_tips).
struct ConfigEggTips {
    int index = 0;
    int item = 0;

    static void Describe(Columns<ConfigEggTips>& c);
};

/// A collectible card (ct_cardsys).
struct ConfigCardSys {
    int card_id = 0;
    int card_star = 0;
    int card_type = 0;
    std::string card_icon;
    std::string card_name;
    std::string card_description;

    static void Describe(Columns<ConfigCardSys>& c);
};

/// A season of the card collection (ct_cardsys_info).
struct ConfigCardSysInfo {
    int season_ver = 0;
    int groups_num = 0;
    int season_reward = 0;
    int type = 0;

    static void Describe(Columns<ConfigCardSysInfo>& c);
};

Row<MerryChristmas> GetMerryChristmas(int positionId);
Row<MerryChristmasRanking> GetMerryChristmasRanking(int rank);
Row<MerryChristmasTask> GetMerryChristmasTask(int taskId);
Row<MerryChristmasTips> GetMerryChristmasTtips(int positionId);
Row<DuanWuTask> GetDuanWuTask(int taskId);

/// The item of the egg in that row, or 0.
int GetConfigEggId(int id);
/// The index of the first egg with that item, or 0.
int GetEggInnerId(int itemId);

Row<ConfigCardSys> GetCardSys(int id);
Row<ConfigCardSysInfo> GetCardSysInfo(int id);

}  // namespace reef::Config
