/*
 * Reads the replies of the friends feature: friends, applicants, notices, praise and chat
 * messages. Nearly all records begin with the shared head of action, game, user and code, taken in
 * through Base. Applicants and notices come in a new and an old group, which two helpers turn into
 * maps keyed by the group's name. No record here stops on a failing code, so required keys are
 * asked for whatever the code says.
 */
#include "player/records/friends.h"

namespace reef {
namespace {

// Serves both as the keys looked up in the reply and as the keys of the resulting maps.
constexpr const char* kAges[] = {"new", "old"};

auto ReadApplicants(const Json& object) {
    decltype(MsgFriendsReadApplicants::applicants) lists;
    for (const char* age : kAges) {
        auto list = ReadValue<std::vector<MsgFriendsReadFriends::Friends>>(object.At(age));
        // Applicants share the record of friends, but the praise and message marks are for
        // friends, so whatever the server sent in them is cleared.
        for (auto& applicant : list) applicant.isPraised = applicant.hasNewMsg = 0;
        // Both groups are entered even when empty, so a lookup of either finds a list.
        lists.emplace(age, std::move(list));
    }
    return lists;
}

auto ReadNotices(const Json& object) {
    decltype(MsgFriendsReadInfo::info) lists;
    for (const char* age : kAges) {
        auto list = ReadValue<std::vector<MsgFriendsReadInfo::Info>>(object.At(age));
        // Unlike the applicants, an empty group gets no entry here, so a reader must allow for a
        // missing "new" or "old".
        if (!list.empty()) lists.emplace(age, std::move(list));
    }
    return lists;
}

}  // namespace

REEF_REPLY("friends_open", MsgFriendsOpen);
REEF_REPLY("friends_read_friends", MsgFriendsReadFriends);
REEF_REPLY("friends_read_applicants", MsgFriendsReadApplicants);
REEF_REPLY("friends_read_info", MsgFriendsReadInfo);
REEF_REPLY("friends_praise", MsgFriendsPraise);
REEF_REPLY("friends_get_allmsg", MsgFriendsGetAllMsg);
REEF_REPLY("friends_send_msg", MsgFriendsSendMsg);
REEF_REPLY("friends_notify_newmsg", MsgFriendsNotifyNewmsg);
REEF_REPLY("friends_inviteReward", MsgInviteRewardInfo);
// Described like the others, but not bound to a message name here.
REEF_RECORD(MsgFriendsReadMsg);

// The field names double as the keys in the data, so renaming a field changes what is read.
void MsgFriendsHead::Describe(Keys<MsgFriendsHead>& k) { REEF_OPTIONAL(action, gameId, userId, code); }

void MsgFriendsOpen::Describe(Keys<MsgFriendsOpen>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(newApplicants, newInfo);
}

void MsgFriendsReadFriends::Friends::Describe(Keys<Friends>& k) {
    // Used for applicants too, which is why applyMsg stands beside the fields of a friend.
    REEF_OPTIONAL(name, icon, exp, vip_level, is_member, isOnline, userId, isPraised, hasNewMsg, applyMsg);
}

void MsgFriendsReadFriends::Describe(Keys<MsgFriendsReadFriends>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(maxCount, maxPraiseCount, praiseLeftCount, declineApply);
    // The list must be present, while the limits and counters above fall back to their defaults.
    REEF_REQUIRED(friends);
}

void MsgFriendsReadApplicants::Describe(Keys<MsgFriendsReadApplicants>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(declineApply);
    // The helper gets the whole object with both groups and splits it itself.
    k.Required("applicants", REEF_FIELD(applicants), ReadApplicants);
}

void MsgFriendsReadInfo::Info::Gifts::Describe(Keys<Gifts>& k) { REEF_OPTIONAL(name, count); }

void MsgFriendsReadInfo::Info::Describe(Keys<Info>& k) {
    // The gifts of a notice are read through their own record, and isGiftsGot stands beside them
    // on the notice.
    REEF_OPTIONAL(name, icon, infoId, exp, vip_level, is_membei, isOnline, userId, ts, isGiftsGot, gifts);
}

void MsgFriendsReadInfo::Describe(Keys<MsgFriendsReadInfo>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(declineApply);
    k.Required("info", REEF_FIELD(info), ReadNotices);
}

void MsgFriendsPraise::Describe(Keys<MsgFriendsPraise>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(praiseLeftCount);
    // Both the rewards and the praised users must be present, even though the remaining count may
    // be missing.
    REEF_REQUIRED(rewards, objectUsers);
}

void MsgFriendsGetAllMsg::Msgs::Describe(Keys<Msgs>& k) { REEF_OPTIONAL(src, dest, timestamp, isFace, msg); }

void MsgFriendsGetAllMsg::Describe(Keys<MsgFriendsGetAllMsg>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(desUserId);
    // The messages are required, but the partner's id is not.
    REEF_REQUIRED(msgs);
}

void MsgFriendsSendMsg::Msg::Describe(Keys<Msg>& k) {
    // A sent message has the fields of a stored one plus rmTimestamp, so a key added to Msgs is
    // read here as well.
    k.Base<MsgFriendsGetAllMsg::Msgs>();
    REEF_OPTIONAL(rmTimestamp);
}

void MsgFriendsSendMsg::Describe(Keys<MsgFriendsSendMsg>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(desUserId);
    REEF_REQUIRED(msg);
}

void MsgFriendsNotifyNewmsg::Describe(Keys<MsgFriendsNotifyNewmsg>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(fromUserId);
    // The message is required; the sender's id comes separately, in fromUserId.
    REEF_REQUIRED(msg);
}

void MsgFriendsReadMsg::Describe(Keys<MsgFriendsReadMsg>& k) {
    k.Base<MsgFriendsHead>();
    REEF_OPTIONAL(desUserId);
}

void MsgInviteRewardInfo::Describe(Keys<MsgInviteRewardInfo>& k) {
    // This record doesn't take in the shared head: it lists gameId and code itself and reads
    // neither action nor userId.
    REEF_OPTIONAL(gameId, code, giftId, inviteesNum, seatId, fromUserName, rewardType);
}

}  // namespace reef
