/*
 * Reads the replies to orders, exchanges and platform deliveries. Exchanges and deliveries share
 * the goods' keys through DescribeGoods and finish in ReadRewards, which fills the fields that
 * have no key step. An exchange may have been refused, so it asks whether the result was granted;
 * a delivery counts as granted. Orders and exchanges also build a table of texts by code.
 */
#include "player/records/orders.h"

#include "config/texts.h"
#include "player/reward_lookups.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

/// The texts of consecutive codes.
std::map<int, std::string> Texts(int firstCode, std::initializer_list<std::string_view> keys) {
    // Codes follow the order of the keys: Texts(1, {a, b}) maps 1 to a's text and 2 to b's. A key
    // put in the middle shifts the code of those after it.
    std::map<int, std::string> texts;
    for (const std::string_view key : keys) texts[firstCode++] = Config::Str(key);
    return texts;
}

template <class Msg>
void DescribeGoods(Keys<Msg>& k) {
    REEF_OPTIONAL(prodId, content2);
    k.Optional("content2.chip", REEF_FIELD(chip));
    k.Computed(REEF_FIELD(content3));
    k.Computed(REEF_FIELD(artifactAddition));
}

/// The last step of reading: nothing can fail once the credits are queued.
void ReadRewards(MsgPurchasedGoods& goods, const Json& result, bool granted) {
    // The bonus comes before the gifts, so that a failure in it cannot strike after credits are
    // queued.
    goods.artifactAddition = Rewards::Bonus(result);
    const Json rewards = result.Get("content3");
    // The granted branch is the one that queues credits; a refusal just lists the gifts. Without
    // `content3` the optional stays empty, which differs from an empty list.
    if (!rewards.IsNull()) goods.content3 = granted ? Utils::PraseGameReward(rewards) : Rewards::Gifts(rewards);
}

}  // namespace

REEF_REPLY("store_fish_order_transaction", MsgStoreFishOrderTransaction);
REEF_REPLY("store_fish_buy", MsgStoreFishBuy);
REEF_REPLY("prod_delivery", MsgProductDelivery);

void MsgStoreFishOrderTransaction::Describe(Keys<MsgStoreFishOrderTransaction>& k) {
    REEF_OPTIONAL(code, orderId, prodId, free);
    k.Computed(REEF_FIELD(errorInfo));
    k.Then([](MsgStoreFishOrderTransaction& msg, const Json&) {
        // Code 5 is our server's refusal of an order for money: it sells nothing that needs a payment.
        msg.errorInfo = Texts(1, {"string_qitacuowu", "string_shangpinbucunzai", "string_yijinghuanquguogaidaojule",
                                  "string_bumanzugoumaitiaojian", "string_payments_refused"});
    });
}

void MsgStoreFishBuy::Describe(Keys<MsgStoreFishBuy>& k) {
    REEF_OPTIONAL(code);
    DescribeGoods(k);
    k.Computed(REEF_FIELD(errorInfo));
    k.Then([](MsgStoreFishBuy& msg, const Json& result) {
        // This table starts at 0, the success text, while the order's table starts at 1.
        msg.errorInfo =
            Texts(0, {"string_chenggonghuanqudaoju", "string_shangpinbucunzai", "string_shangpinbuzhichihuanqu",
                      "string_nindexunzhangbuzu", "string_qitacuowu", "string_yijinghuanquguogaidaojule",
                      "string_bumanzuhuanqutiaojian", "string_daojubeiqiangguang", "string_daojubeiqiangguang2"});
        ReadRewards(msg, result, Rewards::IsGranted(result));
    });
}

MsgProductDelivery MsgProductDelivery::Read(const Json& message) {
    MsgProductDelivery msg;
    msg.isError = message.Has("error");
    // A message with an error skips the key steps and so ReadRewards too: nothing is credited and
    // the goods keep their defaults.
    if (!msg.isError) Keys<MsgProductDelivery>::Get().FillFromMessage(&msg, message);
    return msg;
}

void MsgProductDelivery::Describe(Keys<MsgProductDelivery>& k) {
    REEF_OPTIONAL(orderId);
    k.Computed(REEF_FIELD(isError));
    DescribeGoods(k);
    k.Then([](MsgProductDelivery& msg, const Json& result) { ReadRewards(msg, result, true); });
}

}  // namespace reef
