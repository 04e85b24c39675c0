#pragma once

#include <string_view>

#include "config/item_id.h"

namespace reef {

namespace RewardName {
/// The client item id of a number that is either a server kind or a client id already.
constexpr int FromKind(int kind) { return kind > ItemId::kServerOffset ? kind - ItemId::kServerOffset : kind; }
}  // namespace RewardName

namespace Handler {
/// The rule of deliveries and gifts: a currency with or without "user:", or four digits after "item:1"; otherwise 0.
/// Conches are 108 here.
int GetItemIdInClient(std::string_view name);
}  // namespace Handler

}  // namespace reef
