/*
 * Opens the auto-fire window at a click, switches the glow by event, and on the first unlock hides
 * the button while an effect flies to its place.
 */
#include "battle/hud/skills/auto_fire_button.h"

#include "battle/effects/drops/item_collect.h"
#include "core/assets/asset.h"
#include "core/events/guide_events.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "guide/free_guide.h"
#include "ui/windows/ui_popup.h"

namespace reef {

void OpenAutoFireWindow() { UIPopup::Load("ui_auto_fire", "auto_fire", false); }

void UI_AutoFire::Describe(Members<UI_AutoFire>& m) {
    REEF_FIELDS(UI_AutoFire, effect, maskGo, frame);
    m.Method("OnClick", &UI_AutoFire::OnClick);
}

void UI_AutoFire::OnEnable() { Hear(Events::EVT_ON_SHOW_AUTO_FIRE, &UI_AutoFire::OnEventAutoFire); }

void UI_AutoFire::OnStart() {
    constexpr float kFlightSeconds = 5;
    if (!FreeGuideMgr::RemoveAndCheckFirstUnlock("DockFreeAutoFire")) return;
    SetIconShown(false);
    // The icon returns by this timer and not by a signal from the flight, so the two durations
    // have to be kept in step.
    CallAfter(kFlightSeconds, &UI_AutoFire::ShowIcon);

    const auto flight = Asset::LoadPrefab<GameEffectItemCollect>(Object(), "ui_effect", "item_collect");
    flight->SrcBundle = flight->DstBundle = "effect";
    flight->SrcPrefab = "ui_unlock_zidong00";
    flight->DstPrefab = "ui_unlock_zidong01";
    flight->SrcPoint = flight->GetBeginPosition();
    flight->DstPoint = Object().Position();
    flight->Play();
}

void UI_AutoFire::OnEventAutoFire(const Args& args) {
    effect->SetActive(args.Bool(0));
    maskGo->SetActive(args.Bool(0));
}

// Switches the parts and not the whole object, which stays active and goes on hearing
// EVT_ON_SHOW_AUTO_FIRE while its icon is hidden.
void UI_AutoFire::SetIconShown(bool shown) {
    GetComponent<Image>()->SetEnabled(shown);
    GetComponent<Button>()->SetEnabled(shown);
    frame->SetActive(shown);
}

REEF_COMPONENT(UI_AutoFire);

}  // namespace reef
