/*
 * Covers both ends of a purchase for money: an accepted order goes to the platform's payment call,
 * and a refused one is explained to the player. The product id alone decides which of two platform
 * calls is used.
 */
#include "store/purchase/platform_payment.h"

#include <algorithm>

#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "platform/bridge/framework.h"
#include "player/me.h"
#include "ui/notices/message_box.h"

namespace reef::Handler {
namespace {

/// These coin packs go through the platform's coin purchase, which takes the name before the count.
constexpr std::string_view kCoinPacks[] = {"QV28C000610101", "QV28C001210102", "QV28C003010103", "QV28C009810104",
                                           "QV28C019810105", "QV28C032810106", "QV28C064810107", "QV28C000611101",
                                           "QV28C001211102", "QV28C003011103", "QV28C009811104", "QV28C019811105",
                                           "QV28C032811106", "QV28C064811107"};

// The refusal codes with a fixed answer here; the two limits share one text.
enum Refusal { kCertifyFirst = 30300, kUnderAge = 30301, kMinorsLimit = 30302, kMinorsMonthLimit = 30303 };
constexpr int kCertificationForPayment = 2;

constexpr std::string_view kUnderAgeText =
    "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》要求，您未满18周岁，无法进行充值";
constexpr std::string_view kLimitText =
    "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》要求，您的充值金额已达上限，无法继续充值";

}  // namespace

void SdkBuy(const std::string& productId, const std::string& orderId, const ShopData::CommonProduct& product) {
    // The platform calls take the price as text.
    const std::string price = std::to_string(product.price);
    if (std::ranges::find(kCoinPacks, productId) != std::end(kCoinPacks)) {
        Sdk().buyCoinDirect(productId, product.des, "1", price, "", orderId, 0, Me::userId);
    } else {
        // The count comes before the name here, the reverse of the coin call, and both are
        // strings, so a swap would still compile.
        Sdk().payDiamond(productId, "1", product.des, price, "", orderId, 0, Me::userId);
    }
}

// The fixed codes are handled first, so an entry for 30301 in `texts` would never be shown.
// Another code shows its entry from `texts`, and one without an entry shows nothing.
void PaymentRefused(int code, const std::map<int, std::string>& texts) {
    switch (code) {
        case kCertifyFirst: return EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, {kCertificationForPayment});
        case kUnderAge: return MessageBox::Inst()->Show(std::string(kUnderAgeText));
        case kMinorsLimit:
        case kMinorsMonthLimit: return MessageBox::Inst()->Show(std::string(kLimitText));
    }
    if (const auto text = texts.find(code); text != texts.end()) MessageBox::Inst()->Show(text->second);
}

}  // namespace reef::Handler
