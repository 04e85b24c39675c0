/*
 * Decides when the first-charge offer is on sale, which window shows it, and what a finished
 * charge does to the windows that are open. The decisions rest on static fields of ShopData and
 * Store, so the fixture resets them before each test and the tests then set up one situation at a
 * time. Pack contents and prices come from the shop catalogue, which the last test fills itself.
 */
#include "store/offers/first_charge.h"

#include <gmock/gmock.h>

#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/server_clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "player/records/game_data.h"
#include "store/catalogue/shop_data.h"
#include "store/catalogue/store.h"
#include "tests/support/client_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Tier = MsgGameData::GData::NewRechargeGiftInfo;

class FirstChargeTest : public ClientFixture {
protected:
    // Static fields outlive a test, so without this reset the purchases and tiers of one test
    // would decide the next.
    FirstChargeTest() {
        ShopData::isPenny = Store::isPenny = 0;
        ShopData::isNewerFirstCharge = ShopData::isBuyNewerFirstCharge = false;
        ShopData::newRechargeGiftInfos.reset();
        ShopData::pennyType = 2;
    }

    /// The newcomer's offer, bought, with these buy counts and that many seconds left.
    static void BoughtNewcomer(std::vector<int> counts, int64_t secondsLeft) {
        ShopData::isNewerFirstCharge = ShopData::isBuyNewerFirstCharge = true;
        std::vector<Tier> tiers;
        for (const int count : counts) tiers.push_back({.productId = "tier", .buy_count = count});
        ShopData::newRechargeGiftInfos = tiers;
        // With 0 seconds left the end is the present second, which already counts as over.
        ShopData::giftEndTime = Utils::GetTimeStamp() + secondsLeft;
    }

    static bool Shown(std::string_view window) { return static_cast<bool>(World::Find(window)); }
};

TEST_F(FirstChargeTest, TheChargeButtonStaysWhileSomethingIsLeftToBuy) {
    EXPECT_TRUE(FirstChargeOffer::IsOpen());
    ShopData::isPenny = 1;
    // IsOpen is tested through ShopData's flag, ShowInPlaceOfShop further down through Store's;
    // the constructor clears both.
    EXPECT_FALSE(FirstChargeOffer::IsOpen());

    // The newcomer flag outweighs isPenny, which is still 1 from the step before.
    ShopData::isNewerFirstCharge = true;
    EXPECT_TRUE(FirstChargeOffer::IsOpen()) << "the newcomer's first charge is not bought";

    // After the first charge, the offer depends on the third tier: it has to exist, be unbought
    // and have time left. A fourth tier with a count of 0 does not keep it open.
    const std::tuple<std::vector<int>, int64_t, bool, const char*> cases[] = {
        {{1, 1, 0}, 60, true, "a third tier left"},
        {{1, 1, 0}, 0, false, "the offer has ended"},
        {{1, 1, 1}, 60, false, "every tier bought"},
        {{0, 0}, 60, false, "only two tiers"},
        {{1, 1, 1, 0}, 60, false, "a fourth tier does not count"},
    };
    for (const auto& [counts, secondsLeft, open, why] : cases) {
        BoughtNewcomer(counts, secondsLeft);
        EXPECT_EQ(FirstChargeOffer::IsOpen(), open) << why;
    }
    // The time left from the last case still holds, so a missing list has to be handled without
    // being read.
    ShopData::newRechargeGiftInfos.reset();
    EXPECT_FALSE(FirstChargeOffer::IsOpen()) << "no tiers were sent";
}

TEST_F(FirstChargeTest, TheShopShowsTheFirstChargeInItsPlaceByTheServersChoice) {
    // pennyType is 2 here, a choice that has its own window; the false argument is what declines.
    EXPECT_FALSE(FirstChargeOffer::ShowInPlaceOfShop("gift", false));
    ShopData::pennyType = 0;
    EXPECT_FALSE(FirstChargeOffer::ShowInPlaceOfShop("gift", true)) << "no window of ours answers to 0";

    ShopData::pennyType = 1;
    EXPECT_TRUE(FirstChargeOffer::ShowInPlaceOfShop("chip", true));
    const auto page = World::FindComponent<FirstCharge>();
    ASSERT_TRUE(page);
    // The page remembers the shelf that was asked for, so closing it can go on to the shop the
    // player wanted.
    EXPECT_TRUE(page->isShowShop);
    EXPECT_EQ(page->shopType, "chip");
    page->OnBtnClose();
    Run(0.1f);
    EXPECT_TRUE(Shown("shop")) << "closing the offer opens the shop that was asked for";

    ShopData::pennyType = 2;
    Store::isPenny = 1;
    EXPECT_FALSE(FirstChargeOffer::ShowInPlaceOfShop("gift", true)) << "bought already";

    ShopData::isNewerFirstCharge = true;
    // Store::isPenny is still 1, so this also shows that the newcomer's offer is not blocked by an
    // earlier purchase.
    EXPECT_TRUE(FirstChargeOffer::ShowInPlaceOfShop("gift", true));
    EXPECT_TRUE(World::FindComponent<FirstChargeNewer>());
}

TEST_F(FirstChargeTest, TheChargeButtonOpensItsOfferOrTheGiftShelf) {
    FirstChargeOffer::ShowFromButton();
    Run(0.1f);
    const auto own = World::FindComponent<FirstChargeCtrl>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isShowShop);
    EXPECT_EQ(own->shopType, "gift");
    // This window is closed so that the second half starts without it.
    own->CloseWindow();

    // Type 1 has a window in place of the shop, but the charge button goes to the shop itself.
    ShopData::pennyType = 1;
    FirstChargeOffer::ShowFromButton();
    Run(0.1f);
    EXPECT_FALSE(World::FindComponent<FirstCharge>()) << "the one-page offer waits in the shop";
    EXPECT_TRUE(Shown("shop"));
}

TEST_F(FirstChargeTest, AFirstChargePutsItsCannonOnAndClosesOnlyTheNewcomersWindow) {
    const auto page = UIPopup::Load<FirstCharge>("ui_shop", "charge", true);
    const auto newer = UIPopup::Load<FirstChargeNewer>("ui_shop_newer", "charge", false);
    ASSERT_TRUE(page && newer);
    Run(0.1f);
    // This page takes its product from the catalogue and cannot sell without one, while the
    // newcomer's window has a fixed product id.
    EXPECT_TRUE(page->pennyStr2.empty()) << "no first charge has been filed yet";
    EXPECT_FALSE(page->buyButton->Interactable());
    EXPECT_EQ(newer->pennyStr2, "QV28P000110102");
    // Requests made while loading are dropped, so the list below holds only what the charge
    // causes.
    net.SentKeys();

    EventCenter::Trigger(Events::EVT_PENNY_CHARGE_SUCCESS);
    Run(0.1f);
    // Two windows are open when the event arrives, and the request goes out twice.
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/chgGunCrg", "game/chgGunCrg"));
    EXPECT_TRUE(page);
    EXPECT_FALSE(newer);
}

// Each window shows the pack that the catalogue files: its gold, its list and its price. The newcomer's keeps the price
// that its buy rule asks.
TEST_F(FirstChargeTest, TheWindowsShowTheCataloguesPack) {
    // Files a pack as a first-charge product. The buy type separates a direct payment in 元 from an
    // exchange for 点券, which changes the price text on the button.
    const auto file = [](std::string id, ShopData::BuyType pay, int price, int64_t gold) {
        auto product = std::make_shared<ShopData::CommonProduct>();
        product->productId = std::move(id);
        product->type = ShopData::ProductType::Pnnney;
        product->buyType = pay;
        product->price = price;
        product->number = gold;
        product->des = "30万金币、锁定×3";
        ShopData::SetShopList(product);
    };
    // Reads the three texts a player sees: button, gold and list. A switched-off gold cell reads
    // as "hidden", so it cannot be confused with an empty count.
    const auto shown = [](const Ref<FirstChargeWindow>& window) {
        const ObjectRef gold = window->goldCell;
        return std::tuple(window->buyButton->Object().Find<Text>("Text")->GetText(),
                          gold->ActiveSelf() ? gold->Find<Text>("count")->GetText() : "hidden",
                          window->goods->GetText());
    };
    // This window is loaded before anything is filed, so its button has to do without a price.
    const auto none = UIPopup::Load<FirstChargeCtrl>("ui_first_rechange", "main", true);
    Run(0.1f);
    EXPECT_EQ(std::get<0>(shown(none)), "立即购买") << "nothing filed: no price";
    Destroy(none->Object());

    file("P8", ShopData::BuyType::DirectBuy, 8, 300'000);
    // The filed price is 12 but the window shows 10, and a gold amount of 0 hides the gold cell
    // instead of showing a zero.
    file("QV28P000110102", ShopData::BuyType::ConchExChange, 12, 0);
    const auto page = UIPopup::Load<FirstCharge>("ui_shop", "charge", true);
    const auto newer = UIPopup::Load<FirstChargeNewer>("ui_shop_newer", "charge", false);
    Run(0.1f);
    EXPECT_EQ(shown(page), std::tuple("8元 立即购买", "30万", "30万金币、锁定×3"));
    EXPECT_EQ(shown(newer), std::tuple("10点券 购买", "hidden", "30万金币、锁定×3"));
}

}  // namespace
}  // namespace reef
