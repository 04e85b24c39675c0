/*
 * Each seat has a queue of shots that wait and a map of shots that fly. Cache adds to the first,
 * Fetch moves the front shot to the second and names it if needed, and RemoveFired ends it. A
 * fetched shot must be removed in the end, or it keeps its place under the limit.
 */
#include "battle/engine/bullets/bullet_manager.h"

#include "core/utils/server_clock.h"
#include "engine/base/error.h"

namespace reef {

void BulletQueue::Cache(const BulletInfo& shot) {
    // With 4 shots queued and 6 flying, the next is silently dropped.
    if (GetReadyLength() + GetFireCount() < maxBullet) cacheQueue.push_back(shot);
}

std::optional<BulletInfo> BulletQueue::Fetch() {
    const int64_t now = Utils::Tick();
    // The interval is that of the waiting shot: 0.25 means at least 250 ms after the last one
    // left.
    if (cacheQueue.empty() || now < lastFireTime + static_cast<int64_t>(cacheQueue.front().interval * 1000)) {
        return std::nullopt;
    }
    lastFireTime = now;
    BulletInfo shot = cacheQueue.front();
    cacheQueue.pop_front();
    if (shot.bulletId == 0) shot.bulletId = idAllocator.Alloc();
    // No id was free, so the shot is lost, though it has already restarted the interval.
    if (shot.bulletId == 0) return std::nullopt;
    return firedQueue[shot.bulletId] = shot;
}

void BulletQueue::RemoveCache(int fishId) {
    std::erase_if(cacheQueue, [&](const BulletInfo& shot) { return shot.fishId == fishId; });
}

void BulletQueue::RemoveFired(int bulletId) {
    // Ids outside the allocator's range are kept from it, but their entry is still erased.
    if (bulletId >= 1 && bulletId <= kMaxBulletId) idAllocator.Free(bulletId);
    firedQueue.erase(bulletId);
}

void BulletManager::Describe(Members<BulletManager>& m) {
    m.Method("RemoveCache", &BulletManager::RemoveCache);
    m.Method("ClearReady", &BulletManager::ClearReady);
    m.Method("GetReadyLength", &BulletManager::GetReadyLength);
    m.Method("GetFireLength", &BulletManager::GetFireLength);
    m.Method("Reset", &BulletManager::Reset);
}

void BulletManager::Cache(int seatId, int bulletId, bool isFury, const PlayerInfo::WeaponInfo& weapon, float interval,
                          int fishId, Vec2 ptUI) {
    Queue(seatId).Cache(
        {seatId, bulletId, isFury, weapon.weaponId, weapon.multiple, weapon.costGold, interval, fishId, ptUI});
}

void BulletManager::CacheLocal(int seatId, bool isFury, const PlayerInfo::WeaponInfo& weapon, float interval,
                               int fishId) {
    Queue(seatId).Cache(
        {seatId, 0, isFury, weapon.weaponId, weapon.multiple, weapon.costGold, interval, fishId, Vec2(0), true});
}

BulletQueue& BulletManager::Queue(int seatId) {
    if (seatId < 1 || seatId > kSeatCount) Fail("there is no seat {}", seatId);
    return queues[static_cast<size_t>(seatId - 1)];
}

}  // namespace reef
