/*
 * Purchases priced in conches become an Offer and pass through one rule, which compares the wallet
 * with the price. A player who can pay sees a confirmation box, and only agreeing there sends the
 * order. One who is short is led to a conch pack, to certification or to the conch shelf,
 * depending on the certificate and on the path that the offer names. Orders placed at once and
 * medal items go round this rule and never look at the conch balance.
 */
#include "store/purchase/buy_rule.h"

#include "config/texts.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "net/requests/store.h"
#include "platform/certification/certificate.h"
#include "player/records/gift_store.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "store/catalogue/store.h"
#include "store/purchase/store_ex.h"
#include "ui/notices/message_box.h"

namespace reef::ShopBuy {
namespace {

constexpr int kCertificationForPayment = 2;
/// This package is for those who have bought the one-yuan gift.
constexpr std::string_view kAfterOneYuanGift = "QV28TEXGIFTSTORE12209";
constexpr int kMonthCardPrice = 300;

/// What a player short of conches is offered when not certified.
enum class Uncertified { SentToConchShelf, AskedToCertify, OfferedPack };

/// One purchase as the buy rule sees it.
struct Offer {
    // The functions below fill these fields with designated initializers, which C++ accepts only
    // in declaration order, so moving a field here can stop them from compiling.
    std::string productId;
    int conches = 0;
    std::string countText, name;
    std::string confirmation;
    Uncertified uncertified = Uncertified::SentToConchShelf;
    // Forces the path of a player who is short, whatever the wallet holds.
    bool alwaysShort = false;
    Callback<void()> closeWindow;
};

void Order(const std::string& productId) { NetSender::OrderTransaction(productId); }

void Buy(const Offer& offer) {
    // A balance equal to the price is enough: 300 conches pay for the month card at 300, while 299
    // count as short.
    const bool isShort = offer.alwaysShort || HandlerPlayerProperty::Inst().conch < offer.conches;
    if (!isShort) {
        // The callback keeps its own copy of the id, because the offer is a temporary of the
        // caller and may be gone when the player answers.
        return MessageBox::Inst()->Show([id = offer.productId] { Order(id); }, nullptr, offer.confirmation);
    }
    // A certified player who is short gets the pack offer whatever `uncertified` says, so the
    // branches below deal only with players who are not certified.
    if (Certificate::inst.isCertification() || offer.uncertified == Uncertified::OfferedPack) {
        return StoreEx::Buy(offer.productId, offer.countText, offer.name, offer.conches);
    }
    if (offer.uncertified == Uncertified::AskedToCertify) {
        EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, {kCertificationForPayment});
        // Most offers leave this callback empty, and calling it unchecked would fail for them.
        if (offer.closeWindow) offer.closeWindow();
        return;
    }
    MessageBox::Inst()->Show(&ShowConch, "点券不足，请充值");
}

}  // namespace

void BuyWithConches(const ShopData::CommonProduct& product) {
    Buy({.productId = product.productId,
         .conches = product.price,
         .name = product.name,
         .confirmation = Config::StrFormat("string_xiaohaodianquanduihuan", product.price, "", product.name)});
}

void BuyAtOnce(const std::string& productId) { Order(productId); }

void BuyGiftPackage(const GiftStorePackage& package) {
    // The package's price is in yuan and the wallet counts conches, so it is converted before it
    // is compared or shown.
    const int conches = package.price * ShopData::kConchesPerYuan;
    Buy({.productId = package.prodId,
         .conches = conches,
         .name = "礼包",
         .confirmation = Config::StrFormat("string_xiaohaodianquanduanhuanlibao", conches),
         .alwaysShort = package.prodId == kAfterOneYuanGift && !Store::bought1Gift});
}

// With 10 conches the player is asked to confirm. With 9, a certified player is offered a pack,
// and another gets the certification tip and has the window closed. On the other paths
// `closeWindow` is not called.
void BuyNewerFirstCharge(const std::string& productId, Callback<void()> closeWindow) {
    const char* name = "首充礼包";
    Buy({.productId = productId,
         .conches = kNewerFirstChargePrice,
         .name = name,
         .confirmation = Config::StrFormat("string_xiaohaodianquanduihuan", kNewerFirstChargePrice, "", name),
         .uncertified = Uncertified::AskedToCertify,
         .closeWindow = std::move(closeWindow)});
}

// The count and the name are passed apart but read as one phrase, "30天月卡", so the name starts with
// the unit. The week card does the same with 7.
void BuyMonthCard(const std::string& productId) {
    Buy({.productId = productId,
         .conches = kMonthCardPrice,
         .countText = "30",
         .name = "天月卡",
         .confirmation = Config::StrFormat("string_goumaiyuekalibao", kMonthCardPrice),
         .uncertified = Uncertified::OfferedPack});
}

void BuyNewcomerTier(const std::string& productId, int price) {
    const char* name = "新手礼包";
    Buy({.productId = productId,
         .conches = price,
         .name = name,
         .confirmation = Config::StrFormat("string_xiaohaodianquanduihuan", price, "", name),
         .uncertified = Uncertified::OfferedPack});
}

void BuyWeekCard(const std::string& productId, int price) {
    Buy({.productId = productId,
         .conches = price,
         .countText = "7",
         .name = "天周卡",
         .confirmation = Config::StrFormat("string_goumaizhouka", price),
         .uncertified = Uncertified::OfferedPack});
}

void BuyPrivilegeGift(const std::string& productId, int price) {
    Buy({.productId = productId,
         .conches = price,
         .name = "特权礼包",
         .confirmation = Config::StrFormat("string_goumaitequanlibao", price),
         .uncertified = Uncertified::OfferedPack});
}

// Does not go through Buy, since its price is not in conches and must not be compared with that
// balance.
void BuyMedalItem(const ShopData::CommonProduct& product) {
    MessageBox::Inst()->Show([id = product.productId] { Order(id); }, nullptr,
                             Config::StrFormat("string_xunzhanghuanqu", product.price, Config::Str(product.name)));
}

// Also the answer to the last box in Buy. The certificate is read again here, so a player
// certified in the meantime gets the shelf without the tip.
void ShowConch() {
    EventCenter::Trigger(Events::EVT_SHOP_CHANGE_TAB, {"conch"});
    if (!Certificate::inst.isCertification())
        EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, {kCertificationForPayment});
}

REEF_EXPOSE(ShopBuy, s) {
    s.Function("BuyAtOnce", &BuyAtOnce);
    s.Function("BuyMonthCard", &BuyMonthCard);
    s.Function("BuyPrivilegeGift", &BuyPrivilegeGift);
    s.Function("BuyWeekCard", &BuyWeekCard);
}

}  // namespace reef::ShopBuy
