#pragma once

#include "core/components/singletons.h"

namespace reef {

class Image;
class Text;
struct GuideInfo;

/// The forced guide's overlay: it dims the battle, lifts a copy of the step's element above the dimming, says what to
/// do, and offers the way out to a player who has stopped touching the screen.
class GuideRoot final : public SingletonComponent<GuideRoot> {
public:
    static void Describe(Members<GuideRoot>& m);

    /// Shows a step; its controller starts a frame later.
    void SetDataById(int stepId);
    void Hide() { anchor->SetActive(false); }
    void SetArrowState(bool shown) { arrow->SetActive(shown); }

    /// Carries the step controllers.
    ObjectRef scriptObj;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void TestGuide();
    void Highlight(const SceneObject& element);
    ObjectRef CloneTarget(const SceneObject& element);
    void FollowElement();
    void DelayCallEvent();
    void OnClickArena();
    void OnBtnSkip();
    void OnSkipButtonTouch(bool touchEvent);

    ObjectRef anchor, fingerObj, dialogBgSprite, btnSkip, arrow;
    Ref<Text> dialogText;
    Ref<Image> bg;
    ObjectRef maskContainer, cloneContainer, clickArea, shownElement, curCloneGameObj;
    int curGuideId = 0;
    float maxWait = 8;          // seconds without a press before the skip button shows
    float curDuration = 0;      // seconds since the last press
    bool skipUnderBox = false;  // the skip button was showing when a message box came over it
};

}  // namespace reef
