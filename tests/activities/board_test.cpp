/*
 * Tests the pinball, dice and treasure map games from the server's reply to what the player sees.
 * Most tests feed a JSON reply through the handlers, which write shared static state such as
 * MonopolyData, Ballinko and GameCorsairData, raise events and queue wallet changes; the checks
 * then read those three. The panel tests set the same state directly before they load a prefab,
 * since the screens take their content from it. Replies within one test build on each other, so
 * their order matters. The flight tests step the clock by hand to bracket each moment between two
 * frames.
 */
#include "activities/board/ball_track.h"
#include "activities/board/ballinko.h"
#include "activities/board/ballinko_board.h"
#include "activities/board/corsair/corsair_main.h"
#include "activities/board/monopoly/monopoly_docks.h"
#include "activities/board/monopoly/monopoly_panels.h"
#include "activities/protocol/corsair.h"
#include "activities/protocol/monopoly.h"
#include "activities/protocol/pinball.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/game_view.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/paths/path.h"
#include "battle/engine/paths/track.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/board_events.h"
#include "core/events/boss_events.h"
#include "core/utils/server_clock.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "tests/activities/activity_fixture.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// Puts the record under the "result" key, where a reply carries it, so that a test need only write
// the part that it is about.
template <class Record>
Record FromResult(const std::string& result) {
    return ReadMessage<Record>(Json::Parse(R"({"result": )" + result + "}"));
}

using namespace std::string_view_literals;

constexpr auto kBytes =
    "\1\0\0\0\3\0\0\0\5\0\0\0\0\0\x20\x40\0\0\0\0\0\0\0\0\0\0\0\0"  // header
    "\xff\xff\xff\xff"                                              // a negative count of statistics
    "\2\0\0\0\0\0\0\0\7\0\0\0\1\0\0\0\2\0\0\0\x08\0\0\0\1\0\0\0"    // two hits at step 1
    "\2\0\0\0\x0a\0\xf6\xff\x19\0\xd5\xff"sv;
// The offset at which the section of hits begins, after the header and the count of statistics.
// The tests cut the replay relative to it, so it must move whenever the bytes before it change.
constexpr size_t kHitsStart = 32;

TEST(BallTrack, ReadsLittleEndianRecordsAndStopsWhereTheyEnd) {
    BallTrack track;
    // One byte short is already an error. The same track is then parsed again, and its two
    // positions show that the failed attempt leaves nothing behind.
    EXPECT_THROW(track.Parse(kBytes.substr(0, kBytes.size() - 1)), Error);
    track.Parse(kBytes);
    EXPECT_EQ(std::tuple(track.SceneID, track.BornIndex, track.DeadIndex, track.LifeTime), std::tuple(1, 3, 5, 2.5f));
    EXPECT_THAT(track.TrackPositions, ElementsAre(Vec2(1, -1), Vec2(2.5f, -4.3f)));
    // 1.75 is halfway between the two x values 1 and 2.5, so a position between records is
    // interpolated rather than taken from the nearest one.
    EXPECT_EQ(track.PositionAt(1).x, 1.75f);
    // Both hits fall on step 1, and the index by step holds one hit for each, so ball 8 is the one
    // found there.
    EXPECT_EQ(track.FrameIndex().at(1).BallIndex, 8);
    // The negative count of statistics reads as none, which gives a reward ball zero triggers.
    // White is no reward ball, and asking for it is an error rather than a zero.
    EXPECT_EQ(track.GetRewardBallTriggerNum(EFixedBallType::RewardB), 0);
    EXPECT_THROW(track.GetRewardBallTriggerNum(EFixedBallType::White), Error);
}

TEST(BallTrack, AReplayCutShortShowsOnlyTheHitsThatItHolds) {
    BallReplay replay;
    replay.Load(kBytes);
    ASSERT_TRUE(replay.HitAt(1));
    // The cut falls before the first whole hit. Load throws, yet it must already have dropped the
    // previous shot, or the old hits would play over the new ball.
    EXPECT_THROW(replay.Load(kBytes.substr(0, kHitsStart + 4)), Error);
    EXPECT_EQ(replay.HitAt(1), nullptr) << "the last shot's hits are gone";
    EXPECT_THAT(replay.track.TrackPositions, IsEmpty());

    // Now only the last position is incomplete. The hits, read before the positions, and the first
    // position survive the error, so a replay can still be shown up to the cut.
    EXPECT_THROW(replay.Load(kBytes.substr(0, kBytes.size() - 2)), Error);
    EXPECT_EQ(replay.HitAt(1)->BallIndex, 8);
    EXPECT_THAT(replay.track.TrackPositions, ElementsAre(Vec2(1, -1)));
}

using Pinball = ActivityFixture;

TEST_F(Pinball, TheProStateChoosesWhatOpens) {
    Watch({"evt_ballinko_show", "evt_ballinko_show_pro"});
    // With nothing remaining a window opens only on a reconnect. With a ball remaining, the bought
    // exchange opens the pro window and the reconnect opens the ordinary one.
    const std::pair<const char*, std::vector<std::string>> kCases[] = {
        {R"({"remain_count": 0})", {}},
        {R"({"remain_count": 0, "isReconnect": true})", {"evt_ballinko_show"}},
        {R"({"remain_count": 1, "game_type": 1, "is_buy_exchange": true})", {"evt_ballinko_show_pro"}},
        {R"({"remain_count": 1, "isReconnect": true,
             "reward_a": [{"name": "user:chip", "count": 500}, {"name": "item:13101", "count": 2}]})",
         {"evt_ballinko_show"}},
    };
    for (const auto& [result, events] : kCases) {
        Handler::OnMsgPinBallInfoPro(FromResult<MsgBallinkoProInfo>(result));
        EXPECT_EQ(TakeHeard(), events) << result;
    }
    // The last reply did set isReconnect, so false here means that the flag is used up while the
    // message is handled. That reply names no game type either, which reads as -1.
    EXPECT_FALSE(Ballinko::isSocketReconnect);
    EXPECT_EQ(Ballinko::gameTypePro, -1);
    // The chips at the head of the list are passed over, and the item's name loses 10000: 13101
    // becomes 3101.
    EXPECT_EQ(Ballinko::rewardA->itemId, 3101);
}

TEST_F(Pinball, ABigPrizeNeedsCoinsAndEndsForEachBall) {
    // The total of five billion doesn't fit in 32 bits, so the field that holds it must be wider.
    Handler::OnMsgPinBallRewardPro(FromResult<MsgBallinkoProReward>(R"({"total_chip_count": 5000000000, "reward_c":
        {"path_data_list": ["YQ==", ""], "chip_count_list": [7, 8, 9], "pos_pair_list": [[1, 2], [3, 4]]}})"));
    EXPECT_EQ(Ballinko::chipNumPro, 5'000'000'000);
    EXPECT_THAT(Ballinko::ballCPath, ElementsAre("a", ""));
    // The paths set the number of balls. Two paths take the first two chip counts and ignore the
    // 9, and each ball's end is the second number of its pair.
    EXPECT_THAT(Ballinko::ballCReward, ElementsAre(7, 8));
    EXPECT_THAT(Ballinko::ballCEnd, ElementsAre(2, 4));
    // An empty list of paths leaves the field unset instead of holding an empty vector.
    EXPECT_FALSE(FromResult<MsgBallinkoProReward>(R"({"reward_c": {"path_data_list": []}})").ballCPath);
    // A list shorter than the paths can't be matched ball by ball, so the whole record is refused.
    EXPECT_ANY_THROW(FromResult<MsgBallinkoProReward>(
        R"({"reward_c": {"path_data_list": [""], "chip_count_list": [], "pos_pair_list": [[1, 2]]}})"));
}

// Cell 0 is the start, one step of 104.5 to the left of cell 1. Rows hold ten cells and lie 106
// apart: 1 to 10 run right, 11 sits above 10 and the row runs back left, and 60 ends the sixth row
// at the top left.
TEST(DiceBoardCells, SnakeUpFromTheBottomLeft) {
    const std::pair<int, Vec2> kCells[] = {
        {0, {-574.75, -265}}, {1, {-470.25, -265}}, {11, {470.25, -159}}, {60, {-470.25, 265}}};
    for (const auto& [cell, point] : kCells) EXPECT_EQ(MonopolyData::GetPt(cell), point) << cell;
}

// The summary in ReplyMap lists two missions, so mission 1 is an ordinary one and mission 2 the
// last. FinishMission replies with a move that completes whichever mission the latest map named
// and returns the wallet changes that it queued.
class DiceBoard : public ActivityFixture {
protected:
    void ReplyMap(int mission) {
        net.Reply("game_monopoly_map", R"({"mission_prize_summary": [[], []],
            "final_mission_prize": [{"name": "user:diamond", "count": 9}],
            "maps": {"10001": [4], "10002": [], "10003": 57, "10004": {"12": 30}, "mission_id": )" +
                                           std::to_string(mission) + "}}");
    }

    Amounts FinishMission() {
        // Changes left from an earlier move would be added to the amounts returned, so the queue
        // is emptied first.
        HandlerPlayerProperty::Inst().ClearEvtList();
        // The prize of 70 chips stands both under mission_prize and in the list of rewards. The
        // callers expect 70 and not 140, so it may be paid only once.
        net.Reply("game_monopoly_move", R"({"move_result": {"move_path_list": [1, 4, 57],
            "mission_prize": [{"name": "user:chip", "count": 70}], "move_reward_list": [{"type": "empty"},
            {"type": "ratio", "reward": 0.5}, {"type": "mission", "reward": [{"name": "user:chip", "count": 70}]}]}})");
        return Pending();
    }
};

TEST_F(DiceBoard, AMoveSpendsADieAndOnlyTheLastMissionPaysTheGrandReward) {
    // With no map read yet there is no last mission, and the grand prize must not be paid by a
    // comparison of two zeros.
    EXPECT_EQ(FinishMission(), (Amounts{{101, 70}, {3564, -1}})) << "before any map";
    ReplyMap(1);
    EXPECT_EQ(MonopolyData::row, 5);
    EXPECT_EQ(MonopolyData::transfers.at(12), 30);
    EXPECT_EQ(FinishMission(), (Amounts{{101, 70}, {3564, -1}}));
    ReplyMap(2);
    // Mission 2 of 2 adds the nine diamonds, item 102, to the chips. Each move also costs one die,
    // item 3564.
    EXPECT_EQ(FinishMission(), (Amounts{{101, 70}, {102, 9}, {3564, -1}}));
    EXPECT_EQ(MonopolyData::mission_rewards.at(1).at(0).itemCount, 70);
    EXPECT_EQ(MonopolyData::move_rewards.at(1).at(0).addition, 0.5f);
    // The mission's reward carries the id of its queued wallet change, so that a screen can
    // release it later; zero would mean that it had none.
    EXPECT_NE(MonopolyData::move_rewards.at(2).at(0).evtId, 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DiceBoard, RefusedAndHalfReadMovesCostNothing) {
    Watch({"evt_monopoly_spin_end"});
    net.Reply("game_monopoly_move", R"({"code": 1})");
    // The first reward is complete and the second lacks its content. Neither the chip nor the cost
    // of the die may be queued until the whole list has been read.
    net.Reply("game_monopoly_move", R"({"move_result": {"move_path_list": [1, 2], "move_reward_list":
        [{"type": "common", "reward": [{"name": "user:chip", "count": 1}]}, {"type": "common"}]}})");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(DiceBoard, ClaimableTasksComeFirstAndAClaimRefreshesThem) {
    Watch({"monopoly_get_task_info"});
    // Task 3 gives no progress and no maximum, so it counts as complete and can be claimed. Task 2
    // has reached 0 of 1, and task 1 is already rewarded, which puts it last.
    net.Reply("table_call2_monopoly_quest_task_info", R"({"quest_task_info": [
        {"task_id": 1, "rewarded": true, "reward_items": [{"name": "user:chip"}]},
        {"task_id": 2, "max_progress": 1, "reward_items": [{"name": "user:chip"}]},
        {"task_id": 3, "reward_items": [{"name": "user:chip"}]}]})");
    std::string order;
    for (const auto& task : args["monopoly_get_task_info"].Get<MsgMonopolyGetTaskInfo>(0).items) order += task.taskId;
    EXPECT_EQ(order, "321");
    net.Reply("game_monopoly_quest_task_reward", R"({"reward_items": [{"name": "item:13564", "count": 2}]})");
    // Nothing but the fresh request for the tasks is sent: the claim's answer triggers it, without
    // a press by the player.
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/monopoly_quest_task_info"));
    EXPECT_EQ(Pending(), (Amounts{{3564, 2}}));
}

TEST_F(DiceBoard, DailyTreasuresWithoutRewardsStillArrive) {
    Watch({"monopoly_notify_daily_reward", "monopoly_get_daily_reward", "corsair_notify_daily_reward"});
    net.Reply("game_monopoly_task_notify", R"({"reward": []})");
    net.Reply("game_monopoly_task_get", R"({"reward": []})");
    net.Reply("game_notify_pirate_daily_reward", R"({"res": {"rewards": []}})");
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(DiceBoard, TheDailyTreasureOffersWhatTheDayAllows) {
    struct Case {
        int used;
        bool claimed;
        std::string_view shown;
    };
    const Case kCases[] = {{4, false, "go"}, {10, false, "claim"}, {10, true, "tomorrow"}};
    for (const Case& c : kCases) {
        // The state is set before the panel is loaded, and each case loads a new one, so a panel
        // need not follow later changes for this test.
        MonopolyData::dailyRewardDayUseCount = c.used;
        MonopolyData::dailyRewardTotalCount = 10;
        MonopolyData::alreadyGet = c.claimed;
        const ObjectRef panel = UIPopup::Load("ui_monopoly", "monopoly_treasure", false);
        Run(0.1f);
        std::vector<std::string> shown;
        // Collects whichever of the three are active, so that two shown at once fail as surely as
        // the wrong one.
        for (const std::string_view state : {"claim", "tomorrow", "go"}) {
            if (panel->FindDeep(state)->ActiveSelf()) shown.emplace_back(state);
        }
        EXPECT_THAT(shown, ElementsAre(c.shown)) << c.used << (c.claimed ? " claimed" : "");
        Destroy(*panel);
        Run(0.1f);
    }
}

TEST_F(DiceBoard, DroppedDiceSwellThenFlyInTurnAndReachTheWalletAfterTheLast) {
    const ObjectRef canvas = World::Find("main_canvas");
    const ObjectRef dock = SceneObject::Create("dock", canvas);
    dock->SetLocalPosition(Vec3(780, 0, 0));  // 750 from the middle, where dice of a fish that is gone start
    const auto flight = Asset::LoadPrefab<MonopolyItem>(canvas, "ui_monopoly", "monopoly_item");
    ASSERT_TRUE(flight);
    // Listening starts before Init, so an event sent too early would be noticed as well.
    Hear({"event_add_property"});
    flight->Init(HandlerPlayerProperty::Inst().RegisterPropertyEvent(30, 3, 3564), dock, 3, 0);
    ASSERT_EQ(flight->Object().ChildCount(), 4);  // the die to copy, and its three copies
    const auto die = [&](int i) { return flight->Object().Child(i + 1); };
    // A sixteenth of a second is exact in binary, so the sum of many steps doesn't drift away from
    // the times checked.
    constexpr float kFrame = 1 / 16.f;
    float at = 0;
    // Takes a time since the launch, not a duration, and runs only the difference. The times must
    // therefore be given in rising order.
    const auto until = [&](float seconds) {
        Run(seconds - at);
        at = seconds;
    };
    until(7 * kFrame);
    EXPECT_FALSE(die(0)->ActiveSelf()) << "hidden for half a second";
    until(10 * kFrame);
    EXPECT_TRUE(die(2)->ActiveSelf());
    // They swell for 0.45 s and settle for 0.2 s, then leave a fifth of a second apart.
    until(20 * kFrame);
    // The first die leaves at 0.5 + 0.45 + 0.2 = 1.15 s and the second at 1.35 s. Frame 20 is 1.25
    // s, between the two, and frame 23 is 1.44 s, before the third leaves at 1.55 s.
    EXPECT_GT(die(0)->LocalPosition().x, 0);
    EXPECT_EQ(die(1)->LocalPosition().x, 0);
    until(23 * kFrame);
    EXPECT_GT(die(1)->LocalPosition().x, 0);
    EXPECT_EQ(die(2)->LocalPosition().x, 0);
    // A second's flight, three dice's turns and 0.7 s more: the wallet gets them 2.3 s after the launch.
    until(36 * kFrame);
    EXPECT_THAT(heard, IsEmpty());
    until(38 * kFrame);
    EXPECT_THAT(heard, ElementsAre("event_add_property"));
}

TEST_F(DiceBoard, TheWindowOpensAFullDaysTreasureOnceAndCountsTheDiceThatTasksHold) {
    const ObjectRef window = UIPopup::Load("ui_monopoly", "monopoly", false);
    Run(0.1f);
    const auto treasures = [&] {
        int found = 0;
        for (const SceneObject* child : window->Children()) found += child->Name() == "monopoly_treasure";
        return found;
    };
    // The day is filled after the window has loaded, so the notice and not the loading has to open
    // the treasure.
    MonopolyData::dailyRewardDayUseCount = MonopolyData::dailyRewardTotalCount = 10;
    MonopolyData::alreadyGet = false;
    for (int notice = 0; notice < 2; ++notice) EventCenter::Trigger(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD);
    EXPECT_EQ(treasures(), 1) << "opened by itself on the first notice only";
    EXPECT_EQ(window->FindDeep("btnDaily/bar/Text")->GetComponent<Text>()->GetText(), "100%");

    MsgMonopolyGetTaskInfo tasks;
    const auto task = [](int count, int value, bool rewarded) {
        MsgMonopolyGetTaskInfo::Item item;
        item.itemCount = count, item.curValue = value, item.maxValue = 3, item.rewarded = rewarded;
        return item;
    };
    // Only a task that has reached its maximum of 3 and is not yet rewarded counts. The first two
    // give 2 + 3 = 5 dice; the third is one short, and the fourth was claimed.
    tasks.items = {task(2, 3, false), task(3, 4, false), task(7, 2, false), task(9, 3, true)};
    EventCenter::Trigger(Events::EVT_MONOPOLY_GET_TASK_INFO, {tasks});
    const ObjectRef dot = window->FindDeep("btnGetDice/dot");
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_EQ(dot->FindDeep("count")->GetComponent<Text>()->GetText(), "5");
    // A dot that is already shown must go out again when no dice are left to claim, not merely
    // stay unlit at the start.
    tasks.items = {task(7, 2, false)};
    EventCenter::Trigger(Events::EVT_MONOPOLY_GET_TASK_INFO, {tasks});
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST_F(DiceBoard, DiamondsAreNamedByTheItemTableBesideAStepsOwnNote) {
    const MonopolyRewards prizes{{.itemId = 101, .itemCount = 70}, {.itemId = 102, .itemCount = 9}};
    const auto level = UIPopup::Load<MonopolyFinalReward>("ui_monopoly", "monopoly_finish", false);
    level->Init(false, prizes);
    const std::string diamonds = Config::Str(Config::GetItem(102)->itemName);
    EXPECT_EQ(level->info_title_text->GetText(), diamonds);

    MonopolyData::dailyRewardItem = prizes[1];
    const ObjectRef treasure = UIPopup::Load("ui_monopoly", "monopoly_treasure", false);
    Run(0.1f);
    treasure->GetComponent<MonopolyDailyReward>()->OnBtnItemInfo();
    EXPECT_EQ(treasure->FindDeep("info/title")->GetComponent<Text>()->GetText(), diamonds);

    const auto step = UIPopup::Load<MonopolyReward>("ui_monopoly", "monopoly_reward", false);
    step->InitRewardPanel({prizes[1]});
    step->OnBtnItemInfo(1);
    // The reward of a step takes its title from the text string_102, where the other two windows
    // use the name in the item table.
    EXPECT_EQ(step->info_title_text->GetText(), Config::Str("string_102"));
}

using TreasureMap = ActivityFixture;

TEST_F(TreasureMap, OnlyALivingPirateAtTheShipStartsAHunt) {
    using namespace GameCorsairData;
    // The three values live in a namespace and outlast each reply, so every line below also
    // depends on the ones before it.
    const auto reply = [&](const std::string& rest) {
        net.Reply("game_get_pirate_mission", R"({"res": {"map": [0, 5], "chips": [1], )" + rest + "}}");
        return std::tuple(pos, isOver, leftBlood);
    };
    // 9000 less the 1500 of hurt leaves 7500. The later replies name no pirate, so that number
    // stays.
    EXPECT_EQ(reply(R"("pos": 1, "pirate": {"totalBlood": 9000, "hurt": 1500})"), std::tuple(1, false, 7500));
    EXPECT_EQ(reply(R"("pos": 0)"), std::tuple(0, false, 7500));
    // Position 1 without a pirate means that the hunt is over, whereas position 0 without one
    // doesn't.
    EXPECT_EQ(reply(R"("pos": 1)"), std::tuple(1, true, 7500));
    // Position 35 is refused with an error, and the state of the previous reply remains whole.
    EXPECT_EQ(reply(R"("pos": 35)"), std::tuple(1, true, 7500));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TreasureMap, MovesAndAttacksCostACompassButTransfersDoNot) {
    using namespace GameCorsairData;
    auto& wallet = HandlerPlayerProperty::Inst();
    wallet.ItemDict[itemId] = 5;
    net.Reply("game_pirate_move", R"({"res": {"moveType": 1, "nextPos": 7, "dir": [1, 0]}})");
    // The server gives rows down and then columns, so [1, 0] is one step down the screen: x takes
    // the second number and y the first with its sign turned.
    EXPECT_EQ(dir, Vec2(0, -1));
    net.Reply("game_pirate_move", R"({"res": {"moveType": 3, "nextPos": 20, "dir": [], "pirate": {"totalBlood": 8}}})");
    net.Reply("game_pirate_move", R"({"code": 1})");
    EXPECT_EQ(std::tuple(prePos, pos, leftBlood), std::tuple(7, 20, 8));
    net.Reply("game_attack_pirate", R"({"res": {"hitValue": 1200, "isDouble": true}})");
    EXPECT_EQ(hitValue, 2400);
    // The plain move and the attack cost one each, 5 - 2 = 3. The transfer, type 3, and the
    // refused move cost nothing.
    EXPECT_EQ(wallet.GetItemCount(itemId), 3);
}

TEST_F(TreasureMap, ACompassNoticeThatListsNoCompassIsDropped) {
    using namespace GameCorsairData;
    Hear({Events::EVT_CORSAIR_NOTIFY_ITEM});
    for (const char* res : {R"({"fishId": 3, "rewards": [{"name": "compass", "count": 2}]})", R"({"fishId": 4})",
                            R"({"fishId": 5, "rewards": []})"})
        net.Reply("game_notify_pirate_info", fmt::format(R"({{"res": {}}})", res));
    // A missing list of rewards is a valid notice without compasses, while an empty list is an
    // error. Fish 5 therefore must not overwrite fish 4.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(std::tuple(fishId, itemCount, isGetItem), std::tuple(4, 0, false)) << "the empty list changes nothing";
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TreasureMap, TheNeedleTurnsThreeTimesFromNorthAndOnToTheWayAhead) {
    // The way's bearing is counted clockwise from north, 0 to 360, so a way west turns a quarter more than east.
    const std::pair<Vec2, float> kCases[] = {{Vec2(0, 1), 0}, {Vec2(1, 0), 270}, {Vec2(-1, 0), 90}, {Vec2(0, -1), 180}};
    for (const auto& [way, bearing] : kCases) {
        const ObjectRef dial = SceneObject::Create("compass");
        const ObjectRef needle = SceneObject::Create("needle", dial);
        const Ref<CorsairCompass> compass = dial->AddComponent<CorsairCompass>();
        compass->needleTran = needle;
        compass->Init(way);
        float turned = 0, last = needle->LocalEuler().z;
        for (int frame = 0; frame < 3 * 60; ++frame) {  // short of the settle's last wait, which sails the ship
            World::Step(1 / 60.f);
            const float now = needle->LocalEuler().z;
            // The angle jumps when it wraps, so each difference is folded into -180 to 180: from
            // 350 to 10 counts as 20. This holds as long as the needle turns less than half a
            // circle in a frame.
            turned += std::remainder(now - last, 360.f);
            last = now;
        }
        EXPECT_NEAR(turned, 3 * 360 + bearing, 0.5f) << way.x << "," << way.y;
        EXPECT_NEAR(std::remainder(needle->LocalEuler().z - bearing, 360.f), 0, 0.5f) << way.x << "," << way.y;
        Destroy(dial);
    }
}

TEST_F(TreasureMap, ABossesCompassesWaitForItsShowThenFlyFromTheMiddleInTheTimeFromTheFish) {
    using namespace GameCorsairData;
    constexpr int kBoss = 1501;  // the fish's id is its kind
    Utils::SetServerTime(Utils::GetTimeStamp(), Utils::GetTimeStamp());
    Position::Init();
    Sit(1);
    Game::fishManager = std::make_shared<FishManager>();
    Game::bulletManager = std::make_shared<BulletManager>();
    Game::play = std::make_shared<Play>();
    // Left to right at mid height, so slowly that the boss stays near the left edge.
    Path::Parse("1|x|68,320,0;1068,320,0|0,0,401.33,320;734.67,320,0,0|10");
    Track::Parse("boss", fmt::format("header\n{}|0|100|1", kBoss));
    Game::fishManager->Cache("boss", kBoss, -5);
    Template::Compile(R"(<GameView fishRoot="@." bulletRoot="@."/>)", "sea.xml")->Instantiate()->SetName("Root3D");
    Run(0.1f);
    // The position is taken before the show and used for the flight's time later, which works
    // because the boss hardly moves meanwhile.
    const Vec2 fish = GameView::inst->GetFishPosUI(kBoss);
    ASSERT_LT(fish.x, -300);

    UI::view = World::Find("/main_canvas");
    const ObjectRef dock = SceneObject::Create("dock", UI::view);
    dock->SetLocalPosition(Vec3(330, 0, 0));  // so the compasses come down 300 right of the middle
    Hear({"event_add_property"});
    // The find must be in place before the prefab loads, because no notice follows; the loaded
    // part picks it up from here.
    fishId = kBoss, itemCount = 2, isGetItem = true;
    ASSERT_TRUE(Asset::LoadPrefab(dock, "ui_game_ui", "game_ui_corsair"));
    Run(0.1f);
    const ObjectRef flock = UI::view->Find("corsair_item");
    ASSERT_TRUE(flock);
    Run(3);
    ASSERT_EQ(flock->ChildCount(), 1) << "nothing flies while the boss's show goes on";

    EventCenter::Trigger(Events::EVT_BOSS_END, {kBoss, kBoss});
    // The template and one copy for each of the two compasses, all made within the event itself.
    ASSERT_EQ(flock->ChildCount(), 3);
    const ObjectRef first = flock->Child(1);
    EXPECT_EQ(Vec2(first->LocalPosition()), Vec2(0));
    // From the middle they would be down in half a second; from the fish they take well over a second.
    const float flyTime = glm::distance(fish, Vec2(300, 0)) / 600;
    ASSERT_GT(flyTime, 1);
    constexpr float kFrame = 1 / 16.f;
    float at = 0;
    const auto until = [&](float seconds) {
        // Stops at the frame nearest to the time, within half a frame. The flight's length isn't a
        // whole number of frames, hence the margin of two frames on either side of each moment
        // below.
        for (; at + kFrame / 2 < seconds; at += kFrame) World::Step(kFrame);
    };
    // The wallet has them 0.7 s after the flight's time and the two turns, while the last is still on its way.
    const float credited = flyTime + 2 * 0.2f + 0.7f;
    until(credited - 2 * kFrame);
    EXPECT_THAT(heard, IsEmpty());
    until(credited + 2 * kFrame);
    EXPECT_THAT(heard, ElementsAre("event_add_property"));
    // The first leaves once it has swelled and settled, and takes the whole flight's time to come down.
    const float landed = 0.5f + 0.7f + 0.2f + flyTime;
    until(landed - 2 * kFrame);
    // The first compass is still flying although the wallet was credited 0.3 s earlier in the
    // reckoning: 1.1 s plus the flight against 1.4 s.
    ASSERT_TRUE(first);
    EXPECT_GT(first->LocalPosition().x, 0);
    EXPECT_LT(first->LocalPosition().x, 300);
    until(landed + 2 * kFrame);
    // The reference turns empty when its object is destroyed, which happens as the compass lands.
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace reef
