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
constexpr std::string_view kPackageName = "礼包";

bool IsShort(int conches) { return HandlerPlayerProperty::Inst().conch < conches; }

bool IsCertified() { return Certificate::inst.isCertification(); }

/// Either the pack that covers `conches` and then the product, or, uncertified, the conch shelf.
void WhenShort(const std::string& productId, const std::string& name, int conches) {
    if (IsCertified()) return StoreEx::Buy(productId, name, conches);
    MessageBox::Inst()->Show(&ShowConch, "点券不足，请充值");
}

}  // namespace

void BuyWithConches(const ShopData::CommonProduct& product) {
    if (IsShort(product.price)) return WhenShort(product.productId, product.name, product.price);
    MessageBox::Inst()->Show([id = product.productId] { NetSender::OrderTransaction(id); }, nullptr,
                             Config::StrFormat("string_xiaohaodianquanduihuan", product.price, "", product.name));
}

void BuyConchPack(const ShopData::CommonProduct& product) { NetSender::OrderTransaction(product.productId); }

void BuyGiftPackage(const GiftStorePackage& package) {
    const int conches = package.price * ShopData::kConchesPerYuan;
    if (IsShort(conches) || (package.prodId == kAfterOneYuanGift && !Store::bought1Gift))
        return WhenShort(package.prodId, std::string(kPackageName), conches);
    MessageBox::Inst()->Show([id = package.prodId] { NetSender::OrderTransaction(id); }, nullptr,
                             Config::StrFormat("string_xiaohaodianquanduanhuanlibao", conches));
}

void ShowConch() {
    EventCenter::Trigger(Events::EVT_SHOP_CHANGE_TAB, {"conch"});
    if (!IsCertified()) EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, {kCertificationForPayment});
}

}  // namespace reef::ShopBuy
