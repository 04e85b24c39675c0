/*
 * Lists the optional keys of the replies to changes of sex, name and head picture.
 */
#include "player/records/profile.h"

namespace reef {

REEF_REPLY("user_setSex", MsgUserSex);
REEF_REPLY("user_setName", MsgUserSetName);
REEF_REPLY("user_setPurl", MsgUserSetPurl);
REEF_REPLY("user_freeSetName", MsgUserFreeSetName);
// The MsgPersonal names are aliases of the four types registered above, so a change to one of
// those Describe methods shows under both names.
REEF_RECORD(MsgPersonalSex);
REEF_RECORD(MsgPersonalSetName);
REEF_RECORD(MsgPersonalSetHead);
REEF_RECORD(MsgPersonalFreeSetName);

void MsgUserSex::Describe(Keys<MsgUserSex>& k) { REEF_OPTIONAL(sex, code); }

void MsgUserSetName::Describe(Keys<MsgUserSetName>& k) { REEF_OPTIONAL(code, isFree, name); }

void MsgUserSetPurl::Describe(Keys<MsgUserSetPurl>& k) { REEF_OPTIONAL(code, isUpload, purl); }

void MsgUserFreeSetName::Describe(Keys<MsgUserFreeSetName>& k) { REEF_OPTIONAL(code); }

}  // namespace reef
