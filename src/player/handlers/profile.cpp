// The answers to the profile window and the mailbox.

#include "player/records/profile.h"

#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "lobby/mail/mail.h"
#include "net/handler.h"
#include "net/requests/bag.h"
#include "player/handlers/granted_rewards.h"
#include "player/me.h"
#include "ui/notices/message_box.h"

namespace reef::Handler {
namespace {

// Accepted changes of sex, name and picture are stored in Me and then announced by an event, so
// listeners read the new value there. A refused change leaves Me as it was, and only the name's
// refusals are explained to the player. Mail records are passed on to Mail, and collecting from a
// mail shows the rewards and requests the mailbox again.
void OnMsgSetSex(const MsgUserSex& msg) {
    if (msg.code != 0) return;
    Me::sex = msg.sex;
    EventCenter::Trigger(Events::EVT_USER_CHG_SEX, {msg.code, msg.sex});
}

void OnMsgSetName(const MsgUserSetName& msg) {
    // By code, from 1.
    static constexpr const char* kRefusals[] = {"string_yonghumingbunengweikong", "string_yonghumingweigui",
                                                "string_zuanshibuzu", "string_yonghumingbunengxiangtong"};
    if (msg.code == 0) {
        Me::name = msg.name;
        EventCenter::Trigger(Events::EVT_USER_CHG_NAME, {msg.code, msg.name, msg.isFree});
    } else if (msg.code > 0 && msg.code <= std::ssize(kRefusals)) {
        // Code 3 picks index 2, the text for too few diamonds. The range test before it keeps
        // negative codes and those above 4 from indexing the table; they end without a message.
        MessageBox::Inst()->Show(Config::Str(kRefusals[msg.code - 1]));
    }
}

void OnMsgSetPurl(const MsgUserSetPurl& msg) {
    if (msg.code != 0) return;
    Me::headUrl = msg.purl;
    EventCenter::Trigger(Events::EVT_USER_CHG_PURL);
}

void OnMsgSetFreeName(const MsgUserFreeSetName& msg) {
    // Unlike OnMsgSetName, this passes on each code, refusals included, and doesn't touch
    // Me::name.
    EventCenter::Trigger(Events::EVT_USER_FREE_CHG_NAME, {msg.code});
}

// The record comes as a shared pointer and is moved on, so it can outlive this call without being
// copied.
void OnMsgMailMessage(std::shared_ptr<const MsgMail> msg) { Mail::SetMailData(std::move(msg)); }

void OnMsgMailMessageRead(std::shared_ptr<const MsgMail> msg) { Mail::SetMailData(std::move(msg)); }

void OnMsgMailMessageReceive(const MsgMailReceive& msg) {
    // Passes no bonus and turns the sound off. The request below follows even when ShowGranted
    // returns without showing anything.
    ShowGranted(msg.msgGiftItems, nullptr, false);
    NetSender::RequestMailInfo();
}

}  // namespace

REEF_HANDLERS(InitLobby) {
    NetCenter::Listen("user_setSex", &OnMsgSetSex);
    NetCenter::Listen("user_setName", &OnMsgSetName);
    NetCenter::Listen("user_setPurl", &OnMsgSetPurl);
    NetCenter::Listen("user_freeSetName", &OnMsgSetFreeName);
    NetCenter::Listen("message_list", &OnMsgMailMessage);
    NetCenter::Listen("message_read", &OnMsgMailMessageRead);
    NetCenter::Listen("message_receive", &OnMsgMailMessageReceive);
}

}  // namespace reef::Handler
