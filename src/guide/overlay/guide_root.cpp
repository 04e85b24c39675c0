/*
 * Draws the current step of the forced guide over the scene and passes the player's tap on.
 * Elements register themselves as they start, and after a short delay the root shows the current
 * step through SetDataById. That sets up the dialog, finger and highlighted copy, then schedules
 * the step's start event. A tap on the click area hides the step and sends its click event, whose
 * listeners decide how to go on. The registered steps are cleared when the root is destroyed.
 */
#include "guide/overlay/guide_root.h"

#include <utility>

#include "config/guide.h"
#include "config/texts.h"
#include "core/analytics/bi_events.h"
#include "core/events/event_center.h"
#include "core/events/guide_events.h"
#include "core/events/ui_events.h"
#include "core/logging.h"
#include "engine/render/input.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "guide/guide_manager.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

// By then the scene's elements have registered.
constexpr float kFirstStepDelay = 0.1f;

/// Registers its object as the element that a step is about.
class GuideGetInfo final : public Component {
public:
    static void Describe(Members<GuideGetInfo>& m) {
        REEF_FIELDS(GuideGetInfo, guideID, setActive);
        m.Method("Init", &GuideGetInfo::Init);
    }

private:
    void OnStart() override { Init(); }

    void Init() {
        // Init is also callable by name, so it may run twice. Once the id is registered, a further
        // call changes nothing, not even whether the element is active.
        if (!GuideManager::IsHaveGuideInfo(guideID)) SetGuideInfo();
    }

    void SetGuideInfo() {
        if (guideID == 0) {
            return GameLogger::LogErrorFormat("{0}的guideId为0,请在面板上赋值，物体位于{1}", Object().Name(),
                                              Object().Parent()->Name());
        }
        if (const auto row = Config::GetConfigGuideInfo(guideID))
            GuideManager::AddGuideInfoDict(guideID, *row, Object());
        Object().SetActive(setActive);
    }

    int guideID = 0;
    bool setActive = true;  // whether the element stays visible afterwards
};

/// Shows the current step as it starts.
class GuideTest final : public Component {
    void OnStart() override { GuideManager::CheckGuideStep(); }
};

}  // namespace

void GuideRoot::Describe(Members<GuideRoot>& m) {
    REEF_FIELDS(GuideRoot, anchor, fingerObj, dialogBgSprite, dialogText, maskContainer, bg, btnSkip, cloneContainer,
                clickArea, arrow, scriptObj, maxWait);
    m.Method("ShowGuideById", &GuideRoot::SetDataById);
    m.Method("SetArrowState", &GuideRoot::SetArrowState);
    m.Method("OnClickArena", &GuideRoot::OnClickArena);
    m.Method("OnBtnSkip", &GuideRoot::OnBtnSkip);
    m.Method("OnSkipButtonTouch", &GuideRoot::OnSkipButtonTouch);
}

void GuideRoot::OnEnable() {
    EventCenter::Listen(Events::EVT_ON_SKIP_FORCE_GUIDE, this, &GuideRoot::Hide);
    EventCenter::Listen(Events::SCREEN_SIZE_CHANGED, this, &GuideRoot::FollowElement);
}

void GuideRoot::OnDisable() {
    EventCenter::Ignore(Events::EVT_ON_SKIP_FORCE_GUIDE, this, &GuideRoot::Hide);
    EventCenter::Ignore(Events::SCREEN_SIZE_CHANGED, this, &GuideRoot::FollowElement);
}

void GuideRoot::OnStart() { CallAfter(kFirstStepDelay, &GuideRoot::TestGuide); }
void GuideRoot::OnDestroy() { GuideManager::ClearDict(); }

void GuideRoot::TestGuide() {
    GuideManager::Report(BIEvents::FORCE_GUIDE_ENTER_GUIDE_SCENE);
    GuideManager::CheckGuideStep();
}

void GuideRoot::Update() {
    if (!GuideManager::isShowSkipButton || !btnSkip) return;
    // A message box's question comes first: the way out waits under its shade rather than shining through it.
    if (MessageBox::_messageBox) {
        // The button is off from the second frame under the box on, so the flag is only ever set
        // here; it is cleared when the box has gone. A button that was hidden before stays hidden.
        if (btnSkip->ActiveSelf()) skipUnderBox = true;
        btnSkip->SetActive(false);
        return;
    }
    if (std::exchange(skipUnderBox, false)) btnSkip->SetActive(true);
    // Measures the time without a press: with a maxWait of 5, a press after 4 seconds starts the
    // wait again from 0. Time under a message box is not counted.
    curDuration = Input::PointerWentDown() ? 0 : curDuration + Time::Delta();
    // The last step is the way out itself.
    if (curDuration > maxWait && curGuideId != GuideManager::kLastStep) btnSkip->SetActive(true);
}

void GuideRoot::SetDataById(int stepId) {
    Destroy(curCloneGameObj);
    if (btnSkip) btnSkip->SetActive(false);
    curGuideId = stepId;
    const Shared<const GuideInfo> info = GuideManager::GetGuideInfo(stepId);
    // GetGuideInfo may have opened the end window by now, so all that remains is to clear the
    // overlay.
    if (!info) return Hide();

    anchor->SetActive(true);
    bg->Object().SetActive(info->isShowBG);
    if (info->isShowText) {
        dialogText->Object().SetActive(true);
        dialogText->SetText(Config::Str(info->guideText));
    }
    // Off first, so that each line makes its entrance.
    dialogBgSprite->SetActive(false);
    dialogBgSprite->SetActive(info->isShowText);
    fingerObj->SetActive(info->showFinger);
    // A step without a copy has nothing to press: the last step's area would end this one at a stray tap.
    clickArea->SetActive(false);
    if (info->showType == GuideInfo::ShowType::Clone && info->trans) Highlight(*info->trans);
    shownElement = info->trans;
    FollowElement();

    // DelayCallEvent reads curGuideId when it runs, so a call left over from the last step would
    // send this step's start event too early and then once more.
    CancelCall(&GuideRoot::DelayCallEvent);
    CallAfter(info->delayTime, &GuideRoot::DelayCallEvent);
}

void GuideRoot::Highlight(const SceneObject& element) {
    const ObjectRef copy = curCloneGameObj = CloneTarget(element);
    // The element may have been switched off when it registered, and its copy has to be visible
    // all the same.
    copy->SetActive(true);
    bg->SetMaterial(nullptr);
    if (maskContainer) maskContainer->SetActive(false);
    clickArea->SetActive(true);
    // Takes over the copy's layout so that the area to press has the same size. The position
    // follows from FollowElement, which SetDataById calls after this.
    clickArea->SetAnchors(copy->AnchorMin(), copy->AnchorMax());
    clickArea->SetPivot(copy->Pivot());
    clickArea->SetSizeDelta(copy->SizeDelta());
}

ObjectRef GuideRoot::CloneTarget(const SceneObject& element) {
    const ObjectRef copy = Clone(element, cloneContainer);
    // The copy hangs under cloneContainer and not under the element's own parent, so its rotation
    // is taken from the element again.
    copy->SetRotation(element.Rotation());
    return copy;
}

void GuideRoot::FollowElement() {
    // The markers have other parents than the element and do not move with it, hence the second
    // call when the screen size changes. A step without an element puts them at zero.
    const Vec3 place = shownElement ? shownElement->Position() : Vec3(0);
    for (const ObjectRef& marker : {fingerObj, curCloneGameObj, clickArea}) {
        if (marker) marker->SetPosition(place);
    }
}

void GuideRoot::DelayCallEvent() {
    const Shared<const GuideInfo> info = GuideManager::GetGuideInfo(curGuideId);
    if (info && !info->startEvent.empty()) EventCenter::Trigger(Events::EVT_ON_SHOW_GUIDE_START, {info->startEvent});
}

void GuideRoot::OnClickArena() {
    // Hiding comes first, since a listener of the click event may show the next step at once, and
    // hiding afterwards would remove it. The step id is set back to the one on display because
    // CommitStep and AdvanceStep work from it.
    Hide();
    GuideManager::guideStepId = curGuideId;
    if (const Shared<const GuideInfo> info = GuideManager::GetGuideInfo(curGuideId))
        EventCenter::Trigger(Events::EVT_ON_SHOW_GUIDE_CLICK, {info->clickEvent});
}

void GuideRoot::OnBtnSkip() {
    GuideManager::Report(BIEvents::FORCE_GUIDE_CLICK_GUIDE_SKIPBTN);
    GuideManager::OpenWindow("force_guide_skip");
    // This root listens to the event as well and hides itself through it.
    EventCenter::Trigger(Events::EVT_ON_SKIP_FORCE_GUIDE);
}

void GuideRoot::OnSkipButtonTouch(bool touchEvent) { GuideManager::isIgnoreCheckHand = !touchEvent; }

REEF_COMPONENT(GuideRoot);
REEF_COMPONENT(GuideGetInfo);
REEF_COMPONENT(GuideTest);

}  // namespace reef
