/*
 * Connects pressed elements with a hint bubble over the event bus, using one pair of events for
 * each kind of bubble. A press sends the place, the texts and the autoHide flag; the bubble takes
 * in the texts, fits itself to them and shows. With autoHide the release hides it again, and
 * without it Update waits for the next press.
 */
#include "ui/notices/common_tips.h"

#include "battle/engine/position.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/render/input.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kRoomForTitle = 80;
constexpr TipsEvents kCommonEvents{Events::COMMON_TIPS_SHOW, Events::COMMON_TIPS_HIDE};
constexpr TipsEvents kActivityEvents{Events::ACTIVITY_TIPS_SHOW, Events::ACTIVITY_TIPS_HIDE};

}  // namespace

REEF_COMPONENT(CommonTips);
REEF_COMPONENT(CommonTipsPointer);
REEF_COMPONENT(ActivityTips);
REEF_COMPONENT(ActivityTipsPointer);

CommonTips::CommonTips() : TipsBubble(kCommonEvents) {}
CommonTipsPointer::CommonTipsPointer() : TipsPointer(kCommonEvents) {}
ActivityTips::ActivityTips() : TipsBubble(kActivityEvents) {}
ActivityTipsPointer::ActivityTipsPointer() : TipsPointer(kActivityEvents) {}

void TipsBubble::Describe(Members<TipsBubble>& m) {
    m.Base<Component>();
    m.Field("view", &TipsBubble::view);
    m.Field("title", &TipsBubble::title);
    m.Field("desc", &TipsBubble::desc);
    m.Field("autoHide", &TipsBubble::autoHide);
}

void TipsBubble::OnEnable() {
    Hear(events.show, &TipsBubble::OnShow);
    Hear(events.hide, &TipsBubble::OnHide);
}

// Reads the arguments in the order in which OnPointerDown sends them. The texts are set first,
// because Place measures the description.
void TipsBubble::OnShow(const Args& args) {
    title->SetText(args.String(1));
    desc->SetText(args.String(2));
    autoHide = args.Bool(3);
    Place(Vec3(args[0].Components()));
    // Without autoHide this hides the view even if it was showing, and Update then brings it up.
    view->SetActive(autoHide);
}

void TipsBubble::Place(Vec3 at) {
    view->SetPosition(Vec2(at));
    const Vec2 size{view->Size().x, desc->PreferredHeight() + kRoomForTitle};
    view->SetSize(size);
    const Vec2 half{Position::halfUIWidth, Position::halfUIHeight};
    // With half sizes of 640 and 360 and a bubble of 300 by 200, x is kept from -490 to 490 and y
    // from -160 to 160.
    const Vec2 lower{size.x / 2 - half.x, size.y - half.y}, upper{half.x - size.x / 2, half.y - size.y};
    // The upper bound comes last, so that a bubble too big for the screen still shows its top.
    view->SetAnchoredPosition(glm::min(glm::max(view->AnchoredPosition(), lower), upper));
}

void TipsBubble::Update() {
    if (autoHide) return;
    // Shown only now, so that the press that asked for the bubble does not close it.
    if (!view->ActiveSelf()) {
        view->SetActive(true);
    } else if (Input::PointerWentDown()) {
        // Ends the waiting: left at false, the next Update would show the bubble again.
        autoHide = true;
        view->SetActive(false);
    }
}

void TipsPointer::Describe(Members<TipsPointer>& m) {
    m.Base<Component>();
    m.Field("title", &TipsPointer::title).Names("text");
    m.Field("desc", &TipsPointer::desc).Names("text");
    m.Field("autoHide", &TipsPointer::autoHide);
}

void TipsPointer::OnPointerDown(const PointerEvent&) {
    EventCenter::Trigger(events.show, {Object().Position(), Text::Translated(title), Text::Translated(desc), autoHide});
}

void TipsPointer::OnPointerUp(const PointerEvent&) {
    if (autoHide) EventCenter::Trigger(events.hide);
}

}  // namespace reef
