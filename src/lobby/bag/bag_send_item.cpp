/*
 * Gives a number of one item to another player. An edited user id is sent for verification, and
 * only a matching, positive answer reveals the name and the confirm button. OK then sends the gift
 * once and waits: a refusal brings the button back, success closes the dialog.
 */
#include "config/item_id.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/rich_text.h"
#include "lobby/bag/bag_dialogs.h"
#include "net/requests/bag.h"
#include "player/bag.h"
#include "player/me.h"
#include "ui/notices/message_box.h"

namespace reef {

void BagSendItem::Describe(Members<BagSendItem>& m) {
    m.Base<CountDialog>();
    REEF_FIELDS(BagSendItem, sendName, nameTip, nobody, textMinSend, sendId, userId, itemNum, btnConfirm, toUserId,
                itemId);
    m.Method("SetData", &BagSendItem::SetData);
    m.Method("OnBtnOK", &BagSendItem::OnBtnOK);
    m.Method("OnBtnCancel", &BagSendItem::OnBtnCancel);
}

void BagSendItem::OnEnable() {
    userId->onEndEdit.Add(this, &BagSendItem::OnUserIdEdited);
    itemNum->onEndEdit.Add(this, &BagSendItem::OnCountEdited);
    nobody->Object().SetActive(false);
    nameTip->Object().SetActive(false);
    sendName->Object().SetActive(false);
    Hear(Events::EVT_VERIFY_CALL_BACK, &BagSendItem::OnVerified);
    Hear(Events::EVT_PRESENT_CALL_BACK, &BagSendItem::OnGiven);
}

// The input fields' handlers were added in OnEnable and are taken off here in pairs, so that
// enabling the dialog again does not add them twice.
void BagSendItem::OnDisable() {
    CountDialog::OnDisable();
    userId->onEndEdit.Remove(this, &BagSendItem::OnUserIdEdited);
    itemNum->onEndEdit.Remove(this, &BagSendItem::OnCountEdited);
}

void BagSendItem::SetData(int id) {
    itemId = id;
    const auto item = Config::GetItem(itemId);
    if (!item) return;
    ShowItem(*item);
    // A gift of nothing is none, whatever the table says; and a bare number would not tell the player what it is.
    const int least = std::max(1, item->trade_limit), owned = Bag::GetItemCount(itemId);
    // With a least of 10 and 3 owned, the range has no room: the count stays at 3 and OK answers
    // with the message that names the 10.
    textMinSend->SetText(Config::StrFormat("string_bag_send_least", least));
    SetRange(least, owned, std::min(least, owned));
    btnConfirm->SetActive(false);
}

// Written without notifying, since the text often comes from the field's own edit.
void BagSendItem::ShowCount() { itemNum->SetTextWithoutNotify(std::to_string(count)); }

// Whoever was confirmed before, a changed id waits for its own confirmation.
void BagSendItem::OnUserIdEdited(std::string text) {
    // Text that is no number becomes 0, the value OnBtnOK takes for a missing id.
    toUserId = Strings::TryParseInt(text).value_or(0);
    ShowRecipient(false);
    nobody->Object().SetActive(false);
    // The player's own id is not asked about, so no answer comes to show the confirm button.
    if (toUserId != Me::userId) NetSender::BagVerifyUserId(toUserId);
}

// Unreadable text counts as 0 and is raised to the minimum; with bounds 10 to 25, a typed 40
// becomes 25.
void BagSendItem::OnCountEdited(std::string text) { SetCount(Strings::TryParseInt(text).value_or(0)); }

void BagSendItem::OnVerified(const Args& args) {
    if (args.Int(1) != toUserId) return;  // the answer about an id typed earlier
    const bool known = args.Int(0) <= 0;
    nobody->Object().SetActive(!known);
    ShowRecipient(known);
    // The name is another player's text, so its markup is escaped before the label can interpret
    // it.
    if (known) sendName->SetText(RichText::Escape(args.String(2)));
}

void BagSendItem::ShowRecipient(bool known) {
    nameTip->Object().SetActive(known);
    sendName->Object().SetActive(known);
    // An id may be verified while a gift is still under way; the button then waits for OnGiven.
    btnConfirm->SetActive(known && !sending);
}

void BagSendItem::OnBtnOK() {
    if (toUserId == 0) return MessageBox::Inst()->Show(Config::Str("string_shuruwanjiaID"));
    if (!HasRoom()) return MessageBox::Inst()->Show(Config::StrFormat("string_bag_send_short", minCount));
    if (sending) return;
    // One gift for one tap: the answer closes the dialog or lets the player try again.
    sending = true;
    btnConfirm->SetActive(false);
    NetSender::BagItemGive(count, itemId + ItemId::kServerOffset, toUserId);
}

void BagSendItem::OnGiven(const Args& args) {
    sending = false;
    // After a refusal the button returns only if a confirmed name is showing, as the id may have
    // been edited meanwhile.
    if (!args.Empty() && args.Int(0) != 0) return btnConfirm->SetActive(sendName->Object().ActiveSelf());
    sendId->SetText(Config::Str("string_shuruwanjiaID"));
    const int owned = Bag::GetItemCount(itemId);
    SetRange(minCount, owned, std::min(minCount, owned));
    Destroy(Object());
}

REEF_COMPONENT(BagSendItem);

}  // namespace reef
