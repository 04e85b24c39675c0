#pragma once

#include "standin/backend.h"
#include "standin/hall/store_catalogue.h"

namespace reef::standin {

/// An order's goods have been granted to the owner of this link, within the transaction that paid for them.
using OnFulfilled = Hook<struct Fulfilled, Link&, const Product&>;
/// A player asks to buy a product. The feature whose offer it belongs to clears `offered` when that offer does not
/// stand for the player now: the store sells it only while it does.
using OnOrder = Hook<struct Order, Player&, const Product&, bool& /*offered*/>;

/// The order book. Each player's orders live in their own record, so that an order changes state in the same
/// transaction as the goods that it pays for or grants.
/// The period of a package's limit that `now` falls in: its day, week or month; any number for "life".
int64_t GiftPeriod(const GiftPackage& package, double now = ServerTime());
/// How often the player has bought a package in its period.
int GiftsBought(const Player& player, const GiftPackage& package);
/// A package as the gift stores send it.
Json DescribeGiftPackage(const Player& player, const GiftPackage& package);
/// Whether this account has the new shop. Fixed at its first sign of life.
bool HasNewStore(Player& player);

namespace Orders {

/// A paid order for money that the owner has not yet been told of stays `Paid` until the next delivery.
enum class State { Open, Paid, Delivered };

/// Accepts an unpaid order for money of this product, grants it and tells the owner when connected. False, changing
/// nothing, for any other order: unknown, another's, paid already, or not for money.
bool ConfirmPayment(Backend& backend, Player& owner, std::string_view orderId, std::string_view productId);

}  // namespace Orders
}  // namespace reef::standin
