#include "store/catalogue/store.h"

#include "store/catalogue/shop_data.h"
#include "store/offers/cannon_gift_data.h"
#include "store/purchase/store_ex.h"

namespace reef {

void Store::SetGameData(const MsgGameData& data) {
    if (!data.IsHall()) return;
    isPenny = data.gdata.penny;
    bought1Gift = data.gdata.QV28T000102_bought == 1;
}

std::optional<std::string> Store::GetConchProdId(int innerId) {
    constexpr int kOneYuanGift = 10808;
    if (innerId != kOneYuanGift) return std::nullopt;
    return "QV28T000102";
}

void Model::Clear() {
    CannonGift::products.clear();
    ShopData::Release();
    StoreEx::Reset();  // a pack bought by the last player must not order for the next one
}

}  // namespace reef
