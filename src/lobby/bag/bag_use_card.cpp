/*
 * Takes a phone number and uses one card of the bag for it. SetData picks the card, the input
 * field keeps numStr current, and OK sends both and closes without waiting for an answer.
 */
#include "core/utils/input_checks.h"
#include "engine/widgets/input_field.h"
#include "lobby/bag/bag_dialogs.h"
#include "net/requests/bag.h"
#include "player/bag.h"
#include "ui/notices/message_tip.h"

namespace reef {

void BagUseCard::Describe(Members<BagUseCard>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(BagUseCard, phoneNum, numStr, itemId);
    m.Method("SetData", &BagUseCard::SetData);
    m.Method("OnBtnOK", &BagUseCard::OnBtnOK);
    m.Method("OnBtnCancel", &BagUseCard::OnBtnCancel);
}

void BagUseCard::OnStart() {
    phoneNum->onValueChanged.Add(this, [this](std::string text) { numStr = std::move(text); });
}

void BagUseCard::SetData(int cardId) {
    const auto entry = Bag::GetItemInfoById(cardId);
    // The request needs the id of a single piece, so the first in the entry's idArray is taken.
    if (entry && !entry->idArray.empty()) itemId = entry->idArray.front();
}

void BagUseCard::OnBtnOK() {
    // A malformed number leaves the dialog open to be corrected.
    if (!Utils::CheckPhoneNumberFormat(numStr)) return MessageTip::Inst()->Show("请输入正确的电话号码", 2);
    NetSender::BagItemUseCard(itemId, numStr);
    Destroy(Object());
}

REEF_COMPONENT(BagUseCard);

}  // namespace reef
