#pragma once

#include <string>

#include "net/record.h"

namespace reef {

struct MsgBindUser : MsgBase {};

/// The server ends the player's login.
struct MsgLogout : MsgBase {
    std::string reason;
    int code = 0;
    std::string info;  // what the player is told
    bool isForce = false, isReload = false;

    static void Describe(Keys<MsgLogout>& k);
};

}  // namespace reef
