#pragma once

#include "player/records/gift_store.h"

/// The older gift store and the pair of month cards.
namespace reef::ShopGiftData {

inline std::optional<std::vector<MsgGiftStore::Package>> packages;  ///< none before the first reply
inline bool month_card_open = false;
inline int remain_days_big = 0, remain_days_small = 0;

}  // namespace reef::ShopGiftData
