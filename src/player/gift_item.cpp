#include "player/gift_item.h"

#include "player/wallet.h"

namespace reef {

constexpr float kRewardCreditSeconds = 40;

MsgGiftItem::MsgGiftItem(int id, int64_t count)
    : MsgGiftItem(id, count, HandlerPlayerProperty::Inst().RegisterPropertyEvent(kRewardCreditSeconds, count, id)) {}

}  // namespace reef
