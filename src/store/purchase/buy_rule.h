#pragma once

#include <string>

namespace reef {

struct GiftStorePackage;

namespace ShopData {
struct CommonProduct;
}

/// How the shop's rows decide whether the player can pay before they order. Each asks first; a player short of conches
/// is offered the pack that covers the price, or, until certified, sent to the conch shelf.
namespace ShopBuy {

/// A row of gold or diamonds, priced in conches.
void BuyWithConches(const ShopData::CommonProduct& product);
/// A pack of conches: ordered at once, as the platform asks the player itself.
void BuyConchPack(const ShopData::CommonProduct& product);
/// A paid package of the gift shelf.
void BuyGiftPackage(const GiftStorePackage& package);
/// To the conch shelf, asking for certification first where the platform needs it.
void ShowConch();

}  // namespace ShopBuy
}  // namespace reef
