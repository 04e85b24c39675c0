#pragma once

#include "player/records/mail.h"

/// The mailbox. The server owns the mails: this is its latest word on them.
namespace reef::Mail {

inline Shared<const MsgMail> mailData;  ///< empty before the first reply
inline bool isShowMailView = false;     ///< the mail window is open

/// Keeps the reply, and asks for the window or tells the open one.
void SetMailData(std::shared_ptr<const MsgMail> data);
/// Empty when the latest reply has no such mail. It stays valid after the next reply.
Shared<const MsgMail::Msgs> GetMailInfo(int mailId);

}  // namespace reef::Mail
