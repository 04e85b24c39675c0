#pragma once

#include <cstdint>

namespace reef {

/// One reward of a reply. Copying one never queues a credit.
struct MsgGiftItem {
    /// In place of a credit id: the reward popup queues a credit of its own.
    static constexpr int kPopupCredits = -1;
    /// In place of a credit id: the reward is only shown.
    static constexpr int kNoCredit = -2;

    /// Queues the reward in the displayed wallet, which shows it after 40 seconds at the latest.
    MsgGiftItem(int id, int64_t count);
    /// Queues nothing.
    MsgGiftItem(int id, int64_t count, int evtId) : _id(id), _count(count), _evtId(evtId) {}

    int _id;         ///< client item id
    int64_t _count;  ///< hours, for a wing
    int _evtId;      ///< the wallet's pending credit
    bool isDouble = false;
};

/// A reward that may be shown as doubled gold. It queues its credit, and adds no data, so it may be sliced.
struct MsgGiftItemDouble : MsgGiftItem {
    MsgGiftItemDouble(int id, int64_t count, bool doubled) : MsgGiftItem(id, count) { isDouble = doubled; }
};

}  // namespace reef
