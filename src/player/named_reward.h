#pragma once

#include <cstdint>
#include <string>

#include "engine/base/members.h"
#include "engine/io/json.h"

namespace reef {

/// A reward that keeps the server's name for it ("user:chip", "item:13104"). It touches no wallet.
struct MsgGrowUpRewardItemData {
    std::string name;
    int64_t count = 0;

    /// From {"name", "count"}.
    static MsgGrowUpRewardItemData Read(const Json& reward) {
        return {reward.String("name"), reward.Get("count").IsNull() ? 0 : reward.Long("count")};
    }
    static void Describe(Members<MsgGrowUpRewardItemData>& m) { REEF_FIELDS(MsgGrowUpRewardItemData, name, count); }
};

}  // namespace reef
