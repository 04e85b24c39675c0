#pragma once

#include <string_view>

/// Requests of the store and the paid offers.
namespace reef::NetSender {

/// Asks for the hall's products, then for the gift store's shelves.
void RequestStoreConfig();
void RequestNewGiftStoreConfig();
void SendNewShopData();

/// Starts a purchase afresh, ending any coupon top-up chain. Does nothing for an empty id, nor for a product whose
/// earlier order still waits for its outcome, so that a second tap buys nothing more.
void OrderTransaction(std::string_view productId);
void OrderTransactionNormal(std::string_view productId);
/// The same order as a step of the coupon top-up chain.
void RequestStoreTransaction(std::string_view productId);
void RequestStoreTransactionAutoExchange(std::string_view productId, std::string_view exchangeProductId);
void StoreFishBuy(std::string_view productId, std::string_view orderId);
/// The product's order has its outcome: refused, exchanged or delivered. It may be ordered again.
void OrderAnswered(std::string_view productId);
/// A payment was given up, and with it whatever order was waiting.
void ForgetAwaitedOrders();

void GetMemberReward();
void GrowthGiftGet(int packageId, int levelId);
void GrowthBigGiftGet(int weaponId, int rewardType);
void GrowthBigGiftGetAll();

}  // namespace reef::NetSender
