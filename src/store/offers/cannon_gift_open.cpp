// Opening cannon gift boxes from the bag.

#include <algorithm>

#include "config/item_id.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/assets/asset.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "player/wallet.h"
#include "store/offers/cannon_gift_views.h"
#include "ui/notices/message_tip.h"

namespace reef {

void CannonGiftOpen::Describe(Members<CannonGiftOpen>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(CannonGiftOpen, count, owned, itemName, icon, btnOk, itemId, curCount, maxCount);
    m.Method("SetData", &CannonGiftOpen::SetData);
    m.Method("OnBtnOk", &CannonGiftOpen::OnBtnOk);
    m.Method("OnBtnCancel", &CannonGiftOpen::OnBtnCancel);
    m.Method("OnBtnAdd", &CannonGiftOpen::OnBtnAdd);
    m.Method("OnBtnSub", &CannonGiftOpen::OnBtnSub);
    m.Method("OnBtnAdd10", &CannonGiftOpen::OnBtnAdd10);
    m.Method("OnBtnSub10", &CannonGiftOpen::OnBtnSub10);
}

// Must run before OnStart, which takes its starting count from `maxCount`. The report sent here
// carries `curCount` as it stands, which is 1 until OnStart replaces it.
void CannonGiftOpen::SetData(int id) {
    itemId = id;
    maxCount = std::max(0, HandlerPlayerProperty::Inst().GetItemCount(id));
    if (icon) icon->SetSprite(Asset::LoadSprite("atlas_icon", Config::GetItemIcon(id)));
    // An empty row covers both a missing label and an unknown item.
    if (const auto row = itemName ? Config::GetItem(id) : nullptr) itemName->SetText(Config::Str(row->itemName));
    Report(BIEvents::CANNON_GIFT_EXCHANGE_OPEN);
}

// The window starts with all owned boxes selected. The event it listens for closes it through
// OnOpened.
void CannonGiftOpen::OnStart() {
    EventCenter::Listen(Events::EVT_GUNBOX_BUY_PRODUCT, this, &CannonGiftOpen::OnOpened);
    curCount = maxCount;
    Show();
}

// Takes back the registration of OnStart, with the same event and handler, before the base class
// cleans up.
void CannonGiftOpen::OnDestroy() {
    EventCenter::Ignore(Events::EVT_GUNBOX_BUY_PRODUCT, this, &CannonGiftOpen::OnOpened);
    WindowBase::OnDestroy();
}

void CannonGiftOpen::Report(int eventId) const {
    BI::Inst().ReportBi(eventId, {"proj_gift_id", itemId, "proj_param01", maxCount, "proj_param02", curCount});
}

// Moves the count within 1 and `maxCount`: with 12 owned, 5 + 10 stops at 12 and 5 - 10 stops at
// 1. The case of no boxes is split off because std::clamp needs its lower bound not to exceed the
// upper one.
void CannonGiftOpen::Change(int step) {
    const int events[] = {BIEvents::CANNON_GIFT_EXCHANGE_SUB10, BIEvents::CANNON_GIFT_EXCHANGE_SUB,
                          BIEvents::CANNON_GIFT_EXCHANGE_ADD, BIEvents::CANNON_GIFT_EXCHANGE_ADD10};
    // Sent before the count changes, so it carries the count from before the press. Any step other
    // than -10, -1 and 1 is reported as +10.
    Report(events[step == -10 ? 0 : step == -1 ? 1 : step == 1 ? 2 : 3]);
    // With no box left to open the count stays at none, rather than offering one that is not there.
    curCount = maxCount < 1 ? 0 : std::clamp(curCount + step, 1, maxCount);
    Show();
}

// Only `count` has to be present in the view; the other two may be missing.
void CannonGiftOpen::Show() {
    count->SetText(std::to_string(curCount));
    if (owned) owned->SetText(Config::StrFormat("string_gunbox_owned", maxCount));
    if (btnOk) btnOk->SetInteractable(curCount > 0);
}

void CannonGiftOpen::OnBtnOk() {
    Report(BIEvents::CANNON_GIFT_EXCHANGE_OK);
    // `btnOk` may be absent and then cannot be disabled, so an empty count is stopped here as well
    // and nothing is sent.
    if (curCount < 1) return MessageTip::Inst()->Show(Config::Str("string_gunbox_none_owned"), 2);
    // The server's id for a box is the bag's id plus an offset. The window stays open after
    // sending, until the event that OnOpened handles arrives.
    NetSender::SendFishMsg("gunbox", "open_box",
                           {{"kind_id", itemId + ItemId::kServerOffset}, {"open_times", curCount}});
}

void CannonGiftOpen::OnBtnCancel() {
    Report(BIEvents::CANNON_GIFT_EXCHANGE_CANCEL);
    Destroy(Object());
}

REEF_COMPONENT(CannonGiftOpen);

}  // namespace reef
