#include <algorithm>
#include <limits>

#include "config/items.h"
#include "engine/widgets/text.h"
#include "lobby/bag/bag_dialogs.h"
#include "net/requests/bag.h"
#include "player/bag.h"
#include "player/wallet.h"

namespace reef {

void BagBuyItem::Describe(Members<BagBuyItem>& m) {
    m.Base<CountDialog>();
    REEF_FIELDS(BagBuyItem, diamondNum, buyNum, srvItemId, buyItemPrice);
    m.Method("SetData", &BagBuyItem::SetData);
    m.Method("OnBtnOK", &BagBuyItem::OnBtnOK);
    m.Method("OnBtnCancel", &BagBuyItem::OnBtnCancel);
}

void BagBuyItem::SetData(int itemId) {
    const auto item = Config::GetItem(itemId);
    if (!item) return;
    ShowItem(*item);
    srvItemId = item->serve_id;
    buyItemPrice = item->price;
    // The whole balance counts: a large one must not wrap around into a small one.
    const int64_t affordable = buyItemPrice > 0 ? HandlerPlayerProperty::Inst().diamond / buyItemPrice : 0;
    const int64_t room = int64_t{item->maxNumber} - Bag::GetItemCount(itemId);
    const int64_t most = std::min(affordable, room);
    SetRange(1, static_cast<int>(std::clamp<int64_t>(most, 0, std::numeric_limits<int>::max())), 1);
}

void BagBuyItem::ShowCount() {
    buyNum->SetText(std::to_string(count));
    diamondNum->SetText(std::to_string(int64_t{count} * buyItemPrice));
}

// One that cannot be afforded, or would pass the most that can be held, is refused with the reply's reason.
void BagBuyItem::OnBtnOK() {
    NetSender::BagBuyItem(count, srvItemId);
    Destroy(Object());
}

REEF_COMPONENT(BagBuyItem);

}  // namespace reef
