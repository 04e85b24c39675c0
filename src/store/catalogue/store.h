#pragma once

#include <optional>
#include <string>
#include <utility>

namespace reef {

struct MsgGameData;

struct StoreProduct {
    StoreProduct() = default;
    StoreProduct(std::string id, int prodType, int price) : id(std::move(id)), price(price), prodType(prodType) {}

    std::string id;
    int innerId = 0;
    std::string displayName;
    int huanquFeeContent = 0, price = 0, prodType = 1;
};

/// The first-charge state as the hall last told it. Unlike `ShopData`'s, it does not change on a delivery.
namespace Store {

inline int isPenny = 0;
inline bool bought1Gift = false;

void SetGameData(const MsgGameData& data);
std::optional<std::string> GetConchProdId(int innerId);

}  // namespace Store

namespace Model {

/// Empties the catalogue and the cannon gift boxes, for a new login.
void Clear();

}  // namespace Model
}  // namespace reef
