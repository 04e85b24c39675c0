// The operations of the offers' models, and what scripts see of them.

#include <algorithm>

#include "core/utils/server_clock.h"
#include "store/offers/cannon_gift_data.h"
#include "store/offers/growth_data.h"

namespace reef {

// Works on a copy, so the filter leaves the stored list whole. Both bounds are exclusive: a box
// running from 100 to 200 is offered from 101 to 199.
std::vector<MsgCannonGiftList::Product> CannonGift::GetValidProducts() {
    const int64_t now = Utils::GetTimeStamp();
    auto open = products;
    std::erase_if(open, [now](const auto& box) { return now <= box.bgnTime || now >= box.endTime; });
    return open;
}

// Erases the first product with this id; an unknown id leaves the list unchanged.
void CannonGift::Remove(const std::string& prodId) {
    const auto found = std::ranges::find(products, prodId, &MsgCannonGiftList::Product::prodId);
    if (found != products.end()) products.erase(found);
}

// Scripts reach these members by the quoted names, so renaming a string here breaks the scripts
// that use it.
REEF_EXPOSE(CannonGift, s) {
    s.Variable("products", &CannonGift::products);
    s.Function("GetValidProducts", &CannonGift::GetValidProducts);
    s.Function("Remove", &CannonGift::Remove);
}

REEF_EXPOSE(GrowthGiftData, s) { s.Variable("finished", &GrowthGiftData::finished); }

REEF_EXPOSE(ActivityGrowthBigGift, s) {
    s.Variable("isUnlock", &ActivityGrowthBigGift::isUnlock);
    s.Variable("gunUpReward", &ActivityGrowthBigGift::gunUpReward);
    s.Variable("growUpFundReward", &ActivityGrowthBigGift::growUpFundReward);
}

}  // namespace reef
