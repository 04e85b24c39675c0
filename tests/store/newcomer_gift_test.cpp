/*
 * Follows a newcomer from the first charge through the three gift tiers to the gift pages of the
 * newcomer's shop. Tiers, page lists and end times are static ShopData fields that the tests write
 * directly; a purchase is played by triggering the charge event with a product id. The windows
 * read those fields when opened, when a tab changes or when an event arrives, so a test that
 * changes a list has to cause one of these before it looks again.
 */
#include "store/offers/newcomer_gift.h"

#include <gmock/gmock.h>

#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "core/events/store_events.h"
#include "core/utils/server_clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "player/records/game_data.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "store/offers/first_charge.h"
#include "store/offers/shop_gift_data.h"
#include "store/shop/newer_shop.h"
#include "tests/support/client_fixture.h"
#include "ui/lists/ui_scroll_view.h"
#include "ui/red_dots/game_red_dot.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using Tier = MsgGameData::GData::NewRechargeGiftInfo;

class NewcomerGiftTest : public ClientFixture {
protected:
    // By default the first charge is bought, an hour is left and there is conch to spend, so most
    // tests only need to set their tiers.
    NewcomerGiftTest() {
        ShopData::isNewerFirstCharge = ShopData::isBuyNewerFirstCharge = true;
        ShopData::giftEndTime = Utils::GetTimeStamp() + 3600;
        HandlerPlayerProperty::Inst().conch = 1000;
    }

    // Tiers get the products A, B, C in order, so delivering "B" means the second tier.
    static void Tiers(std::vector<int> counts) {
        std::vector<Tier> tiers;
        for (size_t i = 0; i < counts.size(); ++i)
            tiers.push_back({.productId = std::string(1, static_cast<char>('A' + i)), .buy_count = counts[i]});
        ShopData::newRechargeGiftInfos = tiers;
    }

    // Tiers are numbered from 1, as the window's indices are; the list has to be set and long
    // enough.
    static int Bought(int tier) { return (*ShopData::newRechargeGiftInfos)[tier - 1].buy_count; }

    static Ref<NewerShopGift> Open() {
        const auto window = UIPopup::Load<NewerShopGift>("ui_shop_newer", "newer_gift", false);
        Run(0.1f);
        return window;
    }

    // Plays the delivery of a paid order without any traffic: only the product id in the event
    // says what was bought.
    static void Delivered(const std::string& productId) {
        EventCenter::Trigger(Events::EVT_PENNY_CHARGE_SUCCESS, {productId});
        Run(0.1f);
    }

    static bool Shown(std::string_view window) { return static_cast<bool>(World::Find(window)); }
};

TEST_F(NewcomerGiftTest, TheChargeButtonLeadsThroughTheFirstChargeAndTheTiersToTheDayPage) {
    // Each run starts a new manager at the first-charge step, and the state of the purchases
    // decides how far it moves on.
    const auto run = [] {
        NewerShopStateManager manager;
        manager.SetState(std::make_shared<NewerFirstChargeBuy>());
        manager.ShowNextWindow();
        Run(0.1f);
    };
    ShopData::isBuyNewerFirstCharge = false;
    run();
    EXPECT_TRUE(World::FindComponent<FirstChargeNewer>()) << "the first charge comes first";

    ShopData::isBuyNewerFirstCharge = true;
    Tiers({1, 0, 0});
    run();
    EXPECT_TRUE(World::FindComponent<NewerShopGift>());

    // Each step looks for a different window type, so windows left open by earlier runs cannot
    // make it pass.
    Tiers({1, 1, 1});
    run();
    ASSERT_TRUE(World::FindComponent<NewerShop>()) << "every tier bought: the shop";
    EXPECT_EQ(NewerShop::shopType, static_cast<int>(NewerShop::ShopType::DayGift));
}

TEST_F(NewcomerGiftTest, OnlyTheDeliveredTierCounts) {
    Tiers({0, 0, 0});
    Hear({Events::EVT_HIDE_NEW_GIFT_BTN});
    const auto window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curIndex, 1);

    // The first charge raises the same event with its own product id, which has to match no tier.
    Delivered(FirstChargeOffer::kNewerProduct);
    EXPECT_EQ(Bought(1), 0) << "a first charge before any order is no tier";

    window->OnBtnItem(2);
    EXPECT_EQ(window->curIndex, 2);
    // TakeBoxText gives "none" when no message box is up.
    EXPECT_EQ(TakeBoxText(), "none") << "the first press only selects";
    window->OnBtnItem(2);
    EXPECT_NE(TakeBoxText(), "none") << "the second press asks to buy";
    EXPECT_EQ(window->orderIndex, 2);

    // Tier 2 was ordered but C arrives: the count follows the product delivered, not orderIndex.
    Delivered("C");
    EXPECT_EQ(Bought(2), 0) << "the ordered tier is not the one delivered";
    EXPECT_EQ(Bought(3), 1);
    // The counts are now 0, 0, 1, so the selection returns to tier 1.
    EXPECT_EQ(window->curIndex, 1) << "the first unbought tier is chosen";
    window->OnBtnItem(3);
    EXPECT_EQ(window->curIndex, 1) << "a bought tier does nothing";

    // After A the counts are 1, 0, 1 and the offer goes on; only B completes it, and the button's
    // event comes exactly once.
    Delivered("A");
    EXPECT_TRUE(heard.empty());
    Delivered("B");
    EXPECT_THAT(heard, testing::ElementsAre(Events::EVT_HIDE_NEW_GIFT_BTN));
    EXPECT_FALSE(window) << "all three bought: the window closes";
}

TEST_F(NewcomerGiftTest, AnOfferOfTwoTiersHasNoThird) {
    Tiers({0, 0});
    const auto window = Open();
    ASSERT_TRUE(window);
    // Pressed twice because the first press on a tier only selects it; even then no box may appear
    // for a tier that does not exist.
    window->OnBtnItem(3);
    window->OnBtnItem(3);
    EXPECT_EQ(TakeBoxText(), "none");
    Delivered("A");
    EXPECT_EQ(Bought(1), 0) << "with two tiers nothing is counted";
    ShopData::newRechargeGiftInfos.reset();
    EXPECT_TRUE(Open()) << "no tiers at all";
}

TEST_F(NewcomerGiftTest, TheDayPageShowsEveryPackageBesideTheMonthCard) {
    const auto package = [](std::string id) {
        MsgNewGiftStore::Package p;
        p.prodId = std::move(id);
        p.limit_type = "perDay";
        p.countdown = 600;
        p.price = 6;
        p.value = "gift_worth_6";
        p.icon = "gift_box_red";
        return p;
    };
    ShopData::dayLists = {package("QV28GIFTSTORE12001"), package("X"), package("Y")};
    // The first package has no value, and its row must still be listed.
    ShopData::dayLists[0].value.clear();
    // The month card is on offer with no days remaining, and its row is expected in second place,
    // after the first package.
    ShopGiftData::month_card_open = true;
    ShopGiftData::remain_days_big = 0;
    const auto shop = UIPopup::Load<NewerShop>("ui_shop_newer", "newer_shop", false);
    ASSERT_TRUE(shop);
    // Requests from loading the shop are dropped, so the check below concerns the tab alone.
    net.Sent();
    shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::DayGift));
    Run(0.1f);
    EXPECT_THAT(net.SentKeys(), testing::Not(testing::Contains("game/get_privilege_add_ratio_info")))
        << "the badges come with a reply that other screens ask for";
    const ObjectRef content = shop->gift->scrollView->Object();
    std::vector<std::string> shown;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const ObjectRef item = content->Child(i);
        // Inactive children are not part of what the player sees and are skipped.
        if (!item->ActiveSelf()) continue;
        const auto row = item->GetComponentInChildren<NewerShopGiftItem>();
        // The month card's row has no gift item component, so it is listed by its object name.
        shown.push_back(row ? row->prodId : item->Name());
    }
    EXPECT_THAT(shown, testing::ElementsAre("QV28GIFTSTORE12001", "monthcard_gift_item", "X", "Y"));

    ShopData::dayLists.clear();
    ShopGiftData::month_card_open = false;
    // The day page is already showing, so the test leaves it and comes back to have the emptied
    // list drawn.
    shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::WeekGift));
    shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::DayGift));
    Run(0.1f);
    EXPECT_TRUE(shop->gift->empty->ActiveSelf()) << "an empty list says so";
    EXPECT_FALSE(shop->gift->countdown->Object().ActiveSelf());
}

TEST_F(NewcomerGiftTest, TheOffersCountdownEndsTheOffer) {
    Tiers({0, 0, 0});
    Hear({Events::EVT_HIDE_NEW_GIFT_BTN});
    // An end 5 seconds ago would give a negative time, which has to be shown as zero.
    ShopData::giftEndTime = Utils::GetTimeStamp() - 5;
    const auto window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->left_time->GetText(), "00:00:00") << "a past end reads as nothing left";
    // Just over a second lets the countdown tick; it then hides itself and announces the end of
    // the offer once.
    Run(1.1f);
    EXPECT_FALSE(window->left_time->Object().ActiveSelf());
    EXPECT_THAT(heard, testing::ElementsAre(Events::EVT_HIDE_NEW_GIFT_BTN));
}

TEST_F(NewcomerGiftTest, AGiftPageCountsDownToItsRestock) {
    // The first tick takes one second off: 86401 shows 86400 as 24:00:00, 86402 shows 86401 in
    // days and hours, and 3662 shows 3661 as 01:01:01. The day form thus starts only above a full
    // day.
    const std::pair<int, std::string> cases[] = {
        {86401, "24:00:00后礼包刷新"},  // the first tick comes at once
        {86402, "1天0小时后礼包刷新"},
        {3662, "01:01:01后礼包刷新"},
    };
    const auto shop = UIPopup::Load<NewerShop>("ui_shop_newer", "newer_shop", false);
    ASSERT_TRUE(shop);
    for (const auto& [seconds, shown] : cases) {
        MsgNewGiftStore::Package package;
        package.prodId = "W";
        package.icon = "gift_box_red";
        package.countdown = seconds;
        ShopData::weekLists = {package};
        // Going by way of the month page makes the week page read the list again in each round.
        shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::MonthGift));
        shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::WeekGift));
        // 0.05 seconds is shorter than a tick, so the text is still that of the first one.
        Run(0.05f);
        EXPECT_EQ(shop->gift->countdown->GetText(), shown) << seconds;
    }
}

TEST_F(NewcomerGiftTest, TheGiftDotsFollowTheirListsFreePackages) {
    // A package whose price is never set counts as free, and soldOut alone decides whether it can
    // still be claimed.
    const auto free = [](bool soldOut) {
        MsgNewGiftStore::Package package;
        package.soldOut = soldOut;
        return package;
    };
    ShopData::isNewStoreOpen = true;
    ShopData::dayLists = {free(true)};
    ShopData::weekLists.clear();
    ShopData::monthLists = {free(false)};
    const auto shop = UIPopup::Load<NewerShop>("ui_shop_newer", "newer_shop", false);
    ASSERT_TRUE(shop);
    Run(0.1f);
    // Finds the dot by its gift type. An unknown type adds a failure, so a false that means
    // "missing" cannot pass for an unlit dot.
    const auto lit = [&](std::string_view giftType) {
        for (const auto& notice : shop->Object().GetComponentsInChildren<NewerShopClientNotice>()) {
            if (notice->giftType == giftType) return notice->dot->ActiveSelf();
        }
        ADD_FAILURE() << "no dot for " << giftType;
        return false;
    };
    EXPECT_FALSE(lit("dailyGift")) << "its free package is sold out";
    EXPECT_FALSE(lit("weeklyGift"));
    EXPECT_TRUE(lit("monthGift"));
    ShopData::monthLists.clear();
    ShopData::weekLists = {free(false)};
    // Changing the lists does not move the dots by itself; this event tells them to look again.
    EventCenter::Trigger(Events::EVT_GET_NEW_GIFT_STORE);
    Run(0.1f);
    EXPECT_TRUE(lit("weeklyGift"));
    EXPECT_FALSE(lit("monthGift"));
}

TEST_F(NewcomerGiftTest, AFreePackagesDotStaysLitThroughARedDotPushUntilItIsSoldOut) {
    MsgNewGiftStore::Package package;
    package.prodId = "F";
    package.icon = "gift_box_red";
    ShopData::dayLists = {package};
    const auto shop = UIPopup::Load<NewerShop>("ui_shop_newer", "newer_shop", false);
    ASSERT_TRUE(shop);
    // Redraws the day page by changing tabs and returns the package's dot. Rows that are not
    // active in the hierarchy are passed over, as they may still carry the same product id.
    const auto dot = [&] {
        shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::WeekGift));
        shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::DayGift));
        Run(0.1f);
        for (const auto& row : shop->gift->scrollView->Object().GetComponentsInChildren<NewerShopGiftItem>()) {
            if (row->prodId == "F" && row->Object().ActiveInHierarchy()) return row->redDot->dot;
        }
        ADD_FAILURE() << "no row for the package";
        return ObjectRef();
    };
    const ObjectRef lit = dot();
    ASSERT_TRUE(lit);
    EXPECT_TRUE(lit->ActiveSelf());
    // The same dot object is checked before and after the push with no redraw between, so a push
    // that cleared it would be seen.
    EventCenter::Trigger(Events::GAME_NOTIFY);
    Run(0.1f);
    EXPECT_TRUE(lit->ActiveSelf()) << "it can still be claimed";
    ShopData::dayLists[0].soldOut = true;
    // Calling dot() again redraws the page, which is how the row learns that its package is sold
    // out.
    EXPECT_FALSE(dot()->ActiveSelf());
}

}  // namespace
}  // namespace reef
