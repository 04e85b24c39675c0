/*
 * Gives a dialog its common life: waking registers the back key, darkens the mask and pops the
 * anchor open, and destruction takes the back key entry out again. WakeStill is the part that the
 * still windows share.
 */
#include "ui/windows/window_base.h"

#include "battle/effects/sorting/sorting_node.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "engine/widgets/image.h"
#include "ui/windows/back_key.h"

namespace reef {
namespace {

constexpr float kMaskAlpha = 240.f / 255;
constexpr float kFirstScale = 0.2f, kOvershoot = 1.1f;
// Together the two steps last 0.3 seconds, about 0.13 to grow past full size and 0.17 to settle.
constexpr float kGrowSeconds = 2.f / 15, kSettleSeconds = 1.f / 6;

}  // namespace

REEF_COMPONENT(WindowBase);

void WindowBase::Describe(Members<WindowBase>& m) {
    m.Base<Component>();
    m.Field("anchor", &WindowBase::anchor);
    m.Method("CloseWindow", &WindowBase::CloseWindow);
    m.Method("DelBackKey", &WindowBase::DelBackKey);
}

void WindowBase::OnWake() {
    WakeStill();
    if (const auto mask = Object().Find<Image>("mask")) mask->SetColor({0, 0, 0, kMaskAlpha});
    // An anchor set by the template wins over the child's name. With neither there is no
    // animation, and OnShown is not called from here.
    if (!anchor) anchor = Object().Find("anchor");
    if (anchor) {
        anchor->SetLocalScale(kFirstScale);
        RunAction(anchor,
                  GAction::Sequence(GAction::ScaleTo(kGrowSeconds, kOvershoot, kOvershoot, 1)->Ease(EaseType::QuadOut),
                                    GAction::ScaleTo(kSettleSeconds, 1)->Ease(EaseType::QuadIn),
                                    GAction::CallFunc(this, &WindowBase::OnShown)));
    }
    Audio::PlayEffect("window_show");
}

void WindowBase::WakeStill() {
    // Escape closes every window on a desktop, these too.
    BackKey::RegisterBackKey({this, &WindowBase::CloseWindow});
    // A sorting node that the template brings is kept with its own settings.
    if (!GetComponent<SortingNode>()) Object().AddComponent<SortingNode>()->needTouch = true;
}

void WindowBase::OnDestroy() { DelBackKey(); }

void WindowBase::CloseWindow() {
    Destroy(Object());
    Audio::PlayEffect("window_hide");
}

void WindowBase::DelBackKey() { BackKey::DelBackKey({this, &WindowBase::CloseWindow}); }

}  // namespace reef
