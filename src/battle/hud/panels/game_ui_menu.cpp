// The battle's menu and its shop button. Only their templates name them.

#include "activities/battle_events/arena.h"
#include "battle/hud/cannon/equipment_entry.h"
#include "battle/hud/touch_dismissal.h"
#include "battle/protocol/game.h"
#include "config/texts.h"
#include "config/weapons.h"
#include "core/analytics/bi.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "engine/anim/tween.h"
#include "net/requests/table.h"
#include "player/me.h"
#include "store/shop/shop.h"
#include "ui/notices/message_box.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

/// A drawer that slides in from the screen's edge, and back at the next touch.
class GameUIMenu final : public Component {
public:
    static void Describe(Members<GameUIMenu>& m) {
        REEF_FIELDS(GameUIMenu, btnShowMenu, frame, menuVisible, panelHideX, panelShowX);
        m.Method("OnBtnShowMenu", &GameUIMenu::OnBtnShowMenu);
        m.Method("OnBtnChangeWeapon", &GameUIMenu::OnBtnChangeWeapon);
        m.Method("OnBtnFishBook", &GameUIMenu::OnBtnFishBook);
        m.Method("OnBtnSetting", &GameUIMenu::OnBtnSetting);
        m.Method("OnBtnLeave", &GameUIMenu::OnBtnLeave);
        m.Method("Close", &GameUIMenu::Close);
    }

private:
    void OnStart() override {
        // The drawer starts closed whatever the template set, with the listener off, so touches do
        // not reach Close before the first opening.
        menuVisible = listener.enable = false;
        DismissOnTouch(listener, {this, &GameUIMenu::Close});
        // At these arena seats the drawer works mirrored. Swapping the two places lets Slide serve
        // both sides: with the default values it then hides at 0 and shows at -290.
        if (Arena::inArena && (Game::seatId == 1 || Game::seatId == 3)) {
            btnShowMenu->SetLocalScale({-1, 1, 1});
            // Puts the frame at what becomes its hidden place after the swap, given the default
            // values.
            frame->SetLocalPosition(Vec3(0));
            std::swap(panelHideX, panelShowX);
        }
        // Without any experience yet, the player gets no entry for changing the weapon.
        if (Me::exp == 0) frame->FindDeep("btnChangeWeapon")->SetActive(false);
    }

    void OnBtnShowMenu() {
        if (menuVisible) return;
        // Close leaves the frame inactive, so it must be woken before it can be seen sliding.
        frame->SetActive(true);
        Slide(true);
        EventCenter::Trigger(Events::SHOW_GAME_UI_MENU);
    }

    void Close() {
        if (!menuVisible) return;
        // The frame is switched off only once it has slid out; doing so at once would cut the
        // movement short.
        Slide(false).OnComplete({this, [this] { frame->SetActive(false); }});
        EventCenter::Trigger(Events::HIDE_GAME_UI_MENU);
    }

    // The state changes at once and only the movement takes time, so a second click or touch
    // within the 0.1 s is turned away by the callers' checks. The tween is returned for Close to
    // add its last step.
    Tween Slide(bool shown) {
        constexpr float kSeconds = 0.1f;
        menuVisible = listener.enable = shown;
        btnShowMenu->SetActive(!shown);
        // Ends a slide still under way, or two tweens would pull the frame in opposite directions.
        Tweens::Kill(frame);
        return Tweens::LocalMoveX(frame, shown ? panelShowX : panelHideX, kSeconds).Ease(EaseType::Linear);
    }

    // Goes straight to the forge when the bag already holds enough for it, and to the cannons
    // otherwise.
    void OnBtnChangeWeapon() { OpenEquipment(Config::crystalEnough() ? "forge" : "cannon", EquipmentEntry::Menu); }
    void OnBtnFishBook() { UIPopup::Load("ui_game", "fish_book", false); }
    void OnBtnSetting() { UIPopup::Load("ui_common", "setting", false); }

    void OnBtnLeave() {
        // The click only asks; the request to leave goes out from the box's callback.
        MessageBox::Inst()->Show({this, [] { NetSender::LeaveGame(); }}, nullptr, Config::Str("string_likaifangjian"));
    }

    ObjectRef btnShowMenu, frame;
    bool menuVisible = false;
    // Local x of the frame when closed and open. These are defaults that a template may replace.
    float panelHideX = -290, panelShowX = 0;
    TouchListener listener;
};

class GameUIShop final : public Component {
public:
    static void Describe(Members<GameUIShop>& m) { m.Method("OnBtnShop", &GameUIShop::OnBtnShop); }

private:
    // The window is asked for first, so the event's listeners are told after the shop has been
    // called up.
    void OnBtnShop() {
        constexpr int kOpenedReport = 120072;
        Shop::ShowWindow("gift", true);
        BI::Inst().ReportBi(kOpenedReport, {});
        EventCenter::Trigger(Events::EVT_TO_SHOW_NEWYEAR_SALE_WHEN_CLOSE_SHOP);
    }
};

}  // namespace

REEF_COMPONENT(GameUIMenu);
REEF_COMPONENT(GameUIShop);

}  // namespace reef
