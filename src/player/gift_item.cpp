/*
 * Registers the fields of the reward and notice records by name, along with the New functions that
 * build the rewards. It also ties a gift to the displayed wallet: Credit hands its id and count to
 * HandlerPlayerProperty.
 */
#include "player/gift_item.h"

#include "player/wallet.h"

namespace reef {

// In seconds; passed along with each credit that is registered.
constexpr float kRewardCreditSeconds = 40;

MsgGiftItem::MsgGiftItem(int id, int64_t count) : _id(id), _count(count) { Credit(); }

void MsgGiftItem::Credit() {
    if (_evtId > 0) return;
    // The returned id is kept with the gift, so a copy of the gift refers to the same credit.
    _evtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(kRewardCreditSeconds, _count, _id);
}

void MsgGiftItem::Describe(Members<MsgGiftItem>& m) {
    m.Field("_id", &MsgGiftItem::_id);
    m.Field("_count", &MsgGiftItem::_count);
    m.Field("_evtId", &MsgGiftItem::_evtId);
    m.Field("isDouble", &MsgGiftItem::isDouble);
}

void MsgCommonItem::Describe(Members<MsgCommonItem>& m) {
    m.Field("itemId", &MsgCommonItem::itemId);
    m.Field("itemCount", &MsgCommonItem::itemCount);
    m.Field("gain", &MsgCommonItem::gain);
}

void MsgArtifactAddition::Describe(Members<MsgArtifactAddition>& m) {
    m.Field("itemId", &MsgArtifactAddition::itemId);
    m.Field("ratio", &MsgArtifactAddition::ratio);
}

void NotifyBase::Describe(Members<NotifyBase>& m) {
    m.Field("_name", &NotifyBase::_name);
    m.Field("_type", &NotifyBase::_type);
    m.Field("_count", &NotifyBase::_count);
    m.Field("_report", &NotifyBase::_report);
}

REEF_EXPOSE(MsgGiftItem, s) {
    s.Function(
        "New", +[](int id, int64_t count) { return MsgGiftItem(id, count); });
    // The second form of New, told apart by its third argument. It stores the given evtId as it
    // is, so kPopupCredits and kNoCredit can be passed here, and registers no credit.
    s.Function(
        "New", +[](int id, int64_t count, int evtId) { return MsgGiftItem(id, count, evtId); });
}

REEF_EXPOSE(MsgCommonItem, s) {
    s.Function(
        "New", +[](int id, int64_t count) {
            return MsgCommonItem{id, count};
        });
}

REEF_EXPOSE(MsgArtifactAddition, s) {
    s.Function(
        "New", +[](int itemId, int ratio) {
            return MsgArtifactAddition{itemId, ratio};
        });
}

}  // namespace reef
