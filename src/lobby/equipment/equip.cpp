/*
 * Hosts the forge, change-gun and wing pages in one window. Each tab goes through Choose, which
 * replaces the page under the anchor, so only one is loaded at a time, and ShowChosen then sets
 * the tabs to match. OnStart opens the gun page unless showForge or showTap asks for another.
 */
#include "lobby/equipment/equip.h"

#include "config/texts.h"
#include "core/assets/asset.h"
#include "engine/widgets/toggle.h"
#include "player/me.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

/// Forging starts with the multiple that diamonds no longer unlock.
constexpr int kForgedFrom = 2135;
constexpr std::string_view kWingTab = "翅膀";

// Indexed by Tab, as is `tabs` in OnStart; both must keep the order of its values.
constexpr std::array<std::string_view, 3> kTemplates{"forge", "changeGun", "wing"};

}  // namespace

void Equip::Describe(Members<Equip>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(Equip, btnForge, btnChangeGun, btnWing);
    m.Method("OnBtnForge", &Equip::OnBtnForge);
    m.Method("OnBtnChangeGun", &Equip::OnBtnChangeGun);
    m.Method("OnBtnWing", &Equip::OnBtnWing);
    m.Method("OnBtnClose", &Equip::OnBtnClose);
}

void Equip::OnStart() {
    tabs = {btnForge, btnChangeGun, btnWing};
    for (int i = 0; i < std::ssize(tabs); ++i) {
        if (!tabs[i]) continue;
        // A tap on the tab that is shown builds its page afresh too.
        tabs[i]->onClick.Add(this, [this, i] { Choose(static_cast<Tab>(i)); });
    }
    if (showForge && Me::weaponId > kForgedFrom) {
        // The wish is cleared as it is met, so it counts for one opening.
        showForge = false;
        OnBtnForge();
    } else {
        OnBtnChangeGun();
    }
    // Checked last, so a request for the wing page replaces whichever page was just opened.
    if (showTap == kWingTab) {
        showTap.clear();
        OnBtnWing();
    }
}

void Equip::OnBtnForge() { Choose(Tab::Forge); }
void Equip::OnBtnChangeGun() { Choose(Tab::ChangeGun); }
void Equip::OnBtnWing() { Choose(Tab::Wing); }
void Equip::OnBtnClose() { Destroy(Object()); }

void Equip::Choose(Tab tab) {
    // A weaponId of exactly 2135 is still refused; the page shown before stays.
    if (tab == Tab::Forge && Me::weaponId <= kForgedFrom) {
        MessageTip::Inst()->Show(Config::Str("string_shengjidao1000beipaokaiqiduanzao"), 2);
        // The tap has already switched the refused tab's look, so it is set back.
        ShowChosen();
        return;
    }
    if (content) Destroy(content);
    content = Asset::LoadPrefab(anchor, "ui_lobby", kTemplates.at(static_cast<size_t>(tab)));
    shown = tab;
    ShowChosen();
}

/// The chosen tab's look follows what is shown, also when a tab was refused.
void Equip::ShowChosen() {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        // Without notifying, so that code setting the look is not taken for a choice; with no page
        // loaded, all tabs are off.
        if (tabs[i]) tabs[i]->SetOnWithoutNotify(content && static_cast<Tab>(i) == shown);
    }
}

REEF_COMPONENT(Equip);

void Equip::Open() { UIPopup::Load("ui_lobby", "gun", true); }

}  // namespace reef
