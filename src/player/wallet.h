#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// The displayed wallet: the balances that the screens show. A gain waits here as a pending credit until the animation
/// that shows it has landed.
class HandlerPlayerProperty final : public Component {
public:
    /// A pending credit.
    struct Property {
        int evtId = 0;
        int itemId = 0;
        int64_t count = 0;   ///< may be negative
        float duration = 0;  ///< seconds until it is applied by its delay
        float delta = 0;     ///< seconds since it was queued
    };

    /// Made on first use and kept across scenes.
    static HandlerPlayerProperty& Inst();

    /// Queues a credit and returns its id. The shown balances do not change yet.
    int RegisterPropertyEvent(float seconds, int64_t count, int itemId);
    /// The shown count of a tracked item, or else the bag's count.
    int GetItemCount(int itemId) const;

    // TODO(wallet): apply the credits, spend, and resync with Me and the bag

    int64_t gold = 0;
    int64_t diamond = 0;
    int medal = 0;
    int conch = 0;
    std::map<int, int> ItemDict;     ///< shown counts of the tracked items; empty until the first resync
    std::vector<Property> evtLists;  ///< in the order queued

private:
    int eventId = 0;
};

}  // namespace reef
