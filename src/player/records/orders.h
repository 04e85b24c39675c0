#pragma once

#include <map>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "store_fish_order_transaction"
struct MsgStoreFishOrderTransaction : MsgBase {
    int code = 0;
    std::string orderId, prodId;
    int free = 0;                          ///< 1 when the server has granted an order for money without payment
    std::map<int, std::string> errorInfo;  ///< the text for each `code`
    static void Describe(Keys<MsgStoreFishOrderTransaction>& k);
};

/// What a purchase has granted. The credits of `content3` are queued unless the purchase was refused. A delivery
/// keeps its amounts as wide as an exchange's, so that a big grant is shown rather than dropped with its reply.
struct MsgPurchasedGoods : MsgBase {
    std::string prodId;
    int64_t chip = 0;
    OrderedMap<std::string, int64_t> content2;  ///< the amounts by name, "chip" among them
    std::optional<std::vector<MsgGiftItem>> content3;
    Shared<MsgArtifactAddition> artifactAddition;
};

/// "store_fish_buy": the result of an exchange for conches or medals.
struct MsgStoreFishBuy : MsgPurchasedGoods {
    int code = 0;
    std::map<int, std::string> errorInfo;  ///< the text for each `code`
    static void Describe(Keys<MsgStoreFishBuy>& k);
};

/// "prod_delivery": the goods of a payment through the platform.
struct MsgProductDelivery : MsgPurchasedGoods {
    std::string orderId;
    bool isError = false;  ///< nothing else is read then
    static MsgProductDelivery Read(const Json& message);
    static void Describe(Keys<MsgProductDelivery>& k);
};

}  // namespace reef
