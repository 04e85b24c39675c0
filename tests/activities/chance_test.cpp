/*
 * Collects the tests of the smaller chance activities: lottery grades, mini games, the lucky
 * wheel, discount offers, hatching, pearl gifts, feedback prompts and cannon offers. The usual
 * path is a server reply given to the fake network as JSON, after which the test reads the static
 * state of the activity, the events it raised, the rewards that are pending or the text of a
 * message box. Pure calculations are called directly, and two layouts are checked by loading their
 * prefab. Much of the state is static, so the order of replies within a test matters.
 */
#include <cmath>

#include "activities/battle_events/pearl_gift_data.h"
#include "activities/chance/dole_data.h"
#include "activities/chance/hunt_shark_model.h"
#include "activities/chance/lottery.h"
#include "activities/chance/lottery/lottery_card.h"
#include "activities/chance/lucky_strike.h"
#include "activities/chance/lucky_wheel_model.h"
#include "activities/chance/mini_game.h"
#include "activities/chance/mini_game/number_roll.h"
#include "activities/chance/mini_game/phantom_chief.h"
#include "activities/protocol/hatching.h"
#include "config/cannons.h"
#include "config/lottery.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/contest_events.h"
#include "engine/base/log.h"
#include "engine/io/browser.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/share/rating.h"
#include "store/offers/growth_data.h"
#include "tests/activities/activity_fixture.h"
#include "tests/support/tables.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

class Chance : public ActivityFixture {
protected:
    /// As the hot-update module does for the handlers that no key leads to.
    static void Pass(std::string_view handler, std::string_view record, const std::string& result) {
        // The reader is found by the record's name and the handler by its own, and neither lookup
        // is checked, so both names have to be registered. The handler is called without an
        // instance and gets the message as its one argument.
        const Value message = Replies::FindByName(record)->read(Json::Parse(R"({"result": )" + result + "}"));
        Classes::FindNamespace("Handler")->FindMethod(handler)->Call(nullptr, {&message, 1});
    }
};

TEST(BonusLottery, GradesBeginAtTheirThresholds) {
    // A threshold already belongs to its new grade: 99,999 is grade 1 and 100,000 is grade 2. In
    // these cases the union's grade is one lower, but not below 1.
    const std::tuple<int64_t, int, int> kPools[] = {
        {99'999, 1, 1}, {100'000, 2, 1}, {1'000'000, 3, 2}, {24'999'999, 6, 5}, {25'000'000, 7, 6}};
    for (const auto& [pool, grade, unionGrade] : kPools) {
        EXPECT_EQ(Lottery::GetCurLotteryGrade(pool), grade) << pool;
        EXPECT_EQ(Lottery::GetCurUnionLotteryGrade(pool), unionGrade) << pool;
    }
}

// The pool's bar reads the next grade's threshold: the table's rows must begin where the grades do, and name only
// prizes that the cards can name.
TEST(BonusLottery, TheShippedTableAgreesWithTheGrades) {
    // Both have to run before the loops: the first loads the prize table, the second fills the
    // names that the prizes are looked up in.
    LoadTables();
    LotteryPrizes::FillNames();
    for (int grade = 1; grade <= Lottery::kTopGrade; ++grade) {
        const int64_t threshold = Lottery::GetCurGradeThreshold(grade);
        EXPECT_EQ(Lottery::GetCurLotteryGrade(threshold), grade) << grade;
        // Grade 1 has nothing below it, so the look one under the threshold starts with grade 2.
        if (grade > 1) {
            EXPECT_EQ(Lottery::GetCurLotteryGrade(threshold - 1), grade - 1) << grade;
        }
        for (int n = 1; n <= 6; ++n) {
            const int item = Config::GetLotterPrize(grade, "prize" + std::to_string(n));
            EXPECT_TRUE(LotteryPrizes::_nameDic.contains(std::to_string(item)))
                << grade << " prize" << n << ": " << item;
        }
    }
}

TEST(MiniGames, CountsRollInEqualStepsAndEndOnTheTotal) {
    EXPECT_THAT(MiniGameRoll::Steps(7000, 12000, 10),
                ElementsAre(7500, 8000, 8500, 9000, 9500, 10000, 10500, 11000, 11500, 12000));
    const std::vector<int64_t> rain = MiniGameRoll::Steps(1000, 5000, 40);
    EXPECT_EQ(rain.size(), 40u);
    // Each step is 4000 / 40 = 100, so index 38, the 39th step, holds 1000 + 3900 = 4900.
    EXPECT_EQ(std::tuple(rain.front(), rain[38], rain.back()), std::tuple(1100, 4900, 5000));
    EXPECT_THAT(MiniGameRoll::Steps(0, 7, 1), ElementsAre(7));
    // 10 / 3 is cut to 3, which gives 3 and 6; a third equal step would end on 9 and miss the
    // total.
    EXPECT_THAT(MiniGameRoll::Steps(0, 10, 3), ElementsAre(3, 6, 10)) << "the last step takes the remainder";
}

TEST(MiniGames, TheWheelRestsOnTheSectorsAngle) {
    const std::pair<int, float> kSectors[] = {{0, 300}, {1, 120}, {2, 240}, {3, 60},
                                              {4, 180}, {5, 360}, {6, 0},   {-1, 0}};
    // Indexes outside 0 to 5 rest at 0, while sector 5 uses 360, which looks the same but is a
    // whole turn.
    for (const auto& [index, angle] : kSectors) EXPECT_EQ(PhantomChiefSpinAngle(index), angle) << index;
}

// Eight-digit amounts on neighbouring chests, the opened one grown by its clip, stay in their own columns.
TEST_F(Chance, ThePhantomChiefsChestAmountsKeepApart) {
    // The amounts are this value times a chest's factor: the opened chest has 150, so 150 *
    // 300,000 = 45,000,000, and the smallest of the others has 30 for 9,000,000.
    MiniGame::multi = 300'000;
    const ObjectRef window = Asset::LoadPrefab(SceneObject::Create("canvas"), "ui_mini_game", "phantom_chief");
    ASSERT_TRUE(window);
    Run(0.5f);
    EventCenter::Trigger(Events::MINI_GAME_DRAW, {1, 2, 1, int64_t{45'000'000}, int64_t{45'000'000}, 150});
    Run(3.5f);
    std::vector<std::string> opened, others;
    // Starts far to the left so that the first chest passes. After that the left edge of a score
    // has to lie beyond the right edge of the one before it, which relies on the boxes being
    // numbered from left to right.
    float lastRight = -1e9f;
    for (int chest = 0; chest < 5; ++chest) {
        const ObjectRef score = window->FindDeep(fmt::format("box{}/score", chest));
        ASSERT_TRUE(score && score->ActiveInHierarchy()) << chest;
        (chest == 1 ? opened : others).push_back(score->GetComponent<Text>()->GetText());
        const Rect rect = WorldRect(*score);
        EXPECT_LT(lastRight, rect.min.x) << "chest " << chest << " runs into the one before it";
        lastRight = rect.max.x;
    }
    EXPECT_THAT(opened, ElementsAre("+45,000,000"));
    EXPECT_THAT(others, testing::UnorderedElementsAre("+9,000,000", "+12,000,000", "+24,000,000", "+30,000,000"));
}

TEST_F(Chance, TheLuckyWheelGoesFromOfferToResultToClosed) {
    using namespace ActivityLuckyWheelModel;
    net.Reply("game_recharge_luck_roulette_info",
              R"({"info": {"conch": 60, "wheels": [[2, 3], [5, 8, -1], [10, 20, 15]]}})");
    // The small prize 8 comes from the middle ring; the last ring gives the big prize 20 and the
    // multiple 15.
    EXPECT_EQ(std::tuple(activityStep, coupon, purchaseMultiple, smallReward, bigReward), std::tuple(1, 60, 15, 8, 20));
    net.Reply("game_luck_roulette_buy", R"({"ret": {"info": {"wheel_deep": 1, "wheel_index": 2}}})");
    net.Reply("game_abandon_luck_roulette", R"({"ret": {"code": 1}})");
    // The answer to giving up carries code 1 and changes nothing: step, round and index still
    // stand as the purchase left them.
    EXPECT_EQ(std::tuple(activityStep, resultRound, resultIndex), std::tuple(2, 1, 2));
    net.Reply("game_close_luck_roulette_settle_tip", R"({"ret": {}})");
    EXPECT_EQ(activityStep, kNoOffer);
    // A settlement without wheels has to clear the multiple and the big prize, or the values of
    // the last offer would still be shown.
    net.Reply("game_recharge_luck_roulette_settle_info", R"({"info": {"wheels": []}})");
    EXPECT_EQ(std::tuple(activityStep, purchaseMultiple, bigReward), std::tuple(2, 0, 0));
}

// Each ring must come to rest with the segment that pays under the pointer, whatever the depth of the spin.
TEST(LuckyWheel, EveryRingStopsWithItsChosenSegmentUnderThePointer) {
    // Degrees per segment, so the rings have 24, 12 and 8 segments from the outside in.
    constexpr std::array<float, 3> kPitch{15, 30, 45};
    const std::array arrows{6, 4, 3};
    constexpr int kIndex = 2, kMiddle = 9, kInner = 5;
    struct Case {
        int step;
        std::array<int, 3> segments;
    };
    // The chosen index belongs to the ring of the current step. Rings further out rest on their
    // arrows and rings further in on the two passed segments. A step past the last ring, 3 or 7,
    // leaves all three on their arrows.
    for (const auto& [step, segments] : {Case{0, {kIndex, kMiddle, kInner}}, Case{1, {6, kIndex, kInner}},
                                         Case{2, {6, 4, kIndex}}, Case{3, {6, 4, 3}}, Case{7, {6, 4, 3}}}) {
        const auto angles = ActivityLuckyWheelModel::DestAngles(step, kIndex, arrows, 5, kMiddle, kInner);
        for (int ring = 0; ring < 3; ++ring) {
            // The ring's turn plus the middle of the segment has to make whole turns. Segment 2 of
            // the outer ring has its middle at 2.5 * 15 = 37.5 degrees, so the ring has to stop
            // 37.5 short of a full turn.
            const float rest = std::fmod(angles[ring] + (segments[ring] + 0.5f) * kPitch[ring], 360.f);
            EXPECT_NEAR(rest, 0, 1e-3) << "step " << step << ", ring " << ring;
        }
        EXPECT_LT(angles[0], 0);
        EXPECT_GT(angles[1], 0) << "the middle ring turns the other way";
    }
}

TEST_F(Chance, TheLuckyWheelPaysThePurchaseRaisedByTheWonValue) {
    using namespace ActivityLuckyWheelModel;
    wheelInfo = {{10, -1}, {50, -1}, {200, -1}};
    purchaseGold = 1'000'000;
    std::tie(resultRound, resultIndex, otherAddGold) = std::tuple(1, 0, 0);
    // The entry won is 50, read as percent: 1,000,000 raised by half is 1,500,000.
    EXPECT_EQ(std::tuple(WonGold(), BonusRatio()), std::tuple(1'500'000, 0));
    otherAddGold = 30'000;
    // The ratio is taken of the won gold and not of the purchase: 30,000 of 1,500,000 is 2
    // percent.
    EXPECT_EQ(BonusRatio(), 2);
    // An offer without its top prize pays the purchase alone, and an empty one no bonus line.
    std::tie(resultRound, resultIndex) = std::tuple(kTopPrize, 0);
    EXPECT_EQ(WonGold(), 1'000'000);
    // With nothing bought the won gold is 0, and the ratio has to come out as 0 without dividing
    // by it.
    purchaseGold = 0;
    EXPECT_EQ(std::tuple(WonGold(), BonusRatio()), std::tuple(0, 0));
}

TEST_F(Chance, TheDiscountOfferFallsBackOnItsCurrentPackAndWaitsForTheLobby) {
    // An empty old id makes the current pack stand in for it. The price is shown ten times as high
    // as it is sent, 6 becoming 60.
    net.Reply("table_call2_discount_gift_bkrpt", R"({"gift_info": {"show_type": 2, "prodId": "new", "prodPrice": 6,
        "old_prod_id": "", "theme_add_item_count": 3, "theme_add_icon": "a"}})");
    const auto first = DoleData::info;
    EXPECT_EQ(std::tuple(first->gift1.prodId, first->gift1.price, first->leftAddItemCount, first->leftAddItemIcon),
              std::tuple("new", 60, 3, "a"));
    // The second reply replaces the pack at once, but its show type 3 does not reach
    // DoleData::showType, which keeps the 2 of the first.
    net.Reply("game_discount_gift_bkrpt",
              R"({"gift_info": {"show_type": 3, "old_prod_id": "old", "old_theme_add_item_count": 2}})");
    EXPECT_EQ(std::tuple(DoleData::info->gift1.prodId, DoleData::info->leftAddItemCount, DoleData::showType),
              std::tuple("old", 0, 2));
}

TEST_F(Chance, TheDiscountReelHasTwelveSlotsAndTwoTurns) {
    // Slots 0 and 3 first get 1.5 * 1000, and then the later entry overwrites slot 3 with 2 *
    // 1000.
    net.Reply("game_dgb_get_lottery_indexs",
              R"({"res": {"4": {"base_chip": 1000, "indexs": [[1.5, [0, 3]], [2, [3]]]}}})");
    // Index 12 is one past the last slot. The check below finds the earlier chips unchanged, so
    // nothing of this reply was taken over.
    net.Reply("game_dgb_get_lottery_indexs", R"({"res": {"4": {"base_chip": 1, "indexs": [[1, [12]]]}}})");
    EXPECT_EQ(DoleData::reels->infos.at(4).chips, (std::array<int, 12>{1500, 0, 0, 2000}));
    net.Reply("game_discount_gift_lottery", R"({"index": [4, 7, 9], "multiple": [0.5],
        "artifact_addition": {"ratio": 0}, "rewards": [{"name": "user:chip", "count": 8}]})");
    // Three indexes are cut to the two turns, and the one multiple that was sent is filled up with
    // 0 for the second turn.
    EXPECT_THAT(DoleData::win->index, ElementsAre(4, 7));
    EXPECT_THAT(DoleData::win->multiple, ElementsAre(0.5f, 0));
    EXPECT_FALSE(DoleData::win->artifactAddition);
    EXPECT_EQ(Pending(), (Amounts{{101, 8}}));
}

TEST_F(Chance, OnlyThePlayerOfAMiniGameHearsItsResults) {
    Sit(28002);
    Watch({"start_mini_game", "mini_game_end", "mini_game_draw", "mini_spin_over"});
    net.Reply("mini_game_start", R"({"seatId": 2, "cardId": 8201, "reward1": [3]})");
    net.Reply("mini_game_start", R"({"seatId": 1, "cardId": 8101})");
    // The start of seat 1 came last, but its card must not replace the one of the own seat 2.
    EXPECT_EQ(MiniGame::cardId, 8201);
    EXPECT_EQ(TakeHeard().size(), 2u);
    net.Reply("miniGame_draw", R"({"seatId": 1})");
    net.Reply("miniGame_spin", R"({"seatId": 1})");
    net.Reply("miniGame_draw", R"({"seatId": 2, "reason": 3})");
    net.Reply("miniGame_draw", R"({"seatId": 2, "isEnd": 1, "totalWin": 5000000000})");
    EXPECT_THAT(heard, ElementsAre("mini_game_end", "mini_game_end", "mini_game_draw"));
    // This total does not fit into 32 bits, so it has to travel through the event as a 64-bit
    // value.
    EXPECT_EQ(args["mini_game_draw"].Long(4), 5'000'000'000);
}

// A press spends the card before the answer; a refusal of the own start gives it back, and only once per press.
TEST_F(Chance, ARefusedStartGivesTheSpentCardBack) {
    Sit(28001);
    Watch({"get_mini_game_data", "start_mini_game"});
    MiniGame::cardNum = 1;
    // Takes the count from 1 to 0 and marks a press as open; that mark is what a refusal can later
    // undo.
    MiniGame::SpendCard();
    net.Reply("mini_game_start", R"({"seatId": 1, "reason": 1})");
    EXPECT_EQ(MiniGame::cardNum, 0) << "another seat's refusal";
    net.Reply("mini_game_start", R"({"seatId": 2, "reason": 1})");
    // Repeats the refusal. The press was settled by the first one, so the count stays at 1 and no
    // second event is raised.
    net.Reply("mini_game_start", R"({"seatId": 2, "reason": 1})");
    EXPECT_EQ(MiniGame::cardNum, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("get_mini_game_data"));
    EXPECT_TRUE(args["get_mini_game_data"].Bool(0));
    MiniGame::SpendCard();
    net.Reply("mini_game_start", R"({"seatId": 2, "cardId": 8101, "multi": 100})");
    // A refusal that follows an accepted start finds no open press: the card stays spent and the
    // running game keeps its card and multiple.
    net.Reply("mini_game_start", R"({"seatId": 2, "reason": 2})");
    EXPECT_EQ(std::tuple(MiniGame::cardNum, MiniGame::cardId, MiniGame::multi), std::tuple(0, 8101, 100));
    EXPECT_THAT(TakeHeard(), ElementsAre("start_mini_game"));
}

// A chest or a start that the server refuses or leaves unanswered may be pressed again, and the window can then be
// closed; an answer puts the close button away.
TEST_F(Chance, ThePhantomChiefLetsAPressThatWentNowhereBeMadeAgain) {
    Sit(28001);
    const ObjectRef window = UIPopup::Load("ui_mini_game", "phantom_chief", false);
    Run(0.5f);
    const auto closable = [&] { return window->FindDeep("btnClose")->ActiveSelf(); };
    const auto pressChest = [&](std::string_view chest) {
        // Gives how many messages this press sent: 1 if it was taken, 0 if it was ignored.
        window->FindDeep(chest)->GetComponent<Button>()->onClick.Emit();
        return net.SentKeys().size();
    };
    EXPECT_FALSE(closable());
    // Takes off what has been sent so far, so that the first press is counted alone.
    net.Sent();
    EXPECT_EQ(pressChest("box2"), 1u);
    EXPECT_EQ(pressChest("box3"), 0u) << "one chest at a time";
    // The checks at 9.5 s and 10.5 s bracket the wait for an answer, after which another chest may
    // be pressed.
    Run(9.5f);
    EXPECT_FALSE(closable());
    Run(1);
    EXPECT_TRUE(closable()) << "no answer";
    EXPECT_EQ(pressChest("box3"), 1u);
    EXPECT_EQ(pressChest("box4"), 0u);
    // Unlike silence, a refusal frees the chests at once, with no time passed in between.
    net.Reply("miniGame_draw", R"({"reason": 3})");
    EXPECT_EQ(pressChest("box1"), 1u) << "a refusal";
    net.Reply("miniGame_draw", R"({"seatId": 2, "isEnd": 1, "loc": 1, "win": 3000, "totalWin": 3000, "reward": 30})");
    EXPECT_FALSE(closable());
    // Lets the opened chest play out before the start button is used.
    Run(6.5f);

    const Ref<Button> start = window->FindDeep("btnStart")->GetComponent<Button>();
    start->onClick.Emit();
    EXPECT_EQ(net.SentKeys().size(), 1u);
    Run(10.5f);
    EXPECT_TRUE(closable() && start->Interactable()) << "an unanswered spin";
    EXPECT_EQ(pressChest("box4"), 0u) << "the chest is behind it";
    start->onClick.Emit();
    // Answers the second start. The check that follows counts the request of that press and then
    // finds the close button gone.
    net.Reply("miniGame_spin", R"({"seatId": 2, "reward": 3, "win": 3000, "totalWin": 6000})");
    EXPECT_EQ(net.SentKeys().size(), 1u);
    EXPECT_FALSE(closable());
}

TEST_F(Chance, TheLuckyStrikeListsThePrizesThatItKnows) {
    using ActivityLuckyStrike::Item;
    Pass("OnMsgLuckyStrikeInfo", "MsgSecondAnniversaryLotteryInfo", R"({"activity_info": {
        "lottery_count_info": {"free_lottery_states": 0, "refresh_interval": 9}, "lottery_rewards_info": [
        {"item": []}, {"item": [{"name": "other"}]}, {"points": 500, "item": [{"name": "item:13101"}]}]}})");
    // Three rewards go in and two entries have to come out; the 500 points appear as part of a
    // title.
    EXPECT_THAT(ActivityLuckyStrike::items,
                ElementsAre(testing::Field(&Item::title, "随机神器"), testing::Field(&Item::title, "积分-500")));
}

TEST_F(Chance, AnEggPurchaseSucceedsOnlyWithCodeZero) {
    Watch({"lottery_buy_egg"});
    // All three replies carry the same reward, so paying on a wrong code would show up as more
    // than 2 pending. The refusals come first, and their message box is still there to be read at
    // the end.
    for (const std::string code : {"3", "2", "0"}) {
        Pass("OnMsgBuyFishCoin", "MsgSecondAnniversaryLotteryBuyEgg",
             R"({"res": {"rewards": [{"name": "item:13101", "count": 2}]}, "code": )" + code + "}");
    }
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Pending(), (Amounts{{3101, 2}}));
    EXPECT_EQ(TakeBoxText(), Config::Str("string_dianquanbuzu"));

    // Crystals alone are counted on the page, with no popup and no complaint about an empty one.
    std::vector<std::string> warnings;
    Log::Observe([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) warnings.emplace_back(line);
    });
    Pass("OnMsgBuyFishCoin", "MsgSecondAnniversaryLotteryBuyEgg",
         R"({"res": {"eggCount": 5, "rewards": []}, "code": 0})");
    // Has to be taken off before the test ends, because the observer refers to the local list of
    // warnings.
    Log::Observe(nullptr);
    // The events are still counted from the start of the test, so this reply added one although it
    // paid no rewards.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Chance, TorpedoesAreRecountedOnlyWhenTheyChange) {
    Watch({"update_new_year_data"});
    net.Reply("chg", R"({"userId": 10001, "itm": {"item:13122": 2, "item:13725": 3}})");
    net.Reply("chg", R"({"userId": 10001, "itm": {"item:13101": 9}})");
    // Two kinds of item count as torpedoes: 2 + 3 = 5. The second change names neither of them, so
    // it raises no event.
    EXPECT_EQ(ActivityHuntShark::torpedo, 5);
    EXPECT_EQ(heard.size(), 1u);
}

using Hatching = ActivityFixture;

TEST_F(Hatching, PitsFollowTheOwnSuccessfulReplies) {
    // The space at the end belongs to the event's name; without it the event would not be heard.
    Watch({"hatch_unclock_position ", "hatch_get_hatch_reward"});
    net.Reply("egg_collect_unlock_position", R"({"res": {"max_unlock": 1}})");
    EXPECT_EQ(Hatch::GetFreeEggHitPos(), 1) << "before any pit list";
    net.Reply("egg_collect_get_total_info",
              R"({"res": {"positions": [{"egg": 1001, "left": 600, "pos": 1, "sts": 100}, {"pos": 2}]}})");
    // The end is the start time plus what is left, 100 + 600 = 700, and a pit without an egg has
    // 0.
    EXPECT_THAT(Hatch::matureEndTime, ElementsAre(700, 0));
    net.Reply("egg_collect_start_hatch", R"({"userId": 10001, "res": {"position": 2, "egg": 2001}})");
    // The second egg takes the last free pit, and 0 stands for no free pit, since positions count
    // from 1.
    EXPECT_EQ(Hatch::GetFreeEggHitPos(), 0);

    HandlerPlayerProperty::Inst().diamond = 50;
    const std::string claim = R"("res": {"position": 1, "is_accelerate": true, "cost_diamond": 30,
        "rewards": [{"count": 5, "kind": "item:13104"}]}})";
    // The same claim comes from another player, then as an own failure, then as an own success.
    // Paying for just the last gives 5 of the item and 50 - 30 = 20 diamonds.
    for (const std::string who : {R"({"userId": 7,)", R"({"userId": 10001, "code": 1,)", R"({"userId": 10001,)"}) {
        net.Reply("egg_collect_get_hatch_rewards", who + claim);
    }
    EXPECT_FALSE(Hatch::isHaveEgg());
    EXPECT_EQ(Pending(), (Amounts{{3104, 5}}));
    EXPECT_EQ(HandlerPlayerProperty::Inst().diamond, 20);
    EXPECT_THAT(heard, ElementsAre("hatch_unclock_position ", "hatch_get_hatch_reward"));
    EXPECT_THAT(net.SentKeys(), ElementsAre("egg_collect/get_total_info", "egg_collect/get_total_info"));
}

TEST_F(Hatching, TipsAreSplitAndAMergeSucceedsIntoAnotherGrade) {
    // The bar separates the tips, and the wide colon parts the reward from its probability. The
    // second tip has no colon and is all reward.
    net.Reply("egg_collect_get_static_info", R"({"res": {"egg_tips": {"1001": "金币：90%|神秘"},
        "mature": [{"star": 7, "cost_type": "chip"}]}})");
    const auto& tips = Hatch::eggTipsDict.at(1001);
    EXPECT_EQ(std::tuple(tips.at(0).reward, tips.at(0).probability, tips.at(1).reward),
              std::tuple("金币", "90%", "神秘"));
    EXPECT_EQ(Hatch::GetMatureInfo(7)->cost_type, HatchCostType::CostChip);

    Watch({"hatch_synthesize_success"});
    // The last id is the egg that came out. 2001 is of another grade than the 1001 and 1002 put
    // in, so the merge succeeded; 1003 below is of the same grade.
    net.Reply("egg_collect_egg_synthesize", R"({"res": [1001, 1002, 2001]})");
    EXPECT_TRUE(args["hatch_synthesize_success"].Bool(0));
    net.Reply("egg_collect_egg_synthesize", R"({"res": [1001, 1002, 1003]})");
    EXPECT_FALSE(args["hatch_synthesize_success"].Bool(0));
}

TEST_F(Hatching, TheEggListFollowsChangesOfEggsAlone) {
    Watch({"hatch_update_egg_list "});
    net.Reply("chg", R"({"userId": 10001, "itm": {"item:13101": 9}})");
    net.Reply("chg", R"({"userId": 10001, "itm": {"item:13727": 3}})");
    EXPECT_EQ(heard.size(), 1u);
    Hatch::CheckQuickSynthesize();
    // The three eggs held give one entry, with the grade as key and the number of eggs as value.
    EXPECT_THAT(Hatch::quickMap, ElementsAre(Pair(2, 3)));
}

using Pearls = ActivityFixture;

TEST_F(Pearls, ADropChangesOnlyTheCountdownOfTheHeldTask) {
    using namespace PearlGiftData;
    constexpr char kDrop[] = R"({"fish_id": 3, "countdown_sec": 40, "task_info": {"task_id": 8}})";
    // With no task held yet, the drop marks the fish but must not create a task from its own id 8.
    net.Reply("game_notify_peal_task_info", kDrop);
    EXPECT_TRUE(fishCreatePearl && !msgPearlGiftTaskInfo);
    net.Reply("game_notify_peal_task_info", R"({"countdown_sec": 50, "task_info": {"task_id": 7}})");
    net.Reply("game_notify_peal_task_info", kDrop);
    // The repeated drop lowers the countdown from 50 to 40, while the held task keeps its id 7.
    EXPECT_EQ(std::tuple(msgPearlGiftTaskInfo->taskInfo.task_id, msgPearlGiftTaskInfo->countdown_sec),
              std::tuple("7", 40));
    net.Reply("game_peal_present_reward", R"({"code": 2, "rewards": [], "task_info": {}})");
    // Code 2 is no success, and the empty object for the task is read as no task at all.
    EXPECT_FALSE(msgPearlPresentReward->success || msgPearlPresentReward->task_info);
}

TEST_F(Pearls, ABankruptPackShowsItsCrystalsAsOne) {
    net.Reply("game_peal_present_discount_gift_info", R"({"discount_info": {"product_list": [{"product_items": [
        {"name": "item:13112", "count": 5}, {"name": "user:chip", "count": 6}, {"name": "item:13114", "count": 7}]}]}})");
    const auto& list = PearlGiftData::msgPearBankruptGift->giftList.at(0).list;
    ASSERT_EQ(list.size(), 2u);
    // The two crystal items become one entry in the place of the first. It keeps the count 5 and
    // does not add the 7 of the other.
    EXPECT_EQ(std::tuple(list[0].name, list[0].count, list[1].name), std::tuple("item:13511", 5, "user:chip"));
}

using Prompts = ActivityFixture;

TEST_F(Prompts, OnlyAcceptedOwnFeedbackIsThankedFor) {
    const std::pair<const char*, const char*> kCases[] = {{R"({"userId": 7})", "none"},
                                                          {R"({"userId": 10001, "code": 1})", "none"},
                                                          {R"({"userId": 10001})", "感谢您的反馈!"}};
    for (const auto& [result, text] : kCases) {
        // Set again for each reply, so that a case without a box is due to the reply and not to
        // this switch.
        Rating::showMessageBox = true;
        net.Reply("game_tu_cao", result);
        EXPECT_EQ(TakeBoxText(), text) << result;
    }
}

TEST_F(Prompts, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    // Takes the place of the real browser and records what would have been opened; returning true
    // reports the address as handled.
    Browser::Redirect([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const std::string url : {"file:///etc/passwd", "; reboot", "", "https://example.org/a"}) {
        net.Reply("game_get_tu_cao_url", R"({"code": 0, "res": {"url": ")" + url + R"("}})");
    }
    // Ends the redirection before the list that it writes to goes out of scope.
    Browser::Redirect({});
    EXPECT_THAT(opened, ElementsAre("https://example.org/a"));
}

using CannonOffers = ActivityFixture;

TEST_F(CannonOffers, ARaiseReachesTheSeatOnlyForTheCannonInUse) {
    Config::RefreshCannon({1, 2});
    // Unlocked by hand, so that the list below, which names cannon 1 alone, has something to take
    // back.
    Config::GetCannon(2)->unlocked = true;
    net.Reply("game_get_cannon_list", R"({"ret": {"cannon": 1, "list": [{"cannonId": 1, "level": 1}]}})");
    EXPECT_FALSE(Config::GetCannon(2)->unlocked);
    Sit(28001);
    Game::players->me()->cannonId = 1;
    net.Reply("game_raise_cannon", R"({"ret": {"cannon_id": 1, "new_level": 2}})");
    // Raises the cannon that is not in use: its own level becomes 3, while the seat keeps the 2
    // that the reply before gave it.
    net.Reply("game_raise_cannon", R"({"ret": {"cannon_id": 2, "new_level": 3}})");
    EXPECT_EQ(Config::GetCannon(2)->curLevel, 3);
    EXPECT_EQ(Game::players->me()->cannonLevel, 2);
}

TEST_F(CannonOffers, TheGrowthFundPaysOrSaysWhyNot) {
    net.Reply("game_grow_up_fund_list", R"({"isUnlock": 2, "gunUpReward": [], "growUpFundReward": []})");
    // The list of rewards exists though it is empty, and an unlock value of 2 does not count as
    // unlocked.
    EXPECT_TRUE(ActivityGrowthBigGift::gunUpReward && !ActivityGrowthBigGift::isUnlock);
    net.Reply("game_grow_up_fund_get_reward", R"({"code": 1, "reason": "string_huodongyijieshu"})");
    // The reason is a text key, and the box shows the text behind it.
    EXPECT_EQ(TakeBoxText(), "活动已结束");
    net.Reply("game_grow_up_fund_get_reward",
              R"({"gunUpReward": [], "growUpFundReward": [], "rewardList": [{"name": "user:diamond", "count": 4}]})");
    EXPECT_EQ(Pending(), (Amounts{{102, 4}}));
}

}  // namespace
}  // namespace reef
