#pragma once

namespace reef::standin {

inline constexpr int kCompass = 3559;

}  // namespace reef::standin
