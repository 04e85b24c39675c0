#pragma once

#include "net/record.h"

namespace reef {

// The friends feature belongs to the hot-update module, the only reader of these records.

/// What every friends reply starts with.
struct MsgFriendsHead : MsgBase {
    std::string action;
    int gameId = 0, userId = 0, code = 0;
    static void Describe(Keys<MsgFriendsHead>& k);
};

/// "friends_open"
struct MsgFriendsOpen : MsgFriendsHead {
    int newApplicants = 0, newInfo = 0;
    static void Describe(Keys<MsgFriendsOpen>& k);
};

/// "friends_read_friends"
struct MsgFriendsReadFriends : MsgFriendsHead {
    /// A friend or an applicant.
    struct Friends {
        std::string name, icon, applyMsg;
        int exp = 0, vip_level = 0, is_member = 0, isOnline = 0, userId = 0;
        int isPraised = 0, hasNewMsg = 0;  ///< 0 for an applicant
        static void Describe(Keys<Friends>& k);
    };

    int maxCount = 0, maxPraiseCount = 0, praiseLeftCount = 0, declineApply = 0;
    std::vector<Friends> friends;
    static void Describe(Keys<MsgFriendsReadFriends>& k);
};

/// "friends_read_applicants"
struct MsgFriendsReadApplicants : MsgFriendsHead {
    bool declineApply = false;
    OrderedMap<std::string, std::vector<MsgFriendsReadFriends::Friends>> applicants;  ///< under "new" and "old"
    static void Describe(Keys<MsgFriendsReadApplicants>& k);
};

/// "friends_read_info"
struct MsgFriendsReadInfo : MsgFriendsHead {
    /// A notice.
    struct Info {
        struct Gifts {
            std::string name;
            int count = 0;
            static void Describe(Keys<Gifts>& k);
        };

        std::string name, icon, infoId;
        int exp = 0, vip_level = 0, isOnline = 0, userId = 0, ts = 0, isGiftsGot = 1;
        int is_membei = 0;  ///< the server's spelling
        std::vector<Gifts> gifts;
        static void Describe(Keys<Info>& k);
    };

    bool declineApply = false;
    OrderedMap<std::string, std::vector<Info>> info;  ///< under "new" and "old", each only when it has any
    static void Describe(Keys<MsgFriendsReadInfo>& k);
};

/// "friends_praise"
struct MsgFriendsPraise : MsgFriendsHead {
    using Rewards = MsgFriendsReadInfo::Info::Gifts;

    int praiseLeftCount = 0;
    std::vector<Rewards> rewards;
    std::vector<int> objectUsers;
    static void Describe(Keys<MsgFriendsPraise>& k);
};

/// "friends_get_allmsg"
struct MsgFriendsGetAllMsg : MsgFriendsHead {
    /// A private message.
    struct Msgs {
        int src = 0, dest = 0, timestamp = 0, isFace = 0;
        std::string msg;
        static void Describe(Keys<Msgs>& k);
    };

    int desUserId = 0;
    std::vector<Msgs> msgs;
    static void Describe(Keys<MsgFriendsGetAllMsg>& k);
};

/// "friends_send_msg"
struct MsgFriendsSendMsg : MsgFriendsHead {
    struct Msg : MsgFriendsGetAllMsg::Msgs {
        int rmTimestamp = 0;
        static void Describe(Keys<Msg>& k);
    };

    int desUserId = 0;
    Msg msg;
    static void Describe(Keys<MsgFriendsSendMsg>& k);
};

/// "friends_notify_newmsg"
struct MsgFriendsNotifyNewmsg : MsgFriendsHead {
    using Msg = MsgFriendsGetAllMsg::Msgs;

    int fromUserId = 0;
    Msg msg;
    static void Describe(Keys<MsgFriendsNotifyNewmsg>& k);
};

/// Scripts build it.
struct MsgFriendsReadMsg : MsgFriendsHead {
    int desUserId = 0;
    static void Describe(Keys<MsgFriendsReadMsg>& k);
};

/// "friends_inviteReward"
struct MsgInviteRewardInfo : MsgBase {
    int gameId = 0, code = 0, giftId = 0, inviteesNum = 0, seatId = 0;
    std::string fromUserName, rewardType;
    static void Describe(Keys<MsgInviteRewardInfo>& k);
};

}  // namespace reef
