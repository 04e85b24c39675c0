/*
 * Drives the cannon gift windows as a player would, from the offer and its quantity to the
 * purchase, the opening of boxes and the flight of the rewards. Offer builds the data and Window
 * shows it, after which the tests press buttons by path and read the texts back. What would go to
 * the server is read from the recorded traffic, and server answers are fed in as replies. Expiry
 * runs on a simulated clock, so its limits can be met to the second.
 */
#include <gmock/gmock.h>

#include "core/assets/asset.h"
#include "core/utils/server_clock.h"
#include "engine/base/clock.h"
#include "engine/base/members.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "player/records/cannon_gifts.h"
#include "player/wallet.h"
#include "store/offers/cannon_gift_data.h"
#include "store/offers/cannon_gift_views.h"
#include "tests/support/client_fixture.h"
#include "ui/notices/message_box.h"
#include "ui/rewards/game_reward_view.h"
#include "ui/widgets/pointer_components.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using Product = MsgCannonGiftList::Product;
constexpr int kBox = 3451;

class CannonGiftTest : public ClientFixture {
protected:
    // Each box costs 10, so the total shown is ten times the quantity; only the limit, the wings
    // and the preview text vary.
    static Product Offer(int buyMax, std::vector<int> wings, std::string preview) {
        return {.prodId = "box",
                .title = "礼盒",
                .preview = std::move(preview),
                .buyMax = buyMax,
                .newPrice = 10,
                .cannonId = 102,
                .wings = std::move(wings),
                .items = {{kBox, 1}}};
    }

    static Described Window(const Product& offer) {
        const ObjectRef window = UIPopup::Load("ui_shop_newer", "cannon_gift_window", false);
        const Described view = Described::Of(*window->GetComponent("CannonGiftWindow"));
        // The offer is set before any time runs, so the first frames already have data to show.
        view.Call("SetData", std::vector<Value>{Value(offer)});
        Run(0.1f);
        return view;
    }

    static std::string TextOf(std::string_view path) {
        const ObjectRef found = World::Find(path);
        // A missing object is recorded as a failure and read as "", so the test goes on to its
        // other checks without touching a null reference.
        if (!found) ADD_FAILURE() << "no " << path;
        return found ? found->GetComponent<Text>()->GetText() : "";
    }
    static void Press(std::string_view path) {
        const ObjectRef found = World::Find(path);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(found) << path;
        found->GetComponent<Button>()->onClick.Emit();
    }
};

TEST_F(CannonGiftTest, OddsWithoutTheirSeparatorsAndOffersWithoutWingsAreShown) {
    // Bars part the entries, a colon parts a reward from its odds, and the last entry is the note.
    // The second reward has no colon, so its odds line is empty but keeps the two columns level.
    const Described view = Window(Offer(5, {}, "龙头炮:1%|金币x8万|每个必得其一"));
    view.Call("OnBtnGiftBox");
    EXPECT_EQ(TextOf("preview/board/rewards"), "龙头炮\n金币x8万");
    EXPECT_EQ(TextOf("preview/board/odds"), "1%\n") << "a reward without odds keeps its line";
    EXPECT_EQ(TextOf("preview/board/note"), "每个必得其一");
    EXPECT_EQ(TextOf("wingPlate/Text"), "本礼盒不含翅膀");
    EXPECT_FALSE(World::Find("show/btnNextWing")) << "nothing to turn through";
    view.Call("OnBtnNextWing");
    // Neither the press nor 3.5 seconds of running may move the index, as there is no second wing
    // to go to.
    Run(3.5f);
    EXPECT_EQ(view.Get("wingIndex").As<int>(), 0);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(CannonGiftTest, TheContentsCountsAreShownInFull) {
    Product offer = Offer(5, {3906}, "");
    // A count of 20000 is written out, not shortened to 万.
    offer.items.push_back({101, 20'000});
    Window(offer);
    EXPECT_EQ(TextOf("contents/c1/count"), "x1");
    EXPECT_EQ(TextOf("contents/c2/count"), "x20000");
}

TEST_F(CannonGiftTest, APreviewWithoutEntriesIsAllNote) {
    // Without a bar there is only one entry, and the last entry is the note.
    Window(Offer(5, {3906}, "只有说明")).Call("OnBtnGiftBox");
    EXPECT_EQ(TextOf("preview/board/rewards"), "");
    EXPECT_EQ(TextOf("preview/board/note"), "只有说明");
}

TEST_F(CannonGiftTest, TheQuantityStaysBetweenOneAndTheLimitAndNoneIsNeverSent) {
    // Limit, the steps pressed, and the count that is bought.
    const std::tuple<int, std::vector<std::string_view>, int> cases[] = {
        {20, {"btnAdd10", "btnAdd10", "btnAdd10"}, 20},
        {20, {"btnAdd10", "btnSub", "btnSub10", "btnSub10"}, 1},
        {1, {"btnAdd", "btnAdd10", "btnMax"}, 1},
        {0, {"btnAdd", "btnMax", "btnSub"}, 1},
        {-3, {"btnAdd10", "btnMax"}, 1},
    };
    // Three tens would pass 20 and stop there. In the second case +10, -1, -10 and -10 come to
    // -11, and the count stops at 1. Limits of 0 and -3 still allow one, so a purchase never
    // carries a count below 1.
    for (const auto& [limit, steps, bought] : cases) {
        const Described view = Window(Offer(limit, {3906, 3904}, ""));
        for (const std::string_view step : steps) Press(step == "btnMax" ? "btnMax" : "quantity/" + std::string(step));
        EXPECT_EQ(TextOf("quantity/well/count"), std::to_string(bought)) << limit;
        // Earlier traffic is dropped so that SentParams reads the purchase alone.
        net.Sent();
        HandlerPlayerProperty::Inst().conch = 100'000;
        Press("btnBuy");
        Run(0.1f);
        ASSERT_TRUE(MessageBox::_messageBox) << limit;
        // The buy button only asks; the request goes out once the message box is confirmed.
        MessageBox::_messageBox->OnbtnOk();
        Run(0.1f);
        const Json params = net.SentParams();
        EXPECT_EQ(params.Int("buy_count"), bought) << limit;
        // The next round finds its controls by path, so this window has to be gone by then.
        view.Call("OnBtnClose");
        Run(0.1f);
    }
}

TEST_F(CannonGiftTest, TheSliderNeverGivesNoneAndItsEndIsTheLimit) {
    Window(Offer(8, {3906}, ""));
    // The slider runs from 0 to 1 as a share of the limit: 1 gives 8 boxes, which cost 8 × 10 =
    // 80.
    const auto slider = World::Find("slider")->GetComponent<UISlider>();
    slider->SetValue(0);
    EXPECT_EQ(TextOf("quantity/well/count"), "1");
    slider->SetValue(1);
    EXPECT_EQ(TextOf("quantity/well/count"), "8");
    EXPECT_EQ(TextOf("total/price"), "80");
    // 0.5 / 8 of a limit of 8 is 0.5, which rounds to 0, and the lower bound then lifts it to 1.
    slider->SetValue(0.5f / 8);  // half a box rounds to the even count
    EXPECT_EQ(TextOf("quantity/well/count"), "1");
}

TEST_F(CannonGiftTest, WithNoBoxHeldNothingIsOpened) {
    // The opening dialog, unlike the purchase window, may show 0, because there may be no box to
    // open.
    HandlerPlayerProperty::Inst().ItemDict[kBox] = 0;
    auto dialog = UIPopup::Load<CannonGiftOpen>("ui_shop_newer", "cannon_gift_open", false);
    dialog->SetData(kBox);
    Run(0.1f);
    EXPECT_EQ(TextOf("stepper/well/count"), "0");
    dialog->OnBtnAdd();
    dialog->OnBtnSub10();
    EXPECT_EQ(dialog->curCount, 0);
    EXPECT_FALSE(dialog->btnOk->Interactable());
    net.Sent();
    // The handler is called past the disabled button, so it has to refuse a count of 0 by itself.
    dialog->OnBtnOk();
    EXPECT_THAT(net.SentKeys(), testing::IsEmpty());

    HandlerPlayerProperty::Inst().ItemDict[kBox] = 5;
    Destroy(dialog->Object());
    dialog = UIPopup::Load<CannonGiftOpen>("ui_shop_newer", "cannon_gift_open", false);
    dialog->SetData(kBox);
    Run(0.1f);
    EXPECT_EQ(dialog->curCount, 5) << "it starts at every box held";
    // 5 - 10 stops at 1, the lowest count once a box is held.
    dialog->OnBtnSub10();
    EXPECT_EQ(dialog->curCount, 1);
    dialog->OnBtnOk();
    // The request carries the item id plus 10000, here 13451.
    EXPECT_EQ(net.SentParams().Int("kind_id"), kBox + 10000);
}

// Both replies arrive under "gunbox"; the action inside selects which failure text is shown.
TEST_F(CannonGiftTest, ARefusedPurchaseOrOpeningIsTold) {
    Window(Offer(5, {3906}, ""));
    net.Reply("gunbox", R"({"action": "buy_product", "code": 2, "res": {"items": []}})");
    Run(0.1f);
    EXPECT_EQ(TakeBoxText(), "购买失败，礼盒已下架或点券不足");
    EXPECT_TRUE(World::Find("cannon_gift_window")) << "the window waits for another try";

    net.Reply("gunbox", R"({"action": "open_box", "code": 1, "res": {"rewards": []}})");
    Run(0.1f);
    EXPECT_EQ(TakeBoxText(), "开启失败，请稍后再试");
}

TEST_F(CannonGiftTest, AnEntryCountsItsDaysUpAndGoesWhenItsTimeIsUp) {
    // A fixed clock keeps the seconds left exact while the entry is filled in.
    Clock::Simulate(1'700'000'000'000);
    const int64_t now = Utils::GetTimeStamp();
    const auto entry =
        Asset::LoadPrefab(UIPopup::inst->canvas, "ui_shop_newer", "cannon_gift_item")->GetComponent<CannonGiftItem>();
    // Days are rounded up: 1 second and 86400 seconds both read as one day, and 86401 already
    // reads as two.
    for (const auto& [left, days] : {std::pair{1, "1"}, {86'400, "1"}, {86'401, "2"}}) {
        Product offer = Offer(5, {}, "");
        offer.endTime = now + left;
        entry->SetData(offer);
        EXPECT_EQ(entry->time_->GetText(), std::string("剩余") + days + "天") << left;
    }

    Product ending = Offer(5, {}, "");
    ending.endTime = now + 1;
    // The offer is also put in the shared list, so the test can see it removed when its time is
    // up.
    CannonGift::products = {ending};
    entry->SetData(ending);
    Hear({"evt_gunbox_end"});
    Run(0.5f);
    EXPECT_THAT(heard, testing::IsEmpty());
    Clock::Advance(1);
    // The run goes on well past the end, so an event sent on every later tick would show up as a
    // second entry.
    Run(2.5f);
    EXPECT_THAT(heard, testing::ElementsAre("evt_gunbox_end")) << "once";
    EXPECT_TRUE(CannonGift::products.empty());
}

TEST_F(CannonGiftTest, TheCollectFliesTheCellsThatThereAre) {
    const auto view = UIPopup::Load<GameRewardView>("ui_shop_newer", "cannon_gift_collect", false);
    view->ShowReward({{101, 1000, MsgGiftItem::kNoCredit}, {kBox, 2, MsgGiftItem::kNoCredit}});
    const ObjectRef root = view->Object();
    // Only the reward component goes; its object and cells stay, so the collect animation alone
    // decides when the window disappears.
    Destroy(*view);
    // Two cells were filled but six are asked for, so the flight has to cope with missing ones and
    // still last as long as six.
    root->AddComponent<CannonGiftCollect>()->Play(6);
    Run(2.5f);
    EXPECT_TRUE(root) << "it waits for the last of the six";
    Run(1.5f);
    EXPECT_FALSE(root);
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace reef
