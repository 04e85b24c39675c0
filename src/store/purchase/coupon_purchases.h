#pragma once

#include <optional>
#include <string>

/// Purchases paid in coupons. Each asks first, and offers the shop when the wallet is short. Nothing is deducted here:
/// the server's reply changes the wallet.
namespace reef::Utils {

/// The request is the fish message `cmd` with `action`, and with one parameter when that has a name.
void Buy(const std::string& name, int price, const std::string& cmd, const std::string& action,
         const std::optional<std::string>& paramName = {}, int paramValue = 0);
/// When the wallet is short it offers a coupon pack instead, and sends the request once that is delivered.
void BuyEx(const std::string& name, int price, const std::string& cmd, const std::string& action,
           const std::optional<std::string>& paramName = {}, int paramValue = 0);

void BuyFishCoin(int count, int price);
void BuyPeach(int count, int price);

}  // namespace reef::Utils
