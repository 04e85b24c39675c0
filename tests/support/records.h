#pragma once

#include <gmock/gmock.h>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// The record of a reply with that "result".
template <class Record>
Record ReadResult(std::string_view result) {
    return ReadMessage<Record>(Json::Object({{"result", Json::Parse(result)}}));
}

/// Item ids and counts, for comparing with `ElementsAre(Pair(101, 5))`.
inline std::vector<std::pair<int, int64_t>> Amounts(const std::vector<MsgGiftItem>& gifts) {
    std::vector<std::pair<int, int64_t>> amounts;
    for (const MsgGiftItem& gift : gifts) amounts.emplace_back(gift._id, gift._count);
    return amounts;
}

}  // namespace reef
