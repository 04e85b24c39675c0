/*
 * Drives the whole shark hunt page from its prefab, with server replies written as JSON and button
 * presses emitted directly. Opening the page sends two requests; State() and Prizes() then answer
 * them with chosen values, and a test reads texts, sprites and windows back from the scene.
 * Reading the sent keys also empties them, which lets a test assert that a press sent nothing.
 * Windows open on the shared popup canvas and not under the page, so tests that look for them
 * repeatedly have to remove them in between.
 */
#include <fmt/format.h>

#include "activities/chance/hunt_shark_model.h"
#include "activities/chance/shark_hunt/hunt_shark_views.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tests/activities/activity_fixture.h"
#include "tests/support/shell_fixture.h"
#include "ui/notices/common_tips.h"

namespace reef {
namespace {

namespace Hunt = ActivityHuntShark;

/// The hunt's page, as the activity centre makes it.
class SharkHuntPage : public ShellFixture {
protected:
    SharkHuntPage() {
        page = Asset::LoadPrefab(UIPopup::inst->Object().Parent(), "ui_activity_hunt_shark", "hunt_shark");
        Run(0.1f);
        EXPECT_THAT(net.SentKeys(), testing::ElementsAre("game/get_cny_info", "game/enterCNYDefend"));
    }
    // Runs before the base fixture is torn down, so the page goes while the shell that it was
    // loaded into still exists.
    ~SharkHuntPage() override { Destroy(page); }

    void State(int torpedoes, int hp = 1000, int fullHp = 1000) {
        net.Reply("game_enterCNYDefend",
                  fmt::format(R"({{"big_firecrackers": {}, "nian_hp": {}, "nian_full_hp": {}, "dead_award": {{}},
                                  "vipPrivilege": {{}}, "fishDrop": {{"golden": 5, "boss": 30}}}})",
                              torpedoes, hp, fullHp));
    }

    /// The base information with that many prizes, the first of them the largest.
    void Prizes(int count) {
        std::string prizes;
        // Doubled braces are literal ones for fmt. A count of 0 leaves the string empty and gives
        // a valid empty array; the comma is written before each prize except the first.
        for (int i = 0; i < count; ++i) {
            prizes += fmt::format(R"({}{{"icon_cdn": "icon/icon_diamond.png", "tips_name": "prize {}",
                                     "tips_detail": "a|b", "subscript": "{}", "show_effects": false}})",
                                  i ? "," : "", i, i == 0 ? "最高1亿" : "x5");
        }
        net.Reply("game_get_cny_info",
                  fmt::format(R"({{"info": {{"info": {{"show_rewards": [{}], "startTime": "20270125",
                                                          "endData": "20270208"}}}}}})",
                              prizes));
    }

    ObjectRef Find(std::string_view name) const { return page->FindDeep(name); }
    Ref<Button> ButtonOf(std::string_view name) const { return Find(name)->GetComponent<Button>(); }
    std::string TextOf(std::string_view name) const { return Find(name)->GetComponentInChildren<Text>()->GetText(); }
    Ref<HuntSharkMain> Main() const { return page->GetComponentInChildren<HuntSharkMain>(); }

    void Hit(std::string_view button, std::string_view rewards) {
        ButtonOf(button)->onClick.Emit();
        // Drops the request of this hit, so that a later check of the sent keys starts from
        // nothing.
        net.SentKeys();
        net.Reply("game_hitNian",
                  fmt::format(R"({{"reason": 0, "damage": 1200, "dead_award": {{}}, "rwx": [{}]}})", rewards));
    }

    ObjectRef page;
};

TEST_F(SharkHuntPage, ShowsAsManyPrizesAsItHasSlotsAndNoneWithoutThem) {
    Prizes(6);
    // A reference, so that the later calls of Prizes() are seen through the same slots.
    const auto& slots = Main()->pointers;
    ASSERT_EQ(slots.size(), 4u);
    for (const auto& slot : slots) EXPECT_TRUE(slot->Object().ActiveSelf());
    EXPECT_EQ(slots[3]->title, "prize 3") << "the prizes beyond the slots are left out";
    // The server writes line breaks of a tip as a bar.
    EXPECT_EQ(slots[1]->desc, "a\nb");
    EXPECT_EQ(slots[0]->Object().GetComponent<Image>()->GetSprite()->name, "activity_hunt_shark/txt_1billion");
    EXPECT_EQ(TextOf("slot1"), "") << "the largest prize is drawn, not written";
    EXPECT_EQ(TextOf("slot2"), "x5");
    // Only month and day of the eight digits are shown: 20270125 gives 01 and 25, and 20270208
    // gives 02 and 08.
    EXPECT_EQ(TextOf("date"), Config::StrFormat("string_huodongshijianX", "01", "25", "02", "08"));
    EXPECT_TRUE(Main()->img->Object().ActiveSelf());

    Prizes(2);
    EXPECT_FALSE(slots[2]->Object().ActiveSelf()) << "a slot without a prize is empty";
    Prizes(0);
    for (const auto& slot : slots) EXPECT_FALSE(slot->Object().ActiveSelf());
    EXPECT_FALSE(Main()->img->Object().ActiveSelf()) << "no prize has no picture";
}

TEST_F(SharkHuntPage, TheHitPointsShowAnEmptyBarForASharkWithout) {
    // Full hit points of 0 are the case in which a share of the bar would divide by zero; the
    // label still has to read as usual.
    State(0, 0, 0);
    EXPECT_EQ(TextOf("hp"), "0/0");
    State(0, 250, 1000);
    EXPECT_EQ(TextOf("hp"), "250/1000");
}

TEST_F(SharkHuntPage, TooFewTorpedoesOpenTheirWindowAndSendNothing) {
    // Both cases are just one torpedo short: none for a single hit and nine for ten hits.
    for (const auto& [held, button] : {std::pair{0, "btnHit1"}, {9, "btnHit10"}}) {
        State(held);
        ButtonOf(button)->onClick.Emit();
        Run(0.1f);
        EXPECT_THAT(net.SentKeys(), testing::IsEmpty()) << button;
        EXPECT_THAT(OpenWindows(), testing::Contains("get_torpedo")) << button;
        // Closed before the next case, which would otherwise find the window that this one opened.
        Destroy(UIPopup::inst->canvas->Find("get_torpedo"));
        Run(0.1f);
    }
}

TEST_F(SharkHuntPage, ARefusedHitLeavesTheButtonWorking) {
    State(3);
    ButtonOf("btnHit1")->onClick.Emit();
    EXPECT_EQ(net.SentParams().Int("hitTimes"), 1);
    // The button stays off while the answer is awaited, so one press cannot send two hits. A
    // refusal has to turn it on again, since no clip follows that could do so.
    EXPECT_FALSE(ButtonOf("btnHit1")->Interactable());
    net.Reply("game_hitNian", R"({"reason": 1, "dead_award": {}, "rwx": []})");
    EXPECT_TRUE(ButtonOf("btnHit1")->Interactable());
}

TEST_F(SharkHuntPage, AHitPlaysOutBeforeItsRewardsAsLongAsTheyAreMany) {
    State(20);
    for (const auto& [rewards, seconds] :
         {std::pair{R"({"name": "user:chip", "count": 500})", 2.2f},
          {R"({"name": "user:chip", "count": 500}, {"name": "user:diamond", "count": 5})", 2.7f}}) {
        Hit("btnHit1", rewards);
        // Looks 0.15 s before and 0.15 s after the expected moment: one reward at 2.05 s and 2.35
        // s, two rewards at 2.55 s and 2.85 s. The damage is already shown at the first look.
        Run(seconds - 0.15f);
        EXPECT_EQ(TextOf("damage"), "-1200");
        EXPECT_FALSE(ButtonOf("btnHit1")->Interactable()) << seconds;
        EXPECT_THAT(OpenWindows(), testing::Not(testing::Contains(testing::StartsWith("reward")))) << seconds;
        Run(0.3f);
        EXPECT_TRUE(ButtonOf("btnHit1")->Interactable()) << seconds;
        EXPECT_THAT(OpenWindows(), testing::Contains(testing::StartsWith("reward"))) << seconds;
        // The reward windows have to be gone before the next round, whose first look expects none.
        for (const SceneObject* window : UIPopup::inst->canvas->Children()) {
            if (window->Name().starts_with("reward")) Destroy(UIPopup::inst->canvas->Find(window->Name()));
        }
        Run(0.1f);
    }
}

TEST_F(SharkHuntPage, TheBuyCounterStaysWithinItsRangeAtSixtyATorpedo) {
    ButtonOf("btnGet")->onClick.Emit();
    Run(0.1f);
    const ObjectRef window = UIPopup::inst->canvas->Find("get_torpedo");
    ASSERT_TRUE(window);
    const auto text = [&](std::string_view name) { return window->FindDeep(name)->GetComponent<Text>()->GetText(); };
    const auto press = [&](std::string_view name) { window->FindDeep(name)->GetComponent<Button>()->onClick.Emit(); };
    // The window opens with ten torpedoes, at 60 each.
    EXPECT_EQ(text("price"), "600");
    for (int i = 0; i < 5; ++i) press("btnSub");
    press("btnSub10");
    EXPECT_EQ(text("count"), "1") << "-10 at 5 gives 1";
    EXPECT_EQ(text("price"), "60");
    EXPECT_FALSE(window->FindDeep("btnSub10")->GetComponent<Button>()->Interactable());
    // Far more presses than needed: 1 + 120 * 10 would be 1201, but the count stops at 999, and
    // 999 * 60 = 59940.
    for (int i = 0; i < 120; ++i) press("btnAdd10");
    EXPECT_EQ(text("count"), "999");
    EXPECT_EQ(text("price"), "59940");
    // At the upper end the adding button goes off, as the subtracting one did at 1.
    EXPECT_FALSE(window->FindDeep("btnAdd")->GetComponent<Button>()->Interactable());
}

TEST_F(SharkHuntPage, ADamageListShowsSixRowsAndReadsTheSixthAsTheRestOfTheTopTen) {
    std::string users, prizes;
    // Twelve entries are twice what the list shows, so the cut to six rows is really exercised.
    // Names count from 1 and prizes fall from 12, which makes a row in the wrong place visible.
    for (int i = 0; i < 12; ++i) {
        users += fmt::format(R"({}{{"uid": {}, "score": {}, "un": "hunter {}"}})", i ? "," : "", i, 1000 - i, i + 1);
        prizes += fmt::format(R"({}{{"name": "item:13122", "count": {}}})", i ? "," : "", 12 - i);
    }
    Find("tabHurt")->GetComponent<Toggle>()->SetOn(true);
    Run(0.1f);
    // The same ranks are put into today's and yesterday's list, so that a difference between the
    // two comes from the views and not from the data.
    net.Reply("game_getCNYSingleDamageRank",
              fmt::format(R"({{"res": {{"ownRank": 3, "ownScore": 998, "nowTs": 1800000000, "nowRanks": [{0}],
                                       "ysRanks": [{0}], "everydaySuperRewardForClientShow": [{1}]}}}})",
                          users, prizes));
    const ObjectRef rows = Find("tab3")->FindDeep("content");
    ASSERT_EQ(rows->ChildCount(), 6);
    const auto row = [](const ObjectRef& list, int index, std::string_view part) {
        return list->Child(index)->FindDeep(part)->GetComponent<Text>()->GetText();
    };
    // The last row stands for places 6 to 10. Today it carries a general text in place of a name,
    // while yesterday's window below keeps the name of the sixth player.
    EXPECT_EQ(row(rows, 5, "rank"), "6-10");
    EXPECT_EQ(row(rows, 5, "name"), Config::Str("string_qian10ming"));
    EXPECT_EQ(row(rows, 4, "rank"), "5");
    EXPECT_EQ(row(rows, 0, "count"), "x12");
    EXPECT_FALSE(rows->Child(0)->FindDeep("rank")->ActiveSelf()) << "a medal in place of the number";

    Find("btnYesterday")->GetComponent<Button>()->onClick.Emit();
    Run(0.1f);
    const ObjectRef yesterday = UIPopup::inst->canvas->Find("yesterday")->FindDeep("content");
    ASSERT_EQ(yesterday->ChildCount(), 6);
    EXPECT_EQ(row(yesterday, 5, "rank"), "6-10");
    EXPECT_EQ(row(yesterday, 5, "name"), "hunter 6") << "yesterday's row keeps the name";
}

TEST_F(SharkHuntPage, HeroPrizesShowTheMonthCardWithoutATipAndLeaveUnknownOnesAlone) {
    Find("tabHero")->GetComponent<Toggle>()->SetOn(true);
    Run(0.1f);
    // The reply holds three parts in order: the own place, the ranked players, here none, and the
    // prizes by place. The three prizes cover the month card, an item that the table lacks and an
    // ordinary item.
    net.Reply("game_getCNYRank", R"({"tabs": [{"myself": {"score": 50, "rank": -1}}, {"rankDatas": []},
                                   {"rankRewardForClientShow": [[{"name": "item:13088", "count": 7}],
                                                                [{"name": "item:19999", "count": 1}],
                                                                [{"name": "item:13122", "count": 50}]]}]})");
    Run(0.1f);
    const auto hero = Find("tab2")->GetComponent<HuntSharkRankHero>();
    EXPECT_EQ(hero->descs[0]->GetText(), Config::StrFormat("string_yuekaXtian", 7));
    EXPECT_FALSE(hero->pointers[0]) << "the month card has no tip";
    EXPECT_EQ(hero->descs[1]->GetText(), "") << "an item that the table lacks keeps its slot";
    EXPECT_EQ(hero->descs[2]->GetText(), "50");
    // The server's item number is 10000 above the one in the table: item:13122 is looked up as
    // 3122.
    EXPECT_EQ(hero->pointers[2]->title, Config::Str(Config::GetItem(3122)->itemName));
    EXPECT_TRUE(Find("mine")->FindDeep("out")->ActiveSelf()) << "rank -1 is not ranked";
}

}  // namespace
}  // namespace reef
