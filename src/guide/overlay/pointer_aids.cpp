// The small components with which the guide's templates steer the player's finger.
#include "core/actions/action.h"
#include "core/events/guide_events.h"
#include "core/events/listening_component.h"
#include "engine/base/signal.h"
#include "engine/render/input.h"
#include "engine/widgets/pointer.h"
#include "guide/guide_manager.h"

namespace reef {
namespace {

void PlaceAtPointer(SceneObject& object) {
    if (const auto point = Pointer::ScreenToLocal(*object.Parent(), Input::PointerPosition()))
        object.SetLocalPosition(*point);
}

/// Answers a press in the wrong place with a hand that glides from there to the right one, which is a sibling.
class GuideHand final : public Component {
public:
    static void Describe(Members<GuideHand>& m) {
        REEF_FIELDS(GuideHand, target, targetRadius, hand, isNeedForceClick, isMove);
    }

private:
    static constexpr float kDragPixels = 10, kGlideSeconds = 0.5f, kRestSeconds = 0.1f;

    void OnStart() override {
        hand->SetParent(Object().Parent());
        hand->SetLocalAngle(0);
    }

    void LateUpdate() override {
        if (!isNeedForceClick || GuideManager::isIgnoreCheckHand) return;
        const bool wasDown = std::exchange(isMouseDown, Input::PointerHeld());
        if (!isMouseDown) return;
        if (!wasDown) touchBeginPos = Input::PointerPosition();
        if (glm::distance(touchBeginPos, Input::PointerPosition()) > kDragPixels) return;

        PlaceAtPointer(*hand);
        const Vec3 goal = target->LocalPosition();
        if (glm::distance(Vec2(hand->LocalPosition()), Vec2(goal)) <= targetRadius) return;
        isMove = true;
        StopAllActions(hand);
        RunAction(hand, GAction::Sequence(GAction::Show(), GAction::MoveTo(kGlideSeconds, goal),
                                          GAction::DelayTime(kRestSeconds), GAction::Hide(),
                                          GAction::CallFunc(this, [this] { isMove = false; })));
    }

    ObjectRef target, hand;
    float targetRadius = 20;
    Vec2 touchBeginPos{0};
    bool isNeedForceClick = false, isMouseDown = false, isMove = false;
};

/// A hand that follows the finger, with a button that ends the guide.
class GuideSkip final : public Component {
public:
    static void Describe(Members<GuideSkip>& m) {
        REEF_FIELDS(GuideSkip, hand, isMove);
        m.Method("OnBtnSkip", &GuideSkip::OnBtnSkip);
    }

private:
    void OnStart() override { hand->SetParent(Object().Parent()); }

    void Update() override {
        if (Input::PointerHeld() && !isMove) PlaceAtPointer(*hand);
    }

    void OnBtnSkip() { GuideManager::OpenWindow("force_guide_end"); }

    ObjectRef hand;
    bool isMove = false;  // the hand is busy with something else
};

/// Reports the press, the release and the leaving of its object.
class GuideClickButton final : public Component,
                               public PointerDownHandler,
                               public PointerUpHandler,
                               public PointerExitHandler {
public:
    static void Describe(Members<GuideClickButton>& m) {
        REEF_FIELDS(GuideClickButton, OnUpHandler, OnExitHandler, OnDownHandler);
    }

private:
    void OnPointerDown(const PointerEvent&) override { OnDownHandler.Emit(); }
    void OnPointerUp(const PointerEvent&) override { OnUpHandler.Emit(); }
    void OnPointerExit(const PointerEvent&) override { OnExitHandler.Emit(); }

    Signal<> OnUpHandler, OnExitHandler, OnDownHandler;
};

/// Takes a click and passes it to nobody.
class GuidePostEvent final : public Component, public PointerClickHandler {
    void OnPointerClick(const PointerEvent&) override {}
};

/// Passes a click on to everything else under the pointer.
class GuidePostEventCommon final : public Component, public PointerClickHandler {
    void OnPointerClick(const PointerEvent& event) override {
        // Two of these under one pointer would hand the click to each other for ever.
        if (std::exchange(isPassing, true)) return;
        for (const RaycastHit& hit : Pointer::RaycastAll(event.position)) {
            if (hit.object != event.current.object)
                Pointer::Execute(hit.object, &PointerClickHandler::OnPointerClick, event);
        }
        isPassing = false;
    }

    static inline bool isPassing = false;
};

class GuideDestroyWhenSkip final : public ListeningComponent {
    void OnEnable() override {
        Hear(Events::EVT_ON_SKIP_FORCE_GUIDE, [this] { Destroy(Object()); });
    }
};

}  // namespace

REEF_COMPONENT(GuideHand);
REEF_COMPONENT(GuideSkip);
REEF_COMPONENT(GuideClickButton);
REEF_COMPONENT(GuidePostEvent);
REEF_COMPONENT(GuidePostEventCommon);
REEF_COMPONENT(GuideDestroyWhenSkip);

}  // namespace reef
