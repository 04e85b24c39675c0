/*
 * Loads the item prefabs of the old and the new shop, fills them with the same product or gift
 * package and compares the texts each one shows. Further tests open whole shop windows to check
 * the medal count and the lucky wheel's icon. Expected texts come in pairs, old shop first,
 * because the two round and shorten amounts differently.
 */
#include "store/shop/shop_item.h"

#include <gtest/gtest.h>

#include "activities/chance/lucky_wheel_model.h"
#include "core/assets/asset.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"
#include "store/shop/newer_shop.h"
#include "store/shop/shop.h"
#include "store/shop/shop_gift.h"
#include "tests/support/client_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using ShopItemTest = ClientFixture;

// Builds a product directly, without a catalogue reply, so the ratio reaches the item as the exact
// float given.
ShopData::Product Gold(int64_t number, float ratio) {
    auto product = std::make_shared<ShopData::CommonProduct>();
    product->productId = "G";
    product->icon = "icon_gold2";
    product->number = number;
    product->addChipRation = ratio;
    return Shared<ShopData::CommonProduct>(product);
}

std::pair<std::string, std::string> Shown(const char* bundle, const char* name, const ShopData::Product& product) {
    const auto item = Asset::LoadPrefab(UIPopup::inst->canvas, bundle, name)->GetComponent<ShopItem>();
    // The new shop's prefab carries a second component that does the filling, yet the texts are
    // read from the ShopItem in both cases.
    if (const auto newer = item->Object().GetComponent<NewerShopItem>()) {
        newer->SetChipItemData(product);
    } else {
        item->SetData(product);
    }
    return {item->giveText->GetText(), item->bonus->Find<Text>("value")->GetText()};
}

// The old shop rounds its bonus up from the ratio in single precision and shortens long amounts from seven digits;
// the new one cuts the bonus and shortens as amounts usually are.
TEST_F(ShopItemTest, EachShopShowsTheGoldAndItsBonusInItsOwnWay) {
    struct Case {
        int64_t number;
        float ratio;
        std::pair<std::string, std::string> old, newer;
    };
    // As a float 0.3 lies slightly above 0.3, so 100,000 times it is just over 30,000: rounding up
    // gives 30,001, cutting gives 30,000. 0.29 and 0.7 lie slightly below, and cutting the exact
    // product would give 28 and 69,999, not the 29 and 70,000 expected. In the last row 万 stands
    // for ten thousand and the remainder is cut: 123,456,789 becomes 12,345万. The old shop writes
    // its eight-digit bonus out in full.
    const Case cases[] = {
        {100'000, 0.3f, {"100,000", "30,001"}, {"100,000", "30,000"}},
        {100, 0.29f, {"100", "29"}, {"100", "29"}},
        {100'000, 0.7f, {"100,000", "70,000"}, {"100,000", "70,000"}},
        {123'456'789, 0.5f, {"12,345万", "61,728,394"}, {"1.23亿", "6172万"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown("ui_shop", "shop_item", Gold(c.number, c.ratio)), c.old) << c.number << " x " << c.ratio;
        EXPECT_EQ(Shown("ui_shop_newer", "newer_shop_item", Gold(c.number, c.ratio)), c.newer)
            << c.number << " x " << c.ratio;
    }
}

// The gift shelf titles only the lifelong and daily limits and shortens its bonus from seven digits; the new shop's
// pages title the weekly and monthly ones too, and write the bonus as amounts usually are.
TEST_F(ShopItemTest, EachGiftShelfTitlesItsLimitsAndShowsItsBonusInItsOwnWay) {
    const auto shown = [](const char* bundle, const char* name, const std::string& limit, int64_t addition) {
        const ObjectRef made = Asset::LoadPrefab(UIPopup::inst->canvas, bundle, name);
        // The new prefab holds its item inside a scroll list, and that item is switched on before
        // the component is looked up among the children.
        if (made->Name() == "newer_shop_gift") made->Find("list/viewport/content/item")->SetActive(true);
        const auto item = made->GetComponentInChildren<ShopGiftItem>();
        GiftStorePackage package;
        package.prodId = "P";
        package.icon = "gift_box_red";
        package.title = 3;
        package.limit_type = limit;
        package.addition = addition;
        item->SetData(package);
        return std::pair{item->title->GetText(), item->bonus->Find<Text>("value")->GetText()};
    };
    struct Case {
        std::string limit;
        int64_t addition;
        std::pair<std::string, std::string> old, newer;
    };
    // The 3 in each title is the package's title field. Shortening cuts and does not round:
    // 12,345,678 becomes 1,234万, not 1,235万. The old shelf keeps the thousands comma before 万, the
    // new one drops it. "forever" is a limit that neither shelf titles.
    const Case cases[] = {
        {"life", 5'000, {"终身限购3次", "5,000"}, {"终身限购3次", "5,000"}},
        {"perDay", 12'345'678, {"每日限购3次", "1,234万"}, {"每日限购3次", "1234万"}},
        {"perWeek", 123'456'789, {"", "12,345万"}, {"每周限购3次", "1.23亿"}},
        {"perMonth", 10'000'000, {"", "1,000万"}, {"每月限购3次", "1000万"}},
        {"forever", 1, {"", "1"}, {"", "1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown("ui_shop", "shop_gift_item", c.limit, c.addition), c.old) << c.limit;
        EXPECT_EQ(shown("ui_shop_newer", "newer_shop_gift", c.limit, c.addition), c.newer) << c.limit;
    }
}

TEST_F(ShopItemTest, TheMedalShopCountsTheMedalsInFull) {
    // Seven digits, the length at which the old shop starts to shorten its amounts; here neither 万
    // nor commas may appear.
    HandlerPlayerProperty::Inst().medal = 1'234'567;
    const auto shop = UIPopup::Load("ui_huanqu_shop", "huanqu_shop", false);
    ASSERT_TRUE(shop);
    Run(0.1f);
    EXPECT_EQ(shop->FindDeep("wallet/Text")->GetComponent<Text>()->GetText(), "1234567");
}

TEST_F(ShopItemTest, TheWheelsIconStaysOnEveryTabAndLeadsBackToGold) {
    const auto shop = UIPopup::Load<Shop>("ui_shop", "shop", true);
    ASSERT_TRUE(shop);
    // The diamond tab comes first because the wheel's button acts differently away from gold: the
    // first tap below only changes the tab, the second opens the wheel's window.
    shop->OnBtnDiamond();
    EXPECT_TRUE(shop->luckyWheelIcon->ActiveSelf());
    EXPECT_TRUE(shop->luckyWheel->ActiveSelf());
    EXPECT_FALSE(shop->luckyWheelInfo->ActiveSelf()) << "the note is the gold tab's";

    shop->OnBtnLuckyWheel();
    EXPECT_EQ(shop->shopType, "chip");
    EXPECT_TRUE(shop->luckyWheelInfo->ActiveSelf());
    EXPECT_FALSE(World::Find("lucky_wheel_info")) << "from another tab the button only leads to gold";
    shop->OnBtnLuckyWheel();
    EXPECT_TRUE(World::Find("lucky_wheel_info"));

    // A static flag that outlives this test, so it is set back at the end. The checks in between
    // are EXPECTs, which let the test run on to that line after a failure.
    ActivityLuckyWheelModel::isActivityOpen = false;
    shop->OnBtnGold();
    EXPECT_FALSE(shop->luckyWheelIcon->ActiveSelf());
    EXPECT_FALSE(shop->luckyWheelInfo->ActiveSelf());
    ActivityLuckyWheelModel::isActivityOpen = true;
}

}  // namespace
}  // namespace reef
