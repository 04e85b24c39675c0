/*
 * Loads small hand-written tables and checks what the parsers keep, replace or refuse. Most tests
 * give LoadTables only the tables they care about and read them back through the Config lookups,
 * which draw on the shared store in inst. Bad input can end in an Error that names the table, in
 * an entry dropped or read as 0, or in a public value that throws only once it is asked for.
 */
#include <gmock/gmock.h>

#include "config/config.h"
#include "config/fish_type.h"
#include "config/public_config.h"
#include "config/store.h"
#include "config/texts.h"
#include "engine/base/convert.h"
#include "engine/base/members.h"
#include "tests/support/tables.h"

namespace reef {
namespace {

using namespace Config;
using namespace testing;

TEST(Tsv, SkipsRaggedLinesAndLetsLaterRowsAndColumnsHold) {
    // Only lines with three cells survive, so 6, 7 and the blank line go. The second row 5
    // replaces the first at its position, and the last of the two v columns is read, giving "f". A
    // carriage return is dropped even inside a cell.
    const TsvTable table("t", "id\tv\tv\r\n5\ta\tb\n\n6\tshort\n7\tx\ty\tlong\n8\t\tc\rd\n5\te\tf\n");
    ASSERT_EQ(table.Rows().size(), 2u);
    EXPECT_EQ(table.Rows()[0].Key(), "5");
    EXPECT_EQ(table.Rows()[0].Text("v"), "f");
    EXPECT_EQ(table.Rows()[1].Text("v"), "cd");
}

TEST(ConfigLoad, AMalformedTableNamesItsRowAndColumn) {
    // 2147483648 is one more than an int holds. Keys 7 and 07 differ as text but are one number,
    // so they clash once converted. Column names are matched by case, so min_gold does not serve
    // as Min_Gold.
    const struct {
        std::string table, text, error;
    } cases[] = {
        {"ct_weapon", TableWith("ct_weapon", {{{"key", "7"}, {"cool_down", ""}}}), R"(row "7", column "cool_down")"},
        {"ct_skill", TableWith("ct_skill", {{{"key", "7"}, {"cost", "2147483648"}}}), R"(row "7", column "cost")"},
        {"ct_skill", TableWith("ct_skill", {{{"key", "x"}}}), R"(row "x", column "skill_id")"},
        {"ct_skill", TableWith("ct_skill", {{{"key", "7"}}, {{"key", "07"}}}), "duplicate key"},
        {"ct_fragment_map", "id\titem\n7\t1\n07\t2", "duplicate key"},
        {"ct_mini_game1", "id\tmin_gold\tunlock_weapon\n1\t1\t1", R"(row "1", column "Min_Gold")"},
        {"ct_fish", TableWith("ct_fish", {{{"coin_effect", "1,"}}}), R"(column "coin_effect")"},
        {"ct_cannon", TableWith("ct_cannon", {{{"material", "3111:"}}}), R"(column "material")"},
        {"ct_cannon_speciality", TableWith("ct_cannon_speciality", {{{"unlock", "5"}}}), R"(column "unlock")"},
        {"ct_recording", TableWith("ct_recording", {{{"default", "1.5_3"}}}), "content is invalid : 1.5_3"},
        {"cj_public", "[1]", "not one JSON object"},
    };
    for (const auto& c : cases) {
        const auto load = [&] { LoadTables({{c.table, c.text}}); };
        EXPECT_THAT(load, ThrowsMessage<Error>(AllOf(HasSubstr("table " + c.table), HasSubstr(c.error))));
    }
}

TEST(ConfigLoad, AFailedLoadKeepsEarlierTablesAndHeldRecords) {
    inst = Store();  // no tables yet, whatever an earlier test loaded
    EXPECT_FALSE(GetWeapon(2101));
    EXPECT_THROW((void)GetWeapon(2101)->multiple, Error);
    EXPECT_TRUE(IsUseFishMedal());

    LoadTables();
    const auto held = GetPaotai(1);
    // The failing load does not bring back the previous store: weapons are there, paotais are not.
    // A record taken from the earlier load lives on through the reference held here.
    EXPECT_THROW(LoadTables({{"cj_public", "{"}}), Error);
    EXPECT_TRUE(GetWeapon(2101));
    EXPECT_FALSE(GetPaotai(1));
    EXPECT_EQ(held->crg_id, 1);
}

TEST(ConfigLoad, ReadsTheListForms) {
    // Number lists turn an empty or unreadable entry into 0, so even an empty effect yields one
    // group with a 0. Materials instead drop the empty group and 1:2:3, which is not a pair,
    // leaving two groups.
    LoadTables({{"ct_cannon", TableWith("ct_cannon", {{{"key", "9"},
                                                       {"style", "3,,x"},
                                                       {"effect", ""},
                                                       {"speciality", "1,2;;3"},
                                                       {"audio", "a,"},
                                                       {"material", "3111:2,3112:1;;1:2:3;3113:5"}}})},
                {"ct_item", TableWith("ct_item", {{{"key", "1"}, {"actions", ""}, {"actions2", "sell"}}})}});
    RefreshCannon({9});
    const auto cannon = GetCannon(9);
    EXPECT_THAT(cannon->style, ElementsAre(3, 0, 0));
    EXPECT_THAT(cannon->effect, ElementsAre(ElementsAre(0)));
    EXPECT_THAT(cannon->speciality, ElementsAre(ElementsAre(1, 2), ElementsAre(0), ElementsAre(3)));
    EXPECT_THAT(cannon->furyAudio, ElementsAre("a", ""));
    EXPECT_EQ(cannon->material, (std::vector<std::vector<ItemCount>>{{{3111, 2}, {3112, 1}}, {{3113, 5}}}));

    EXPECT_THAT(GetItem(1)->actions, IsEmpty());
    ReplaceItemDescAction();
    EXPECT_THAT(GetItem(1)->actions, ElementsAre("sell"));
}

TEST(ConfigLoad, ArenaRewardsAreKeyedByPosition) {
    // As numbers 6 and 06 would clash, but here they count as two rows. Position 2, counted from
    // zero, is the row with key 4.
    LoadTables({{"ct_competition_reward",
                 TableWith("ct_competition_reward", {{{"key", "6"}}, {{"key", "06"}}, {{"key", "4"}}})}});
    EXPECT_EQ(GetArenaRewardCount(), 3);
    EXPECT_EQ(GetArenaReward(2)->rank, 4);
}

TEST(ConfigLoad, ScriptsReachTheColumnsByFieldName) {
    LoadTables();
    const Value weapon =
        Classes::FindNamespace("Config")->FindMethod("GetWeapon")->Call(nullptr, std::array{Value(2114)});
    EXPECT_EQ(Described::Of(weapon).Get("weaponId").Int(), 2114);
    EXPECT_EQ(Described::Of(weapon).Get("weaponCost").Int(), 300);

    std::vector<std::string_view> lotteryFields;
    for (const auto& field : ClassOf<Lottery>().fields) lotteryFields.push_back(field.name);
    EXPECT_THAT(lotteryFields, ElementsAre("lotteryId", "threshold", "prize1", "prize2", "prize3", "prize4", "prize5",
                                           "prize6", "prize1_icon", "prize2_icon", "prize3_icon", "prize4_icon",
                                           "prize5_icon", "prize6_icon", "prize1_number", "prize2_number",
                                           "prize3_number", "prize4_number", "prize5_number", "prize6_number"));
}

TEST(ConfigLoad, PublicValuesFailOnlyWhenRead) {
    // The word gold is no item number, yet the load succeeds and the error comes with
    // RealNameAuthReward. The weekly reward keeps the order of the JSON, 3102 before 3101.
    LoadTables({{"cj_public", R"({"isUseFishMedal": 0, "vipRecharge5": 9, "weekMemberReward": {"3102": 1, "3101": 5},
                                  "realNameAuthReward": {"gold": 1}})"}});
    EXPECT_FALSE(IsUseFishMedal());
    EXPECT_EQ(vipRecharge(5), 9);
    EXPECT_EQ(vipRecharge(6), 0);
    EXPECT_THAT(WeekMemberReward(), ElementsAre(Pair(3102, 1), Pair(3101, 5)));
    EXPECT_THROW(RealNameAuthReward(), Error);
}

TEST(FishTypes, TakeTheLowestListThatHoldsThem) {
    // Each line is a list whose position, from zero, is the type, and the lowest wins: 2 stands in
    // lists 0 and 1 and gets 0. Kind 4 is in no list and kind 5 in list 3, yet both give 3, so
    // IsFishNotTurnAndRotate has to tell them apart.
    FishType::Parse("[1,,2]\r\n[ 2 , 3 ]\n[]\n[5]\n");
    const int expected[] = {0, 0, 1, 3, 3};
    for (int kind = 1; kind <= 5; ++kind) EXPECT_EQ(FishType::GetMoveType(kind), expected[kind - 1]) << kind;
    EXPECT_TRUE(FishType::IsFishNotTurnAndRotate(5));
    EXPECT_FALSE(FishType::IsFishNotTurnAndRotate(4));

    // A failed Parse does not keep the previous lists: kind 3 had type 1 and now gets the
    // fallback.
    EXPECT_THROW(FishType::Parse("[1][x]"), Error);
    EXPECT_EQ(FishType::GetMoveType(3), FishType::kNotTurnAndRotate);
}

}  // namespace
}  // namespace reef
