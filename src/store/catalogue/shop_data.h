#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/records/game_data.h"
#include "player/records/gift_store.h"

namespace reef {

/// The catalogue: everything that the store sells, and the server's switches for it.
namespace ShopData {

inline constexpr int kConchesPerYuan = 10;

/// The server may send other values too.
enum class ProductType {
    Chip,
    Diamond,
    Conch,
    Member,
    Pnnney,  ///< the first charge
    GrowthFund,
    ShopGift,
    BruptGift,
    GunGift,
    PrarlGift,
    AmassFortunes,
    HuanQu,  ///< the medal shop
    BallinkoBall,
    Caishen,
    DailyGift,
    WeeklyGift,
    MonthGift,
};

enum class BuyType {
    DirectBuy,      ///< money, through the platform
    ConchExChange,  ///< conches or medals, taken by the server
};

struct CommonProduct {
    std::string name, des, icon;
    int innerId = 0;
    std::string addFirstBuy, addVip, addHighMultiple, addTheme;
    float addChipRation = 0;  ///< extra gold, as a share of `number`
    std::string productId;
    std::string orderId;  ///< of the latest accepted direct buy
    ProductType type = ProductType::Chip;
    BuyType buyType = BuyType::DirectBuy;
    int price = 0;  ///< yuan, conches or medals
    bool isFirstBuy = false;
    int64_t number = 0;  ///< the amount granted

    /// From the catalogue's array of thirteen values.
    static void Describe(Keys<CommonProduct>& k);
};

using Product = Shared<CommonProduct>;

inline int isPenny = 0;    ///< above 0 once the first charge is bought
inline int pennyType = 0;  ///< which first-charge window is used
inline bool bought1Gift = false;
inline bool isNewStoreOpen = false;
inline bool isNewerFirstCharge = false, isBuyNewerFirstCharge = false;
inline int64_t giftEndTime = 0;  ///< Unix seconds at which the newcomer's tiers end
inline std::optional<std::vector<MsgGameData::GData::NewRechargeGiftInfo>> newRechargeGiftInfos;
inline std::vector<MsgNewGiftStore::Package> dayLists, weekLists, monthLists;

inline std::map<std::string, Product> productDict;
/// The products of each type, in the order of their arrival.
inline std::vector<Product> chipList, diamondList, conchList, memberList, penneyList, growthList, shopGiftList,
    bruptGiftList, gunGiftList, prarlGiftList, amassFortunesList, medalList, ballInkoList, dailyGift, weeklyGift,
    monthGift;

void SetGameData(const MsgGameData& data);
/// Files a product, in the place of an earlier one with its id.
void SetShopList(const Product& product);
void SetOrderId(const std::string& productId, const std::string& orderId);
/// Forgets the products; the switches and the gift store's lists stay.
void Release();

bool CheckIsProductExist(const std::string& productId);
/// Empty for an unknown id.
Product GetProduct(const std::string& productId);
inline Product GetShopItem(const std::string& productId) { return GetProduct(productId); }
/// The first conch pack that covers a price.
std::optional<std::string> GetConponId(int conches);

}  // namespace ShopData
}  // namespace reef
