#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "ui/rewards/gift_item.h"

namespace reef::Handler {

/// What a delivered product does, by its type: the popup that shows it, the models that change and the events raised.
/// A product that the catalogue does not know is logged and does nothing.
void OnProductHandleContent(const std::optional<std::vector<MsgGiftItem>>& rewards, const std::string& productId,
                            int64_t chip, const Shared<MsgArtifactAddition>& bonus);

/// Rewards by name, as the store lists them ("chip", "item:13101"), in their order; the name 3089 stands for nothing.
std::vector<MsgGiftItem> GetRewardDict(const OrderedMap<std::string, int64_t>& amounts);
/// Conches get a box of their own; anything else is a reward popup.
void DeliveryChipDiamond(const OrderedMap<std::string, int64_t>& amounts);

}  // namespace reef::Handler
