/*
 * Checks how lookups choose a row or a fallback, from reward names and weapon steps to cannon
 * tiers and boss rounds. The tests load the few rows they need, with gaps and odd key orders
 * placed so that a wrong rule gives another answer. Some results also rest on static player state,
 * such as the highest weapon id, the bag and the diamonds, which has to be set before the call.
 */
#include <gmock/gmock.h>

#include "battle/protocol/player_info.h"
#include "config/store.h"
#include "config/texts.h"
#include "player/bag.h"
#include "player/me.h"
#include "player/reward_lookups.h"
#include "player/wallet.h"
#include "tests/support/tables.h"

namespace reef {
namespace {

using namespace Config;
using namespace testing;

TEST(ConfigLookup, Texts) {
    // The table holds a backslash and an n as two characters, which become a line break; D2 pads 7
    // to 07.
    LoadTables({{"ct_language_key", "key\tstring_zhcn\nleft\t{0}\\n{1:D2}"}});
    EXPECT_EQ(StrFormat("left", "a", 7), "a\n07");
    EXPECT_EQ(Str("missing"), "missing");
}

TEST(ConfigLookup, RewardNames) {
    LoadTables({{"ct_item", TableWith("ct_item", {{{"key", "3114"}, {"icon", "s"}, {"big_icon", "b"}},
                                                  {{"key", "104"}, {"icon", "conch"}}})},
                {"ct_fragment_map", "id\titem\n13578\t13600"}});
    // A plain number is the item id plus 10000, so 13114 gives 3114 and 9000 gives -1000; the
    // lowest int would overflow in that subtraction and gives 0. Plain 13114 has an icon, but its
    // record is found only with the item: prefix. A name can also have a record while its id is 0,
    // as item:random_crystal does.
    const struct {
        std::string name;
        int id;
        std::string icon;
        bool hasRecord;
    } cases[] = {
        {"user:chip", 101, "icon_gold", true},
        {"user:coupon", 103, "icon_medal", false},
        {"user:conch", 104, "", false},
        {"item:13114", 3114, "s", true},
        {"13114", 3114, "s", false},
        {"9000", -1000, "", false},
        {"-2147483648", 0, "", false},
        {"item:19999", 9999, "", false},
        {"gangzhu", 3588, "", false},
        {"item:all_privilege", 959595, "", false},
        {"item:2001", 0, "", false},
        {"item:random_crystal", 0, "", true},
        {"", 0, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetItemId(c.name), c.id) << c.name;
        EXPECT_EQ(GetItemIcon(c.name), c.icon) << c.name;
        EXPECT_EQ(Utils::GetItem(c.name) != nullptr, c.hasRecord) << c.name;
    }
    EXPECT_EQ(GetItemBigIcon("13114"), "b");
    EXPECT_THROW(GetItemId("item:1x"), Error);
    EXPECT_EQ(GetFragmentItemName("item:13578"), "item:13600");
    EXPECT_EQ(GetFragmentItemName("item:1"), std::nullopt);
    EXPECT_EQ(GetItem(102)->itemName, "钻石");
}

TEST(ConfigLookup, WeaponStepsSkipGapsAndStayWithinTheBounds) {
    LoadTables(
        {{"ct_weapon",
          TableWith("ct_weapon", {{{"key", "2101"}}, {{"key", "2103"}}, {{"key", "2155"}}, {{"key", "2201"}}})}});
    // With 2102 absent the step goes on to 2103, and an id with no neighbour in bounds is returned
    // unchanged. 2155 has a row but stays out of reach until maxWeaponId is raised; 2201 lies
    // above even that.
    EXPECT_EQ(GetNextWeaponId(2101), 2103);
    EXPECT_EQ(GetPrevWeaponId(2103), 2101);
    EXPECT_EQ(GetPrevWeaponId(2101), 2101);
    EXPECT_EQ(GetNextWeaponId(2103), 2103);
    PlayerInfo::WeaponInfo::maxWeaponId = 2157;
    EXPECT_EQ(GetNextWeaponId(2103), 2155);
    EXPECT_THAT(GetRangeWeaponId(0, 99999), ElementsAre(2101, 2103, 2155));
}

TEST(ConfigLookup, OnlyCannonsOnDisplayAreFound) {
    LoadTables(
        {{"ct_cannon", TableWith("ct_cannon", {{{"key", "7"}, {"item_id", "70"}, {"level", "5"}, {"style", "4,5,6"}},
                                               {{"key", "8"}, {"level", "5"}}})}});
    EXPECT_FALSE(GetCannon(7));
    EXPECT_EQ(GetCannonResStr(7), "1");

    // Display order follows this list, without the unknown 99 and the second 8. Cannon 7 is also
    // found by its item id, 70.
    RefreshCannon({8, 99, 7, 8});
    EXPECT_THAT(GetCannons(), ElementsAre(GetCannon(8), GetCannon(70)));
    EXPECT_EQ(GetCannonResStr(8), "8");
    // The three styles serve level 0, the levels in between and the top level: with a top of 5,
    // level 2 takes the middle one.
    for (const auto& [level, art] : {std::pair{0, "7_4"}, {2, "7_5"}, {5, "7_6"}}) {
        GetCannon(7)->curLevel = level;
        EXPECT_EQ(GetCannonResStr(7), art);
    }
}

TEST(ConfigLookup, SpecialityTextsHighlightTheLastTierReached) {
    LoadTables({{"ct_language_key", "key\tstring_zhcn\nstring_ji:\t:\nstring_xingkejiesuo\t*\nstring_yijiesuo\tok"},
                {"ct_cannon", TableWith("ct_cannon", {{{"key", "7"}, {"speciality", "3;1,2"}}})},
                {"ct_cannon_speciality",
                 TableWith("ct_cannon_speciality", {{{"key", "1"}, {"desc", "one"}, {"unlock", "1:10;3:20;5:30"}},
                                                    {{"key", "2"}, {"desc", "two"}, {"unlock", "3:7;4:8"}},
                                                    {{"key", "3"}, {"desc", "plain"}}})}});
    RefreshCannon({7});
    EXPECT_EQ(GetCannonSpecialityDesc(3, 1), "plain");
    // Level 4 has reached the tiers at 1 and 3 but not 5, so the second line is highlighted and
    // the third lacks the closing ok.
    EXPECT_EQ(GetCannonSpecialityDesc(1, 4),
              "<color=#849D9E>1:10% [1*] ok</color>\n<color=#fAE53B>2:20% [3*] ok</color>\n"
              "<color=#849D9E>3:30% [5*] </color>");
    EXPECT_EQ(GetCannonUnlockedSpecialityDesc(7, 0), "");
    // At level 3 both specialities have a tier starting there and the first listed is shown; at
    // level 4 the tier that "two" has just reached wins.
    EXPECT_EQ(GetCannonUnlockedSpecialityDesc(7, 3), "<color=#fAE53B>one\n2:20% [3*] ok</color>");
    EXPECT_EQ(GetCannonUnlockedSpecialityDesc(7, 4), "<color=#fAE53B>two\n2:8% [4*] ok</color>");
}

TEST(ConfigLookup, BossRoundsFallBackToTheDefault) {
    // Empty parts between separators are skipped, so 1.5__3_1 is one round of three values. Rounds
    // 2 and 11 have no column and round 3 is blank, so they take the default.
    LoadTables({{"ct_recording",
                 "id\tdefault\ttime3\ttime4\ttime5\ttime6\ttime7\ttime8\ttime9\ttime10\n"
                 "1506\t1.5__3_1\t\t\t\t\t\t\t\t0_1_2||1_2_3"}});
    const RecordRound standard{1.5f, 3, 1};
    for (const int round : {2, 3, 11}) EXPECT_THAT(GetRecordRounds(1506, round), ElementsAre(standard));
    EXPECT_THAT(GetRecordRounds(1506, 10), ElementsAre(RecordRound{0, 1, 2}, RecordRound{1, 2, 3}));
    EXPECT_THAT(GetRecordRounds(1, 3), IsEmpty());

    RuntimeSaveRecordingData(1506, 3, "4_5_6");
    EXPECT_THAT(GetRecordRounds(1506, 3), ElementsAre(RecordRound{4, 5, 6}));
    // Reading a round without a column falls back to the default, but writing needs both a known
    // row and a round that has a column.
    EXPECT_THROW(RuntimeSaveRecordingData(1506, 11, ""), Error);
    EXPECT_THROW(RuntimeSaveRecordingData(1, 3, ""), Error);
}

TEST(ConfigLookup, SearchesTakeTheFirstRowInFileOrder) {
    LoadTables({{"ct_shop", TableWith("ct_shop", {{{"key", "9"}, {"shop_type", "3"}, {"number", "99"}},
                                                  {{"key", "8"}, {"shop_type", "4"}, {"number", "60"}},
                                                  {{"key", "1"}, {"shop_type", "4"}, {"number", "80"}}})},
                {"ct_egg_tips", "id\tindex\titem\n2\t5\t3726\n1\t6\t3726"},
                {"ct_achievement_fish", TableWith("ct_achievement_fish", {{{"key", "a"}, {"title", "fish"}}})},
                {"ct_achievement_activity", TableWith("ct_achievement_activity", {{{"key", "a"}}, {{"key", "A"}}})},
                {"ct_lottery", TableWith("ct_lottery", {{{"key", "1"}, {"prize4_number", "5000000000"}}})}});
    // Only type 4 counts, and the first row with at least the wanted number wins: 60 finds key 8,
    // 61 needs the row with 80, and 81 finds none although the type 3 row has 99.
    EXPECT_EQ(GetInnerId(60), 8);
    EXPECT_EQ(GetInnerId(61), 1);
    EXPECT_EQ(GetInnerId(81), 0);
    EXPECT_EQ(GetEggInnerId(3726), 5);
    // Key a is in both achievement tables and the fish one wins. Keys keep their case, so A comes
    // from the other.
    EXPECT_EQ(GetAchievement("a")->title, "fish");
    EXPECT_EQ(GetAchievement("A")->title, "0");
    EXPECT_EQ(GetLotteryPrizeNum(1, "prize4"), 5'000'000'000);
    EXPECT_EQ(GetLotteryPrizeIcon(1, "prize7"), "");
}

TEST(ConfigLookup, ForgesAndUpgradesNeedEveryMaterial) {
    LoadTables({{"ct_weapon_upgrade",
                 TableWith("ct_weapon_upgrade", {{{"key", "2135"}}, {{"key", "2136"}, {"redcrystal", "2"}}})}});
    // The bag shares this record, so later changes to count are seen by the checks.
    const auto red = Bag::itemMap[3114] = std::make_shared<BagItemInfo>();
    const auto canForge = [&](int weaponId, int crystals, int diamonds) {
        Me::weaponId = weaponId;
        red->count = crystals;
        HandlerPlayerProperty::Inst().diamond = diamonds;
        return crystalEnough();
    };
    EXPECT_FALSE(canForge(2135, 2, 20));
    EXPECT_FALSE(canForge(2136, 1, 20));
    EXPECT_FALSE(canForge(2136, 2, 19));
    EXPECT_TRUE(canForge(2136, 2, 20));

    Cannon cannon{.maxLevel = 5, .material = {{{3114, 2}}, {{3114, 1}, {3111, 1}}}};
    EXPECT_TRUE(CheckMaterial(cannon));
    // The check above passed with the two crystals left by the last forge case. Level -1 has no
    // material list, level 1 also needs 3111, and level 2 lies past the two lists though maxLevel
    // is 5.
    for (const int level : {-1, 1, 2}) {
        cannon.curLevel = level;
        EXPECT_FALSE(CheckMaterial(cannon)) << level;
    }
}

}  // namespace
}  // namespace reef
