#pragma once

#include <map>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "message_list" and "message_read": the whole mailbox. Scripts know each `typeId` as "typeid", a word that C++
/// keeps for itself.
struct MsgMail : MsgBase {
    /// One mail.
    struct Msgs {
        struct Attachment {
            struct Assets {
                std::string itemId;  ///< a reward's name
                int64_t count = 0;
                static void Describe(Keys<Assets>& k);
            };

            std::string typeId, eventid;
            int64_t eventparam = 0;
            int create_time = 0;
            bool is_present = false;
            std::vector<Assets> assets;
            static void Describe(Keys<Attachment>& k);
        };

        int gameid = 0, id = 0;
        std::string time, text, from;
        int isRead = -1, isReceived = -1;
        std::map<std::string, Attachment> attachment;  ///< at most one, under "attachment"
        static void Describe(Keys<Msgs>& k);
    };

    std::string action;
    int typeId = 0, recvCnt = 0, msgCnt = 0, readid = 0, code = -1;
    std::vector<Msgs> msgs;
    static void Describe(Keys<MsgMail>& k);
};

/// "message_receive": attachments were collected.
struct MsgMailReceive : MsgBase {
    int code = 0;
    std::string action;
    std::vector<MsgGiftItem> msgGiftItems;
    static void Describe(Keys<MsgMailReceive>& k);
};

}  // namespace reef
