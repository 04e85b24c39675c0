/*
 * Holds the current step of the forced guide and the steps that the scene's elements have
 * registered. A finished step either goes to the server, whose answer comes back through
 * SetGuideStep, or moves on locally through AdvanceStep. Both then have GuideRoot show the new
 * step. Elements must be registered before their step is shown, because a step that is not found
 * opens the end window.
 */
#include "guide/guide_manager.h"

#include <map>

#include "battle/protocol/game.h"
#include "config/guide.h"
#include "core/analytics/bi.h"
#include "core/logging.h"
#include "engine/base/expose.h"
#include "guide/overlay/guide_root.h"
#include "guide/steps/guide_step.h"
#include "guide/tutorial/game_single_mode.h"
#include "net/requests/account.h"
#include "player/records/game_data.h"
#include "player/wallet.h"
#include "ui/windows/ui_popup.h"

namespace reef::GuideManager {
namespace {

std::map<int, Shared<const GuideInfo>> guideInfoDict;

void OpenEndWindow() { OpenWindow("force_guide_end"); }

}  // namespace

void SetGameData(const MsgGameData& game) {
    if (!game.IsFishGame()) return;
    // Despite its name, the field holds a step id and not a flag: 10011 resumes at that step, and
    // 0 means that no guide is needed.
    guideStepId = game.gdata.is_need_new_user_guide_v3;
    isSkipForceGuide = guideStepId == 0;
    isShowSkipButton = game.gdata.is_user_guide_fast_forward;
    GameSingleMode::gold = game.gdata.new_user_guide_chip;
    GameSingleMode::diamond = game.gdata.new_user_guide_diamond;
}

void SetGuideStep(int stepId) {
    guideStepId = stepId;
    // An answer may arrive after the tutorial has been left.
    if (!Game::isSingleMode) return;
    stepId != 0 ? CheckGuideStep() : OpenEndWindow();
}

void CheckGuideStep() { GuideRoot::Instance()->SetDataById(guideStepId); }

void CommitStep(int stepId) {
    const HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
    NetSender::SyncGuideStep(stepId, wallet.gold, wallet.diamond);
}

void AdvanceStep() {
    const Shared<const GuideInfo> info = GetGuideInfo(guideStepId);
    if (!info) return;
    // A row whose nextID is 0 ends the guide: GuideRoot asks for step 0, gets nothing and hides,
    // and in single mode GetGuideInfo opens the end window.
    guideStepId = info->nextID;
    CheckGuideStep();
}

void AddGuideInfoDict(int stepId, const Config::ConfigGuideInfo& row, ObjectRef element) {
    if (IsHaveGuideInfo(stepId)) {
        return GameLogger::LogWarningFormat("{0}的guideID-{1}重复,物体位于{2}", element->Name(), stepId,
                                            element->Parent()->Name());
    }
    // The table's numbers are cast as they are, so the order of the enumerators is part of its
    // format: a showType of 1 is Clone. The flags are true for exactly 1.
    const Shared<const GuideInfo> info = std::make_shared<const GuideInfo>(GuideInfo{
        .guideID = row.guideId,
        .trans = element,
        .guideText = row.guideText,
        .startEvent = row.startEvent,
        .clickEvent = row.clickEvent,
        .showType = static_cast<GuideInfo::ShowType>(row.showType),
        .clickType = static_cast<GuideInfo::ClickType>(row.clickType),
        .maskType = static_cast<GuideInfo::MaskType>(row.maskType),
        .isShowBG = row.isShowBG == 1,
        .isShowText = row.isShowText == 1,
        .nextID = row.nextId,
        .dialogDir = static_cast<GuideInfo::DialogDir>(row.dialogDir),
        .delayTime = row.delayTime,
        .showFinger = row.showFinger == 1,
    });
    guideInfoDict[stepId] = info;
    CreateStepController(GuideRoot::Instance()->scriptObj, stepId, info);
}

bool IsHaveGuideInfo(int stepId) { return guideInfoDict.contains(stepId); }

Shared<const GuideInfo> GetGuideInfo(int stepId) {
    if (stepId != 0 && IsHaveGuideInfo(stepId)) return guideInfoDict.at(stepId);
    if (stepId == 0) GameLogger::LogWarningFormat("没有这个教程 - {0}", stepId);
    // Asking for a step has this side effect, so use IsHaveGuideInfo for a mere test. An
    // unregistered step opens the window in any mode, step 0 only in single mode.
    if (stepId != 0 || Game::isSingleMode) OpenEndWindow();
    return nullptr;
}

void ClearDict() { guideInfoDict.clear(); }

ObjectRef OpenWindow(std::string_view name) { return UIPopup::Load("ui_guide", name, false); }

void Report(int eventId) { BI::Inst().ReportBi(eventId, {Json(guideStepId)}); }

REEF_EXPOSE(GuideManager, s) {
    REEF_VARIABLES(guideStepId);
    REEF_FUNCTIONS(IsSkipForceGuide);
}

}  // namespace reef::GuideManager
