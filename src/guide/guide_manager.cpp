#include "guide/guide_manager.h"

#include "engine/base/expose.h"
#include "guide/game_single_mode.h"
#include "player/records/game_data.h"

namespace reef::GuideManager {

void SetGameData(const MsgGameData& game) {
    if (!game.IsFishGame()) return;
    guideStepId = game.gdata.is_need_new_user_guide_v3;
    isSkipForceGuide = guideStepId == 0;
    isShowSkipButton = game.gdata.is_user_guide_fast_forward;
    GameSingleMode::gold = game.gdata.new_user_guide_chip;
    GameSingleMode::diamond = game.gdata.new_user_guide_diamond;
}

void SetGuideStep(int stepId) {
    guideStepId = stepId;
    // TODO(forced guide): CheckGuideStep for a step; for 0 in the tutorial battle, open "force_guide_end"
}

REEF_EXPOSE(GuideManager, s) {
    REEF_VARIABLES(guideStepId);
    REEF_FUNCTIONS(IsSkipForceGuide);
}

}  // namespace reef::GuideManager
