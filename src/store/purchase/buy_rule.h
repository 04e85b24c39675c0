#pragma once

#include <string>

#include "engine/base/callback.h"

namespace reef {

struct GiftStorePackage;

namespace ShopData {
struct CommonProduct;
}

/// How the store's views decide whether the player can pay before they order. Each asks first; a player short of
/// conches is offered the pack that covers the price, or, where the view says so, sent to certification first.
namespace ShopBuy {

/// A row of gold or diamonds, priced in conches.
void BuyWithConches(const ShopData::CommonProduct& product);
/// What the platform asks the player for itself: a pack of conches, the one-page first charge.
void BuyAtOnce(const std::string& productId);
/// A paid package of the gift shelf.
void BuyGiftPackage(const GiftStorePackage& package);
/// The newcomer's first charge, at a price of its own; `closeWindow` is called when the player must first be certified.
inline constexpr int kNewerFirstChargePrice = 10;
void BuyNewerFirstCharge(const std::string& productId, Callback<void()> closeWindow);
void BuyMonthCard(const std::string& productId);
/// Priced by the catalogue; a player short of conches is offered a pack, certified or not.
void BuyWeekCard(const std::string& productId, int price);
/// A tier of the newcomer's packs: a player short of conches is offered a pack, certified or not.
void BuyNewcomerTier(const std::string& productId, int price);
void BuyPrivilegeGift(const std::string& productId, int price);
/// Paid in medals, which the server checks alone.
void BuyMedalItem(const ShopData::CommonProduct& product);
/// To the conch shelf, asking for certification first where the platform needs it.
void ShowConch();

}  // namespace ShopBuy
}  // namespace reef
