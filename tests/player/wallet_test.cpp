/*
 * Checks how the wallet turns pending credits into balances. RegisterPropertyEvent queues a credit
 * with a delay and returns its id; the credit is added when that id is triggered, when it falls
 * due or after being held too long. Balances from the server replace the wallet's own, and
 * spending lowers them at once. The tests move time with Run and compare the balance with what
 * should have landed.
 */
#include "player/wallet.h"

#include <gmock/gmock.h>

#include "battle/protocol/game.h"
#include "core/events/event_center.h"
#include "engine/base/random.h"
#include "player/bag.h"
#include "player/me.h"
#include "player/records/vip.h"
#include "player/reward_readers.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGold = 101, kDiamond = 102, kMedal = 103, kLock = 3101;

class Wallet : public ClientFixture {
protected:
    static void Release(int id) { EventCenter::Trigger(PropertyEvents::event_add_property, {id}); }

    void PushUserInfo(int64_t gold, int64_t diamonds) {
        net.Reply("user_info", fmt::format(R"({{"userId": {}, "udata": {{"chip": {}, "diamond": {},
            "vipInfo": {{}}, "memberInfo": {{}}, "weekMemberInfo": {{}}}}}})",
                                           kUserId, gold, diamonds));
    }

    HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
};

TEST_F(Wallet, ACreditShowsOnceWhenNamedOrDueOrHeldTooLong) {
    const int named = wallet.RegisterPropertyEvent(40, 1, kGold);
    wallet.RegisterPropertyEvent(3, 10, kGold);
    wallet.RegisterPropertyEvent(3, 100, kGold);
    // This credit is not held for its full 200 seconds: still pending at 2.75 + 0.5 + 146 =
    // 149.25, it has landed one second later.
    wallet.RegisterPropertyEvent(200, 1000, kGold);
    EXPECT_EQ(wallet.gold, 0);
    Release(named);
    Release(named);
    Run(2.75f);
    EXPECT_EQ(wallet.gold, 1);
    Run(0.5f);
    EXPECT_EQ(wallet.gold, 111);
    Run(146);
    EXPECT_EQ(wallet.gold, 111);
    Run(1);
    EXPECT_EQ(wallet.gold, 1111);
}

TEST_F(Wallet, OnlySomeCreditsAreAnnounced) {
    wallet.SyncUserData();
    Hear({"gold_info_change", "diamond_info_change", "medal_info_chg", "item_info_chg"});
    // The amounts are added, even the -1, but zero gold and the medals raise no event while zero
    // diamonds do. The two items raise one event between them.
    for (const auto& [item, count] : {std::pair{kGold, 0}, {kDiamond, 0}, {kMedal, 5}, {3564, -1}, {3111, 2}}) {
        Release(wallet.RegisterPropertyEvent(9, count, item));
    }
    EXPECT_THAT(heard, ElementsAre("diamond_info_change", "item_info_chg"));
    EXPECT_EQ(wallet.medal, 5);
    EXPECT_EQ(wallet.GetItemCount(3564), -1);
}

TEST_F(Wallet, OverspendingIsRefusedOrStopsAtZero) {
    Me::gold = Me::diamond = Me::medal = Me::conch = 5;
    wallet.SyncUserData();
    wallet.AddItem(kLock, 5);
    // Gold and medals refuse a sum above the balance and stay at 5; conches and items are drawn
    // down to 0. Spending exactly the 5 diamonds is allowed.
    wallet.SubtractGold(6);
    wallet.SubtractDiamond(5);
    wallet.SubStractMedal(6);
    wallet.SubStractConch(6);
    wallet.SubtractItem(kLock, 6);
    EXPECT_THAT(
        (std::vector<int64_t>{wallet.gold, wallet.diamond, wallet.medal, wallet.conch, wallet.GetItemCount(kLock)}),
        ElementsAre(5, 0, 5, 0, 0));
}

TEST_F(Wallet, AListenerMayEmptyTheQueueWhileCreditsFallDue) {
    // Adding the first credit raises the event, and the listener clears the queue that is being
    // worked through. The loop over it must survive that, and the second credit, equally due, must
    // not land.
    EventCenter::Listen("gold_info_change", this, [this] { wallet.ClearEvtList(); });
    wallet.RegisterPropertyEvent(0, 1, kGold);
    wallet.RegisterPropertyEvent(0, 10, kGold);
    Run(0.1f);
    EXPECT_EQ(wallet.gold, 1);
}

TEST_F(Wallet, TheServersBalancesReplacePendingMoneyUnlessHeldBack) {
    wallet.RegisterPropertyEvent(9, 50, kGold);
    wallet.RegisterPropertyEvent(9, 1, kLock);
    wallet.IsSyncUserInfo = false;
    PushUserInfo(700, 7);
    EXPECT_EQ(wallet.gold, 0);
    EXPECT_EQ(wallet.evtLists.size(), 2u);

    wallet.IsSyncUserInfo = true;
    PushUserInfo(700, 7);
    EXPECT_EQ(wallet.gold, 700);
    // The server's 700 counts as complete, so the pending 50 gold is dropped; otherwise it would
    // make 750. The item stays, as user_info carries no item counts.
    EXPECT_THAT(wallet.evtLists, ElementsAre(testing::Field(&HandlerPlayerProperty::Property::itemId, kLock)));

    EventCenter::Trigger("player_leave", {kUserId + 1});
    EXPECT_EQ(wallet.evtLists.size(), 1u);
    EventCenter::Trigger("player_leave", {kUserId});
    EXPECT_THAT(wallet.evtLists, IsEmpty());
}

TEST_F(Wallet, TheTutorialNeitherResyncsNorRestartsTheIds) {
    Game::isSingleMode = true;
    Me::gold = 900;
    for (int i = 0; i < 501; ++i) wallet.RegisterPropertyEvent(0, 1, kGold);
    Run(3);
    // In the tutorial the wallet keeps its own 501 rather than Me's 900. Once the mode ends, a
    // short run brings over the 900 and the ids start again at 1.
    EXPECT_EQ(wallet.gold, 501);
    Game::isSingleMode = false;
    Run(0.1f);
    EXPECT_EQ(wallet.gold, 900);
    EXPECT_EQ(wallet.RegisterPropertyEvent(0, 1, kGold), 1);
}

TEST_F(Wallet, RandomPlayAlwaysEndsAtTheServersBalances) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomStream random(seed);
        std::map<int, int64_t> server{{kGold, 5'000'000'000}, {kDiamond, 500}, {kLock, 50}};
        std::vector<int> credits{0};
        const auto pushChange = [&] {
            net.Reply("chg", fmt::format(R"({{"userId": {}, "delay": {}, "ud": {{"chip": {}, "diamond": {}}},
                "itm": {{"item:13101": {}}}}})",
                                         kUserId, random.Range(-2, 4), server[kGold], server[kDiamond], server[kLock]));
        };
        for (int step = 0; step < 150; ++step) {
            const int item = std::array{kGold, kDiamond, kLock}[random.Range(0, 3)];
            const int amount = random.Range(0, 20);
            // The upper end is excluded for integers, so 4 and 5 reach default and about a third
            // of the steps let time pass.
            switch (random.Range(0, 6)) {
                case 0:
                    server[item] += amount;
                    credits.push_back(wallet.RegisterPropertyEvent(random.Range(0.f, 12.f), amount, item));
                    pushChange();
                    break;
                case 1:
                    // A spend the server could not cover is skipped: the wallet would refuse it or
                    // stop at zero, and the two sides would part.
                    if (server[item] < amount) break;
                    server[item] -= amount;
                    if (item == kGold) wallet.SubtractGold(amount);
                    if (item == kDiamond) wallet.SubtractDiamond(amount);
                    if (item == kLock) wallet.SubtractItem(item, amount);
                    pushChange();
                    break;
                case 2: Release(credits[random.Range(0, std::ssize(credits))]); break;
                case 3: PushUserInfo(server[kGold], server[kDiamond]); break;
                default: Run(random.Range(0.f, 1.5f));
            }
        }
        // Longer than the delays above, under 12 seconds for a credit and at most 3 for a change,
        // so nothing is pending when the balances are compared.
        Run(15);
        EXPECT_EQ(wallet.gold, server[kGold]);
        EXPECT_EQ(wallet.diamond, server[kDiamond]);
        EXPECT_EQ(wallet.GetItemCount(kLock), server[kLock]);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Wallet, AnEntryIsCreditedOnceHoweverItIsCopied) {
    std::vector gifts{MsgGiftItem(kGold, 5), MsgGiftItem(kGold, 7, MsgGiftItem::kNoCredit)};
    auto copies = gifts;
    // Building an entry queues its credit unless kNoCredit is given; copying it queues none.
    // Credit then queues the 7 once, however often it is called, and 5 + 7 = 12.
    EXPECT_EQ(wallet.evtLists.size(), 1u);
    Rewards::Credit(copies);
    Rewards::Credit(copies);
    Run(40.5f);
    EXPECT_EQ(wallet.gold, 12);
}

TEST_F(Wallet, OnlyAWholeGrantedClaimOfTheOwnUserCredits) {
    const auto claim = [](std::string_view keys) {
        return ReadMessage<MsgMonthMemReward>(Json::Parse(fmt::format(
            R"({{"result": {{{}, "reward": [{{"itemId": "user:chip", "count": 5}}, {{"itemId": "item:13101"}}]}}}})",
            keys)));
    };
    EXPECT_EQ(claim(R"("code": 1)").rewards.at(1)._id, kLock);
    // A failing code and another user's id are parsed but queue nothing. The addition without its
    // ratio throws, and by then no reward may have been queued.
    claim(R"("userId": 7)");
    EXPECT_ANY_THROW(claim(R"("artifact_addition": {"itemId": "item:13555"})"));
    EXPECT_THAT(wallet.evtLists, IsEmpty());
    EXPECT_EQ(claim(R"("artifact_addition": {"itemId": "item:13555", "ratio": 20})").artifactAddition->itemId, 3555);
    EXPECT_EQ(wallet.evtLists.size(), 2u);
}

TEST(RewardNames, TheRulesDiffer) {
    using namespace RewardName;
    constexpr int kFails = -1;
    // Split drops the first digit of the number: 1035880 gives 035880. FourDigits takes the next
    // four, 0358, so a number as short as 131 fails. MoneyOrKind subtracts 10000 instead, so 23101
    // gives 13101, and it answers the medal with 0 where MoneyOrSplit fails on the coupon.
    const std::tuple<Rule, const char*, int> cases[] = {
        {Split, "item:1035880", 35880},
        {FourDigits, "item:1035880", 358},
        {Split, "item:13088:1", 3088},
        {Split, "user:chip", kFails},
        {MoneyOrSplit, "user:chip", 101},
        {MoneyOrSplit, "user:coupon", kFails},
        {MoneyCouponOrSplit, "user:coupon", 103},
        {FourDigits, "item:131", kFails},
        {MoneyOrKind, "user:medal", 0},
        {MoneyOrKind, "item:23101", 13101},
        {Kind, "item", kFails},
        {MoneyOrFourDigits, "user:diamond", 102},
    };
    for (const auto& [rule, name, id] : cases) {
        if (id == kFails) {
            EXPECT_ANY_THROW(rule(name)) << name;
        } else {
            EXPECT_EQ(rule(name), id) << name;
        }
    }
}

}  // namespace
}  // namespace reef
