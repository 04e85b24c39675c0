/*
 * Holds the records for the cannon gift boxes: what is on offer, and what a purchase or an opened
 * box yields. A code other than 0 marks a failure, and the lists then stay empty.
 */
#pragma once

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "gunbox_get_products" and "gunbox_notify_products"
struct MsgCannonGiftList : MsgBase {
    /// One box on offer.
    struct Product {
        std::string prodId, title, icon, tips;
        std::string preview;  ///< "reward:odds|reward:odds|closing note"
        int buyMax = 0;       ///< most boxes in one purchase
        int oldPrice = 0, newPrice = 0;
        int64_t bgnTime = 0, endTime = 0;  ///< Unix seconds
        int cannonId = 0;
        // Client item ids, translated from the server's names.
        std::vector<int> wings;
        std::vector<MsgCommonItem> items;
        static void Describe(Keys<Product>& k);
    };

    int code = 0;
    std::vector<Product> products;
    static void Describe(Keys<MsgCannonGiftList>& k);
};

/// "gunbox_buy_product"
struct MsgBuyProduct : MsgBase {
    int code = 0;
    // What the purchase granted, read from "res.items".
    std::vector<MsgGiftItem> rewards;
    static void Describe(Keys<MsgBuyProduct>& k);
};

/// "gunbox_open_box"
struct MsgOpenCannonGift : MsgBase {
    int code = 0;
    // The box's contents, read from "res.rewards".
    std::vector<MsgGiftItem> rewards;
    static void Describe(Keys<MsgOpenCannonGift>& k);
};

}  // namespace reef
