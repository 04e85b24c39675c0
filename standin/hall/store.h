#pragma once

#include "standin/backend.h"
#include "standin/hall/store_catalogue.h"

namespace reef::standin {

/// An order's goods have been granted to the owner of this link, within the transaction that paid for them.
using OnFulfilled = Hook<struct Fulfilled, Link&, const Product&>;

/// The order book. Each player's orders live in their own record, so that an order changes state in the same
/// transaction as the goods that it pays for or grants.
namespace Orders {

/// A paid order for money that the owner has not yet been told of stays `Paid` until the next delivery.
enum class State { Open, Paid, Delivered };

/// Accepts an unpaid order for money of this product, grants it and tells the owner when connected. False, changing
/// nothing, for any other order: unknown, another's, paid already, or not for money.
bool ConfirmPayment(Backend& backend, Player& owner, std::string_view orderId, std::string_view productId);

}  // namespace Orders
}  // namespace reef::standin
