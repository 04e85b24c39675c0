#include "player/hall.h"

#include <algorithm>

#include "player/records/lobby.h"

namespace reef::Hall {

void SetActivity(const MsgNewActivityUpdate& update) {
    // A copy: nothing changes the list in place, so holding the record's own would show nothing more.
    if (update.openNewAct) activities = *update.openNewAct;
}

bool HasActivity(std::string_view name) { return std::ranges::find(activities, name) != activities.end(); }

}  // namespace reef::Hall
