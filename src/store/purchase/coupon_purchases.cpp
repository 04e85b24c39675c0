/*
 * Each purchase checks the coupon balance first and then opens a box whose answer either sends a
 * prepared request or leads to the coupon shop. The request is a callback that runs only when the
 * player agrees, so nothing reaches the server before that. BuyEx differs only for a short wallet,
 * where it hands the whole request to StoreEx.
 */
#include "store/purchase/coupon_purchases.h"

#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "net/net_sender.h"
#include "player/wallet.h"
#include "store/purchase/store_ex.h"
#include "store/shop/shop.h"
#include "ui/notices/message_box.h"

namespace reef::Utils {
namespace {

bool CanAfford(int price) { return HandlerPlayerProperty::Inst().conch >= price; }

void Confirm(const std::string& text, MessageCallback ok) { MessageBox::Inst()->Show(std::move(ok), nullptr, text); }

void OpenCouponShop() { Shop::ShowWindow("conch", false); }

// Everything is captured by value, because the box calls back after the buying function has
// returned and its arguments may be gone. Without a key the request carries no parameter and
// `value` is ignored.
MessageCallback SendWhenConfirmed(std::string cmd, std::string action, std::optional<std::string> key, int value) {
    return [=] {
        NetSender::JObjectWrapper request = NetSender::WrapFishMsg(cmd, action);
        if (key) request.SetParamInt(*key, value);
        NetSender::Send(request);
    };
}

// Both event purchases share these texts; only the price appears in the question, not the count.
void BuyForEvent(int price, MessageCallback buy, MessageCallback whenShort) {
    if (!CanAfford(price)) return Confirm(Config::Str("string_dianquanbuzu3"), std::move(whenShort));
    Confirm(Config::StrFormat("string_goumaiyuanjingshi", price), std::move(buy));
}

}  // namespace

void Buy(const std::string& name, int price, const std::string& cmd, const std::string& action,
         const std::optional<std::string>& paramName, int paramValue) {
    if (!CanAfford(price)) return Confirm("您的点券不足，是否前往充值？", &OpenCouponShop);
    Confirm(Format("您确定消耗{0}点券购买{1}吗？", price, name), SendWhenConfirmed(cmd, action, paramName, paramValue));
}

void BuyEx(const std::string& name, int price, const std::string& cmd, const std::string& action,
           const std::optional<std::string>& paramName, int paramValue) {
    if (CanAfford(price)) return Buy(name, price, cmd, action, paramName, paramValue);
    StoreEx::Buy(name, price, cmd, action, paramName.value_or(""), paramValue);
}

// The shop visit is reported only when a player who is short agrees to go there.
void BuyFishCoin(int count, int price) {
    BuyForEvent(price, SendWhenConfirmed("game", "second_anniversary_buy_egg", "buyCount", count), [] {
        OpenCouponShop();
        BI::Inst().ReportBi(BIEvents::POP_SHOP_LUCKY_STRIKE);
    });
}

void BuyPeach(int count, int price) {
    BuyForEvent(price, SendWhenConfirmed("game", "disturb_sky_buy_peach", "count", count), &OpenCouponShop);
}

REEF_EXPOSE(Utils, s) {
    s.Function("Buy", &Buy);
    s.Function("BuyEx", &BuyEx);
    s.Function("BuyFishCoin", &BuyFishCoin);
    s.Function("BuyPeach", &BuyPeach);
}

}  // namespace reef::Utils
