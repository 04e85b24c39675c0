#pragma once

#include <deque>

#include "engine/base/members.h"

namespace reef {

/// A fish that has yet to enter.
struct FishWave {
    static void Describe(Members<FishWave>& m);

    int fishResId = 0, fishId = 0, pathId = 0;
    double enterTime = 0;   ///< battle time
    double frozenTime = 0;  ///< the server time at which a freeze caught it waiting, or 0
    bool isLastWave = false;
};

/// A table's schedule of fish, earliest first; of equal times, the one added later comes first.
class FishManager {
public:
    /// What becomes of a group that is joined late.
    enum class LateJoin {
        SkipGone,  ///< leaves out the fish that have left, and a boss's group once it has lost one
        KeepAll,
    };

    explicit FishManager(LateJoin lateJoin = LateJoin::SkipGone) : lateJoin(lateJoin) {}
    static void Describe(Members<FishManager>& m);

    /// Schedules the fish of a track, numbered from `firstFishId`. An unknown track adds nothing.
    void Cache(std::string_view trackName, int firstFishId, double enterTime, const std::vector<int>& died = {},
               double frozenTime = 0);

    /// Takes out the first fish if it is due at that battle time.
    std::optional<FishWave> Fetch(double battleTime);

    /// Rebuilds the schedule from a resync message, which has `groups` and a `frozenTime`.
    template <class Resync>
    void SyncFish(const Resync& msg) {
        Clear();
        for (const auto& group : msg.groups)
            Cache(group.grpId, group.fishesStartId, group.enT, group.died, msg.frozenTime);
    }
    void Clear();

    /// Both take server seconds.
    void Freeze(double start);
    void Unfreeze(double begin, double end);

    std::optional<FishWave> GetByFishId(int fishId) const;
    /// Latest first.
    std::vector<FishWave> GetByFishResId(int fishResId) const;
    void DeleteByFishId(int fishId);
    void DeleteByFishIds(const std::vector<int>& fishIds);
    void DeleteByFishResId(int fishResId);

private:
    LateJoin lateJoin;
    std::deque<FishWave> fishes;
};

}  // namespace reef
