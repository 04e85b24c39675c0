#include "activities/battle_events/arena.h"
#include "activities/battle_events/arena/arena_hud.h"
#include "activities/battle_events/arena/arena_lists.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/widgets/text.h"
#include "tests/support/shell_fixture.h"

namespace reef {
namespace {

class ArenaViews : public ShellFixture {};

std::string TextOf(const ObjectRef& root, std::string_view path) {
    return root->FindDeep(path)->GetComponent<Text>()->GetText();
}

TEST_F(ArenaViews, TheResultShowsThePrizeOfTheRanksBucketAndNoneBeyondTheLast) {
    struct Case {
        int rank;
        std::string prize;  ///< empty when the line is hidden
    };
    for (const auto& [rank, prize] : {Case{1, "x500"}, Case{3, "x200"}, Case{4, "x100"}, Case{10, "x100"},
                                      Case{11, "x200000"}, Case{100, "x100000"}, Case{101, ""}, Case{0, "--"}}) {
        const auto window = UIPopup::Load<ArenaEnd>("ui_arena", "arena_end", false);
        MsgArenaMatchResult result;
        result.rank = rank, result.score = 900, result.vipAdd = 5, result.weaponAdd = 12, result.totalScore = 1053;
        window->InitData(result);
        const ObjectRef root = window->Object();
        EXPECT_EQ(TextOf(root, "vipAdd/value") + TextOf(root, "weaponAdd/value") + TextOf(root, "artAdd/value"),
                  "5%12%0%");
        const ObjectRef line = root->FindDeep("rewardNum");
        EXPECT_EQ(line->ActiveSelf(), !prize.empty()) << rank;
        if (!prize.empty()) {
            EXPECT_EQ(TextOf(root, "rewardNum"), prize) << rank;
        }
        Destroy(root);
        Run(0.1f);
    }
}

TEST_F(ArenaViews, ATasksTimeIsMinutesAndSecondsOfTwoDigits) {
    EXPECT_EQ(ArenaTaskPanel::FormatTime(0), "00:00");
    EXPECT_EQ(ArenaTaskPanel::FormatTime(90), "01:30");
    EXPECT_EQ(ArenaTaskPanel::FormatTime(605), "10:05");
}

TEST_F(ArenaViews, TheBucketsNameTheTopThreeAndTellTheScoreThatGetsIntoTheOthers) {
    auto info = std::make_shared<MsgArenaInfo>();
    info->rkLst = {{1, 9000, "甲"}, {2, 8000, "乙"}, {3, 7000, "丙"}, {12, 5000, "丁"}};
    Arena::arenaInfo = info;
    Arena::matchList = {{Arena::kRoomId, "28010", "0"}};
    const ObjectRef window = UIPopup::Load("ui_arena_lobby", "arena_main", false);
    Run(0.5f);
    const ObjectRef content = window->FindDeep("list")->FindDeep("content");
    ASSERT_EQ(content->ChildCount(), 6) << "a table of 7 prize rows gives 6 buckets";
    std::vector<std::string> names;
    for (int n = 0; n < 6; ++n)
        names.push_back(content->Child(n)->FindDeep("cellName")->GetComponent<Text>()->GetText());
    EXPECT_THAT(names, testing::ElementsAre("甲", "乙", "丙", "前10名所需积分", "--", "--"));
    EXPECT_EQ(TextOf(window, "dayScore"), "积分:--");
}

TEST_F(ArenaViews, OnlyAWonTaskHoldsItsPrizeBackFromTheScore) {
    const ObjectRef view = SceneObject::Create("View", UIPopup::inst->Object());
    view->AddComponent("ArenaView");
    Run(0.1f);
    const auto task = [](std::string_view action, int score) {
        MsgArenaTlmtTask record;
        record.action = action, record.taskId = 1, record.score = score, record.timeLong = 60;
        EventCenter::Trigger(Events::EVT_ARENA_TASK, {record});
    };
    task("ready", 300);
    task("finish", 300);
    EXPECT_FALSE(Arena::isArenaTaskRewardEnd) << "a finish with no panel has nothing to show";

    task("start", 300);
    ASSERT_TRUE(view->FindDeep("arena_task_title"));
    Run(0.05f);
    EXPECT_EQ(TextOf(view, "arena_start/textScore"), "300") << "the start banner shows the prize as it is";
    task("finish", 0);
    EXPECT_FALSE(Arena::isArenaTaskRewardEnd) << "a failed task has no prize to hold back";
    EXPECT_EQ(Arena::arenaTaskScore, 0);
    Run(4);
    EXPECT_FALSE(view->FindDeep("arena_task_title")) << "the failed task's panel goes";

    task("ready", 200);
    task("start", 200);
    task("finish", 200);
    EXPECT_TRUE(Arena::isArenaTaskRewardEnd);
    Run(11);
    EXPECT_FALSE(Arena::isArenaTaskRewardEnd) << "the cup has flown";
}

TEST_F(ArenaViews, TheHallOfFameShowsEachWeeksMonthsAndDaysAsTheServerWritesThem) {
    MsgArenaFamous famous;
    famous.lst = {{.nm = "甲", .s = 900, .wks = "2024-5-6", .wke = "2024-5-12"},
                  {.nm = "", .s = 0, .wks = "2024-04-29", .wke = "2024-05-05"},
                  {.nm = "乙", .s = 5, .wks = "last week", .wke = "2024-4-28"}};
    const auto window = UIPopup::Load<ArenaKing>("ui_arena_lobby", "arena_king", false);
    window->SetData(famous);
    const ObjectRef content = window->Object().FindDeep("viewport")->Find("content");
    ASSERT_EQ(content->ChildCount(), 3);
    std::vector<std::string> shown;
    for (int n = 0; n < 3; ++n)
        shown.push_back(TextOf(content->Child(n), "textDate") + " " + TextOf(content->Child(n), "cellName"));
    EXPECT_THAT(shown, testing::ElementsAre("5.6-5.12 甲", "04.29-05.05  --", "last week-4.28 乙"));
}

}  // namespace
}  // namespace reef
