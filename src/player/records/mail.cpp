/*
 * Reads the mailbox and the answer to collecting attachments. A mailbox is read from the outside
 * in, from the list to a mail, its attachment and the assets in it; listing mails credits nothing,
 * while MsgMailReceive credits its gifts as its last step.
 */
#include "player/records/mail.h"

#include "player/reward_readers.h"

namespace reef {

REEF_REPLY("message_list", MsgMail);
REEF_REPLY("message_read", MsgMail);
REEF_REPLY("message_receive", MsgMailReceive);

void MsgMail::Msgs::Attachment::Assets::Describe(Keys<Assets>& k) { REEF_OPTIONAL(itemId, count); }

void MsgMail::Msgs::Attachment::Describe(Keys<Attachment>& k) {
    k.Optional("typeid", &Attachment::typeId);
    REEF_OPTIONAL(eventid, create_time, is_present);
    k.Computed(REEF_FIELD(eventparam));
    REEF_REQUIRED(assets);
}

void MsgMail::Msgs::Describe(Keys<Msgs>& k) {
    // isRead and isReceived start at -1, so a mail that omits them can be told from one sent with
    // 0.
    REEF_OPTIONAL(gameid, time, text, from, isRead, id, isReceived);
    // Wraps the single object in a map under its own key; a mail without one keeps an empty map.
    k.Optional("attachment", REEF_FIELD(attachment), [](const Json& object) {
        return std::map<std::string, Attachment>{{"attachment", ReadValue<Attachment>(object)}};
    });
}

void MsgMail::Describe(Keys<MsgMail>& k) {
    k.Optional("typeid", &MsgMail::typeId);
    REEF_OPTIONAL(action, recvCnt, msgCnt, readid, code);
    REEF_REQUIRED(msgs);
}

void MsgMailReceive::Describe(Keys<MsgMailReceive>& k) {
    REEF_OPTIONAL(code, action);
    k.Optional("rewards", REEF_FIELD(msgGiftItems), Rewards::GiftsByName<RewardName::MoneyCouponOrSplit>);
    k.Then([](MsgMailReceive& msg, const Json& result) { Rewards::CreditIfGranted(msg.msgGiftItems, result); });
}

}  // namespace reef
