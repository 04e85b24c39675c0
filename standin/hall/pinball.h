#pragma once

#include <string_view>

namespace reef::standin::Pinball {

/// The store's pack of pinball balls: bought from the Pro board's offer, its balls play a paid game.
inline constexpr std::string_view kPaidGameProduct = "QV28BALL000101";

}  // namespace reef::standin::Pinball
