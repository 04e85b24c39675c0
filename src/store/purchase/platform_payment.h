#pragma once

#include <map>
#include <string>

#include "store/catalogue/shop_data.h"

/// The part of a purchase that the platform's payment service does.
namespace reef::Handler {

/// Hands an accepted order for money to the platform. The goods come later, as a delivery.
void SdkBuy(const std::string& productId, const std::string& orderId, const ShopData::CommonProduct& product);
/// Says why an order for money was refused; `texts` holds the store's own reasons by code.
void PaymentRefused(int code, const std::map<int, std::string>& texts);

}  // namespace reef::Handler
