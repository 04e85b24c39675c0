/*
 * Puts short texts on the screen as toasts that are destroyed after a set time. The first kind
 * shares one object: Inst hands out the toast that is up or loads one, and Show places it, fits
 * the panel to the text and schedules the closing animation and the end. The battle kind loads an
 * object per call and takes its animator state, width and lifetime from a table indexed by the
 * message type.
 */
#include "ui/notices/message_tip.h"

#include <algorithm>

#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "engine/anim/animator.h"
#include "engine/render/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/rewards/countdown_reward_view.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr float kShortestText = 200, kLongestText = 820;
/// The toast's middle: above the screen's, or this far under the top edge while a reward popup is up.
constexpr float kAboveMiddle = 120, kUnderTop = 44;
// The "hide" state starts this long before the object is destroyed: a toast of 2 s starts it at
// 1.8 s.
constexpr float kFadeSeconds = 0.2f;

struct BattleToast {
    std::string_view state;
    float width, seconds;
};

/// By MessageTip2::MessageTypes.
constexpr std::array<BattleToast, 4> kBattleToasts{{{"message_tips2_skill", 360, 3},
                                                    {"message_tips2_center", 360, 2},
                                                    {"message_tips2_wing", 220, 3},
                                                    {"message_tips2_cannon_title", 360, 4}}};
constexpr float kBattleToastHeight = 47;
constexpr float kAboveSeat = 150;
constexpr float kCentreShare =
    -0.1f;  // of the height: clear above the own seat's toasts, which stand kAboveSeat over it

}  // namespace

REEF_COMPONENT(MessageTip);
REEF_COMPONENT(MessageTip2);

void MessageTip::Describe(Members<MessageTip>& m) {
    m.Base<Component>();
    m.Field("bg", &MessageTip::bg);
    m.Field("textTips", &MessageTip::textTips);
    m.Method("Show", &MessageTip::Show);
    // A member pointer carries no default arguments, so the form with the text alone needs an
    // overload of its own.
    m.Method(
        "Show", +[](MessageTip& tip, const std::string& text) { tip.Show(text); });
}

ObjectRef& ShownToast() {
    static ObjectRef obj;
    return obj;
}

Ref<MessageTip> MessageTip::Inst() {
    ObjectRef& obj = ShownToast();
    // A load that fails leaves the reference empty, so this call returns null and the next one
    // tries again.
    if (!obj) obj = UIPopup::Load("ui_base", "message_tips", true);
    return obj ? obj->GetComponent<MessageTip>() : nullptr;
}

Ref<MessageTip> MessageTip::Shown() {
    const ObjectRef& obj = ShownToast();
    return obj ? obj->GetComponent<MessageTip>() : nullptr;
}

void MessageTip::Place() {
    bool overReward = false;
    if (UIPopup::inst) {
        for (const SceneObject* window : UIPopup::inst->canvas->Children())
            overReward = overReward || (window->ActiveSelf() && window->GetComponent<CountdownRewardView>());
    }
    // With a UI height of 720, the place under the top edge is 720 / 2 - 44 = 316 above the
    // middle.
    Object().SetAnchoredPosition({0, overReward ? Screen::UiSize().y / 2 - kUnderTop : kAboveMiddle});
}

void MessageTip::Show(const std::string& text, float seconds) {
    Place();
    textTips->SetText(text);
    // The text is stretched over the panel, so the panel's size sets the text's.
    SceneObject& panel = bg->Object();
    // The size delta of a stretched text is its size less the panel's: -40 means margins of 40 in
    // sum.
    const Vec2 margins = -textTips->Object().SizeDelta();
    // Width first, because the preferred height read below depends on it. A preferred width of 300
    // with margins of 40 gives 301 + 40 = 341; one of 900 is held to 820 + 40.
    panel.SetSize(
        {std::clamp(textTips->PreferredWidth() + 1, kShortestText, kLongestText) + margins.x, panel.Size().y});
    panel.SetSize({panel.Size().x, textTips->PreferredHeight() + 1 + margins.y});

    if (const auto animator = GetComponent<Animator>())
        CallAfter(seconds - kFadeSeconds, [animator] { animator->Play("hide"); });
    Destroy(Object(), seconds);
}

void MessageTip2::Describe(Members<MessageTip2>& m) {
    m.Base<Component>();
    m.Field("bg", &MessageTip2::bg);
    m.Field("textTips", &MessageTip2::textTips);
    m.Field("animator", &MessageTip2::animator);
    m.Method("Show", &MessageTip2::Show);
    m.Method(
        "Show", +[](MessageTip2& tip, const std::string& text) { tip.Show(text); });
}

Ref<MessageTip2> MessageTip2::Inst() { return UIPopup::Load<MessageTip2>("ui_base", "message_tips2", false); }

void MessageTip2::Show(const std::string& text, MessageTypes type) {
    // The type is the row number, so the table must keep the enum's order; a value past its end
    // throws.
    const BattleToast& toast = kBattleToasts.at(static_cast<size_t>(type));
    Destroy(Object(), toast.seconds);
    textTips->SetText(text);
    Object().SetLocalPosition(type == MessageTypes::center
                                  ? Position::Percent2ValueUI(0, kCentreShare)
                                  : Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId)) +
                                        Vec2(0, kAboveSeat));
    animator->Play(toast.state);
    bg->Object().SetSize({toast.width, kBattleToastHeight});
}

REEF_EXPOSE(MessageTip, s) { s.Property("Inst", &MessageTip::Inst); }

REEF_EXPOSE(MessageTip2, s) {
    using Type = MessageTip2::MessageTypes;
    static constexpr std::array kTypes{Type::skill, Type::center, Type::wing, Type::cannonTitle};
    // Names are looked up by position, so kTypes must follow the enum's order too. It is static
    // because its addresses are handed out and must outlive this call.
    for (size_t i = 0; i < kTypes.size(); ++i) s.Variable(EnumNames(kTypes[i])[i], &kTypes[i]);
    s.Property("Inst", &MessageTip2::Inst);
}

}  // namespace reef
