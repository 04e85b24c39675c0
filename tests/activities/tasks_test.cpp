/*
 * Feeds canned server replies to the client's daily tasks, gifts, sign-in, achievements, red
 * packets, bankruptcy relief and newcomer tasks, and checks what each reply leaves behind. The
 * path is mostly the same: net.Reply hands a JSON body to whatever handles that key, the handler
 * updates static model state and may raise events, queue a credit or show a text. Tests then read
 * the model directly, the queued credits through Pending(), the watched events through heard and
 * args, and outgoing requests through net.SentKeys(). Because the models are static, the order of
 * replies within a test matters, and many checks depend on what an earlier reply stored.
 */
#include "config/tasks.h"

#include "activities/protocol/activity_list.h"
#include "activities/tasks/achievement.h"
#include "activities/tasks/benefit.h"
#include "activities/tasks/daily_task_model.h"
#include "activities/tasks/free_coin.h"
#include "activities/tasks/newbie_reward.h"
#include "activities/tasks/newbie_task/task_bar_parts.h"
#include "activities/tasks/newbie_task_model.h"
#include "activities/tasks/online_gift_model.h"
#include "activities/tasks/push_gift_model.h"
#include "activities/tasks/sign.h"
#include "activities/tasks/three_day_gift_model.h"
#include "config/texts.h"
#include "core/events/store_events.h"
#include "core/utils/server_clock.h"
#include "core/utils/ui_helpers.h"
#include "engine/base/clock.h"
#include "engine/widgets/graphic.h"
#include "guide/free_guide.h"
#include "player/me.h"
#include "player/records/game_data.h"
#include "tests/activities/activity_fixture.h"
#include "tests/support/tables.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

class DailyTasks : public ActivityFixture {
protected:
    // Small tables stand in for the real ones so that the expected order and box states follow
    // from round numbers: each quest has a goal of 10, and the five boxes open at 20, 40, 60, 80
    // and 120 points.
    DailyTasks() {
        const auto quest = [](const char* id) {
            return std::map<std::string, std::string>{{"key", id}, {"quest_goal", "10"}};
        };
        const auto box = [](const char* level, const char* points) {
            return std::map<std::string, std::string>{{"key", level}, {"active_value", points}};
        };
        LoadTables(
            {{"ct_daily_quest", TableWith("ct_daily_quest", {quest("6101"), quest("6316"), quest("6400")})},
             {"ct_dailyquest_reward", TableWith("ct_dailyquest_reward", {box("1", "20"), box("2", "40"), box("3", "60"),
                                                                         box("4", "80"), box("5", "120")})}});
    }
};

TEST_F(DailyTasks, UnfinishedComeFirstAndUnknownIdsAreSkipped) {
    using namespace ActivityDailyTask;
    // "share" is not a number and 7 has no row in the quest table, so both entries are dropped.
    // 6316 comes without "v" and still counts as unfinished, as does 6101 with 9 of 10, while 6400
    // has reached its goal and goes last.
    net.Reply("daily_quest_update", R"({"totalValue": 40, "gotReward": [1, 3], "list": [
        {"Id": "6400", "v": 10}, {"Id": "share"}, {"Id": "6101", "v": 9}, {"Id": "7"}, {"Id": "6316"}]})");
    EXPECT_THAT(items, ElementsAre(testing::Field(&Item::id, 6316), testing::Field(&Item::id, 6101),
                                   testing::Field(&Item::finish, true)));
    // With 40 points box 2 is claimable, so meeting the threshold exactly is enough. Box 3 is
    // listed in gotReward but needs 60 points and still reads as locked: the threshold counts
    // before the list of taken boxes does.
    EXPECT_THAT(rewardStatue, ElementsAre(kClaimed, kClaimable, kLocked, kLocked, kLocked));
}

TEST_F(DailyTasks, TheLastBoxNamesTheCellItWon) {
    Watch({"evt_daily_task_box_getreward", "evt_daily_box_bigreward"});
    // Reward names map to item ids: "chip" is 101, "item:13588" loses 10000 and becomes 3588, and
    // for "card_book" the value 7 is itself the id, credited once.
    net.Reply("daily_quest_reward",
              R"({"rewardLevel": 4, "gotReward": [4], "rwx": {"chip": 5000, "item:13588": 2, "card_book": 7}})");
    // Level 5 is the last box, so it raises the big-reward event with the position_id as its
    // argument. Its empty rwx adds nothing to the credits.
    net.Reply("daily_quest_reward", R"({"rewardLevel": 5, "position_id": 6, "gotReward": [5], "rwx": {}})");
    EXPECT_EQ(Pending(), (Amounts{{101, 5000}, {3588, 2}, {7, 1}}));
    EXPECT_THAT(heard, ElementsAre("evt_daily_task_box_getreward", "evt_daily_box_bigreward"));
    EXPECT_EQ(args["evt_daily_box_bigreward"].Int(0), 6);
}

using ShippedDailyTasks = ActivityFixture;

TEST_F(ShippedDailyTasks, TheFiveBoxesHaveRisingThresholds) {
    using namespace ActivityDailyTask;
    // Loaded without replacement rows, so the check runs on the configured boxes themselves.
    LoadTables();
    // Starting from 0 also demands that the first threshold be above zero; otherwise the reply
    // with no points below could not leave all five boxes locked.
    int previous = 0;
    for (int level = 1; level <= kBoxCount; ++level) {
        const auto box = Config::GetDailyQuestReward(level);
        ASSERT_TRUE(box) << level;
        EXPECT_GT(box->active_value, previous) << level;
        previous = box->active_value;
    }
    net.Reply("daily_quest_update", R"({"totalValue": 0, "gotReward": [], "list": []})");
    EXPECT_THAT(rewardStatue, ElementsAre(kLocked, kLocked, kLocked, kLocked, kLocked));
    // After the loop previous holds the fifth box's threshold, so this total reaches all five, and
    // box 2, listed as taken, is the one that differs.
    net.Reply("daily_quest_update", fmt::format(R"({{"totalValue": {}, "gotReward": [2], "list": []}})", previous));
    EXPECT_THAT(rewardStatue, ElementsAre(kClaimable, kClaimed, kClaimable, kClaimable, kClaimable));
    EXPECT_THAT(errors, IsEmpty());
}

using FreeRewards = ActivityFixture;

TEST_F(FreeRewards, SignInFillsTheCalendarAndPaysEvenWhenItIsFull) {
    // One day is already signed, so the first entry reads as received. The key in "doubles" counts
    // days from 1: "2" gives the second entry its factor of 3, and the first stays at 0.
    net.Reply("month_checkin_fish_update_new", R"({"days": 1, "especial": [0, 1], "count": [168, 168],
        "items": [{"kindId": "user:coupon"}, {"kindId": "13901"}], "doubles": {"2": 3}})");
    ASSERT_EQ(Sign::data.size(), 2u);
    const auto facts = [](const SignInItemDate& day) {
        return std::tuple(day.itemId, day.icon, day.count, day.double_value, day.received);
    };
    EXPECT_EQ(facts(Sign::data[0]), std::tuple(103, "icon_medal", 168, 0, true));
    // The same count of 168 stays as it is for the coupon but becomes 7 for item 3901, so the
    // count is converted depending on the item.
    EXPECT_EQ(facts(Sign::data[1]), std::tuple(3901, "icon_wing_01", 7, 3, false));

    // A refusal must leave the day open and credit nothing; its single chip is absent from the
    // credits checked at the end.
    net.Reply("month_checkin_fish_checkin_new", R"({"code": 3, "rwd": [{"name": "user:chip", "count": 1}]})");
    EXPECT_TRUE(Sign::canSign);
    // The first round fills the last open day. The second finds no day left to mark but still has
    // to pay, hence two credits of 500.
    for (int i = 0; i < 2; ++i) {
        net.Reply("month_checkin_fish_checkin_new", R"({"rwd": [{"name": "user:chip", "count": 500}]})");
    }
    EXPECT_TRUE(Sign::data[1].received);
    EXPECT_FALSE(Sign::canSign);
    EXPECT_EQ(Pending(), (Amounts{{101, 500}, {101, 500}}));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(FreeRewards, FreeCoinsCreditTheWholeAndShowTheBonusApart) {
    net.Reply("game_get_free_coin_rewards", R"({"code": 6, "res": {}})");
    EXPECT_EQ(TakeBoxText(), Config::Str("string_mianfeijinbitishi"));
    net.Reply("game_get_free_coin_rewards", R"({"type": 2, "res": {"rewards": [{"count": 12000}]},
        "artifact_addition": {"itemId": "item:13179", "ratio": 20, "add_chip": 2000}})");
    // The 12000 already includes the 2000 of the bonus, so the gain shown is 12000 - 2000 = 10000,
    // while the credit below is the full 12000 in one entry.
    EXPECT_EQ(ActivityFreeCoin::gain, 10000);
    EXPECT_EQ(ActivityFreeCoin::msgArtifactAddition->itemId, 3179);
    EXPECT_EQ(Pending(), (Amounts{{101, 12000}}));
}

TEST_F(FreeRewards, TheOnlineGiftPaysWhatWasAnnouncedBefore) {
    Watch({"evt_online_gift_update", "evt_online_gift_over"});
    constexpr char kKey[] = "game_room_user_online_gift_info";
    net.Reply(kKey, R"({"reward_items": [{"name": "user:chip", "count": 1}]})");
    // This reply sets the gift that is paid later. Code -3 does not keep its items from being
    // held, and the chip from the reply before is never credited.
    net.Reply(kKey, R"({"isEnter": true, "code": -3, "reward_items": [{"name": "item:13101", "count": 2}]})");
    // Code -2 answers a claim made too early: it shows a toast and leaves the held gift unpaid.
    net.Reply(kKey, R"({"code": -2})");
    EXPECT_EQ(TakeToastText(), Config::Str("string_freeguide003"));
    EXPECT_TRUE(OnlineGiftModel::LastReward());
    EXPECT_THAT(Pending(), IsEmpty());
    // Code -1 carries no items of its own, so the payment of two 3101 comes from what was stored
    // earlier.
    net.Reply(kKey, R"({"code": -1})");
    EXPECT_EQ(Pending(), (Amounts{{3101, 2}}));
    // Four replies raise three events, with the closing one last.
    EXPECT_THAT(heard, ElementsAre("evt_online_gift_update", "evt_online_gift_update", "evt_online_gift_over"));
}

TEST_F(FreeRewards, ARefusedOnlineGiftPaysNothingAndNamelessItemsAreLeftOut) {
    constexpr char kKey[] = "game_room_user_online_gift_info";
    // A name that maps to no item is left out when the gift is stored, so the chips move up to
    // index 0.
    net.Reply(kKey, R"({"isEnter": true, "reward_items": [{"name": "nothing:here", "count": 3},
        {"name": "user:chip", "count": 100}]})");
    ASSERT_EQ(OnlineGiftModel::RewardItems.size(), 1u);
    // The diamond in this refusal must neither be paid nor replace the held chips, which the later
    // code -1 then pays.
    net.Reply(kKey, R"({"code": 7, "reward_items": [{"name": "user:diamond", "count": 1}]})");
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_EQ(OnlineGiftModel::RewardItems.at(0).itemId, 101) << "the held gift is still to come";
    net.Reply(kKey, R"({"code": -1})");
    EXPECT_EQ(Pending(), (Amounts{{101, 100}}));
}

// Until its gift is due the window's claim looks spent and, pressed, says why as the window goes; once due it claims.
TEST_F(FreeRewards, TheOnlineGiftsClaimIsGreyAndSaysWhyUntilTheGiftIsDue) {
    // Opens the window for a gift due that many seconds from now; a negative number means it is
    // already due. Server time is in milliseconds and reward_ts in seconds, hence the division.
    // The reply comes before the window loads so that the state is in place when it opens.
    const auto open = [this](int64_t dueIn) {
        const int64_t due = Utils::GetServerNowTime() / 1000 + dueIn;
        net.Reply(
            "game_room_user_online_gift_info",
            fmt::format(
                R"({{"isEnter": true, "reward_ts": {}, "reward_items": [{{"name": "user:chip", "count": 1}}]}})", due));
        const ObjectRef window = UIPopup::Load("ui_online_gift", "online_gift", false);
        Run(0.5f);
        return window;
    };
    // The button keeps its component whether or not it looks spent, so greyness is judged by
    // whether its shared material is the common grey one.
    const auto grey = [](const ObjectRef& window) {
        return window->FindDeep("btnGet")->GetComponent<Graphic>()->SharedMaterial() == Utils::GetGrayMat();
    };
    // Calls the view's click handler by name, so a grey button can be pressed as well.
    const auto press = [](const ObjectRef& window) {
        Described::Of(*window->GetComponent("OnlineGiftView")).Call("OnClickGetButton");
    };

    const ObjectRef waiting = open(60);
    EXPECT_TRUE(grey(waiting));
    press(waiting);
    EXPECT_EQ(TakeToastText(), Config::Str("string_freeguide003"));
    Run(1);
    EXPECT_FALSE(waiting) << "an early press closes the window";
    EXPECT_THAT(net.SentKeys(), IsEmpty());

    // One second in the past, so the same press now sends the claim instead of a toast.
    const ObjectRef due = open(-1);
    EXPECT_FALSE(grey(due));
    press(due);
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/new_user_get_online_gift_reward"));
}

TEST_F(FreeRewards, TheThreeDayGiftAsksForItsStateAfterAClaim) {
    ThreeDayGiftModel::Init();
    // The day held is one more than the day sent, 2 becoming 3, and a today_state of 1 reads as
    // already claimed.
    net.Reply("game_get_new_user_3day_gift_info", R"({"code": 0, "reward_day": 2, "today_state": 1})");
    EXPECT_EQ(ThreeDayGiftModel::reward_day, 3);
    EXPECT_TRUE(ThreeDayGiftModel::canShow && ThreeDayGiftModel::isRewardGeted);

    // The refusal's 9 chips are not credited. The accepted claim accepts the bare name "chip" for
    // item 101, without the "user:" prefix used elsewhere.
    net.Reply("game_get_new_user_3day_gift_reward", R"({"code": 1, "rewards": [{"name": "chip", "count": 9}]})");
    net.Reply("game_get_new_user_3day_gift_reward",
              R"({"rewards": [{"name": "chip", "count": 5}, {"name": "item:13588", "count": 1}]})");
    EXPECT_EQ(Pending(), (Amounts{{101, 5}, {3588, 1}}));
    // Two claim answers lead to a single request for the state, so a refusal does not cause one of
    // its own.
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/get_new_user_3day_gift_info"));

    net.Reply("game_get_new_user_3day_gift_leds",
              R"({"msgs": [{"show_type": 1, "user_name": "小鱼", "reward_name": "整整88万金币"}]})");
    // The leading "整整" of the reward name is dropped when the line is put together.
    EXPECT_EQ(ThreeDayGiftModel::ledItems.at(0).strLed, "恭喜小鱼开启女神宝箱，获得88万金币");
}

TEST_F(FreeRewards, TheThreeDayMarqueeRestsInItsPillWhenTwoRepliesComeInOneFrame) {
    ThreeDayGiftModel::Init();
    const ObjectRef window = UIPopup::Load("ui_lobby", "3day_gift");
    // Lets the window come up before the replies arrive. No time passes between the two replies,
    // which is what puts them in the same frame.
    Run(0.1f);
    // The window asks for the day and the lines at once, and both replies may redraw it before the next frame.
    net.Reply("game_get_new_user_3day_gift_info", R"({"code": 0, "reward_day": 0, "today_state": 0})");
    net.Reply("game_get_new_user_3day_gift_leds",
              R"({"msgs": [{"show_type": 1, "user_name": "小鱼", "reward_name": "整整88万金币"}]})");
    Run(1);
    EXPECT_EQ(window->FindDeep("marquee/txt_1")->LocalPosition().y, 0) << "the line rests in the middle of its pill";
}

TEST_F(FreeRewards, ThePushGiftIsClaimedOnceAndHatchingNoticesShareASwitch) {
    using namespace ActivityPushGiftModel;
    net.Reply("game_push_gift_info", R"({"res": {"state": 0}})");
    // A refused claim shows a toast and leaves the gift open. The accepted one marks it as taken,
    // credits the coupons as item 103 and asks for the state again.
    net.Reply("game_get_push_gift_reward", R"({"code": 1})");
    EXPECT_EQ(TakeToastText(), "领取通知礼包失败！");
    EXPECT_FALSE(IsGetReward());
    net.Reply("game_get_push_gift_reward", R"({"res": {"rewards": [{"name": "user:coupon", "count": 3}]}})");
    EXPECT_TRUE(IsGetReward());
    EXPECT_EQ(Pending(), (Amounts{{103, 3}}));
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/push_gift_info"));
    Hear({Events::EVT_PUSH_GIFT_UPDATE});
    // Set by hand to a value other than 0, so that the check below can tell a reset from a field
    // left alone.
    RewardTS = 5;
    net.Reply("game_push_gift_info", R"({"code": 0})");
    EXPECT_FALSE(IsGetReward()) << "a bare answer reads as a gift on offer";
    EXPECT_EQ(RewardTS, 0);
    EXPECT_THAT(heard, ElementsAre(Events::EVT_PUSH_GIFT_UPDATE));

    // 10011 and 10018 are governed by one switch, so turning off the first silences the second,
    // while 10019 stays on.
    SetNoticeOn(10011, false);
    EXPECT_FALSE(IsNoticeOn(10018));
    EXPECT_TRUE(IsNoticeOn(10019));
}

TEST(ActivityList, SkipsNamelessTabsAndReadsOnlyTheChargeRewards) {
    // The entry without an "Id" is skipped. The other carries both spellings with opposite values,
    // and the 1 shows that the lower-case "isopen" is the one read.
    const auto list = ReadMessage<MsgActivityUpdate>(
        Json::Parse(R"({"result": {"info": [{"name": "x"}, {"Id": "a", "isopen": 1, "isOpen": 0}]}})"));
    ASSERT_EQ(list.info.size(), 1u);
    EXPECT_EQ(list.info[0].isOpen, 1);
    // Builds the same rewards under different activity ids. Under "charge" the item entry is read
    // and the plain "chip" is passed over; under "other" the list stays empty.
    const auto rewards = [](const std::string& id) {
        const std::string start = R"({"result": {"rwx": {"item:13588": 2, "chip": 100}, "activityId": ")";
        return ReadMessage<MsgActivityReward>(Json::Parse(start + id + R"("}})")).rewards;
    };
    EXPECT_THAT(rewards("charge"), ElementsAre(Pair(3588, 2)));
    EXPECT_THAT(rewards("other"), IsEmpty());
}

class Achievements : public ActivityFixture {
protected:
    // Ids 1 to 3 are the known ones, so 99 can serve as an unknown id. The {0} in the description
    // is where a row's target number goes.
    Achievements() {
        const auto row = [](const char* id) {
            return std::map<std::string, std::string>{{"key", id}, {"desc", "x{0}"}};
        };
        LoadTables({{"ct_achievement_career", TableWith("ct_achievement_career", {row("1"), row("2"), row("3")})}});
    }
};

TEST_F(Achievements, RowsKeepTheirOrderAndAreGroupedBySubCategory) {
    // Each row is an array read by position: the id first, the target 30 at index 4, the date at
    // index 8 and the sub-category at the end. The short row [99] is skipped without disturbing
    // its neighbours, and the id "3" is accepted although it is a string.
    net.Reply("game_get_achievement_info_new", R"({"ret": {"main_list": [{"main_id": 4, "main_reward_id": 9}],
        "legend": [3, 0, 0, 0, 1, "", 0, 0, "2021-03-04 10:11:12", 0, 0, 0],
        "achievement_list": [[1, 5, 0, 2, 30, "i", 1, 0, "2021-03-04 10:11:12", 1, 101, 5], [99],
                             [2, 5, 0, 2, 30, "i", 0, 0, "", 1, 101, 2], ["3", 5, 0, 2, 30, "i", 0, 0, "", 1, 101, 5]]}})");
    const auto& rows = Achievement::mainAchieveDetails;
    ASSERT_EQ(rows.size(), 3u);
    // The groups hold the same row objects as the flat list, in the same order: sub-category 5 has
    // the first and third rows, 2 has the second.
    EXPECT_THAT(Achievement::achieveDetailsDict,
                ElementsAre(Pair(2, ElementsAre(rows[1])), Pair(5, ElementsAre(rows[0], rows[2]))));
    EXPECT_EQ(rows[0]->desc, "x30");
    // A row keeps the date alone, whereas the legend keeps the time as well.
    EXPECT_EQ(rows[0]->completions_date, "2021-03-04");
    EXPECT_EQ(Achievement::legend->completions_date, "2021-03-04 10:11:12");
    EXPECT_EQ(Achievement::sub_id, 1);
    // The value held is not the one sent: the reply's 9 comes out as 3554. A main id that is not
    // in the list gives the index -2, not -1.
    EXPECT_EQ(Achievement::GetAchieveMainData(4)->main_reward_id, 3554);
    EXPECT_EQ(Achievement::GetAchieveMainDataIndex(5), -2);
}

TEST_F(Achievements, AClaimPaysWhetherOrNotAnotherTakesItsPlace) {
    Watch({"get_achievement_reward"});
    // The tail of a reply, without its opening, so that each start in the loop can put a different
    // replace_show, or none, in front of it.
    const std::string rewards = R"("rewards": [{"name": "item:13556", "count": 2}, {"name": "item:9", "count": 1}]})";
    for (const std::string start : {"{", R"({"replace_show": {"achievement_id": 99},)",
                                    R"({"replace_show": {"achievement_id": 2, "old_achievement_id": 1},)"}) {
        // Reading Pending() does not empty it, so each round clears the queue first; otherwise the
        // credits of earlier rounds would add up.
        HandlerPlayerProperty::Inst().ClearEvtList();
        net.Reply("game_get_achievement_reward", start + rewards);
        EXPECT_EQ(Pending(), (Amounts{{3556, 2}, {9, 1}})) << start;
        EXPECT_EQ(args["get_achievement_reward"][0].Items().size(), 2u);
    }
    // The arguments are those of the last round, whose replacement 2 has a table row and is passed
    // on after the rewards.
    EXPECT_EQ(args["get_achievement_reward"].Get<MsgAchievementInfo::Detail>(1).achievement_id, 2);
    // A refusal raises no event, leaving the count at three, and adds no credit: the two entries
    // are still those of the last round.
    net.Reply("game_get_achievement_reward", R"({"code": 1,)" + rewards);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(Pending().size(), 2u);
}

class RedPackets : public ActivityFixture {
protected:
    // Describes three rooms in order. The arguments say how many draws have been taken in the
    // first and second, which offer three and four; the third has one untaken draw. Room 28001
    // also starts with 100 chips already spent towards its next draw.
    void ReplyInfo(int takenInFirst, int takenInSecond) {
        net.Reply("new_user_envelopes_info",
                  Format(R"({{"rooms_order": [28001, 28002, 28005], "info": {{"fowfmpqft": 60,
            "28001": {{"lottery_count": {0}, "cost_chip": 100, "cost_chip_conf": [50, 200, 300], "fowfmpqfts": [1]}},
            "28002": {{"lottery_count": {1}, "cost_chip_conf": [10, 600, 30, 40], "fowfmpqfts": [2]}},
            "28005": {{"lottery_count": 0, "cost_chip_conf": [5], "fowfmpqfts": [3]}}}}}})",
                         takenInFirst, takenInSecond));
    }
};

TEST_F(RedPackets, DrawsLeftInAnEarlierRoomComeFirst) {
    using namespace NewbieReward;
    ReplyInfo(1, 0);
    EXPECT_FALSE(isShowNewbieTask) << "outside a room";
    Sit(28002, 30);
    ReplyInfo(1, 0);
    // Seated in 28002, two draws left in 28001 plus four here make 6; the later room 28005 is not
    // counted. The next draw costs 200, of which 100 is spent, so 100 are missing, and at 30 a
    // shot that rounds up to 4 shots.
    EXPECT_EQ(std::tuple(leftLotteryCount, lotteryNum, needCostChip, needFireNum), std::tuple(6, 1, 100, 4));
    ReplyInfo(3, 1);
    // With 28001 used up, the second price of 28002 applies: 600 with nothing spent, or 20 shots
    // at 30.
    EXPECT_EQ(std::tuple(leftLotteryCount, lotteryNum, needCostChip, needFireNum), std::tuple(3, 1, 600, 20));
    ReplyInfo(3, 4);
    // Nothing is left up to this room, but the run is not finished while 28005 still has its draw.
    EXPECT_EQ(std::tuple(leftLotteryCount, needCostChip, isLotteryFinish), std::tuple(0, 0, false));
}

// The stand-in answers a table's request after the player has left the table, and nothing of it applies any more.
TEST_F(RedPackets, NewsOfATableLeftIsDroppedQuietly) {
    using namespace NewbieReward;
    Sit(28002, 30);
    ReplyInfo(1, 0);
    // Leaving the room is enough for the next reply to be ignored: the values checked are still
    // those of the first one.
    Game::roomId = 0;
    ReplyInfo(3, 1);
    EXPECT_EQ(std::tuple(isShowNewbieTask, leftLotteryCount, needCostChip), std::tuple(true, 6, 100));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(RedPackets, ShotsEarnDrawsAndDrawsAnExchange) {
    using namespace NewbieReward;
    Sit(28001, 30);
    ReplyInfo(1, 0);
    EventCenter::Trigger("multiple_changed", {Game::seatId, 50, false});
    // Another seat's multiple must not count. At 1 a shot the missing 100 chips would take 100
    // shots instead of the 2 that the own seat's 50 gives.
    EventCenter::Trigger("multiple_changed", {Game::seatId + 1, 1, false});
    EXPECT_EQ(needFireNum, 2);
    // 100 already spent plus 150 makes 250, past the price of 200. The missing amount stops at 0
    // instead of going negative.
    OnFireResponse(150, 2101);
    EXPECT_EQ(std::tuple(costChip, needCostChip, needFireNum), std::tuple(250, 0, 0));

    net.Reply("game_new_user_fowfmpqft_lottery", R"({"userId": 7, "rwd": 9})");
    net.Reply("game_new_user_fowfmpqft_lottery", R"({"userId": 10001, "code": 3, "rwd": 9})");
    EXPECT_EQ(TakeToastText(), "开火数不足");
    // The 0.5 is added to the 60 from the info reply. The surplus spending is not carried over, so
    // the next price of 300 is missing in full; its 10 shots are 300 / 30, the multiple set on
    // sitting down, not the 50 from the event.
    net.Reply("game_new_user_fowfmpqft_lottery", R"({"userId": 10001, "rwd": 0.5})");
    EXPECT_EQ(std::tuple(rewardNum, needCostChip, needFireNum), std::tuple(60.5f, 300, 10));
    // The exchange takes 50 off the sum, 60.5 - 50 = 10.5, and credits one item 3208 for it.
    net.Reply("game_new_user_fowfmpqft_huanqu", R"({"userId": 10001})");
    EXPECT_EQ(rewardNum, 10.5f);
    EXPECT_EQ(Pending(), (Amounts{{3208, 1}}));
}

TEST_F(RedPackets, SumsShowToSevenDigitsAndTimeLeftByDaysOrByTheClock) {
    using namespace NewbieReward;
    // Trailing zeros are dropped, and the last sum shows the float remainder of a subtraction as
    // it is, not rounded to 0.3.
    const std::pair<float, const char*> sums[] = {
        {0.3f, "0.3元"},           {12.5f, "12.5元"},          {50, "50元"}, {0, "0元"}, {0.005f, "0.005元"},
        {1234.567f, "1234.567元"}, {50.3f - 50, "0.2999992元"}};
    for (const auto& [yuan, shown] : sums) EXPECT_EQ(YuanText(yuan), shown) << yuan;
    // From 86400 seconds on, whole days are shown rounded down, so 200000 gives 2. Below that the
    // clock form is used, and the hours are left out when there are none: 65 is 01分05秒.
    const std::pair<int64_t, const char*> times[] = {
        {200000, "2天"}, {86400, "1天"}, {86399, "23时59分59秒"}, {18189, "05时03分09秒"}, {65, "01分05秒"}};
    for (const auto& [seconds, shown] : times) EXPECT_EQ(LeftTimeText(seconds), shown) << seconds;
}

TEST_F(RedPackets, TheEndComesByTheInfosClockAndAFinishedRunIsTheAccounts) {
    using namespace NewbieReward;
    // The simulated clock moves by Advance alone, which the exact difference below depends on.
    Clock::Simulate(1'700'000'000'000);
    Sit(28005, 10);
    // The single draw of 28005, the last room in the order, is taken, so the run counts as
    // finished. end_time is a number of seconds from now: 100 less the 30 that pass leaves 70,000
    // milliseconds.
    net.Reply("new_user_envelopes_info", R"({"rooms_order": [28001, 28005], "info": {"end_time": 100,
        "28005": {"lottery_count": 1, "cost_chip_conf": [5], "fowfmpqfts": [3]}}})");
    EXPECT_TRUE(isLotteryFinish);
    Clock::Advance(30);
    EXPECT_EQ(EndTick() - Utils::Tick(), 70'000) << "no bar need be shown for the time to run";
    // Logging out must clear both flags, or the next account would inherit a finished run.
    EventCenter::Trigger("login_out_ret");
    EXPECT_FALSE(isLotteryFinish || isShowNewbieTask);
}

TEST_F(RedPackets, ADrawThatCostsNothingIsFullAndABadIndexEmpty) {
    using namespace NewbieReward;
    // A price of 0 has to count as full, since 0 / 0 gives no usable share. With the price of 300,
    // 75 spent is a quarter; index 2 lies past the end and gives 0 and a logged error.
    costChipCongfig = {0, 300};
    lotteryNum = 0;
    EXPECT_EQ(Progress(), 1);
    lotteryNum = 1;
    costChip = 75;
    EXPECT_EQ(Progress(), 0.25f);
    lotteryNum = 2;
    EXPECT_EQ(Progress(), 0);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("costChipCongfig=2 NewbieReward.inst.lotteryNum=2")));
}

using Relief = ActivityFixture;

TEST_F(Relief, OnlyTheOwnSeatGoesBankruptAndGoldEndsIt) {
    Sit(28001);
    Watch({"bankrupt"});
    Me::gold = 3;
    // The own seat is 2, so this notice concerns another player and leaves the flag alone, though
    // both notices together raise two events.
    net.Reply("bkrpt", R"({"seatId": 1})");
    EXPECT_FALSE(Benefit::isBankrupt);
    net.Reply("bkrpt", R"({"seatId": 2})");
    // The event's 500 does not end the bankruptcy by itself; the balance in Me::gold decides, and
    // that changes further down.
    EventCenter::Trigger("gold_info_change", {kUserId, 500});
    EXPECT_TRUE(Benefit::isBankrupt) << "the server's balance is still 0";
    EXPECT_EQ(heard.size(), 2u);
    Me::gold = 500;
    EventCenter::Trigger("gold_info_change", {kUserId, 500});
    EXPECT_FALSE(Benefit::isBankrupt);
}

TEST_F(Relief, ANoticeBeforeTheSeatTableCountsAsWell) {
    Sit(28001);
    // Without the table of seats the own seat has to be recognised some other way. Seat 3 must
    // leave the balance at 3, while seat 2 sets it to 0.
    Game::players = nullptr;
    Watch({"bankrupt"});
    Me::gold = 3;
    net.Reply("bkrpt", R"({"seatId": 3})");
    EXPECT_EQ(Me::gold, 3);
    net.Reply("bkrpt", R"({"seatId": 2})");
    EXPECT_EQ(Me::gold, 0);
    EXPECT_TRUE(Benefit::isBankrupt);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Relief, TheCountdownLeadsToAClaimThatTheLobbyCredits) {
    Clock::Simulate(1'700'000'000'000);
    net.Reply("fish_benefits_countdown", R"({"userId": 10001, "senconds": 65})");
    Clock::Advance(60);
    // The time left is worked out while the game runs, from the clock rather than from the frames
    // played: 65 - 60 gives 5 even though another 1.1 seconds were run.
    Run(1.1f);
    EXPECT_EQ(Benefit::getAlmsLeftTime, 5);
    EXPECT_EQ(Benefit::bankRuptType, Benefit::BankRuptType::WAITING);
    Clock::Advance(5);
    Run(2);
    EXPECT_EQ(Benefit::bankRuptType, Benefit::BankRuptType::RECEIVED);

    // Neither a refused claim nor another player's may end the bankruptcy or be credited; the one
    // entry of 3000 below shows both were ignored.
    net.Reply("fish_benefits_get", R"({"userId": 10001, "reason": 1, "chip": 1})");
    net.Reply("fish_benefits_get", R"({"userId": 7, "chip": 2})");
    EXPECT_TRUE(Benefit::isBankrupt);
    net.Reply("fish_benefits_get", R"({"userId": 10001, "chip": 3000})");
    EXPECT_FALSE(Benefit::isBankrupt);
    EXPECT_EQ(Pending(), (Amounts{{101, 3000}}));
    EXPECT_THAT(TakeBoxText(), testing::HasSubstr("3,000"));
}

class Newcomer : public ActivityFixture {
protected:
    static constexpr char kAnnounce[] = "EVT_SHOW_MID_TIPS", kFinish[] = "EVT_TASK_TITLE_FINISH",
                          kSync[] = "EVT_NEWBIE_TASK_SYNC";

    Newcomer() { Watch({kAnnounce, kFinish, kSync}); }

    // Sends one progress report on a task with a goal of 3 and returns the events raised since the
    // last call. Taking them clears the record, so each expectation covers its own step.
    std::vector<std::string> Progress(int taskId, int progress) {
        net.Reply("newUserTaskInfo", Format(R"({{"new_user_task_info": {{"missionId": {0}, "number": 3, "progress": {1},
            "reward": [{{"name": "user:chip", "count": 1}}, {{"name": "user:diamond", "count": 2}}]}}}})",
                                            taskId, progress));
        return TakeHeard();
    }
};

TEST_F(Newcomer, TheNextTaskWaitsForTheBarExceptInTheBeginnersRooms) {
    Sit(28003);
    EXPECT_THAT(Progress(1, 0), ElementsAre(kAnnounce, kSync, kSync));
    // Of the two rewards sent, the last one is kept.
    EXPECT_EQ(NewbieTaskModel::taskInfo.rewardName, "user:diamond");
    EXPECT_THAT(Progress(1, 3), ElementsAre(kFinish, kSync));
    // Task 2 arrives while the bar still shows the finished task 1, so nothing is announced until
    // PopCurTaskInfo releases it.
    EXPECT_THAT(Progress(2, 0), IsEmpty());
    NewbieTaskModel::PopCurTaskInfo();
    EXPECT_THAT(TakeHeard(), ElementsAre(kAnnounce, kSync));
    Sit(28002);
    // In room 28002 a new task is announced at once, with no call to PopCurTaskInfo in between.
    EXPECT_THAT(Progress(3, 0), ElementsAre(kAnnounce, kSync));
}

TEST_F(Newcomer, APaidRewardDropsByItsItemAndANamelessOneDropsNothing) {
    Watch({"EVT_DROP_IN_GAME"});
    NewbieTaskModel::taskInfo.rewardCount = 5;
    // An unmapped name, an empty number and a number with trailing letters must all be refused;
    // reading "item:1x" as item 1 would drop the wrong thing.
    for (const char* name : {"user:medal", "item:", "item:1x"}) {
        NewbieTaskModel::taskInfo.rewardName = name;
        NewbieTaskBars::DropReward({0, 0});
    }
    EXPECT_THAT(TakeHeard(), IsEmpty());
    NewbieTaskModel::taskInfo.rewardName = "item:13179";
    NewbieTaskBars::DropReward({0, 0});
    const auto dropped = args["EVT_DROP_IN_GAME"].Get<std::vector<MsgCommonItem>>(0);
    EXPECT_EQ(std::pair(dropped.at(0).itemId, dropped.at(0).itemCount), std::pair(3179, int64_t{5}));
}

TEST_F(Newcomer, AcceptedShotsOpenTheDocksThatHaveSomethingToOffer) {
    using namespace FreeGuideMgr;
    MsgGameData game;
    game.gameId = MsgGameData::kFishGameId;
    // Both docks are due after two shots, so the difference between them below is not a matter of
    // the count.
    game.gdata.DockFreePearlGiftFireCount = game.gdata.DockFreeAchievementFireCount = 2;
    SetGameData(game);
    Sit(28001);
    Game::isNewbiePlayer = true;
    Initialize();
    Watch({"evt_show_free_guide"});

    // Reason 0 is an accepted shot and any refusal must not count: after one of each the dock is
    // still closed, and the second accepted shot opens it. The pearl gift has reached its count
    // too but is not listed.
    net.Feed(R"({"cmd": "fire_response", "reason": 0})");
    net.Feed(R"({"cmd": "fire_response", "reason": 1})");
    EXPECT_FALSE(IsUnlockGameModule("DockFreeAchievement"));
    net.Feed(R"({"cmd": "fire_response", "reason": 0})");
    EXPECT_THAT(unlockShowList, ElementsAre("DockFreeAchievement"));
    EXPECT_TRUE(RemoveAndCheckFirstUnlock("DockFreeAchievement"));
    // The first call removed the entry, so a second one for the same dock finds nothing.
    EXPECT_FALSE(RemoveAndCheckFirstUnlock("DockFreeAchievement"));

    OnlineGiftModel::ErrorCode = 0;
    EventCenter::Trigger("battery_move_end");
    EXPECT_EQ(args["evt_show_free_guide"].String(0), "DockOnlineGift");
    // After Release a further accepted shot is not counted, so the total stays at the two accepted
    // before.
    Release();
    net.Feed(R"({"cmd": "fire_response", "reason": 0})");
    EXPECT_EQ(Game::fireCount, 2);
}

}  // namespace
}  // namespace reef
