#pragma once

#include <string_view>

/// Requests of the store and the paid offers.
namespace reef::NetSender {

/// Asks for the hall's products, then for the gift store's shelves.
void RequestStoreConfig();
void RequestNewGiftStoreConfig();
void SendNewShopData();

/// Starts a purchase afresh, ending any coupon top-up chain. Does nothing for an empty id.
void OrderTransaction(std::string_view productId);
void OrderTransactionNormal(std::string_view productId);
/// The same order as a step of the coupon top-up chain.
void RequestStoreTransaction(std::string_view productId);
void RequestStoreTransactionAutoExchange(std::string_view productId, std::string_view exchangeProductId);
void StoreFishBuy(std::string_view productId, std::string_view orderId);

void GetMemberReward();
void GrowthGiftGet(int packageId, int levelId);
void GrowthBigGiftGet(int weaponId, int rewardType);
void GrowthBigGiftGetAll();

}  // namespace reef::NetSender
