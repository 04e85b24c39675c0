#pragma once

#include <map>

#include "net/record.h"

namespace reef {

/// "game_update_wing_info". Both maps are by client wing id.
struct MsgUserWingInfo : MsgBase {
    int code = 0;
    std::map<int, int64_t> wingExpire;  ///< Unix seconds on the device's clock
    std::map<int, int> wingState;       ///< as `WingInfo::state`
    static void Describe(Keys<MsgUserWingInfo>& k);
};

/// "game_dressWing"
struct MsgWingDress : MsgBase {
    int code = 0;
    int64_t userId = 0;
    int wingId = 0;  ///< the server's id
    static void Describe(Keys<MsgWingDress>& k);
};

/// The client's id of a wing that the server names.
int WingIdFromServer(int serverId);
/// The server's "off" and "on" as `WingInfo::state`.
int WingStateFromServer(int serverState);

}  // namespace reef
