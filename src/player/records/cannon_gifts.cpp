/*
 * Reads the cannon gift boxes on offer and the results of buying or opening them. The list reply
 * and the notification share one record, and the two grants share DescribeGrant, differing just in
 * where their rewards lie. Reading a grant also hands its rewards on for crediting, so parsing one
 * is not free of side effects.
 */
#include "player/records/cannon_gifts.h"

#include "config/items.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

// Wings arrive as item names; the record keeps client item ids.
int ReadItemId(const Json& name) { return Config::GetItemId(name.AsString()); }

template <class Msg>
void DescribeGrant(Keys<Msg>& k, std::string_view path) {
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.Required(path, REEF_FIELD(rewards), Rewards::Gifts<>);
    // Runs after the rewards are read, and passes the whole result along with them, not just the
    // part at the path.
    k.Then([](Msg& msg, const Json& result) { Rewards::CreditIfGranted(msg.rewards, result); });
}

}  // namespace

REEF_REPLY("gunbox_get_products", MsgCannonGiftList);
REEF_REPLY("gunbox_notify_products", MsgCannonGiftList);
REEF_REPLY("gunbox_buy_product", MsgBuyProduct);
REEF_REPLY("gunbox_open_box", MsgOpenCannonGift);

void MsgCannonGiftList::Product::Describe(Keys<Product>& k) {
    REEF_OPTIONAL(title, icon, preview, tips);
    k.Optional("product_id", REEF_FIELD(prodId));
    k.Optional("once_buy_max", REEF_FIELD(buyMax));
    k.Optional("gun_crgid", REEF_FIELD(cannonId));
    // A dotted number picks an array element: open_time is a pair of start and end.
    k.Required("open_time.0", REEF_FIELD(bgnTime));
    k.Required("open_time.1", REEF_FIELD(endTime));
    k.Required("wings", REEF_FIELD(wings), ListOf<ReadItemId>);
    k.Required("content", REEF_FIELD(items), Rewards::Items<>);
    // Must stay behind the other keys, because what follows is looked up inside "price".
    k.In("price");
    k.Optional("old", REEF_FIELD(oldPrice));
    k.Optional("new", REEF_FIELD(newPrice));
}

void MsgCannonGiftList::Describe(Keys<MsgCannonGiftList>& k) {
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.Required("res.prodlist", REEF_FIELD(products));
}

void MsgBuyProduct::Describe(Keys<MsgBuyProduct>& k) { DescribeGrant(k, "res.items"); }

void MsgOpenCannonGift::Describe(Keys<MsgOpenCannonGift>& k) { DescribeGrant(k, "res.rewards"); }

}  // namespace reef
