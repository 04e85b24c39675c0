// The payment sheet's confirmation: the platform's word that an order has been paid. Nothing is charged here. Only the
// game's own server takes it, from the player at its screen: on a shared server the token is no payment service's word.

#include "standin/hall/store.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

WebReply Confirm(const WebCall& call) {
    if (call.backend.payments != Payments::Sheet) throw Refusal{"本服务器不通过支付页面收款"};
    const auto owner = Caller(call);
    if (!Orders::ConfirmPayment(call.backend, *owner, call.Param("prodOrderId"), call.Param("prodId")))
        throw Refusal{"订单不存在或已经支付"};
    return Success();
}

const Route kRoutes[] = {{"open/v4/pay/confirm", {Signed::WithCode, &Confirm}}};

}  // namespace
}  // namespace reef::standin
