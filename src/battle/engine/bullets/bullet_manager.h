#pragma once

#include <deque>
#include <map>

#include "battle/protocol/player_info.h"
#include "core/components/id_allocator.h"
#include "engine/base/members.h"

namespace reef {

inline constexpr int kSeatCount = 4;
inline constexpr int kMaxBulletId = 80;

/// One shot, queued or fired.
struct BulletInfo {
    int seatId = 0;
    int bulletId = 0;  ///< 0 until it leaves the queue, unless a broadcast named it
    bool isFury = false;
    int weaponId = 0, multiple = 0, costGold = 0;
    float interval = 0;  ///< the least seconds after the seat's previous shot
    int fishId = 0;      ///< the locked fish, if above 0
    Vec2 ptUI{0};
    /// Queued by this client, which has yet to aim it and account for it.
    bool isLocal = false;
};

/// The shots of one seat.
class BulletQueue {
public:
    /// The most shots that a seat has queued and flying together.
    static constexpr int maxBullet = 10;

    void Cache(const BulletInfo& shot);
    std::optional<BulletInfo> Fetch();
    void RemoveCache(int fishId);
    void RemoveFired(int bulletId);
    void ClearReady() { cacheQueue.clear(); }
    int GetReadyLength() const { return static_cast<int>(cacheQueue.size()); }
    int GetFireCount() const { return static_cast<int>(firedQueue.size()); }

private:
    int64_t lastFireTime = 0;
    std::deque<BulletInfo> cacheQueue;
    std::map<int, BulletInfo> firedQueue;
    IDAllocator idAllocator{1, kMaxBulletId};
};

/// The four seats' queues. Every operation throws for a seat outside 1 to 4.
class BulletManager {
public:
    static void Describe(Members<BulletManager>& m);

    /// Queues a shot that a broadcast announced. Like CacheLocal, it does nothing while the seat is full.
    void Cache(int seatId, int bulletId, bool isFury, const PlayerInfo::WeaponInfo& weapon, float interval, int fishId,
               Vec2 ptUI);
    /// Queues a shot of this client's own making; the world aims it when it leaves the queue.
    void CacheLocal(int seatId, bool isFury, const PlayerInfo::WeaponInfo& weapon, float interval, int fishId);

    /// The seat's next shot once its interval has passed.
    std::optional<BulletInfo> Fetch(int seatId) { return Queue(seatId).Fetch(); }
    /// Drops the queued shots that are locked on a fish.
    void RemoveCache(int seatId, int fishId) { Queue(seatId).RemoveCache(fishId); }
    void RemoveFired(int seatId, int bulletId) { Queue(seatId).RemoveFired(bulletId); }
    void ClearReady(int seatId) { Queue(seatId).ClearReady(); }
    int GetReadyLength(int seatId) { return Queue(seatId).GetReadyLength(); }
    int GetFireLength(int seatId) { return Queue(seatId).GetFireCount(); }
    void Reset(int seatId) { Queue(seatId) = {}; }

private:
    BulletQueue& Queue(int seatId);

    std::array<BulletQueue, kSeatCount> queues;
};

}  // namespace reef
