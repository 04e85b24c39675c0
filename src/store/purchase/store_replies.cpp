// The store's replies: orders, exchanges, deliveries, the gift shelves, month cards, cannon boxes and growth gifts.

#include "config/texts.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/events/task_events.h"
#include "core/logging.h"
#include "net/handler.h"
#include "net/net_sender.h"
#include "net/requests/store.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/sdk_events.h"
#include "player/records/cannon_gifts.h"
#include "player/records/catalogue.h"
#include "player/records/gift_store.h"
#include "player/records/growth.h"
#include "player/records/orders.h"
#include "store/catalogue/shop_data.h"
#include "store/offers/cannon_gift_data.h"
#include "store/offers/cannon_gift_views.h"
#include "store/offers/growth_data.h"
#include "store/offers/shop_gift_data.h"
#include "store/purchase/delivery.h"
#include "store/purchase/platform_payment.h"
#include "store/purchase/store_ex.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"
#include "ui/rewards/game_reward_view.h"
#include "ui/windows/ui_popup.h"

namespace reef::Handler {
namespace {

constexpr std::string_view kPaymentCancelled = "哎～～充值未能成功！渔场里又少了一个高富帅了！";

void ShowBox(const std::string& text) { MessageBox::Inst()->Show(text); }

/// The text of a refusal's code; a code without one shows nothing.
void ShowRefusal(const std::map<int, std::string>& texts, int code) {
    // The callers pass the texts that came with the reply, so the wording of a refusal is the
    // server's.
    if (const auto text = texts.find(code); text != texts.end()) ShowBox(text->second);
}

// The message itself is not read. The event makes an open NewerShop rebuild its current tab, so
// despite its name it follows a catalogue message and not a charge.
void OnMsgStoreConfig(const MsgStoreConfigFishUpdate&) { EventCenter::Trigger(Events::EVT_SHOP_CHARGE_SUCCESS); }

void OnMsgOrderTransaction(const MsgStoreFishOrderTransaction& msg) {
    const auto product = ShopData::GetProduct(msg.prodId);
    if (!product) return;
    // A refused order ends here and is settled at once. An accepted one stays awaited until
    // OnMsgStoreFishBuy or OnMsgProductDelivery settles it.
    if (msg.code != 0) NetSender::OrderAnswered(msg.prodId);
    switch (product->buyType) {
        case ShopData::BuyType::ConchExChange:
            // For conches the order is only the first half: this sends the purchase itself, and
            // OnMsgStoreFishBuy takes the answer.
            if (msg.code == 0) return NetSender::StoreFishBuy(msg.prodId, msg.orderId);
            return ShowRefusal(msg.errorInfo, msg.code);
        case ShopData::BuyType::DirectBuy:
            if (msg.code != 0) return PaymentRefused(msg.code, msg.errorInfo);
            // A shared server whose players agree that purchases are free has granted it. The goods follow at once
            // with their own box, so the notice is a tip that stays above it.
            if (msg.free != 0) return MessageTip::Inst()->Show(Config::Str("string_payments_free"));
            // The order id is on record before SdkBuy starts the payment.
            ShopData::SetOrderId(msg.prodId, msg.orderId);
            return SdkBuy(msg.prodId, msg.orderId, *product);
    }
}

void OnMsgStoreFishBuy(const MsgStoreFishBuy& msg) {
    // Settled before the checks below, so that a refusal or an unknown product does not leave the
    // order awaited.
    NetSender::OrderAnswered(msg.prodId);
    const auto product = ShopData::GetProduct(msg.prodId);
    if (!product) return GameLogger::LogError("Not found shop product : " + msg.prodId);
    // Nothing is handed over by OnProductHandleContent for this type; listeners get the product id
    // and do the rest.
    if (product->type == ShopData::ProductType::HuanQu) {
        if (msg.code != 0) return ShowRefusal(msg.errorInfo, msg.code);
        return EventCenter::Trigger(Events::EVT_MEDAL_HUANQU_SUCCESS, {msg.prodId});
    }
    // A refusal used to pass in silence, though the player had tapped and waited.
    if (msg.code != 0) return ShowRefusal(msg.errorInfo, msg.code);
    OnProductHandleContent(msg.content3, msg.prodId, msg.chip, msg.artifactAddition);
}

void OnMsgProductDelivery(const MsgProductDelivery& msg) {
    if (msg.isError) return GameLogger::LogError("OnProductDelivery Error");
    // The order of steps matters: the pack's own order is settled and its conches are handled
    // before StoreEx::OnDelivery, which may at once order the product those conches are meant for.
    NetSender::OrderAnswered(msg.prodId);
    OnProductHandleContent(msg.content3, msg.prodId, msg.chip, msg.artifactAddition);
    StoreEx::OnDelivery(msg.prodId);
    EventCenter::Trigger(Events::EVT_CONCH_SUCCESS);
    // The price comes from the catalogue, so a delivered product that is not listed there is
    // handed over but not reported.
    if (const auto product = ShopData::GetProduct(msg.prodId)) Sdk().ReportPay(msg.prodId, product->price);
}

void OnPaymentCancelled() {
    // The event names no product, so a single order cannot be settled as OrderAnswered does; the
    // awaited orders are dropped together.
    NetSender::ForgetAwaitedOrders();
    ShowBox(std::string(kPaymentCancelled));
}

void OnMsgGiftStore(const MsgGiftStore& msg) {
    ShopGiftData::packages = msg.packages;
    // Raised after the list is replaced, as listeners take the packages from ShopGiftData and not
    // from the event.
    EventCenter::Trigger(Events::EVT_GET_GIFT_STORE);
}

void OnMsgNewGiftStore(const MsgNewGiftStore& msg) {
    // The three lists are replaced together before the event, because NewerGift refills its page
    // from them as soon as it hears it.
    ShopData::dayLists = msg.dayLists;
    ShopData::weekLists = msg.weekLists;
    ShopData::monthLists = msg.monthLists;
    EventCenter::Trigger(Events::EVT_GET_NEW_GIFT_STORE);
}

void OnMsgFreeGift(const MsgGiftStoreReward& msg) {
    if (msg.code != 0) return ShowBox(Config::Str("string_lingqushibai"));
    GameReward::ShowReward(msg.rewards);
    // The claimed package is now spent, so the shelves are asked for again, from whichever of the
    // two stores is open.
    NetSender::SendFishMsg("game", ShopData::isNewStoreOpen ? "get_new_gift_store_shelves" : "get_gift_store_shelves");
}

void OnMsgMonthCards(const Json& message) {
    const Json result = message.Get("result");
    // A refusal keeps the days already known. Zeroing them would make NewerGift::Fill offer the
    // month card as due.
    if (result.Int("code") != 0) return;
    ShopGiftData::remain_days_big = result.At("res").At("big").Int("remain_days");
    ShopGiftData::remain_days_small = result.At("res").At("small").Int("remain_days");
}

// Serves two messages, the answer to a request and a notification; both carry the whole list,
// which replaces the old one. No event follows, so a page already filled keeps its boxes until it
// is filled again.
void OnMsgCannonGifts(const MsgCannonGiftList& msg) { CannonGift::products = msg.products; }

// A refusal used to pass in silence, leaving the player to wonder whether the tap had counted.
void OnMsgCannonGiftBought(const MsgBuyProduct& msg) {
    if (msg.code != 0) return ShowBox(Config::Str("string_gunbox_buy_failed"));
    if (const auto view = UIPopup::Load<GameRewardView>("ui_shop_newer", "cannon_gift_collect", false)) {
        view->ShowReward(msg.rewards);
        // The popup's object is kept before its view goes: the view has only laid out the rewards,
        // and CannonGiftCollect takes over on the same object, told how many there are.
        const ObjectRef root = view->Object();
        Destroy(*view);
        root->AddComponent<CannonGiftCollect>()->Play(static_cast<int>(msg.rewards.size()));
    }
    // Outside the popup's branch, since the purchase has succeeded even when the popup could not
    // be loaded.
    EventCenter::Trigger(Events::EVT_GUNBOX_BUY_PRODUCT);
}

// The same: a refused opening is told, and the dialog stays for another try.
void OnMsgCannonGiftOpened(const MsgOpenCannonGift& msg) {
    if (msg.code != 0) return ShowBox(Config::Str("string_gunbox_open_failed"));
    GameReward::ShowReward(msg.rewards);
    // Opening a box raises the same event as buying one, so a listener cannot tell the two apart.
    EventCenter::Trigger(Events::EVT_GUNBOX_BUY_PRODUCT);
}

void OnMsgGrowthGifts(const MsgGrowthGiftInfo& msg) {
    // Both values are stored before the event, so a listener never sees new packages beside an old
    // finished state.
    GrowthGiftData::packages = msg.packages;
    GrowthGiftData::finished = msg.finished;
    EventCenter::Trigger(Events::EVT_GROWTH_GIFT_INFO);
}

// A refusal used to pass in silence.
void OnMsgGrowthGiftBought(const MsgGrowthGiftInfoBuy& msg) {
    if (msg.code != 0) return ShowBox(Config::Str("string_growth_gift_buy_failed"));
    // The reply's content is not used; the fresh info arrives through OnMsgGrowthGifts, which
    // updates the data and tells the listeners.
    NetSender::SendFishMsg("growth_gift", "info");
}

void OnMsgGrowthGiftClaimed(const MsgGrowthGiftInfoGet& msg) {
    if (msg.code != 0) return;
    GameReward::ShowReward(msg.items);
    NetSender::SendFishMsg("growth_gift", "info");
}

}  // namespace

REEF_HANDLERS(InitStore) {
    NetCenter::Listen("game_prod_list", &OnMsgStoreConfig);
    NetCenter::Listen("store_fish_order_transaction", &OnMsgOrderTransaction);
    NetCenter::Listen("store_fish_buy", &OnMsgStoreFishBuy);
    NetCenter::Listen("prod_delivery", &OnMsgProductDelivery);
    // Heard through EventCenter and not NetCenter, because the cancellation comes from the
    // platform's SDK and not from the server.
    EventCenter::Listen(SdkEvents::MSG_BUY_CANCEL, &OnPaymentCancelled);
    NetCenter::Listen("game_get_gift_store", &OnMsgGiftStore);
    NetCenter::Listen("game_get_new_gift_store", &OnMsgNewGiftStore);
    NetCenter::Listen("game_gift_store_free_get", &OnMsgFreeGift);
    NetCenter::Listen("game_get_pairs_of_month_card_info", &OnMsgMonthCards);
    NetCenter::Listen("gunbox_get_products", &OnMsgCannonGifts);
    NetCenter::Listen("gunbox_notify_products", &OnMsgCannonGifts);
    NetCenter::Listen("gunbox_buy_product", &OnMsgCannonGiftBought);
    NetCenter::Listen("gunbox_open_box", &OnMsgCannonGiftOpened);
    NetCenter::Listen("growth_gift_info", &OnMsgGrowthGifts);
    NetCenter::Listen("growth_gift_buy", &OnMsgGrowthGiftBought);
    NetCenter::Listen("growth_gift_get", &OnMsgGrowthGiftClaimed);
}

}  // namespace reef::Handler
