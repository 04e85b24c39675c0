/*
 * Files the store's products under their ids and in one list for their type, and copies the hall's
 * first-charge state into shared variables. A product enters through SetShopList, which stores one
 * shared object in both places, so a change made through either is seen in the other. Lookups by
 * id go through the map, while the choice of a conch pack walks its list. Map and lists must be
 * emptied together, as Release does.
 */
#include "store/catalogue/shop_data.h"

#include "core/logging.h"

namespace reef::ShopData {
namespace {

/// By ProductType. `Caishen` has no list.
constexpr std::vector<Product>* kLists[] = {
    &chipList,     &diamondList,   &conchList,   &memberList,    &penneyList,        &growthList,
    &shopGiftList, &bruptGiftList, &gunGiftList, &prarlGiftList, &amassFortunesList, &medalList,
    &ballInkoList, nullptr,        &dailyGift,   &weeklyGift,    &monthGift};

// The cast turns a negative type into a huge index, so one comparison rejects both ends. Empty for
// types outside the table as well as for `Caishen`.
std::vector<Product>* ListOfType(ProductType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(kLists) ? kLists[index] : nullptr;
}

// Any text other than "exchange" counts as a direct buy.
BuyType ReadBuyType(const Json& text) {
    return text.AsString() == "exchange" ? BuyType::ConchExChange : BuyType::DirectBuy;
}

}  // namespace

// The keys are positions in the array, so their numbers must follow its order. `addTheme`,
// `orderId` and `isFirstBuy` are not read from it.
void CommonProduct::Describe(Keys<CommonProduct>& k) {
    k.Required("0", REEF_FIELD(name));
    k.Required("1", REEF_FIELD(des));
    k.Required("2", REEF_FIELD(icon));
    k.Required("3", REEF_FIELD(innerId));
    k.Required("4", REEF_FIELD(addFirstBuy));
    k.Required("5", REEF_FIELD(addVip));
    k.Required("6", REEF_FIELD(addHighMultiple));
    k.Required("7", REEF_FIELD(addChipRation));
    k.Required("8", REEF_FIELD(productId));
    k.Required("9", REEF_FIELD(type));
    k.Required("10", REEF_FIELD(buyType), ReadBuyType);
    k.Required("11", REEF_FIELD(price));
    k.Required("12", REEF_FIELD(number));
}

// Messages that are not the hall's change nothing here.
void SetGameData(const MsgGameData& data) {
    if (!data.IsHall()) return;
    const auto& gdata = data.gdata;
    isPenny = gdata.penny;
    pennyType = gdata.pennyType;
    bought1Gift = gdata.QV28T000102_bought == 1;
    isNewStoreOpen = gdata.isNewStoreOpen;
    isNewerFirstCharge = gdata.isNewRechargeOpen;
    isBuyNewerFirstCharge = gdata.firstRechargeBuyTimes > 0;
    giftEndTime = gdata.newRechargeGiftEndtime;
    // Outside the offer the tiers are empty rather than left over from an earlier message.
    newRechargeGiftInfos = gdata.isNewRechargeOpen ? std::optional(gdata.newRechargeGiftInfos) : std::nullopt;
}

void SetShopList(const Product& product) {
    if (!product || product->productId.empty()) return;
    // `second` is true only when the id was not in the map. It decides between appending to the
    // list and replacing in place, which keeps the order of arrival and avoids duplicates.
    const bool isNew = productDict.insert_or_assign(product->productId, product).second;
    auto* list = ListOfType(product->type);
    // A product whose type has no list can still be found by its id.
    if (!list) return;
    if (isNew) {
        list->push_back(product);
        return;
    }
    for (Product& listed : *list) {
        if (listed->productId == product->productId) listed = product;
    }
}

void SetOrderId(const std::string& productId, const std::string& orderId) {
    if (const Product product = GetProduct(productId)) {
        product->orderId = orderId;
    } else {
        GameLogger::LogError("product is not exist!");
    }
}

// If the map kept its entries, SetShopList would take a returning product for a known one and
// never put it back into the emptied list.
void Release() {
    productDict.clear();
    for (auto* list : kLists) {
        if (list) list->clear();
    }
}

bool CheckIsProductExist(const std::string& productId) { return productDict.contains(productId); }

Product GetProduct(const std::string& productId) {
    const auto found = productDict.find(productId);
    return found == productDict.end() ? nullptr : found->second;
}

// Tries the packs in their order of arrival. For 95 conches, a pack of 6 yuan gives 60 and is
// passed over, while one of 10 yuan gives 100 and is taken. Empty when no pack is large enough.
std::optional<std::string> GetConponId(int conches) {
    for (const Product& pack : conchList) {
        // Whole yuan, rounded up: a pack that covers only part of the price would leave the chain short.
        if (int64_t{pack->price} * kConchesPerYuan >= conches) return pack->productId;
    }
    return std::nullopt;
}

REEF_EXPOSE(ShopData, s) {
    s.Variable("isPenny", &isPenny);
    s.Variable("isNewerFirstCharge", &isNewerFirstCharge);
    s.Variable("isBuyNewerFirstCharge", &isBuyNewerFirstCharge);
    s.Variable("giftEndTime", &giftEndTime);
    s.Variable("newRechargeGiftInfos", &newRechargeGiftInfos);
    s.Variable("memberList", &memberList);
    s.Function("GetProduct", &GetProduct);
    s.Function("CheckIsProductExist", &CheckIsProductExist);
    s.Function("GetConponId", &GetConponId);
}

}  // namespace reef::ShopData
