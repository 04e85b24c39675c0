/*
 * Maps the JSON of the travelling fish's answers onto their records. Single trips and batches of
 * ten have separate layouts, and lists of entries are read through the entry type's own Describe.
 */
#include "activities/protocol/travel_fish.h"

#include "net/decimal_readers.h"

namespace reef {

// These are registered by type alone, with no command name.
REEF_RECORD(MsgTravelFishOne);
REEF_RECORD(MsgTravelFishTen);
REEF_RECORD(MsgTravelFishAlbums);
REEF_RECORD(MsgTravelFishEnvyOthers);
REEF_RECORD(MsgTravelFiahHonours);

void MsgTravelFishOne::Describe(Keys<MsgTravelFishOne>& k) {
    REEF_OPTIONAL(code, gain, star, isUnlockMap, isMaxStar, eventType, png, text);
    // Needs its own reader because the field is a map from name to count.
    k.Required("foods", REEF_FIELD(foods), ReadNamedCounts);
}

void MsgTravelFishTenItemData::Describe(Keys<MsgTravelFishTenItemData>& k) {
    REEF_OPTIONAL(gain, star, eventType, png, text);
}

void MsgTravelFishTen::Describe(Keys<MsgTravelFishTen>& k) {
    REEF_OPTIONAL(code, gain, isUnlockMap);
    k.Required("foods", REEF_FIELD(foods), ReadNamedCounts);
    // Each entry is read by MsgTravelFishTenItemData, with its own gain beside the one above.
    REEF_REQUIRED(events);
}

void MsgTravelFishAlbumsItemData::Describe(Keys<MsgTravelFishAlbumsItemData>& k) { REEF_OPTIONAL(ctime, name); }

void MsgTravelFishAlbums::Describe(Keys<MsgTravelFishAlbums>& k) { REEF_REQUIRED(datas); }

void MsgTravelFishEnvyOthersData::Describe(Keys<MsgTravelFishEnvyOthersData>& k) {
    REEF_OPTIONAL(eventType, star, chip, name, msgText, artifact);
}

void MsgTravelFishEnvyOthers::Describe(Keys<MsgTravelFishEnvyOthers>& k) { REEF_REQUIRED(datas); }

void MsgTravelFiahHonours::Describe(Keys<MsgTravelFiahHonours>& k) {
    REEF_OPTIONAL(eventType, name, artifact, msgText);
}

}  // namespace reef
