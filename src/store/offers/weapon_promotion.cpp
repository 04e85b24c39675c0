/*
 * Shows a timed weapon offer and sells it: SetData fills the window from a server record and
 * starts a countdown that Tick carries on each second. The buy button passes on the product id and
 * price which SetData stored, so SetData has to run before a purchase. A purchase event, heard
 * from OnStart to OnDestroy, shows a message and closes the window.
 */
#include "store/offers/weapon_promotion.h"

#include <algorithm>

#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "core/utils/time_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "store/purchase/buy_rule.h"
#include "ui/notices/common_tips.h"
#include "ui/notices/message_box.h"

namespace reef {

REEF_COMPONENT(WeaponPromotion);

void WeaponPromotion::Describe(Members<WeaponPromotion>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(WeaponPromotion, value, time, icons, counts, pointer, price, seconds, nPrice, prodId);
    m.Method("OnBtnBuy", &WeaponPromotion::OnBtnBuy);
}

void WeaponPromotion::OnStart() {
    EventCenter::Listen(Events::EVT_WEAPON_GIFT_BUY, this, &WeaponPromotion::OnGiftBought);
}

void WeaponPromotion::OnDestroy() {
    // Undoes the Listen of OnStart with the same event and handler; without it the event centre
    // could call a destroyed window.
    EventCenter::Ignore(Events::EVT_WEAPON_GIFT_BUY, this, &WeaponPromotion::OnGiftBought);
    WindowBase::OnDestroy();
}

void WeaponPromotion::SetData(const MsgWeaponPrivilege& record) {
    if (record.countdown > 0) {
        seconds = record.countdown;
        ShowTime();
        // A second record may arrive while the countdown runs. Dropping the old timer first keeps
        // two from running together, which would make the seconds fall twice as fast.
        CancelCall(&WeaponPromotion::Tick);
        CallEvery(1, 1, &WeaponPromotion::Tick);
    }
    nPrice = record.price;
    prodId = record.prodId;
    value->SetText(record.value);
    price->SetText(std::to_string(record.price));
    // Extra items without a slot are dropped. The counts and pointer lists may be shorter than
    // icons, so each is checked on its own below.
    const size_t slots = std::min(icons.size(), record.items.size());
    for (size_t i = 0; i < slots; ++i) {
        const auto& item = record.items[i];
        icons[i]->SetSprite(Asset::LoadSprite("atlas_icon", item.itemIcon));
        // The template's slots wait hidden until an item fills them.
        if (const ObjectRef slot = icons[i]->Object().Parent()) slot->SetActive(true);
        if (i < counts.size()) counts[i]->SetText(Utils::AbbrWan(item.itemCount));
        if (i < pointer.size() && pointer[i]) {
            pointer[i]->title = item.itemTitle;
            pointer[i]->desc = item.itemDesc;
        }
    }
}

void WeaponPromotion::ShowTime() {
    time->SetText(Config::StrFormat("stringXhoulibaociaoshi", Utils::FormatCountdown(seconds)));
}

void WeaponPromotion::Tick() {
    // When seconds has reached 0, the next call clears the text and ends the timer, while the
    // window stays open.
    if (seconds <= 0) {
        CancelCall(&WeaponPromotion::Tick);
        time->SetText("");
        return;
    }
    ShowTime();
    --seconds;
}

void WeaponPromotion::OnBtnBuy() { ShopBuy::BuyPrivilegeGift(prodId, nPrice); }

void WeaponPromotion::OnGiftBought() {
    MessageBox::Inst()->Show(Config::Str("string_libaogoumaichenggong"));
    CloseWindow();
}

}  // namespace reef
