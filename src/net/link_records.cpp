#include "net/link_records.h"

namespace reef {

REEF_REPLY("bind_user", MsgBindUser);
REEF_REPLY("logout", MsgLogout);

void MsgLogout::Describe(Keys<MsgLogout>& k) {
    k.Root("");
    REEF_OPTIONAL(reason);
    k.InOptional("error");
    REEF_OPTIONAL(code, info);
    k.Computed(REEF_FIELD(isForce));
    k.Computed(REEF_FIELD(isReload));
}

}  // namespace reef
