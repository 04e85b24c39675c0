/*
 * Asks how many of one item to sell and shows what they fetch. SetData takes price and owned count
 * and starts at the full stack; the inherited count steps call ShowCount, which keeps number and
 * total in step.
 */
#include "config/items.h"
#include "core/utils/number_format.h"
#include "engine/widgets/text.h"
#include "lobby/bag/bag_dialogs.h"
#include "net/requests/bag.h"
#include "player/bag.h"

namespace reef {
namespace {

/// The crystals and their essence fetch no gold worth showing.
constexpr int kFirstCrystal = 3111, kLastCrystal = 3115;

}  // namespace

void BagSellItem::Describe(Members<BagSellItem>& m) {
    m.Base<CountDialog>();
    REEF_FIELDS(BagSellItem, chipNum, sellNum, sellObject, srvItemId, sellItemPrice);
    m.Method("SetData", &BagSellItem::SetData);
    m.Method("OnBtnOK", &BagSellItem::OnBtnOK);
    m.Method("OnBtnCancel", &BagSellItem::OnBtnCancel);
}

void BagSellItem::SetData(int itemId) {
    const auto item = Config::GetItem(itemId);
    if (!item) return;
    ShowItem(*item);
    srvItemId = item->serve_id;
    sellItemPrice = item->value;
    // Ids 3111 to 3115 hide the price part; their total is still computed.
    if (sellObject) sellObject->SetActive(itemId < kFirstCrystal || itemId > kLastCrystal);
    const int owned = Bag::GetItemCount(itemId);
    SetRange(1, owned, owned);
}

void BagSellItem::ShowCount() {
    sellNum->SetText(std::to_string(count));
    // Widened before multiplying: 50,000 pieces at 100,000 each make 5,000,000,000, beyond a
    // 32-bit int.
    chipNum->SetText(Utils::FormatNumber(int64_t{count} * sellItemPrice));
}

void BagSellItem::OnBtnOK() {
    // With none owned the range is 1 to 0, so OK just closes.
    if (!HasRoom()) return Destroy(Object());
    NetSender::BagItemRecycle(count, srvItemId);
    Destroy(Object());
}

REEF_COMPONENT(BagSellItem);

}  // namespace reef
