/*
 * Plays the server's side of buying against the real client code and checks what comes out. The
 * fixture lists products through a catalogue reply, and a test then answers orders, delivers goods
 * or taps buy buttons. Results are read from four places: the requests sent, the payments noted by
 * the bridge, the text of the message box and the events heard. Reading the sent keys also empties
 * them, so each such check covers only what left since the one before.
 */
#include <gmock/gmock.h>

#include "activities/chance/dole_data.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_center.h"
#include "net/requests/store.h"
#include "platform/bridge/framework.h"
#include "platform/certification/certificate.h"
#include "player/me.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "store/catalogue/store.h"
#include "store/purchase/buy_rule.h"
#include "store/purchase/pay_views.h"
#include "store/purchase/store_ex.h"
#include "store/shop/shop.h"
#include "tests/support/client_fixture.h"
#include "ui/notices/message_box.h"
#include "ui/rewards/game_reward_view.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = ShopData::ProductType;

/// Notes the payments that the platform is asked for, with their arguments in the order given.
struct PaymentBridge : SDKInterface {
    // The fifth argument and the last two are left out of the note.
    void payDiamond(Str id, Str count, Str name, Str price, Str, Str order, int, int64_t) override {
        calls.push_back(fmt::format("payDiamond {} {} {} {} {}", id, count, name, price, order));
    }
    // The name comes before the count here, the reverse of payDiamond, so the same product reads
    // "des 1" in this note and "1 des" in the other.
    void buyCoinDirect(Str id, Str name, Str count, Str price, Str, Str order, int, int64_t) override {
        calls.push_back(fmt::format("buyCoinDirect {} {} {} {} {}", id, name, count, price, order));
    }

    std::vector<std::string> calls;
};

class Purchases : public ClientFixture {
protected:
    Purchases() {
        // An order still awaited from an earlier test would hold back a new order for the same
        // product.
        NetSender::ForgetAwaitedOrders();
        auto owned = std::make_unique<PaymentBridge>();
        // The raw pointer has to be taken before the move, which leaves owned empty.
        bridge = owned.get();
        Framework4Vexa::Instance()->UseBridge(std::move(owned));
        File("gold", Type::Chip, "exchange", 300);
        File("QV28C003011103", Type::Conch, "money", 30);
        File("pack", Type::Conch, "money", 98);
        File("card", Type::Diamond, "money", 6);
        File("medal", Type::HuanQu, "exchange", 30);
    }

    // Fields go by position: the id is at index 8, followed by type, way of buying and price. Of
    // the earlier ones, "des" at index 1 and the 1 at index 3 come back as the name and count
    // handed to the platform.
    void File(const char* id, Type type, const char* buyType, int price) {
        const Json product = Json::Array({"name", "des", "icon", 1, "", "", "", 0, id, type, buyType, price, 100});
        net.Reply("game_vx3_prod_list", R"({"tabs": [{"items": [)" + product.Dump() + "]}]}");
    }

    // Code 0 accepts the order; other codes refuse it.
    void Answer(std::string_view productId, int code, std::string_view orderId = "order") {
        net.Reply("store_fish_order_transaction",
                  Json::Object({{"code", code}, {"prodId", productId}, {"orderId", orderId}}).Dump());
    }

    // The rewards are raw JSON text and go in unquoted. The doubled braces are how fmt writes a
    // literal brace.
    void Deliver(std::string_view productId, std::string_view rewards = "[]") {
        net.Reply("prod_delivery", fmt::format(R"({{"prodId": "{}", "content3": {}}})", productId, rewards));
    }

    // Not owned: the framework holds the bridge, and tests only read its calls.
    PaymentBridge* bridge = nullptr;
};

TEST_F(Purchases, AnAcceptedOrderIsExchangedByTheServerOrPaidThroughThePlatform) {
    Answer("gold", 0, "o1");
    EXPECT_THAT(net.SentKeys(), ElementsAre("store_fish/buy"));
    // Both are sold for money, so the type picks the call: Conch goes to buyCoinDirect, Diamond to
    // payDiamond.
    Answer("QV28C003011103", 0, "o2");
    Answer("card", 0, "o3");
    EXPECT_THAT(bridge->calls, ElementsAre("buyCoinDirect QV28C003011103 des 1 30 o2", "payDiamond card 1 des 6 o3"));
    EXPECT_EQ(ShopData::GetProduct("card")->orderId, "o3");
    // An accepted order for a product that was never listed leads to no request. The empty list
    // also shows that the two platform payments sent none.
    Answer("unknown", 0);
    EXPECT_THAT(net.SentKeys(), IsEmpty());
}

TEST_F(Purchases, EachRefusalSaysWhyOrAsksForCertification) {
    Hear({"certification_tip"});
    // "none" is what TakeBoxText gives when no box is open, so those refusals must show no text.
    const std::tuple<const char*, int, std::string> refusals[] = {
        {"gold", 2, "商品不存在"},
        {"gold", 9, "none"},
        {"card", 30300, "none"},
        {"card", 30301, "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》要求，您未满18周岁，无法进行充值"},
        {"card", 30303,
         "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》要求，您的充值金额已达上限，无法继续充值"},
    };
    for (const auto& [product, code, text] : refusals) {
        Answer(product, code);
        EXPECT_EQ(TakeBoxText(), text) << product << " " << code;
    }
    // Checked once after the loop, so exactly one of the five refusals may ask for certification.
    EXPECT_THAT(heard, ElementsAre("certification_tip"));

    // The exchange itself is answered under another key than the order, with refusal codes of its
    // own.
    net.Reply("store_fish_buy", R"({"code": 6, "prodId": "gold"})");
    EXPECT_EQ(TakeBoxText(), "不满足换取条件") << "a refused exchange is not silent";
    net.Reply("store_fish_buy", R"({"code": 3, "prodId": "medal"})");
    EXPECT_EQ(TakeBoxText(), "您的勋章不足");
}

// A shared server refuses orders for money with a notice, or has granted them already: either way no sheet shows.
TEST_F(Purchases, ASharedServerRefusesOrGrantsAnOrderForMoneyWithoutThePlatform) {
    Answer("card", 5);
    EXPECT_THAT(TakeBoxText(), testing::StartsWith("这台服务器不出售付费商品"));
    // Without "free" the same answer would reach payDiamond, as order o3 does in the first test.
    net.Reply("store_fish_order_transaction", R"({"code": 0, "prodId": "card", "orderId": "o4", "free": 1})");
    EXPECT_THAT(bridge->calls, IsEmpty());
}

TEST_F(Purchases, GoldBoughtWithConchesCostsShownConchesButGoldBoughtWithMoneyDoesNot) {
    // "gold" costs 300 conches, while this one costs 30 yuan, although both deliver the same
    // chips.
    File("moneyGold", Type::Chip, "money", 30);
    HandlerPlayerProperty::Inst().conch = 500;
    net.Reply("store_fish_buy", R"({"code": 0, "prodId": "gold", "content3": [{"name": "user:chip", "count": 5}]})");
    // 500 - 300 = 200. Had the second purchase been charged to conches as well, the next check
    // would find 170.
    EXPECT_EQ(HandlerPlayerProperty::Inst().conch, 200);
    Deliver("moneyGold", R"([{"name": "user:chip", "count": 5}])");
    EXPECT_EQ(HandlerPlayerProperty::Inst().conch, 200);
}

TEST_F(Purchases, EachTypeOfDeliveryHasItsEffect) {
    File("penny", Type::Pnnney, "money", 6);
    File("dole", Type::BruptGift, "exchange", 60);
    File("new", static_cast<Type>(17), "money", 6);
    Hear({"penny_charge_success", "dole_buy", "evt_on_productdelivery", "evt_conch_success", "evt_vip_info_change"});
    // These flags are static and may be left set by another test; from 0, a later 1 can only come
    // from the delivery.
    ShopData::isPenny = Store::isPenny = 0;
    // With no offer loaded, the dole delivery must still raise its event and leave buyGift false.
    DoleData::info = nullptr;

    Deliver("penny");
    EXPECT_EQ(ShopData::isPenny, 1);
    EXPECT_EQ(Store::isPenny, 1) << "or the first charge would be offered again";
    Deliver("dole");
    Deliver("new");
    Deliver("pack");
    EXPECT_EQ(TakeBoxText(), "充值成功，获得<color=#ffe14d>0点券</color>！") << "a pack that lists nothing";
    // Read this as four runs, one per delivery, each closing with evt_vip_info_change and
    // evt_conch_success. The penny, dole and type 17 runs open with an event of their own; the
    // pack adds none.
    EXPECT_THAT(heard,
                ElementsAre("penny_charge_success", "evt_vip_info_change", "evt_conch_success", "dole_buy",
                            "evt_vip_info_change", "evt_conch_success", "evt_on_productdelivery", "evt_vip_info_change",
                            "evt_conch_success", "evt_vip_info_change", "evt_conch_success"));
    EXPECT_FALSE(DoleData::buyGift) << "nothing is known of the offer that was bought";
}

TEST_F(Purchases, OnlyTheFirstMemberCardIsDeliveredAsTheMonthCard) {
    // Both cards have the same type and differ in listing order and price. The week card is
    // delivered first, so the order of delivery cannot be what makes a month card.
    File("month", Type::Member, "exchange", 300);
    File("week", Type::Member, "exchange", 120);
    Deliver("week", R"([{"name": "chip", "count": 120000}])");
    EXPECT_EQ(TakeBoxText(), "none") << "the week card shows its gold in the reward popup";
    EXPECT_TRUE(World::FindComponent<GameRewardView>());
    Deliver("month");
    EXPECT_EQ(TakeBoxText(), "月卡购买成功，立即获得<color=#ffe14d>0金币</color>");
}

TEST_F(Purchases, ASecondTapWhileTheOrderWaitsOrdersNothingMore) {
    NetSender::OrderTransaction("gold");
    NetSender::OrderTransaction("gold");
    EXPECT_THAT(net.SentKeys(), ElementsAre("store_fish/order_transaction"));
    // The answer to the exchange ends the wait, so the product can be ordered again.
    net.Reply("store_fish_buy", R"({"code": 0, "prodId": "gold"})");
    // Read only to empty the list, so that the last check sees the third tap alone.
    net.SentKeys();
    NetSender::OrderTransaction("gold");
    EXPECT_THAT(net.SentKeys(), ElementsAre("store_fish/order_transaction"));
}

TEST_F(Purchases, AnOrderThatNeverLeftIsOrderedAgainAtTheNextTap) {
    NetCenter::Close();
    // With the connection closed nothing is sent, so this order must not count as awaited, or the
    // tap after reconnecting would be swallowed.
    NetSender::OrderTransaction("gold");
    NetCenter::Connect("127.0.0.1", net.server.Port());
    net.Greet();
    NetSender::OrderTransaction("gold");
    EXPECT_THAT(net.SentKeys(), ElementsAre("store_fish/order_transaction"));
}

TEST_F(Purchases, ANewLoginEndsThePendingCouponChain) {
    // A pack gives ten conches per yuan: the 30 yuan pack yields 300 and falls short, while 98
    // yuan yields exactly the 980 needed.
    StoreEx::Buy("gold", "name", 980);
    MessageBox::_messageBox->OnbtnOk();
    const std::string pack = net.SentParams().String("prodId");
    EXPECT_EQ(ShopData::GetProduct(pack)->price, 98);
    // Clearing the models also drops the products, so the pack has to be listed again before it
    // can be delivered.
    Model::Clear();
    File(pack.c_str(), Type::Conch, "money", 98);
    Deliver(pack);
    // If the chain had survived, an order for gold would be among these requests.
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/prod_list", "game/get_gift_store_shelves"));
}

TEST_F(Purchases, EachViewsBuyRuleConfirmsOffersAPackOrSendsTheUncertifiedAway) {
    Hear({"certification_tip", "shop_change_tab"});
    const auto medal = ShopData::GetProduct("medal");
    struct Case {
        const char* view;
        std::function<void()> buy;
        int price;
        const char* confirmation;
        const char* shortUncertified;  ///< the box, or "none"
    };
    // The month card call passes only an id, so its 300 comes from the buy rule: "card" itself is
    // listed at 6.
    const Case cases[] = {
        {"month card", [] { ShopBuy::BuyMonthCard("card"); }, 300,
         "是否消耗<color=#ffe14d>300点券</color>购买月卡礼包？", "点券不足300，是否充值？充值成功后将直接购买30天月卡"},
        {"week card", [] { ShopBuy::BuyWeekCard("card", 120); }, 120,
         "是否消耗<color=#ffe14d>120点券</color>购买7天周卡？", "点券不足120，是否充值？充值成功后将直接购买7天周卡"},
        {"privilege", [] { ShopBuy::BuyPrivilegeGift("card", 68); }, 68,
         "是否消耗<color=#ffe14d>68点券</color>购买特权礼包？", "点券不足68，是否充值？充值成功后将直接购买特权礼包"},
        {"newcomer", [] { ShopBuy::BuyNewerFirstCharge("card", {}); }, 10,
         "是否消耗<color=#ffe14d>10点券</color>购买首充礼包？", "none"},
        {"gold row", [] { ShopBuy::BuyWithConches(*ShopData::GetProduct("gold")); }, 300,
         "是否消耗<color=#ffe14d>300点券</color>购买name？", "点券不足，请充值"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.view);
        // The price exactly is enough for the confirmation; one conch less takes the other path.
        HandlerPlayerProperty::Inst().conch = each.price;
        each.buy();
        EXPECT_EQ(TakeBoxText(), each.confirmation);
        HandlerPlayerProperty::Inst().conch = each.price - 1;
        // Nothing in the loop sets this back, so from the second row on the confirmation is also
        // asked of an uncertified player.
        Certificate::inst.verified = false;
        each.buy();
        EXPECT_EQ(TakeBoxText(), each.shortUncertified);
    }
    // Only one row may send the player to certification, and none may change the shop's tab.
    EXPECT_THAT(heard, ElementsAre("certification_tip"));

    HandlerPlayerProperty::Inst().conch = 0;
    ShopBuy::BuyMedalItem(*medal);
    EXPECT_EQ(TakeBoxText(), "是否消耗<color=#ffe14d>30勋章</color>换取name？") << "the server alone counts medals";
}

TEST_F(Purchases, APaymentButtonTakesOnlyItsOwnTypesAndShowsTheShareStillPaid) {
    const auto chooser = UIPopup::Load<PayViewNew>("ui_shop", "pay_view_new");
    ASSERT_TRUE(chooser);
    PayType& alipay = *chooser->payTypes.at(0);
    // A refused type must leave the button without a charge type, even though a discount came with
    // it.
    EXPECT_FALSE(alipay.CheckPayType(Json::Object({{"paytype", "wechat"}, {"discount", 15}})));
    EXPECT_EQ(alipay.ChargeType(), "");
    EXPECT_TRUE(alipay.CheckPayType(Json::Object({{"paytype", "alipay_h5"}, {"discount", 15}})));
    EXPECT_EQ(alipay.ChargeType(), "alipay_h5");
    // The discount is the part taken off: 100 - 15 = 85, written as 8.5 tenths of the price.
    EXPECT_EQ(alipay.txtDiscount->GetText(), "限时折扣8.5折");
    EXPECT_TRUE(chooser->payTypes.at(1)->CheckPayType(Json::Object({{"paytype", "wechat"}})));
    // Without a discount the element around the text is hidden, so the parent is checked and not
    // the text itself.
    EXPECT_FALSE(chooser->payTypes.at(1)->txtDiscount->Object().Parent()->ActiveSelf());
}

TEST_F(Purchases, TheVipHeaderShowsTheWayToTheNextLevel) {
    // The header shows a tenth of the stored experience: 1000 of 1500 reads 100/150, and the
    // missing 500 reads 50.
    Me::vipLevel = 8, Me::vipExp = 1000, Me::vipExpNext = 1500;
    const auto shop = UIPopup::Load<Shop>("ui_shop", "shop");
    ASSERT_TRUE(shop);
    shop->OnBtnDiamond();
    EXPECT_EQ(shop->vipProgress->GetText(), "100/150");
    EXPECT_FLOAT_EQ(shop->vipSlider->FillAmount(), 2.f / 3);
    EXPECT_EQ(shop->vipMissing->GetText(), "50") << "the words around the amount are the template's";
    EXPECT_EQ(shop->vipNext->GetText(), "VIP9");

    // Each change to Me needs another tab tap to redraw the header. A zero threshold must give a
    // full bar and not a division by zero.
    Me::vipExpNext = 0;
    shop->OnBtnDiamond();
    EXPECT_FLOAT_EQ(shop->vipSlider->FillAmount(), 1) << "a level without a next threshold";
    Me::vipLevel = 9;
    shop->OnBtnDiamond();
    EXPECT_TRUE(shop->vipTop->ActiveSelf());
    EXPECT_FALSE(shop->vipInfo->ActiveSelf());
}

}  // namespace
}  // namespace reef
