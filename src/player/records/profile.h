#pragma once

#include "net/record.h"

namespace reef {

/// "user_setSex"
struct MsgUserSex : MsgBase {
    int sex = 0, code = 0;
    static void Describe(Keys<MsgUserSex>& k);
};

/// "user_setName"
struct MsgUserSetName : MsgBase {
    int code = 0, isFree = 0;
    std::string name;
    static void Describe(Keys<MsgUserSetName>& k);
};

/// "user_setPurl": a new head picture.
struct MsgUserSetPurl : MsgBase {
    int code = 0, isUpload = 0;
    std::string purl;
    static void Describe(Keys<MsgUserSetPurl>& k);
};

/// "user_freeSetName"
struct MsgUserFreeSetName : MsgBase {
    int code = 0;
    static void Describe(Keys<MsgUserFreeSetName>& k);
};

// Scripts build the same records under these names.
using MsgPersonalSex = MsgUserSex;
using MsgPersonalSetName = MsgUserSetName;
using MsgPersonalSetHead = MsgUserSetPurl;
using MsgPersonalFreeSetName = MsgUserFreeSetName;

}  // namespace reef
