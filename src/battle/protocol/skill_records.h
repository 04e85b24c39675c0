#pragma once

#include <string>
#include <vector>

#include "battle/protocol/catch_records.h"
#include "net/record.h"

namespace reef {

/// What the answers to the use of a skill have in common.
struct SkillVerdict : MsgBase {
    int reason = 0, seatId = 0;
    bool isUseDiamond = false;  ///< paid with diamonds instead of the skill's item
    std::string str;            ///< text key of a refusal

    static void Describe(Keys<SkillVerdict>& k);
};

/// "magicLamp"
struct MsgSummon : SkillVerdict {
    std::string groupId;  ///< the track that it brings in

    static void Describe(Keys<MsgSummon>& k);
};

/// "focus_use", "storm_use": lock and fury share their records.
struct MsgLockUse : SkillVerdict {};

/// "focus_fish", "storm_fish"
struct MsgLockFish : MsgBase {
    int seatId = 0, fId = 0;

    static void Describe(Keys<MsgLockFish>& k);
};

/// "focus_release", "storm_release"
struct MsgLockRelease : MsgBase {
    int seatId = 0;

    static void Describe(Keys<MsgLockRelease>& k);
};

/// "skill_freeze"
struct MsgFreeze : SkillVerdict {
    double frozenTime = 0;  ///< server seconds

    static void Describe(Keys<MsgFreeze>& k);
};

/// "freeze_release"
struct MsgFreezeRelease : MsgBase {
    double releaseTime = 0;  ///< server seconds

    static void Describe(Keys<MsgFreezeRelease>& k);
};

/// "skill_return": the item of a skill that was not used after all.
struct MsgSkillReturn : MsgBase {
    int skillId = 0;
    MsgCommonItem item;

    static void Describe(Keys<MsgSkillReturn>& k);
};

/// "laser_use"
struct MsgLaserUse : SkillVerdict {
    int skillId = 0;

    static void Describe(Keys<MsgLaserUse>& k);
};

/// "laser_shot"
struct MsgLaserShot : MsgBase {
    int seatId = 0;
    float x = 0, y = 0;  ///< fractions of the UI size, in the table's orientation

    static void Describe(Keys<MsgLaserShot>& k);
};

/// "laser_penetrate"
struct MsgLaserHit : MsgBase {
    bool isCatched = false;
    int seatId = 0, fId = 0;
    std::vector<MsgCommonItem> items;

    static void Describe(Keys<MsgLaserHit>& k);
};

/// "laser_release"
struct MsgLaserEnd : MsgBase {
    int seatId = 0;
    int64_t win = 0;

    static void Describe(Keys<MsgLaserEnd>& k);
};

/// "nbomb_use", "supper_nbomb_use": "supper" is the server's word for the large bomb.
struct MsgNbombBegin : SkillVerdict {};

/// "nbomb_shot", "supper_nbomb_shot"
struct MsgNbombFire : MsgBase {
    int seatId = 0;
    float x = 0, y = 0;  ///< fractions of the UI size, in the table's orientation
    int64_t win = 0;     ///< always 0, as `items` is always empty
    CaughtFish items;

    static void Describe(Keys<MsgNbombFire>& k);
};

/// "nbomb_explode", "supper_nbomb_explode"
struct MsgNbombExplode : MsgBase {
    int seatId = 0;
    int64_t win = 0;
    CaughtFish items;
    float x = 0, y = 0;  ///< always 0

    static void Describe(Keys<MsgNbombExplode>& k);
};

}  // namespace reef
