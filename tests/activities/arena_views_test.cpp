#include "activities/battle_events/arena.h"
#include "activities/battle_events/arena/arena_hud.h"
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

}  // namespace
}  // namespace reef
