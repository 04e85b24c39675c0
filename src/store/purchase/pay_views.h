#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "ui/windows/window_base.h"

namespace reef {

class Text;

/// One button of the payment chooser, standing for the payment types that its template lists.
class PayType final : public Component {
public:
    static void Describe(Members<PayType>& m);

    /// Takes the payment's type when this button stands for it, and shows its discount. False changes nothing.
    bool CheckPayType(const Json& payment);
    const std::string& ChargeType() const { return chargeType; }

    std::vector<std::string> allTypes;
    ObjectRef btnMask;
    Ref<Text> txtDiscount;
    int discount = 0;

private:
    std::string chargeType;
};

/// The payment chooser. The hot-update module fills and drives it.
class PayViewNew final : public WindowBase {
public:
    static void Describe(Members<PayViewNew>& m);

    Ref<Text> nameText, priceText;
    std::vector<Ref<PayType>> payTypes;
    int payTypeWidth = 200;
    std::string prodId, prodName, prodPrice, orderId, prodCount = "1";
    Json chargeResult;
    int selectedBtn = 0;
};

/// Says that a payment failed, and leads to customer service.
class PayFailedView final : public WindowBase {
public:
    static void Describe(Members<PayFailedView>& m);

    void OnBtnOk();
    void OnBtnService();
};

/// The window type of the charge offers; all that it does is a window's.
class Charge final : public WindowBase {
public:
    static void Describe(Members<Charge>& m) { m.Base<WindowBase>(); }
};

}  // namespace reef
