/*
 * Turns named tracks into a queue of waiting fish, sorted by the battle time at which they enter.
 * Cache fills it from the rows that Track has loaded, and Fetch takes the first fish once its time
 * has come. A freeze marks the waiting fish, and an unfreeze moves them all later by the same
 * amount. Lookups and deletions by fish id search from the back, so the latest match wins if an id
 * occurs twice.
 */
#include "battle/engine/paths/fish_manager.h"

#include <algorithm>

#include "battle/engine/paths/track.h"
#include "config/fish.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "core/utils/server_clock.h"
#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

bool HasBossMusic(int fishResId) { return fishResId > 1500 && fishResId != 1509 && fishResId != 1512; }

template <class Waves>
auto FindLatest(Waves& waves, int fishId) {
    return std::find_if(waves.rbegin(), waves.rend(), [&](const FishWave& wave) { return wave.fishId == fishId; });
}

}  // namespace

void FishWave::Describe(Members<FishWave>& m) {
    REEF_FIELDS(FishWave, fishResId, fishId, pathId, enterTime, frozenTime, isLastWave);
}

void FishManager::Describe(Members<FishManager>& m) {
    m.Method("GetByFishId", &FishManager::GetByFishId);
    m.Method("GetByFishResId", &FishManager::GetByFishResId);
    m.Method("DeleteByFishResId", &FishManager::DeleteByFishResId);
}

void FishManager::Cache(std::string_view trackName, int firstFishId, double enterTime, const std::vector<int>& died,
                        double frozenTime) {
    const std::vector<Track::Wave>* rows = Track::GetWaves(trackName);
    const bool isBoss = Strings::Contains(trackName, "boss"), skipGone = lateJoin == LateJoin::SkipGone;
    // With SkipGone, a single dead fish is enough to drop a boss's whole group.
    if (!rows || (skipGone && isBoss && !died.empty())) return;
    const int count = static_cast<int>(rows->size());
    // Checked up front because the ids are formed by adding the row number, and a signed overflow
    // would be undefined.
    if (firstFishId > std::numeric_limits<int>::max() - count) Fail("the fish ids of {} are too large", trackName);

    const double battleTime = Utils::GetServerTimeElapse(frozenTime);
    for (int i = 0; i < count; ++i) {
        const Track::Wave& row = (*rows)[static_cast<size_t>(i)];
        // Ids follow the row number even across gaps: from 100 with 101 dead, the next fish is
        // still 102.
        if (std::find(died.begin(), died.end(), firstFishId + i) != died.end()) continue;
        // Exit times count from the group's start: a group begun at 50 with an exit at 30 is gone
        // from battle time 80 on.
        if (skipGone && battleTime >= row.exitTime + enterTime) continue;
        const FishWave wave{Utils::GetFishResId(row.fishResId), firstFishId + i, row.pathId,
                            row.enterTime + enterTime,          frozenTime,      i == count - 1};
        const auto isEarlier = [&](const FishWave& other) { return other.enterTime < wave.enterTime; };
        // Finds the first fish that is not earlier, so the queue stays sorted: a new 8 put into 5,
        // 8, 9 lands before the old 8.
        fishes.insert(std::partition_point(fishes.begin(), fishes.end(), isEarlier), wave);
    }
    // A group that has already lost fish was joined late, so its coming is not announced again.
    if ((isBoss || trackName == "bignian_01") && died.empty()) EventCenter::Trigger(Events::TRACK_COMING, {trackName});
}

// Gives at most one fish a call. When several are due, the caller has to ask again until nothing
// comes back.
std::optional<FishWave> FishManager::Fetch(double battleTime) {
    if (fishes.empty() || battleTime < fishes.front().enterTime) return std::nullopt;
    const FishWave due = fishes.front();
    fishes.pop_front();
    return due;
}

void FishManager::Clear() {
    // The queue is emptied before the events go out, so a handler that adds or removes fish cannot
    // disturb this loop.
    for (const FishWave& wave : std::exchange(fishes, {})) {
        if (HasBossMusic(wave.fishResId)) EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, {"bg_boss_coming"});
    }
}

void FishManager::Freeze(double start) {
    for (FishWave& wave : fishes) wave.frozenTime = start;
}

// A freeze from 100 to 105 moves an entry at 30 to 35. All fish shift alike, so no sorting is
// needed.
void FishManager::Unfreeze(double begin, double end) {
    for (FishWave& wave : fishes) {
        wave.frozenTime = 0;
        wave.enterTime += end - begin;
    }
}

std::optional<FishWave> FishManager::GetByFishId(int fishId) const {
    const auto found = FindLatest(fishes, fishId);
    return found == fishes.rend() ? std::nullopt : std::optional(*found);
}

std::vector<FishWave> FishManager::GetByFishResId(int fishResId) const {
    std::vector<FishWave> waves(fishes.rbegin(), fishes.rend());
    std::erase_if(waves, [&](const FishWave& wave) { return wave.fishResId != fishResId; });
    return waves;
}

void FishManager::DeleteByFishId(int fishId) {
    const auto found = FindLatest(fishes, fishId);
    // The base of a reverse iterator lies one past its element, so it is advanced once to make the
    // base point at the fish itself.
    if (found != fishes.rend()) fishes.erase(std::next(found).base());
}

void FishManager::DeleteByFishIds(const std::vector<int>& fishIds) {
    for (const int fishId : fishIds) DeleteByFishId(fishId);
}

void FishManager::DeleteByFishResId(int fishResId) {
    std::erase_if(fishes, [&](const FishWave& wave) { return wave.fishResId == fishResId; });
}

}  // namespace reef
