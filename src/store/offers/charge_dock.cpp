// The lobby's charge button, while the first charge or a newcomer's tier is left to buy. A button that goes does not
// come back during that visit to the lobby.

#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "store/catalogue/shop_data.h"
#include "store/offers/first_charge.h"
#include "ui/docks/dock.h"

namespace reef {

class DockCharge final : public Dock {
public:
    DockCharge() : Dock("ui_lobby", "btnCharge", Position::Top, 8, false) {}

private:
    void OnStart() override {
        EventCenter::Listen(Events::EVT_PENNY_CHARGE_SUCCESS, this, &DockCharge::OnChargeSuccess);
        EventCenter::Listen(Events::EVT_HIDE_NEW_GIFT_BTN, this, &DockCharge::Leave);
        if (!FirstChargeOffer::IsOpen()) return Leave();
        Show();
        EventCenter::Trigger(Events::EVT_SHOW_RECHARGE_BTN);
    }

    void OnDestroy() override {
        EventCenter::Ignore(Events::EVT_PENNY_CHARGE_SUCCESS, this, &DockCharge::OnChargeSuccess);
        EventCenter::Ignore(Events::EVT_HIDE_NEW_GIFT_BTN, this, &DockCharge::Leave);
    }

    /// Only the newcomer's tiers keep the button once a first charge is bought.
    void OnChargeSuccess() {
        if (!(ShopData::isNewerFirstCharge && ShopData::isBuyNewerFirstCharge) ||
            !FirstChargeOffer::NewcomerTiersRunning())
            Leave();
    }

    void Leave() {
        if (gone) return;
        gone = true;
        Hide();
        EventCenter::Trigger(Events::EVT_HIDE_RECHARGE_BTN);
    }

    bool gone = false;
};

REEF_COMPONENT(DockCharge);

}  // namespace reef
