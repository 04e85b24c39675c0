#pragma once

#include <cstdint>

namespace reef {

template <class T>
class Members;

/// One reward of a reply. Copying one never queues a credit. `player/reward_readers.h` reads them from JSON.
struct MsgGiftItem {
    /// In place of a credit id: the reward popup queues a credit of its own.
    static constexpr int kPopupCredits = -1;
    /// In place of a credit id: the reward is only shown.
    static constexpr int kNoCredit = -2;

    MsgGiftItem() = default;
    /// Queues the reward in the displayed wallet, which shows it after 40 seconds at the latest.
    MsgGiftItem(int id, int64_t count);
    /// Queues nothing.
    MsgGiftItem(int id, int64_t count, int evtId) : _id(id), _count(count), _evtId(evtId) {}

    /// Queues the credit of an entry that was made without one. An entry that has its credit keeps it.
    void Credit();

    static void Describe(Members<MsgGiftItem>& m);

    int _id = 0;             ///< client item id
    int64_t _count = 0;      ///< hours, for a wing
    int _evtId = kNoCredit;  ///< the wallet's pending credit
    bool isDouble = false;
};

/// A reward that may be shown as doubled gold. It queues its credit, and adds no data, so it may be sliced.
struct MsgGiftItemDouble : MsgGiftItem {
    MsgGiftItemDouble(int id, int64_t count, bool doubled) : MsgGiftItem(id, count) { isDouble = doubled; }
};

/// An amount of an item that touches no wallet.
struct MsgCommonItem {
    int itemId = 0;
    int64_t itemCount = 0;
    int64_t gain = 0;  ///< gold that goes with the item

    static void Describe(Members<MsgCommonItem>& m);
};

/// The bonus line beside a reward list. `Rewards::Bonus` reads it.
struct MsgArtifactAddition {
    int itemId = 0;  ///< what gives the bonus
    int ratio = 0;   ///< whole percent; 0 shows no line

    static void Describe(Members<MsgArtifactAddition>& m);
};

}  // namespace reef
