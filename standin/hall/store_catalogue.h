#pragma once

#include <string>
#include <vector>

#include "standin/data/player.h"

namespace reef::standin {

/// A yuan buys this many conches, the store's currency of its own.
inline constexpr int kConchesPerYuan = 10;

/// What the store sells. `type` is the client's product type, which decides how a delivery is shown.
struct Product {
    enum class Pay { Money, Conches, Medals };

    std::string id, name, description, icon;
    int innerId = 0;
    int type = 0;
    Pay pay = Pay::Conches;
    int price = 0;        ///< yuan for money, else conches or medals
    int64_t number = 0;   ///< the headline amount that the shelf shows
    Goods goods;          ///< what it grants
    float goldBonus = 0;  ///< extra gold, as a share of `number`, shown on the gold shelf
    bool once = false;    ///< sold once in a player's life

    /// The price as the wallet pays it, or nothing for money.
    Goods Price() const;
};

/// A package of the gift shelf. Its product has the same id.
struct GiftPackage {
    std::string id, description, picture, valueLabel, limit;
    int yuan = 0;  ///< its price in conches is ten times this; 0 is free
    int allowed = 0;
};

/// The member cards, each of type 3.
inline constexpr char kMonthCardId[] = "QV28M000301", kWeekCardId[] = "QV28W000701";

namespace StoreCatalogue {

const std::vector<Product>& Products();
/// Null for an unknown id.
const Product* Find(std::string_view id);
/// The older shop's gift shelf.
const std::vector<GiftPackage>& GiftShelf();
/// The new shop's day, week and month packages, sorted by their `limit`.
const std::vector<GiftPackage>& NewGiftShelf();
/// A newcomer's three tiers, each sold once, in their order.
const std::vector<GiftPackage>& NewcomerTiers();
/// The forge's cannon gift, once a day.
const GiftPackage& CannonPrivilegeGift();
/// A package of any of these, the first found; null when none has that id.
const GiftPackage* FindGift(std::string_view id);

}  // namespace StoreCatalogue
}  // namespace reef::standin
