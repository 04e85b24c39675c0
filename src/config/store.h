#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "config/arena.h"
#include "config/bosses.h"
#include "config/cannons.h"
#include "config/festivals.h"
#include "config/fish.h"
#include "config/guide.h"
#include "config/items.h"
#include "config/lottery.h"
#include "config/mini_games.h"
#include "config/profile.h"
#include "config/record_map.h"
#include "config/shop.h"
#include "config/tasks.h"
#include "config/weapons.h"
#include "engine/io/json.h"

namespace reef::Config {

/// Gives the text of a table by its name, or nothing.
using TextSource = std::function<std::optional<std::string>(std::string_view name)>;

/// Every table, as loaded. The rest of the program reads it only through the lookups.
struct Store {
    /// Fills an empty store, table by table, until the first error.
    void Load(const TextSource& source);

    // Sorted rather than in file order: both are only ever read by key, and a text lookup takes a view uncopied.
    std::map<std::string, std::string, std::less<>> strs;
    std::map<int, int> fragmentMap;
    // The public values are read by name from this object's top-level members; no second map copies them.
    Json jObjPublicConfig = Json::Object();

    RecordMap<Fish> fishes;
    RecordMap<FishFrame> fishFrames;
    RecordMap<Item> items;
    RecordMap<Weapon> weapons;
    RecordMap<WeaponUnlock> weaponUnlocks;
    RecordMap<WeaponForge> weaponForges;
    RecordMap<Lottery> lotterys;
    RecordMap<LotteryUnion> lotteryUnions;
    RecordMap<UserLvel> userLvels;
    RecordMap<Skill> skills;
    RecordMap<UserName> userNames;
    RecordMap<ConfigCompetitionReward> arenaReward;
    RecordMap<ConfigScene, std::string> scene;
    RecordMap<ConfigCompetition> competition;
    RecordMap<ConfigMiniGame1> miniGames1;
    RecordMap<ConfigMiniGame2> miniGames2;
    RecordMap<ConfigMatchTask> matchTask;
    RecordMap<ConfigTurnTable> turnTable;
    RecordMap<ConfigExperssion> experssion;
    RecordMap<DuanWuTask> DuanWuTasks;
    RecordMap<DailyQuest> DailyQuests;
    RecordMap<DailyQuestLucky> DailyQuestLuckys;
    RecordMap<DailyQuestReward> DailyQuestRewards;
    RecordMap<NewShare> NewShares;
    RecordMap<RebateTask> rebateTasks;
    RecordMap<MerryChristmas> DictMerryChristmas;
    RecordMap<MerryChristmasRanking> DictMerryChristmasRanking;
    RecordMap<MerryChristmasTask> DictMerryChristmasTask;
    RecordMap<MerryChristmasTips> DictMerryChristmasTips;
    RecordMap<BigMonsterReward> bigMonsterRewards;
    RecordMap<ConfigShop> storeConfigs;
    RecordMap<ProductConf, std::string> products;
    RecordMap<NewbieTaskConfig> newbieTaskConfig;
    RecordMap<MoneyTree> moneyTree;
    RecordMap<ConfigCardSys> configCardSys;
    RecordMap<ConfigCardSysInfo> configCardSysInfo;
    RecordMap<ConfigBossEffect> configBossEffectDic;
    RecordMap<ConfigWing> configWingsDic;
    RecordMap<Paotai> paotais;
    RecordMap<Forge> forges;
    RecordMap<ConfigMonopoly> configMonopolyDic;
    RecordMap<ConfigGuideInfo> guideInfoDic;
    RecordMap<ConfigEggTips> configEggTips;
    RecordMap<Cannon> cfgCannons;
    RecordMap<CannonEffect> cannonEffects;
    RecordMap<CannonSpeciality> cannonSpeciality;
    RecordMap<CannonMethod> cannonMethods;
    RecordMap<ConfigSeries> configSeriesDic;
    RecordMap<ConfigAchievement, std::string> achievementCareer;
    RecordMap<ConfigAchievement, std::string> achievementFish;
    RecordMap<ConfigAchievement, std::string> achievementActivity;
    RecordMap<Recording> Recordings;

    /// Those records of `cfgCannons` that the server lists for display.
    RecordMap<Cannon> cannons;
};

/// Empty until the first load.
extern Store inst;

}  // namespace reef::Config
