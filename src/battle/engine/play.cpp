/*
 * Lists the data fields of the table's state by name for `Members`.
 */
#include "battle/engine/play.h"

namespace reef {

void Play::Describe(Members<Play>& m) {
    REEF_FIELDS(Play, lastFirePtUI, isSkillFrozen, frozenBgnTime, isSkillAuto, isSkillLock, isSkillFury, isSkillLaser,
                isSkillDrill);
}

}  // namespace reef
