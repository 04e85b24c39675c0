// The forge's button, and the tip that brings it in when diamonds unlock no more. Only templates and the scene name
// them.

#include "battle/hud/cannon/equipment_entry.h"
#include "battle/protocol/game.h"
#include "config/cannons.h"
#include "config/weapons.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "lobby/equipment/equip.h"
#include "player/hall.h"
#include "player/me.h"
#include "ui/docks/dock_manager.h"

namespace reef {

// The page travels with the event only in the new form, and only that form reports how the player
// came here. The older window is opened by a direct call and sends no report from here.
void OpenEquipment(std::string_view page, EquipmentEntry entry) {
    constexpr int kOpenedReport = 120601;
    if (Hall::is_new_cannon) {
        EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, {std::string(page)});
        Config::BiCanUP(kOpenedReport, "proj_reason", static_cast<int>(entry));
    } else {
        // Set before Open, so that the flag is already in place when the window comes up.
        if (entry == EquipmentEntry::ForgeButton) Equip::showForge = true;
        Equip::Open();
    }
}

namespace {

/// Glows while the bag holds what the next forge takes.
class GameUIForge final : public ListeningComponent {
public:
    static void Describe(Members<GameUIForge>& m) {
        REEF_FIELDS(GameUIForge, par);
        m.Method("OnBtnForge", &GameUIForge::OnBtnForge);
    }

private:
    void OnEnable() override {
        // Closing the equipment window is heard as well as the bag's changes, because OnBtnForge
        // puts the glow out at a click. If the player leaves without forging, this lights it
        // again.
        for (const auto event : {Events::EVT_BAG_ITEM_CHANGE, Events::EVT_ITEM_LIST_RECIVE, Events::EVT_HIDE_EQUIPMENT})
            Hear(event, &GameUIForge::RefreshGlow);
        // The events tell only of later changes, so the present state has to be read once here.
        RefreshGlow();
    }

    void RefreshGlow() { par->SetActive(Config::crystalEnough()); }

    void OnBtnForge() {
        OpenEquipment("forge", EquipmentEntry::ForgeButton);
        par->SetActive(false);
    }

    ObjectRef par;
};

/// A hammer that flies to the place of the forge's button, whose dock then shows it.
class GameUIForgeTip final : public Component {
public:
    static void Describe(Members<GameUIForgeTip>& m) {
        REEF_FIELDS(GameUIForgeTip, hummer, p04, eff, mask);
        m.Method("OnBtnClose", &GameUIForgeTip::OnBtnClose);
    }

private:
    void OnStart() override {
        // The hammer grows for 0.1 s and hangs for 2 s, so closing is allowed from about 2.1 s.
        // Left alone, it arrives at about 2.9 s, well before the removal at 7 s.
        RunAction(hummer, GAction::Sequence(GAction::ScaleTo(0.1f, 1), GAction::DelayTime(2),
                                            GAction::CallFunc(this, &GameUIForgeTip::AllowClosing), Flight(0.8f)));
        RemoveAfter(7);
    }

    void AllowClosing() {
        isCanTouch = true;
        mask->SetActive(false);
    }

    void OnBtnClose() {
        // Clicks before AllowClosing do nothing, and the exchange lets only the first one after it
        // through, so the shorter flight cannot be started twice.
        if (!std::exchange(isCanTouch, false)) return;
        Destroy(eff);
        // The hammer's old sequence must end here, or its own flight would run beside the new one
        // and arrive a second time. The object's pending removal is stopped too, as RemoveAfter
        // below sets a new one.
        StopAllActions(hummer);
        StopAllActions(Object());
        RunAction(hummer, Flight(0.5f));
        RemoveAfter(5);
    }

    // Moving and shrinking run together for the same time; OnArrived follows when both are done.
    ActionPtr Flight(float seconds) {
        return GAction::Sequence(
            GAction::Spawn(GAction::MoveTo(seconds, p04->LocalPosition()), GAction::ScaleTo(seconds, 0)),
            GAction::CallFunc(this, &GameUIForgeTip::OnArrived));
    }

    void OnArrived() {
        Destroy(eff);
        EventCenter::Trigger(Me::GunUpVersion == "v1" ? Events::EVT_SHOW_FORGE_TIP : Events::EVT_SHOW_FORGE_TIP_V2);
    }

    void RemoveAfter(float seconds) {
        RunAction(Object(), GAction::Sequence(GAction::DelayTime(seconds), GAction::RemoveSelf()));
    }

    ObjectRef hummer, p04, eff, mask;
    bool isCanTouch = false;
};

class GameUIForgeView final : public ListeningComponent {
    // One past the last weapon that the diamond panel handles, 2135. The same upgrade event that
    // makes that panel destroy itself therefore brings the tip.
    static constexpr int kFirstForgedFrom = 2136;

    void OnEnable() override { Hear(Events::EVT_WEAPON_UPGRADE, &GameUIForgeView::OnEventWeaponUpgrade); }

    void OnEventWeaponUpgrade(const Args& args) {
        if (args.Int(0) != Game::seatId || args.Int(1) != kFirstForgedFrom || Me::GunUpVersion != "v1") return;
        // The tip announces a button, so a bar that has none gets no tip.
        if (DockManager::inst && DockManager::inst->Object().GetComponent("DockGameUIForge"))
            Asset::LoadPrefab(Object(), "ui_game_ui", "forge_tip");
    }
};

}  // namespace

REEF_COMPONENT(GameUIForge);
REEF_COMPONENT(GameUIForgeTip);
REEF_COMPONENT(GameUIForgeView);

}  // namespace reef
