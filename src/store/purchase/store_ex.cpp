/*
 * Holds on to what the player wanted while a conch pack is bought, and carries it out once that
 * pack is delivered. The Buy overloads end in OfferPack with a closure that stores either a target
 * product or a request, run once the player agrees and the pack is ordered. OnDelivery then reads
 * the stored values back, looking for a target product before a request.
 */
#include "store/purchase/store_ex.h"

#include <functional>

#include "config/texts.h"
#include "net/net_sender.h"
#include "net/requests/store.h"
#include "store/catalogue/shop_data.h"
#include "ui/notices/message_box.h"

namespace reef::StoreEx {
namespace {

/// Offers the pack that covers `conches`; `remember` stores what its delivery shall do.
void OfferPack(const std::string& countText, const std::string& name, int conches, std::function<void()> remember) {
    const auto pack = ShopData::GetConponId(conches);
    if (!pack) return;
    // Captured by value, since the box may run this after OfferPack has returned.
    const auto order = [packId = *pack, remember = std::move(remember)] {
        NetSender::OrderTransaction(packId);  // first, as every order ends the pending chain
        currCouponProdId = packId;
        remember();
    };
    MessageBox::Inst()->Show(
        order, nullptr,
        Config::StrFormat("string_dianquanbuzuchongzhichenggonghouzhijiegoumai", conches, countText, name));
}

}  // namespace

void Reset() {
    for (std::string* text : {&currCouponProdId, &currTargetProdId, &cmd, &action, &paramName}) text->clear();
    paramValue = 0;
}

void Buy(const std::string& productId, const std::string& countText, const std::string& name, int conches) {
    OfferPack(countText, name, conches, [productId] { currTargetProdId = productId; });
}

void Buy(const std::string& productId, const std::string& name, int conches) { Buy(productId, "", name, conches); }

void Buy(const std::string& name, int conches, const std::string& requestCmd, const std::string& requestAction,
         const std::string& parameter, int value) {
    OfferPack("", name, conches, [=] {
        cmd = requestCmd;
        action = requestAction;
        paramName = parameter;
        paramValue = value;
    });
}

void OnDelivery(const std::string& productId) {
    // Without the empty test, a delivery with an empty id would match while no chain is pending.
    if (currCouponProdId.empty() || productId != currCouponProdId) return;
    if (!currTargetProdId.empty()) {
        const std::string target = currTargetProdId;  // the order clears the chain
        NetSender::OrderTransaction(target);
    } else if (!cmd.empty()) {
        if (paramName.empty()) {
            NetSender::SendFishMsg(cmd, action);
        } else {
            NetSender::SendFishMsg(cmd, action, {{paramName, paramValue}});
        }
        // A request is no order, so nothing else here ends the chain; left pending, the next
        // delivery of the same pack would send the request again.
        Reset();
    }
}

REEF_EXPOSE(StoreEx, s) {
    using Text = const std::string&;
    s.Function("Buy", static_cast<void (*)(Text, Text, int)>(&Buy));
    s.Function("Buy", static_cast<void (*)(Text, Text, Text, int)>(&Buy));
    s.Function("Buy", static_cast<void (*)(Text, int, Text, Text, Text, int)>(&Buy));
}

}  // namespace reef::StoreEx
