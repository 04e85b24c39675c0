/*
 * Declares the records for the travelling fish's trips, album and news about other players. Types
 * derived from MsgBase are whole messages; the plain structs are entries in their lists. Fields
 * start at zero or empty.
 */
#pragma once

#include <string>
#include <vector>

#include "net/record.h"

namespace reef {

/// One trip of the travelling fish.
struct MsgTravelFishOne : MsgBase {
    int code = 0, gain = 0, star = 0, isUnlockMap = 0, isMaxStar = 0, eventType = 0;
    std::string png, text;
    OrderedMap<std::string, int> foods;

    static void Describe(Keys<MsgTravelFishOne>& k);
};

// One trip within a batch of ten. It has no code, foods or isUnlockMap, since the batch holds
// those once for all its trips.
struct MsgTravelFishTenItemData {
    int gain = 0, star = 0, eventType = 0;
    std::string png, text;

    static void Describe(Keys<MsgTravelFishTenItemData>& k);
};

/// Ten trips at once.
struct MsgTravelFishTen : MsgBase {
    int code = 0, gain = 0, isUnlockMap = 0;
    OrderedMap<std::string, int> foods;
    std::vector<MsgTravelFishTenItemData> events;

    static void Describe(Keys<MsgTravelFishTen>& k);
};

struct MsgTravelFishAlbumsItemData {
    // Wider than the int fields elsewhere here; narrowing it would cut values above 2147483647.
    int64_t ctime = 0;
    std::string name;

    static void Describe(Keys<MsgTravelFishAlbumsItemData>& k);
};

struct MsgTravelFishAlbums : MsgBase {
    std::vector<MsgTravelFishAlbumsItemData> datas;

    static void Describe(Keys<MsgTravelFishAlbums>& k);
};

struct MsgTravelFishEnvyOthersData {
    int eventType = 0, star = 0, chip = 0;
    std::string name, msgText, artifact;

    static void Describe(Keys<MsgTravelFishEnvyOthersData>& k);
};

/// Other players' trips.
struct MsgTravelFishEnvyOthers : MsgBase {
    std::vector<MsgTravelFishEnvyOthersData> datas;

    static void Describe(Keys<MsgTravelFishEnvyOthers>& k);
};

/// The announcement of a trip. Scripts know it by this spelling.
struct MsgTravelFiahHonours : MsgBase {
    // Shares these four fields with MsgTravelFishEnvyOthersData, but has no star or chip and is a
    // message by itself.
    int eventType = 0;
    std::string name, artifact, msgText;

    static void Describe(Keys<MsgTravelFiahHonours>& k);
};

}  // namespace reef
