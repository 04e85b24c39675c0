/*
 * Turns the union replies into records. Most fields map straight from a key, but a union's name,
 * chairman and member count arrive packed in one text, which ReadBase and ReadOwnBase take apart
 * once the object is at hand. Chat lines and bank items have readers of their own, which sort the
 * lines and refuse duplicate items. Many replies share a record type through aliases, so a change
 * to one Describe can touch several of them.
 */
#include "player/records/union.h"

#include <algorithm>

#include "engine/text/strings.h"

namespace reef {
namespace {

/// The parts of a union's base text, which has "#" between them.
enum BasePart : size_t { kId, kName, kChairmanName, kChairmanId, kMemberCount, kIcon };

/// A text that ends before the part `last` leaves the union as it is.
void ReadBase(UnionInfoSearch& info, const Json& object, BasePart last) {
    // For example, "7#Coral#Ann#42#12#3" gives id 7, name Coral, chairman Ann with id 42, 12
    // members and icon 3.
    const auto parts = Strings::Split(object.String("base"), '#');
    // The parts count from 0, so kMemberCount (4) needs five parts and kIcon (5) needs six. The
    // check comes before any assignment, so a short text never fills just some of the fields.
    if (parts.size() <= last) return;
    info.unionId = Strings::ParseInt(parts[kId]);
    info.unionName = parts[kName];
    info.chairManName = parts[kChairmanName];
    // The count stays text and is not parsed: "12" becomes "12/50".
    info.memNum = parts[kMemberCount] + "/50";
}

void ReadOwnBase(MsgUnionInfo& msg, const Json& result) {
    const auto parts = Strings::Split(result.String("unionBaseInfo"), '#');
    // The icon is read here, so all six parts are needed. A shorter text leaves all five fields at
    // their defaults.
    if (parts.size() <= kIcon) return;
    // The id in part 0 is passed over, since MsgUnionInfo reads unionId from a key of its own.
    msg.unionName = parts[kName];
    msg.chairManName = parts[kChairmanName];
    msg.chairManId = Strings::ParseInt(parts[kChairmanId]);
    msg.memNum = Strings::ParseInt(parts[kMemberCount]);
    msg.iconNum = Strings::ParseInt(parts[kIcon]);
}

// Declares the fields that ReadBase fills, which have no key of their own. It is a template
// because Keys is typed by the record, and both UnionInfoSearch and UnionInfo need it.
template <class Info>
void ExposeBase(Keys<Info>& k) {
    k.Computed(REEF_FIELD(unionId));
    k.Computed(REEF_FIELD(unionName));
    k.Computed(REEF_FIELD(chairManName));
    k.Computed(REEF_FIELD(memNum));
}

std::vector<UnionMsg> ReadChat(const Json& array) {
    auto lines = ReadValue<std::vector<UnionMsg>>(array);
    // The sort is stable, so lines with an equal timeStamp keep the order in which they arrived.
    std::ranges::stable_sort(lines, {}, &UnionMsg::timeStamp);
    return lines;
}

OrderedMap<int, int> ReadBank(const Json& array) {
    OrderedMap<int, int> items;
    for (const Json& item : array.Elements()) {
        const int id = item.At("id").AsInt();
        // An emplace on an id already present inserts nothing and returns false, which turns a
        // repeated item into a failure instead of a silently dropped count.
        if (!items.emplace(id, item.At("count").AsInt()).second) Fail("the union's bank lists item {} twice", id);
    }
    return items;
}

}  // namespace

// Several of these types are aliases: the bank and password answers are MsgUnionCode, and others
// such as MsgUnionApply and MsgUnionQuit are MsgUnionResult. Their names differ here, but the
// record behind them is the same.
REEF_REPLY("fish_union_apply", MsgUnionApply);
REEF_REPLY("fish_union_applyAccept", MsgUnionApplyAccept);
REEF_REPLY("fish_union_unionApplyAccepted", MsgUnionApplyAccepted);
REEF_REPLY("fish_union_unionCanApply", MsgUnionApplyData);
REEF_REPLY("fish_union_applyRefused", MsgUnionApplyRefuse);
REEF_REPLY("fish_union_applyList", MsgUnionApplyList);
REEF_REPLY("fish_union_bankInfo", MsgUnionBankInfo);
REEF_REPLY("fish_union_bankConsume", MsgUnionBankConsume);
REEF_REPLY("fish_union_bankConsumeWithoutPwd", MsgUnionBankConsumeNoPwd);
REEF_REPLY("fish_union_bankStore", MsgUnionBankStore);
REEF_REPLY("fish_union_bankStoreWithoutPwd", MsgUnionBankStoreNoPwd);
REEF_REPLY("fish_union_closeBankPwd", MsgUnionClosePwd);
REEF_REPLY("fish_union_reSetBankPwd", MsgUnionReSetBankPwd);
REEF_REPLY("fish_union_setBankPwd", MsgUnionSetBankPwd);
REEF_REPLY("fish_union_verifyPwd", MsgUnionVerifyPwd);
REEF_REPLY("fish_union_chat", MsgUnionChat);
REEF_REPLY("fish_union_create", MsgUnionCreate);
REEF_REPLY("fish_union_dismiss", MsgUnionDismiss);
REEF_REPLY("fish_union_unionDismissed", MsgUnionDismissed);
REEF_REPLY("fish_union_enterUnionRoom", MsgUnionEnterRoom);
REEF_REPLY("fish_union_listUnionRoom", MsgUnionRoomList);
REEF_REPLY("fish_union_unionInfo", MsgUnionInfo);
REEF_REPLY("fish_union_list", MsgUnionList);
REEF_REPLY("fish_union_search", MsgUnionSearch);
REEF_REPLY("fish_union_quit", MsgUnionQuit);
REEF_REPLY("fish_union_setUnionSignature", MsgUnionSetSignature);
REEF_REPLY("fish_union_unionTransfer", MsgUnionTransfer);
REEF_REPLY("unionHorn", MsgUnionHornSummon);

void UnionInfoSearch::Describe(Keys<UnionInfoSearch>& k) {
    k.Optional("sig", REEF_FIELD(signature));
    ExposeBase(k);
    // A search result must carry the base text up to the icon, although the icon itself is not
    // kept.
    k.Then([](UnionInfoSearch& info, const Json& object) { ReadBase(info, object, kIcon); });
}

// The fields come from UnionInfoSearch, but this Describe replaces the inherited one, because a
// list sends the signature under another key.
void UnionInfo::Describe(Keys<UnionInfo>& k) {
    REEF_OPTIONAL(isApplied);
    k.Optional("unionSigContent", REEF_FIELD(signature));
    ExposeBase(k);
    // A list entry may end after the member count, so five parts are enough here.
    k.Then([](UnionInfo& info, const Json& object) { ReadBase(info, object, kMemberCount); });
}

void UnionMemberInfo::Describe(Keys<UnionMemberInfo>& k) {
    REEF_OPTIONAL(name, icon, level, isOnline, unionRoomId);
    k.Optional("userId", REEF_FIELD(id));
    k.Optional("vip_level", REEF_FIELD(vipLevel));
}

UnionMsg UnionMsg::Read(const Json& text) {
    // The value is a string whose content is JSON, so it is parsed a second time. For example, the
    // text [100,"Ann",42,"hi"] is time 100, speaker Ann with id 42, and the line "hi". The name
    // comes before the id on the wire, the reverse of the struct's order.
    const Json line = Json::Parse(text.AsString());
    return {.timeStamp = line.At(0).AsInt(),
            .speakerId = line.At(2).AsInt(),
            .speakerName = line.At(1).AsString(),
            .content = line.At(3).AsString()};
}

void UnionMsg::Describe(Members<UnionMsg>& m) { REEF_FIELDS(UnionMsg, timeStamp, speakerName, speakerId, content); }

void MsgUnionCode::Describe(Keys<MsgUnionCode>& k) { REEF_OPTIONAL(code); }

void MsgUnionResult::Describe(Keys<MsgUnionResult>& k) { REEF_OPTIONAL(code, unionId); }

// A Describe hides that of its base, so the inherited code and unionId are listed again here and
// in the other derived records.
void MsgUnionApplyAccept::Describe(Keys<MsgUnionApplyAccept>& k) { REEF_OPTIONAL(code, unionId, acUserId); }

void MsgUnionApplyAccepted::Describe(Keys<MsgUnionApplyAccepted>& k) {
    // The code is declared as computed, not read from a key, and nothing here sets it, so it keeps
    // its initial 0.
    k.Computed(REEF_FIELD(code));
    REEF_OPTIONAL(unionId);
}

void MsgUnionApplyRefuse::Describe(Keys<MsgUnionApplyRefuse>& k) { REEF_OPTIONAL(code, unionId, rfUserId); }

void MsgUnionDismiss::Describe(Keys<MsgUnionDismiss>& k) { REEF_OPTIONAL(code, unionId, dismissUserId); }

void MsgUnionTransfer::Describe(Keys<MsgUnionTransfer>& k) { REEF_OPTIONAL(code, unionId, desUserId); }

void MsgUnionHornSummon::Describe(Keys<MsgUnionHornSummon>& k) { REEF_OPTIONAL(reason, seatId); }

void MsgUnionApplyList::Describe(Keys<MsgUnionApplyList>& k) {
    REEF_OPTIONAL(code, unionId);
    k.Required("applyUsersInfo", REEF_FIELD(applyList));
}

void MsgUnionBankInfo::Describe(Keys<MsgUnionBankInfo>& k) {
    REEF_OPTIONAL(code);
    // The code lies in the outer object and the rest inside "res", so the code has to be read
    // before this step.
    k.In("res");
    k.Required("items", REEF_FIELD(items), ReadBank);
    k.Optional("left_store_count", REEF_FIELD(leftStoreCount));
    k.Optional("left_consume_count", REEF_FIELD(leftConsumeCount));
    REEF_OPTIONAL(hasBankPwd);
}

void MsgUnionChat::Describe(Keys<MsgUnionChat>& k) {
    REEF_OPTIONAL(code, chatCountLeft);
    // An answer with another code ends here, before the required "allMsg", and leaves unionMsgs
    // empty.
    k.StopUnlessZero(&MsgUnionChat::code);
    k.Required("allMsg", REEF_FIELD(unionMsgs), ReadChat);
}

void MsgUnionInfo::Describe(Keys<MsgUnionInfo>& k) {
    REEF_OPTIONAL(unionId, chatCount, unionSig, applyStat, hasBankPwd, ownBank);
    REEF_REQUIRED(membersInfo);
    k.Required("msgs", REEF_FIELD(unionMsgs), ReadChat);
    // These five fields have no keys; ReadOwnBase fills them from "unionBaseInfo".
    k.Computed(REEF_FIELD(unionName));
    k.Computed(REEF_FIELD(chairManName));
    k.Computed(REEF_FIELD(chairManId));
    k.Computed(REEF_FIELD(memNum));
    k.Computed(REEF_FIELD(iconNum));
    k.Then(ReadOwnBase);
}

void MsgUnionList::Describe(Keys<MsgUnionList>& k) {
    REEF_OPTIONAL(pageNum);
    k.Required("unionInfos", REEF_FIELD(unionList));
}

void MsgUnionRoomList::Describe(Keys<MsgUnionRoomList>& k) {
    REEF_OPTIONAL(code, unionId);
    k.Required("unionRooms", REEF_FIELD(rooms));
}

void MsgUnionSearch::Describe(Keys<MsgUnionSearch>& k) { k.Required("unionInfo", REEF_FIELD(info)); }

}  // namespace reef
