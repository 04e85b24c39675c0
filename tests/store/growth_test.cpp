/*
 * Feeds growth package and growth fund replies to the client and checks what the windows make of
 * them. The packages are deliberately sparse, with no levels or no items, so each part of the
 * window has to cope with nothing to show. Other tests cover the answers to a purchase and the
 * scale of the fund's icons.
 */
#include <gmock/gmock.h>

#include "core/assets/asset.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "store/offers/growth_data.h"
#include "tests/support/client_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

class GrowthTest : public ClientFixture {
protected:
    static std::string TextOf(std::string_view path) {
        const ObjectRef found = World::Find(path);
        if (!found) ADD_FAILURE() << "no " << path;
        return found ? found->GetComponent<Text>()->GetText() : "";
    }
};

TEST_F(GrowthTest, APackageWithoutLevelsOrItemsShowsWhatItHas) {
    // Package 1 is unbought and has no levels. Package 2 is bought, and of its three levels only
    // the last has an item.
    net.Reply("growth_gift_info", R"({"packages": {
        "1": {"packageId": 1, "packageName": "a", "price": 300, "value": 3000, "bought": false, "levels": []},
        "2": {"packageId": 2, "packageName": "b", "price": 980, "value": 9800, "bought": true, "levels": [
            {"levelId": 0, "multiple": 0, "stat": 1, "items": []},
            {"levelId": 1, "multiple": 100, "stat": 0, "items": []},
            {"levelId": 2, "multiple": 500, "stat": 0, "items": [{"itemId": 101, "count": 5000}]}]}}})");
    ASSERT_FALSE(GrowthGiftData::finished);
    UIPopup::Load("ui_growth_gift", "growth_gift", false);
    Run(0.1f);
    EXPECT_EQ(TextOf("now/gold"), "0");
    EXPECT_TRUE(World::Find("bought/btnBuy")) << "unbought";
    EXPECT_FALSE(World::Find("now/btnGet")->GetComponent<Button>()->Interactable()) << "nothing to claim";
    net.Sent();
    // Emitting the click bypasses the disabled button, so the handler itself has to send nothing.
    World::Find("now/btnGet")->GetComponent<Button>()->onClick.Emit();
    EXPECT_THAT(net.SentKeys(), testing::IsEmpty());

    const ObjectRef tabs = World::Find("packages/viewport/content");
    // The last tab is package 2, the only one with levels, so the level paths below exist only
    // after this switch.
    tabs->Child(tabs->ChildCount() - 1)->GetComponent<Toggle>()->SetOn(true);
    Run(0.1f);
    EXPECT_FALSE(World::Find("level1/slots/s1")) << "a level without items shows no slot";
    EXPECT_FALSE(World::Find("level1/slots/s2"));
    // Level 2 has a single item, which goes to s2 and leaves s1 absent.
    EXPECT_TRUE(World::Find("level2/slots/s2")) << "one item stands in the middle";
    EXPECT_FALSE(World::Find("level2/slots/s1"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(GrowthTest, ARefusedPurchaseIsTold) {
    net.Reply("growth_gift_buy", R"({"code": 1})");
    EXPECT_EQ(TakeBoxText(), "购买失败，礼包已购买或点券不足");
    net.Sent();
    net.Reply("growth_gift_buy", R"({"code": 0})");
    // A successful purchase asks for the package info again, so the window's state comes from the
    // server and not from a local guess.
    EXPECT_THAT(net.SentKeys(), testing::ElementsAre("growth_gift/info"));
}

TEST_F(GrowthTest, TheFundsIconsKeepTheirDepth) {
    // Both lists use wpId 2110 and so share the row wp2110: the first fills its free side, the
    // second its fund side. With isUnlock at 0 the fund's lock stays in place.
    net.Reply("game_grow_up_fund_list", R"({"code": 0, "isUnlock": 0,
        "gunUpReward": [{"wpId": "2110", "item": "13101", "count": 3, "state": 1}],
        "growUpFundReward": [{"wpId": "2110", "item": "13906", "count": 999999, "state": 0}]})");
    Asset::LoadPrefab(UIPopup::inst->canvas, "ui_activity_growth_big_gift", "growth_big_gift");
    Run(0.1f);
    const ObjectRef icon = World::Find("wp2110/free/icon");
    ASSERT_TRUE(icon);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0.5f);
    // Shrinking the icon may touch x and y only; depth has to stay at 1.
    EXPECT_FLOAT_EQ(icon->LocalScale().z, 1) << "a flat scale would hide it";
    // Item 13906 is a wing and is drawn at 0.88, where the ordinary item 13101 gets 0.5.
    EXPECT_FLOAT_EQ(World::Find("wp2110/fund/icon")->LocalScale().x, 0.88f) << "the wing's own picture";
    EXPECT_TRUE(World::Find("growth_big_gift/lockFund"));
}

}  // namespace
}  // namespace reef
