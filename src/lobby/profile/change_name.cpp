/*
 * Edits a name in nameStr and sends it to the server on confirmation. Typing updates nameStr
 * through the field's listener, while a random name sets both nameStr and the field. Confirming
 * does not close the window: that waits for EVT_USER_CHG_NAME with 0 as its first argument.
 */
#include "lobby/profile/change_name.h"

#include "config/profile.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/base/random.h"
#include "engine/text/utf.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "net/requests/account.h"
#include "player/me.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

constexpr char32_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FBB;
/// The rows of the name table that each part is drawn from.
constexpr int kFirstParts = 60, kMiddleParts = 7, kLastParts = 100;
constexpr std::string_view kNoMiddlePart = "0";

}  // namespace

void ChangeName::Describe(Members<ChangeName>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(ChangeName, userName, textTip, nameStr);
    m.Method("SetIsFree", &ChangeName::SetIsFree);
    m.Method("OnBtnRandom", &ChangeName::OnBtnRandom);
    m.Method("OnBtnConfirm", &ChangeName::OnBtnConfirm);
}

int ChangeName::GetNameLength(std::string_view name) {
    int width = 0;
    // "张三ab" counts 2 + 2 + 1 + 1 = 6. Both ends of the ideograph range are included.
    for (const char32_t c : Utf::Decode(name)) width += c >= kFirstIdeograph && c <= kLastIdeograph ? 2 : 1;
    return width;
}

void ChangeName::OnStart() {
    // Added before SetText, so that a change reported by that call would reach nameStr too.
    userName->onValueChanged.Add(this, [this](std::string text) { nameStr = std::move(text); });
    userName->SetText(Me::name);
    // The window is there to type a name: the field takes the keys, and shows its caret, from the start.
    userName->Focus();
}

void ChangeName::OnEnable() { Hear(Events::EVT_USER_CHG_NAME, &ChangeName::OnNameChanged); }

void ChangeName::SetIsFree(bool free) {
    textTip->SetText(Config::Str(free ? "string_xiugaimingzimianfei" : "string_xiugaimingzixiaohao500"));
}

void ChangeName::OnBtnRandom() {
    const auto first = Config::GetUserName(Random::Range(1, kFirstParts + 1));
    const auto middle = Config::GetUserName(Random::Range(1, kMiddleParts + 1));
    const auto last = Config::GetUserName(Random::Range(1, kLastParts + 1));
    // If one row is missing, the name typed so far stays as it is.
    if (!first || !middle || !last) return;
    // A middle part of "0" stands for none, and the name is then the first and last parts alone.
    nameStr = first->random1 + (middle->random2 == kNoMiddlePart ? "" : middle->random2) + last->random3;
    userName->SetText(nameStr);
}

void ChangeName::OnBtnConfirm() {
    // Seven ideographs count 14 and are sent; eight count 16 and are refused.
    if (GetNameLength(nameStr) >= kWidestName)
        return MessageTip::Inst()->Show(Config::Str("string_mingzizuiduoqigezi"), 2);
    NetSender::UserSetName(nameStr);
}

void ChangeName::OnNameChanged(const Args& args) {
    // Other results leave the window open, with the typed name still in it.
    if (args.Int(0) == 0) CloseWindow();
}

REEF_COMPONENT(ChangeName);

}  // namespace reef
