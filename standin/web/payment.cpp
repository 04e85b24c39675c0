// The payment sheet's confirmation: the platform's word that an order has been paid. Nothing is charged here.

#include "standin/hall/store.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

WebReply Confirm(const WebCall& call) {
    const auto owner = Caller(call);
    if (!Orders::ConfirmPayment(call.backend, *owner, call.Param("prodOrderId"), call.Param("prodId")))
        throw Refusal{"订单不存在或已经支付"};
    return Success();
}

const Route kRoutes[] = {{"open/v4/pay/confirm", {Signed::WithCode, &Confirm}}};

}  // namespace
}  // namespace reef::standin
