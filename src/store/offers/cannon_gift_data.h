#pragma once

#include "player/records/cannon_gifts.h"

/// The cannon gift boxes on offer.
namespace reef::CannonGift {

inline std::vector<MsgCannonGiftList::Product> products;

/// Those whose time has begun and not yet ended.
std::vector<MsgCannonGiftList::Product> GetValidProducts();
void Remove(const std::string& prodId);

}  // namespace reef::CannonGift
