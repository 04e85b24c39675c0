/*
 * Binds the payment windows' fields and methods by name and holds the little logic they have. A
 * payment button decides whether it stands for an offered payment, and the failure window closes
 * itself, on request opening customer service.
 */
#include "store/purchase/pay_views.h"

#include <algorithm>

#include "engine/text/format.h"
#include "engine/widgets/text.h"
#include "platform/bridge/framework.h"
#include "player/me.h"

namespace reef {
namespace {

// A double, so that the division keeps the half: 85 / 10 gives 8.5, where integers would give 8.
constexpr double kPercentPerTenth = 10;
constexpr int kWhole = 100;

}  // namespace

REEF_COMPONENT(PayType);
REEF_COMPONENT(PayViewNew);
REEF_COMPONENT(PayFailedView);
REEF_COMPONENT(Charge);

void PayType::Describe(Members<PayType>& m) {
    REEF_FIELDS(PayType, allTypes, btnMask, txtDiscount, discount);
    m.Property("chargeType", &PayType::ChargeType);
    m.Method("CheckPayType", &PayType::CheckPayType);
}

// The type is looked up before anything is changed, so a button that does not match keeps its
// earlier type and label.
bool PayType::CheckPayType(const Json& payment) {
    const std::string type = payment.String("paytype");
    if (std::ranges::find(allTypes, type) == allTypes.end()) return false;
    chargeType = type;
    const int offered = payment.Int("discount");
    // The label's parent is switched, which hides whatever surrounds the text as well.
    txtDiscount->Object().Parent()->SetActive(offered > 0);
    if (offered > 0) {
        // A discount of 15 percent reads "8.5折": the share that is still paid, in tenths.
        txtDiscount->SetText(Format("限时折扣{0}折", (kWhole - offered) / kPercentPerTenth));
    }
    return true;
}

void PayViewNew::Describe(Members<PayViewNew>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(PayViewNew, nameText, priceText, payTypes, payTypeWidth, prodId, prodName, prodPrice, orderId,
                prodCount, chargeResult, selectedBtn);
}

void PayFailedView::Describe(Members<PayFailedView>& m) {
    m.Base<WindowBase>();
    m.Method("OnBtnOk", &PayFailedView::OnBtnOk);
    m.Method("OnBtnService", &PayFailedView::OnBtnService);
}

void PayFailedView::OnBtnOk() { CloseWindow(); }

void PayFailedView::OnBtnService() {
    CloseWindow();
    Sdk().ShowElva("0", Me::vipLevel);
}

}  // namespace reef
