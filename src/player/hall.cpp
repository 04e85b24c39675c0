#include "player/hall.h"

#include <algorithm>

namespace reef::Hall {

bool HasActivity(std::string_view name) { return std::ranges::find(activities, name) != activities.end(); }

}  // namespace reef::Hall
