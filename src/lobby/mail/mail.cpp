/*
 * Stores the latest mailbox reply and tells the rest of the lobby what kind it was: a mail was
 * read, the open window has a new list, or a list came with the window closed and should open it.
 */
#include "lobby/mail/mail.h"

#include "core/events/event_center.h"
#include "core/events/social_events.h"

namespace reef::Mail {

void SetMailData(std::shared_ptr<const MsgMail> data) {
    // Stored before any event goes out, because the listeners read mailData rather than the event
    // for the contents.
    mailData = std::move(data);
    if (mailData->action == "read") {
        EventCenter::Trigger(Events::EVT_READ_MAIL, {mailData->readid});
    } else if (mailData->action == "list" && isShowMailView) {
        EventCenter::Trigger(Events::EVT_MAIL_LIST, {mailData->readid});
    } else if (mailData->action == "list") {
        EventCenter::Trigger(Events::EVT_POPUP_MAIL_VIEW);
    }
}

Shared<const MsgMail::Msgs> GetMailInfo(int mailId) {
    if (!mailData) return nullptr;
    for (const auto& mail : mailData->msgs) {
        // The returned pointer addresses one mail but shares ownership of the whole reply.
        if (mail.id == mailId) return std::shared_ptr<const MsgMail::Msgs>(mailData, &mail);
    }
    return nullptr;
}

}  // namespace reef::Mail
