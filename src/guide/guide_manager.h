#pragma once

#include <string>

#include "engine/base/shared.h"
#include "engine/scene/scene_object.h"

namespace reef {

struct MsgGameData;
namespace Config {
struct ConfigGuideInfo;
}

/// One step of the forced guide: its row of the table, and the element of the screen that it is about.
struct GuideInfo {
    enum class ClickType { None, FullScreen, Button };
    enum class ShowType { None, Clone, Mask };
    enum class MaskType { None, Circle, Rect };
    enum class DialogDir { Left, Right, Top, Bottom, Mid };

    int guideID = 0;
    ObjectRef trans;
    std::string guideText;  ///< a text key
    std::string startEvent, clickEvent;
    ShowType showType{};
    ClickType clickType{};
    MaskType maskType{};
    bool isShowBG = false, isShowText = false;
    int nextID = 0;
    DialogDir dialogDir{};
    float delayTime = 0;
    bool showFinger = false;
};

}  // namespace reef

/// Where the player stands in the forced guide. The server keeps the step and names the next.
namespace reef::GuideManager {

inline constexpr int kFirstStep = 10010;
inline constexpr int kCannonStep = 10011;
inline constexpr int kSeatStep = 20010;
inline constexpr int kUpgradeStep = 40010;
inline constexpr int kLastStep = 80010;

inline int guideStepId = kFirstStep;   ///< 0 once the guide is over, or when it is not needed
inline bool isSkipForceGuide = false;  ///< the step was 0 at login
inline bool isShowSkipButton = false;
inline bool isIgnoreCheckHand = false;  ///< the pointing hand ignores presses

inline bool IsSkipForceGuide() { return guideStepId == 0; }

/// Also sets the tutorial's wallet.
void SetGameData(const MsgGameData& game);
/// Takes the server's answer to a finished step.
void SetGuideStep(int stepId);
/// Shows the current step.
void CheckGuideStep();

// The two ways in which a step ends.
/// Reports the step with the displayed wallet; the answer names the next.
void CommitStep(int stepId = guideStepId);
/// Goes on to the row's next step without the server, so a guide is never resumed there.
void AdvanceStep();

// The steps that the guide scene's elements have registered. The first element to claim a step keeps it.
void AddGuideInfoDict(int stepId, const Config::ConfigGuideInfo& row, ObjectRef element);
bool IsHaveGuideInfo(int stepId);
/// A step that cannot be shown gives nothing and ends the guide.
Shared<const GuideInfo> GetGuideInfo(int stepId);
void ClearDict();

/// Opens a window of the bundle "ui_guide".
ObjectRef OpenWindow(std::string_view name);
/// An analytics event, with the current step.
void Report(int eventId);

}  // namespace reef::GuideManager
