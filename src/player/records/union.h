#pragma once

#include "net/record.h"

namespace reef {

// Unions belong to the hot-update module, the only reader of these records. Their keys start with "fish_union_".

/// The union that a search has found.
struct UnionInfoSearch {
    std::string signature;
    int unionId = 0;
    std::string unionName, chairManName;
    std::string memNum;  ///< as shown: "12/50"
    static void Describe(Keys<UnionInfoSearch>& k);
};

/// A union of a list.
struct UnionInfo : UnionInfoSearch {
    UnionInfo() = default;
    explicit UnionInfo(const UnionInfoSearch& found) : UnionInfoSearch(found) {}

    bool isApplied = false;
    static void Describe(Keys<UnionInfo>& k);
};

/// A member or an applicant.
struct UnionMemberInfo {
    std::string name, icon;
    int id = 0, level = 0, vipLevel = 0, isOnline = 0;
    int64_t unionRoomId = 0;
    static void Describe(Keys<UnionMemberInfo>& k);
};

/// A chat line. It travels as a text that holds a JSON array.
struct UnionMsg {
    int timeStamp = 0, speakerId = 0;
    std::string speakerName, content;
    static UnionMsg Read(const Json& text);
    static void Describe(Members<UnionMsg>& m);
};

/// The answer that is only a code.
struct MsgUnionCode : MsgBase {
    int code = 0;
    static void Describe(Keys<MsgUnionCode>& k);
};
using MsgUnionBankConsume = MsgUnionCode;
using MsgUnionBankConsumeNoPwd = MsgUnionCode;
using MsgUnionBankStore = MsgUnionCode;
using MsgUnionBankStoreNoPwd = MsgUnionCode;
using MsgUnionClosePwd = MsgUnionCode;
using MsgUnionReSetBankPwd = MsgUnionCode;
using MsgUnionSetBankPwd = MsgUnionCode;
using MsgUnionVerifyPwd = MsgUnionCode;

/// The answer that also names the union.
struct MsgUnionResult : MsgUnionCode {
    int unionId = 0;
    static void Describe(Keys<MsgUnionResult>& k);
};
using MsgUnionApply = MsgUnionResult;
using MsgUnionApplyData = MsgUnionResult;
using MsgUnionCreate = MsgUnionResult;
using MsgUnionEnterRoom = MsgUnionResult;
using MsgUnionQuit = MsgUnionResult;
using MsgUnionSetSignature = MsgUnionResult;

struct MsgUnionApplyAccept : MsgUnionResult {
    int acUserId = 0;
    static void Describe(Keys<MsgUnionApplyAccept>& k);
};

/// The own application was accepted; `code` is always 0.
struct MsgUnionApplyAccepted : MsgUnionResult {
    static void Describe(Keys<MsgUnionApplyAccepted>& k);
};

struct MsgUnionApplyRefuse : MsgUnionResult {
    int rfUserId = 0;
    static void Describe(Keys<MsgUnionApplyRefuse>& k);
};

struct MsgUnionDismiss : MsgUnionResult {
    int dismissUserId = 0;
    static void Describe(Keys<MsgUnionDismiss>& k);
};

struct MsgUnionDismissed : MsgBase {};

struct MsgUnionTransfer : MsgUnionResult {
    int desUserId = 0;
    static void Describe(Keys<MsgUnionTransfer>& k);
};

/// "unionHorn"
struct MsgUnionHornSummon : MsgBase {
    int reason = 0, seatId = 0;
    static void Describe(Keys<MsgUnionHornSummon>& k);
};

struct MsgUnionApplyList : MsgUnionResult {
    std::vector<UnionMemberInfo> applyList;
    static void Describe(Keys<MsgUnionApplyList>& k);
};

struct MsgUnionBankInfo : MsgUnionCode {
    OrderedMap<int, int> items;  ///< item id to count
    int leftStoreCount = 0, leftConsumeCount = 0;
    bool hasBankPwd = false;
    static void Describe(Keys<MsgUnionBankInfo>& k);
};

struct MsgUnionChat : MsgUnionCode {
    int chatCountLeft = 0;
    std::vector<UnionMsg> unionMsgs;  ///< oldest first
    static void Describe(Keys<MsgUnionChat>& k);
};

struct MsgUnionInfo : MsgBase {
    int unionId = 0, chairManId = 0, memNum = 0, iconNum = 0, chatCount = 0, applyStat = 0;
    std::string unionName, chairManName, unionSig;
    std::vector<UnionMemberInfo> membersInfo;
    std::vector<UnionMsg> unionMsgs;  ///< oldest first
    bool hasBankPwd = false, ownBank = false;
    static void Describe(Keys<MsgUnionInfo>& k);
};

struct MsgUnionList : MsgBase {
    int pageNum = 0;
    std::vector<UnionInfo> unionList;
    static void Describe(Keys<MsgUnionList>& k);
};

struct MsgUnionRoomList : MsgUnionResult {
    OrderedMap<std::string, std::vector<std::string>> rooms;
    static void Describe(Keys<MsgUnionRoomList>& k);
};

struct MsgUnionSearch : MsgBase {
    UnionInfoSearch info;
    static void Describe(Keys<MsgUnionSearch>& k);
};

}  // namespace reef
