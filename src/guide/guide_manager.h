#pragma once

namespace reef {
struct MsgGameData;
}

/// Where the player stands in the forced guide. The server keeps the step and names the next.
namespace reef::GuideManager {

inline constexpr int kFirstStep = 10010;

inline int guideStepId = kFirstStep;   ///< 0 once the guide is over, or when it is not needed
inline bool isSkipForceGuide = false;  ///< the step was 0 at login
inline bool isShowSkipButton = false;
inline bool isIgnoreCheckHand = false;  ///< the pointing hand ignores presses

inline bool IsSkipForceGuide() { return guideStepId == 0; }

/// Also sets the tutorial's wallet.
void SetGameData(const MsgGameData& game);
/// Takes the server's answer to a finished step.
void SetGuideStep(int stepId);

}  // namespace reef::GuideManager
