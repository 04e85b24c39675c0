/*
 * Fills the one global store from texts that a caller-supplied source hands over by table name.
 * Store::Load makes a Loader for the length of the call; it fetches a text, parses it and turns
 * each row into a shared record under its key or its position. Tables are read in a fixed order
 * and the first failure ends the load, so those before it stay filled. The language table comes
 * first, and the list of unbroken words is taken from it at once.
 */
#include "config/store.h"

#include "engine/widgets/text/chinese_words.h"

namespace reef::Config {
namespace {

// Keeps nothing but a reference to the source; the results go into the maps that the caller passes
// in.
class Loader {
public:
    explicit Loader(const TextSource& source) : source(source) {}

    TsvTable Raw(std::string_view name) const { return {std::string(name), Text(name)}; }

    template <class Record, class Key>
    void ByKey(std::string_view name, RecordMap<Record, Key>& map) const {
        // The table is named in the loop's own scope so that it lives until the last row is done.
        // Looping over Raw(name).Rows() directly would, before C++23, destroy the temporary table
        // before the first row is read.
        for (const TsvTable table = Raw(name); const TsvRow& row : table.Rows()) {
            Key key;
            // Decided at compile time, because the text from Key() could not be assigned to an int
            // key.
            if constexpr (std::is_same_v<Key, int>) {
                key = row.IntKey();
            } else {
                key = row.Key();
            }
            RequireNewKey(map.Add(key, Read<Record>(row)), row);
        }
    }

    template <class Record>
    void ByPosition(std::string_view name, RecordMap<Record>& map) const {
        // The count before each insertion is the key: in an empty map the rows get 0, 1, 2 and so
        // on. The map must start empty for the keys to equal row positions, and no duplicate check
        // is needed since each key is new.
        for (const TsvTable table = Raw(name); const TsvRow& row : table.Rows()) {
            map.Add(map.Count(), Read<Record>(row));
        }
    }

    Json LoadJsonFile(std::string_view name) const {
        const auto json = Json::TryParse(Text(name));
        // Text that does not parse and valid JSON of another kind, such as [1, 2], fail alike,
        // because the public values are read as members of an object.
        if (!json || !json->IsObject()) Fail("table {} is not one JSON object", name);
        return *json;
    }

    /// Two key texts, such as "7" and "07", may be one number.
    static void RequireNewKey(bool isNew, const TsvRow& row) {
        if (!isNew) row.Reject(row.KeyColumn(), "duplicate key");
    }

private:
    template <class Record>
    static std::shared_ptr<Record> Read(const TsvRow& row) {
        // The record is created mutable and shared, while lookups hand it out as const; a Row
        // still held by a caller keeps its record alive.
        return std::make_shared<Record>(Columns<Record>::Read(row));
    }

    std::string Text(std::string_view name) const {
        auto text = source(name);
        // Only a missing text fails here; an empty one is passed on to the parser. Fail must not
        // return, as the next line reads the value.
        if (!text) Fail("table {} cannot be loaded", name);
        return std::move(*text);
    }

    // The source must outlive the loader, which holds in Load, where the loader is a local
    // variable.
    const TextSource& source;
};

}  // namespace

Store inst;

// The store must be empty because a key left from an earlier load would be rejected as a
// duplicate.
void Store::Load(const TextSource& source) {
    const Loader loader(source);
    for (const TsvTable table = loader.Raw("ct_language_key"); const TsvRow& row : table.Rows()) {
        // Assignment lets a later row replace an earlier one with the same key, whereas the keyed
        // record tables reject a repeat.
        strs[row.Key()] = row.Text("string_zhcn");
    }
    // The game's own words that the dictionary lacks, so that no line splits them.
    const auto words = strs.find("string_unbroken_words");
    ChineseWords::SetOwnWords(words == strs.end() ? "" : words->second);
    loader.ByKey("ct_fish", fishes);
    loader.ByKey("ct_fish_frame", fishFrames);
    loader.ByKey("ct_item", items);
    loader.ByKey("ct_weapon", weapons);
    loader.ByKey("ct_weapon_unlock", weaponUnlocks);
    loader.ByKey("ct_weapon_forge", weaponForges);
    loader.ByKey("ct_lottery", lotterys);
    loader.ByKey("ct_lottery_union", lotteryUnions);
    loader.ByKey("ct_user_level", userLvels);
    loader.ByKey("ct_skill", skills);
    loader.ByKey("ct_user_name", userNames);
    loader.ByPosition("ct_competition_reward", arenaReward);
    loader.ByKey("ct_scene", scene);
    loader.ByKey("ct_competition", competition);
    loader.ByKey("ct_mini_game1", miniGames1);
    loader.ByKey("ct_mini_game2", miniGames2);
    loader.ByKey("ct_match_task", matchTask);
    loader.ByKey("ct_lucky_turntable", turnTable);
    loader.ByKey("ct_experssion", experssion);
    loader.ByKey("ct_duanwu_task", DuanWuTasks);
    loader.ByKey("ct_daily_quest", DailyQuests);
    loader.ByKey("ct_dailyquest_lucky", DailyQuestLuckys);
    loader.ByKey("ct_dailyquest_reward", DailyQuestRewards);
    loader.ByKey("ct_newshare", NewShares);
    loader.ByKey("ct_rebate_task", rebateTasks);
    loader.ByKey("ct_egg", DictMerryChristmas);
    loader.ByKey("ct_egg_ranking", DictMerryChristmasRanking);
    loader.ByKey("ct_egg_task", DictMerryChristmasTask);
    loader.ByKey("ct_chrismas_tips", DictMerryChristmasTips);
    loader.ByKey("ct_big_monster_ranking", bigMonsterRewards);
    loader.ByKey("ct_shop", storeConfigs);
    loader.ByKey("ct_store", products);
    jObjPublicConfig = loader.LoadJsonFile("cj_public");
    loader.ByKey("ct_newbie_task", newbieTaskConfig);
    loader.ByKey("ct_pocket_shop", moneyTree);
    loader.ByKey("ct_cardsys", configCardSys);
    loader.ByKey("ct_cardsys_info", configCardSysInfo);
    loader.ByKey("ct_boss_base_effect", configBossEffectDic);
    loader.ByKey("ct_wing", configWingsDic);
    loader.ByKey("ct_paotai", paotais);
    loader.ByKey("ct_weapon_upgrade", forges);
    loader.ByKey("ct_monopoly", configMonopolyDic);
    loader.ByKey("ct_guide", guideInfoDic);
    loader.ByKey("ct_egg_tips", configEggTips);
    // Fills the full list of cannons only; the separate `cannons` map of displayed ones is not
    // touched by this load.
    loader.ByKey("ct_cannon", cfgCannons);
    loader.ByKey("ct_cannon_effect", cannonEffects);
    loader.ByKey("ct_cannon_speciality", cannonSpeciality);
    loader.ByKey("ct_cannon_method", cannonMethods);
    loader.ByKey("ct_series", configSeriesDic);
    loader.ByKey("ct_achievement_career", achievementCareer);
    loader.ByKey("ct_achievement_fish", achievementFish);
    loader.ByKey("ct_achievement_activity", achievementActivity);
    loader.ByKey("ct_recording", Recordings);
    for (const TsvTable table = loader.Raw("ct_fragment_map"); const TsvRow& row : table.Rows()) {
        // A row holds a single number here, so it goes into a plain map without a record. On a
        // repeated key emplace keeps the old entry and gives false, which rejects the row.
        Loader::RequireNewKey(fragmentMap.emplace(row.IntKey(), row.Int("item")).second, row);
    }
}

}  // namespace reef::Config
