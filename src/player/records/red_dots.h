#pragma once

#include "engine/base/ordered_map.h"
#include "net/record.h"
#include "ui/red_dots/game_notify.h"

namespace reef {

/// The modules whose counts have changed, by name. A name that comes twice makes the record fail.
struct MsgGameNotify : MsgBase {
    OrderedMap<std::string, NotifyBase> notifyList;

    static void Describe(Keys<MsgGameNotify>& k);
};

/// The same, in answer to a report that the player has looked at a module.
struct MsgGameNotifyReport : MsgBase {
    OrderedMap<std::string, NotifyBase> notifyList;

    static void Describe(Keys<MsgGameNotifyReport>& k);
};

}  // namespace reef
