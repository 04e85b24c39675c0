/*
 * Folds the rack in and out by tweening the scale of root, and keeps the panel at the seat's place
 * on the screen. isOpen and listener.enable change together, so touches outside close the rack
 * only while it is open. The start of a laser or a bomb closes it as well.
 */
#include "battle/hud/skills/weapon_panel.h"

#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/hud/touch_dismissal.h"
#include "battle/protocol/game.h"
#include "core/events/skill_events.h"
#include "core/events/ui_events.h"
#include "engine/anim/tween.h"

namespace reef {
namespace {

constexpr float kFoldSeconds = 0.1f;

}  // namespace

void UI_WeaponPanel::Describe(Members<UI_WeaponPanel>& m) {
    REEF_FIELDS(UI_WeaponPanel, root, handle, isOpen);
    m.Method("OnClick", &UI_WeaponPanel::OnClick);
    m.Method("ShowWeapon", &UI_WeaponPanel::ShowWeapon);
    m.Method("HideWeapon", &UI_WeaponPanel::HideWeapon);
}

void UI_WeaponPanel::OnEnable() {
    Hear(Events::LASER_BEGIN, &UI_WeaponPanel::HideWeapon);
    Hear(Events::NBOMB_BEGIN, &UI_WeaponPanel::HideWeapon);
    Hear(Events::SCREEN_SIZE_CHANGED, &UI_WeaponPanel::Place);
}

void UI_WeaponPanel::OnStart() {
    Place();
    DismissOnTouch(listener, {this, &UI_WeaponPanel::HideWeapon});
    HideWeapon();
}

void UI_WeaponPanel::Place() {
    const Vec2 seat = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId));
    Object().SetLocalPosition(seat);
    if (!handle) return;
    const Vec3 at = handle->LocalPosition();
    // Only the size of the handle's x is kept and the seat gives the sign: 80 at a seat with x
    // -300 becomes -80. Placing it again after a change of screen size therefore cannot flip it
    // back.
    handle->SetLocalPosition(Vec2(std::copysign(at.x, seat.x), at.y));
}

void UI_WeaponPanel::OnClick() {
    if (isOpen) {
        HideWeapon();
    } else if (!Game::play->isSkillDrill) {
        ShowWeapon();
    }
}

void UI_WeaponPanel::ShowWeapon() {
    // A fold may still be running after a quick second click; two tweens would pull the same scale
    // towards 0 and 1.
    Tweens::Kill(root);
    Tweens::Scale(root, 1, kFoldSeconds);
    isOpen = listener.enable = true;
    EventCenter::Trigger(Events::EVT_SHOW_SUPER_WEAPON);
}

void UI_WeaponPanel::HideWeapon() {
    if (root) {
        Tweens::Kill(root);
        Tweens::Scale(root, 0, kFoldSeconds);
        isOpen = listener.enable = false;
    }
    // Sent even without a root, and also when the rack was closed already.
    EventCenter::Trigger(Events::EVT_HIDE_SUPER_WEAPON);
}

REEF_COMPONENT(UI_WeaponPanel);

}  // namespace reef
