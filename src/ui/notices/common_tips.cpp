#include "ui/notices/common_tips.h"

#include "battle/engine/position.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/render/input.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kRoomForTitle = 80;

}  // namespace

REEF_COMPONENT(CommonTips);
REEF_COMPONENT(CommonTipsPointer);

void CommonTips::Describe(Members<CommonTips>& m) {
    m.Base<Component>();
    m.Field("view", &CommonTips::view);
    m.Field("title", &CommonTips::title);
    m.Field("desc", &CommonTips::desc);
    m.Field("autoHide", &CommonTips::autoHide);
}

void CommonTips::OnEnable() {
    EventCenter::Listen(Events::COMMON_TIPS_SHOW, this, &CommonTips::OnShow);
    EventCenter::Listen(Events::COMMON_TIPS_HIDE, this, &CommonTips::OnHide);
}

void CommonTips::OnDisable() {
    EventCenter::Ignore(Events::COMMON_TIPS_SHOW, this, &CommonTips::OnShow);
    EventCenter::Ignore(Events::COMMON_TIPS_HIDE, this, &CommonTips::OnHide);
}

void CommonTips::OnShow(const Args& args) {
    title->SetText(args.String(1));
    desc->SetText(args.String(2));
    autoHide = args.Bool(3);
    view->SetPosition(Vec2(args[0].Components()));

    const Vec2 size{view->Size().x, desc->PreferredHeight() + kRoomForTitle};
    view->SetSize(size);
    const Vec2 reach = glm::max(Vec2(Position::halfUIWidth - size.x / 2, Position::halfUIHeight - size.y), Vec2(0));
    view->SetAnchoredPosition(glm::clamp(view->AnchoredPosition(), -reach, reach));
    view->SetActive(autoHide);
}

void CommonTips::Update() {
    if (autoHide) return;
    // Shown only now, so that the press that asked for the bubble does not close it.
    if (!view->ActiveSelf()) {
        view->SetActive(true);
    } else if (Input::PointerWentDown()) {
        autoHide = true;
        view->SetActive(false);
    }
}

void CommonTipsPointer::Describe(Members<CommonTipsPointer>& m) {
    m.Base<Component>();
    m.Field("title", &CommonTipsPointer::title).Names("text");
    m.Field("desc", &CommonTipsPointer::desc).Names("text");
    m.Field("autoHide", &CommonTipsPointer::autoHide);
}

void CommonTipsPointer::OnPointerDown(const PointerEvent&) {
    EventCenter::Trigger(Events::COMMON_TIPS_SHOW,
                         {Object().Position(), Text::Translated(title), Text::Translated(desc), autoHide});
}

void CommonTipsPointer::OnPointerUp(const PointerEvent&) {
    if (autoHide) EventCenter::Trigger(Events::COMMON_TIPS_HIDE);
}

}  // namespace reef
