/*
 * Queues a reward as a pending credit of the displayed wallet and exposes the reward types to
 * scripts. Making an entry from an id and a count queues its credit at once, while the form with a
 * third argument stores that credit id or marker and leaves the wallet alone.
 */
#include "ui/rewards/gift_item.h"

#include "player/wallet.h"

namespace reef {

constexpr float kRewardCreditSeconds = 40;

MsgGiftItem::MsgGiftItem(int id, int64_t count) : _id(id), _count(count) { Credit(); }

void MsgGiftItem::Credit() {
    // A positive id means the credit is already queued, so calling this twice adds nothing. The
    // markers -1 and -2 pass the test and get a real credit.
    if (_evtId > 0) return;
    _evtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(kRewardCreditSeconds, _count, _id);
}

void MsgGiftItem::Describe(Members<MsgGiftItem>& m) { REEF_FIELDS(MsgGiftItem, _id, _count, _evtId, isDouble); }

void MsgCommonItem::Describe(Members<MsgCommonItem>& m) { REEF_FIELDS(MsgCommonItem, itemId, itemCount, gain); }

void MsgArtifactAddition::Describe(Members<MsgArtifactAddition>& m) { REEF_FIELDS(MsgArtifactAddition, itemId, ratio); }

REEF_EXPOSE(MsgGiftItem, s) {
    s.Function(
        "New", +[](int id, int64_t count) { return MsgGiftItem(id, count); });
    s.Function(
        "New", +[](int id, int64_t count, int evtId) { return MsgGiftItem(id, count, evtId); });
}

REEF_EXPOSE(MsgGiftItemDouble, s) {
    s.Function(
        "New",
        +[](int id, int64_t count, bool doubled) -> MsgGiftItem { return MsgGiftItemDouble(id, count, doubled); });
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
