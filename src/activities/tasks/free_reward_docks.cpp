// The lobby's docks of the free rewards: relief, the three-day gift and the festival check-in.

#include "activities/tasks/benefit.h"
#include "activities/tasks/sign.h"
#include "activities/tasks/three_day_gift_model.h"
#include "config/constants.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "player/me.h"
#include "player/wallet.h"
#include "player/weapon_upgrade.h"
#include "ui/docks/dock.h"

namespace reef {

/// The relief coins, while the player is bankrupt and a claim waits or is ready.
class DockBenefit final : public Dock {
public:
    DockBenefit() : Dock("ui_lobby", "benefit_lobby", Position::BottomBig, 8, false) {}

private:
    static bool IsUsedUp() { return Benefit::isBankrupt && Benefit::bankRuptType == Benefit::BankRuptType::USEUP; }

    void OnStart() override {
        // Covers a bankruptcy that was already known before this dock began to listen.
        if (Benefit::isBankrupt && Benefit::bankRuptType != Benefit::BankRuptType::USEUP) Show();
    }

    void OnEnable() override {
        Hear(Events::EVT_SHOW_ALMS, &DockBenefit::OnShowAlms);
        Hear(Events::EVT_GET_ALMS_SUCCESS, &DockBenefit::OnAlmsPaid);
        Hear(Events::EVT_GOLD_INFO_CHG, &DockBenefit::OnGoldChange);
    }

    void OnShowAlms() {
        if (!IsUsedUp()) Show();
    }

    void OnAlmsPaid(const Args& args) {
        // The event names the player who was paid, and payments to others leave the dock alone.
        if (args.Long(0) == Me::userId) Hide();
    }

    void OnGoldChange(const Args& args) {
        // Once the bankruptcy is over, any player's gold change hides the dock. While it lasts,
        // only the player's own change to more than 0 does: 500 coins hide it, a change to 0 does
        // not.
        if (!Benefit::isBankrupt || (args.Long(0) == Me::userId && HandlerPlayerProperty::Inst().gold > 0)) Hide();
    }
};

/// The newcomer's three-day gift, while the server offers it.
class Dock3DayGift final : public Dock {
public:
    Dock3DayGift() : Dock("ui_lobby", "3day_gift_btn", Position::Left, 0, false) {}

private:
    static constexpr std::string_view kModule = "module_3day_reward";

    void OnStart() override {
        // Listening comes before the early return, so a dock hidden now can still be shown by a
        // later refresh.
        EventCenter::Listen(ThreeDayGiftConst::EVT_REFRESH_THREE_DAY_UI, this, &Dock3DayGift::OnRefresh);
        // A true result keeps the dock hidden whatever `canShow` says; `OnRefresh` applies the
        // same rule.
        if (WeaponUpgrade::CheckModuleCondition(kModule)) return Hide();
        if (ThreeDayGiftModel::canShow) Show();
    }

    void OnDestroy() override {
        // Pairs with the `Listen` in `OnStart`, so that the event centre does not keep a handler
        // of a destroyed dock.
        EventCenter::Ignore(ThreeDayGiftConst::EVT_REFRESH_THREE_DAY_UI, this, &Dock3DayGift::OnRefresh);
    }

    void OnRefresh() { SetVisible(!WeaponUpgrade::CheckModuleCondition(kModule) && ThreeDayGiftModel::canShow); }
};

/// The festival check-in, while one runs.
class DockFestivalCheckIn final : public Dock {
public:
    DockFestivalCheckIn() : Dock("ui_lobby", "festival_checkIn_btn", Position::Left, 10, false) {}

private:
    void OnStart() override {
        // The flag has to be set before the dock starts, as it is read only here.
        if (Sign::festivalCheckIn) Show();
    }
};

REEF_COMPONENT(DockBenefit);
REEF_COMPONENT(Dock3DayGift);
REEF_COMPONENT(DockFestivalCheckIn);

}  // namespace reef
