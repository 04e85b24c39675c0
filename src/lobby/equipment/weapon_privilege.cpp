/*
 * Lists the unlocked and locked privileges in a panel that folds down to a single line, and runs
 * the countdown of a gift offer. Starting asks the server for the record, which OnPrivilege stores
 * in msg and Refresh turns into lines, panel state and offer. The single line cycles through its
 * texts only while the panel is folded. Loop and OnTick are timed calls, cancelled by method
 * before they are set up anew or when no longer needed.
 */
#include "lobby/equipment/weapon_privilege.h"

#include "battle/protocol/player_info.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "core/utils/time_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "store/offers/weapon_promotion.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

/// From this top multiple on, the list is long enough to fold.
constexpr int kFoldingFrom = 2150;
constexpr Color kUnlocked{0.988f, 0.855f, 0.239f, 1}, kLocked{0.624f, 0.741f, 0.945f, 1};
constexpr float kLoopPause = 3, kLoopSlide = 0.5f, kLoopRise = 30;

}  // namespace

void WeaponPrivilege::Describe(Members<WeaponPrivilege>& m) {
    REEF_FIELDS(WeaponPrivilege, btnMore, loopText, scrollView, content, arrow, btnPromotion, countdown, loopIndex,
                refreshed);
    m.Method("Refresh", &WeaponPrivilege::Refresh);
    m.Method("OnBtnMore", &WeaponPrivilege::OnBtnMore);
    m.Method("OnBtnPromotion", &WeaponPrivilege::OnBtnPromotion);
}

void WeaponPrivilege::OnStart() {
    btnMore->SetActive(PlayerInfo::WeaponInfo::maxWeaponId >= kFoldingFrom);
    // Listening comes before the request, so the answer cannot arrive unheard; OnDestroy undoes
    // both.
    EventCenter::Listen(Events::EVT_WEAPON_PRIVILEGE, this, &WeaponPrivilege::OnPrivilege);
    EventCenter::Listen(Events::EVT_WEAPON_GIFT_BUY, this, &WeaponPrivilege::OnGiftBought);
    NetSender::SendFishMsg("game", "weapon_privilege");
}

void WeaponPrivilege::OnDestroy() {
    EventCenter::Ignore(Events::EVT_WEAPON_PRIVILEGE, this, &WeaponPrivilege::OnPrivilege);
    EventCenter::Ignore(Events::EVT_WEAPON_GIFT_BUY, this, &WeaponPrivilege::OnGiftBought);
}

/// Later records wait for the forge to ask for a refill.
void WeaponPrivilege::OnPrivilege(const Args& args) {
    msg = args.Get<MsgWeaponPrivilege>(0);
    if (!refreshed) Refresh();
}

void WeaponPrivilege::Refresh() {
    // The forge may call this before the first record has come.
    if (!msg) return;
    StopLoop();
    scrollView->SetActive(true);
    content->DestroyChildren();
    for (const std::string& line : msg->privilegeUnlocked) AddLine(line, "gun_icon_select", true);
    for (const std::string& line : msg->privilegelocked) AddLine(line, "gun_icon_locked", false);
    // The first fill is folded, since refreshed is still false; later fills open the panel if at
    // least one privilege is unlocked.
    SetPanelVisible(refreshed && !msg->privilegeUnlocked.empty());
    SetLoopText();
    if (!scrollView->ActiveSelf()) StartLoop();
    ShowPromotion();
    refreshed = true;
}

/// Each fill with a gift on sale offers it at once.
void WeaponPrivilege::ShowPromotion() {
    // A refill during a countdown would otherwise leave two ticks running and count twice as fast.
    CancelCall(&WeaponPrivilege::OnTick);
    if (msg->countdown <= 0) return btnPromotion->SetActive(false);
    btnPromotion->SetActive(true);
    countdown->SetText(Utils::FormatCountdown(msg->countdown));
    CallEvery(1, 1, &WeaponPrivilege::OnTick);
    OnBtnPromotion();
}

/// The record counts down with the button, so that a promotion opened later starts from what is left.
void WeaponPrivilege::OnTick() {
    if (msg->countdown <= 0) {
        CancelCall(&WeaponPrivilege::OnTick);
        countdown->SetText(Utils::FormatCountdown(0));
        btnPromotion->SetActive(false);
        return;
    }
    // Shown first, then lowered: with 2 left the ticks show 2 and 1, and the third shows 0 and
    // hides the button.
    countdown->SetText(Utils::FormatCountdown(msg->countdown));
    --msg->countdown;
}

void WeaponPrivilege::AddLine(const std::string& text, std::string_view sprite, bool unlocked) {
    const ObjectRef item = Asset::LoadPrefab(content, "ui_lobby", "privilege_item");
    if (!item) return;
    item->GetComponentInChildren<Image>()->SetSprite(Asset::LoadSprite("atlas_gun", sprite));
    const auto label = item->GetComponentInChildren<Text>();
    label->SetText(text);
    label->SetColor(unlocked ? kUnlocked : kLocked);
}

void WeaponPrivilege::SetPanelVisible(bool visible) {
    scrollView->SetActive(visible);
    // A y scale of -1 turns the arrow upside down while the panel is folded.
    arrow->SetLocalScale(Vec3(1, visible ? 1 : -1, 1));
}

void WeaponPrivilege::OnBtnMore() {
    SetPanelVisible(!scrollView->ActiveSelf());
    if (scrollView->ActiveSelf()) return StopLoop();
    SetLoopText();
    StartLoop();
}

void WeaponPrivilege::OnBtnPromotion() {
    if (!msg) return;
    if (const auto window = UIPopup::Load<WeaponPromotion>("ui_lobby", "weapon_promotion", false))
        window->SetData(*msg);
}

void WeaponPrivilege::SetLoopText() {
    if (!msg) return;
    // With no texts to cycle, the first unlocked privilege stands in, or else the first locked
    // one, in the locked colour either way.
    if (msg->privilegeLoop.empty()) {
        const auto& first = !msg->privilegeUnlocked.empty() ? msg->privilegeUnlocked : msg->privilegelocked;
        if (first.empty()) return;
        loopText->SetText(first.front());
        loopText->SetColor(kLocked);
        return;
    }
    // The index outlives a record, so a shorter list must pull it back: index 4 with 3 texts
    // becomes 2.
    loopIndex = std::min(loopIndex, static_cast<int>(msg->privilegeLoop.size()) - 1);
    loopText->SetText(msg->privilegeLoop.at(loopIndex));
    loopText->SetColor(kUnlocked);
}

void WeaponPrivilege::StartLoop() {
    // A single text has nothing to change to, so it stays still.
    if (msg && msg->privilegeLoop.size() > 1) CallAfter(kLoopPause, &WeaponPrivilege::Loop);
}

void WeaponPrivilege::StopLoop() { CancelCall(&WeaponPrivilege::Loop); }

/// The line slides up and out, and the next slides in from below.
void WeaponPrivilege::Loop() {
    // Sets up its own next run. The two slides take 1 s together, so they are over before the 3 s
    // pause ends.
    CallAfter(kLoopPause, &WeaponPrivilege::Loop);
    const ObjectRef line = loopText->Object();
    // Rest is where the anchored y is 0, worked out from the current place: local y 50 with
    // anchored y 12 gives 38. A line caught in mid-slide thus still returns to the same height.
    const Vec3 rest = line->LocalPosition() - Vec3(0, line->AnchoredPosition().y, 0);
    const auto next = [this] {
        loopIndex = (loopIndex + 1) % static_cast<int>(msg->privilegeLoop.size());
        loopText->SetText(msg->privilegeLoop.at(loopIndex));
        // The line has just risen 30 above rest; dropping it by 60 puts it 30 below, from where
        // the last move brings it up.
        loopText->Object().SetLocalPosition(loopText->Object().LocalPosition() - Vec3(0, 2 * kLoopRise, 0));
    };
    RunAction(line, GAction::Sequence(GAction::MoveTo(kLoopSlide, rest + Vec3(0, kLoopRise, 0)),
                                      GAction::CallFunc(this, next), GAction::MoveTo(kLoopSlide, rest)));
}

void WeaponPrivilege::OnGiftBought() {
    CancelCall(&WeaponPrivilege::OnTick);
    btnPromotion->SetActive(false);
}

REEF_COMPONENT(WeaponPrivilege);

}  // namespace reef
