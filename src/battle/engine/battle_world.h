#pragma once

#include <optional>
#include <unordered_map>

#include "battle/engine/fish/fish_anchor.h"
#include "ui/rewards/gift_item.h"

namespace reef {

class BulletNode;
class FishManager;
class FishNode;
class FishView;
struct BulletInfo;
struct FishWave;
struct PlayerInfo;

/// The kinds that the lock skill offers as targets.
constexpr bool IsWorthLocking(int fishResId) { return fishResId > 1200; }

/// The sea of one table: it owns the live fish and the flying bullets, tests hits, and answers questions about fish.
/// GameView is the one of a real table; the tutorial has its own. An id of a fish that is not live is no error: it
/// gives nothing, 0 or (0, 0). World points are in view units and the screen's orientation.
class BattleWorld : public Component {
public:
    static void Describe(Members<BattleWorld>& m);

    /// The world of the present scene, whichever kind it is.
    static Ref<BattleWorld> Current();

    /// Announces the hit and removes the bullet. Fish die only through FishDie.
    void BulletHit(int seatId, int bulletId, int fishId, Vec2 bulletDir);
    /// Removes a bullet with its net; for id 0, all of the seat's without one.
    void BulletDie(int seatId, int bulletId);
    /// `reason` is a DieReason. A fish that has yet to enter is struck from the schedule.
    void FishDie(int fishId, int reason, int seatId = 0, const std::vector<MsgCommonItem>& items = {},
                 Vec2 direction = Vec2(0));
    /// Lets the bullets that are locked on it fly on.
    void FishOutScreen(int fishId);

    void Freeze();
    /// Both are server seconds.
    void Unfreeze(double frozenBgnTime, double frozenEndTime);

    Ref<FishNode> GetFishNode(int fishId) const;
    Ref<FishView> GetFishByFishId(int fishId) const;
    int GetFishResID(int fishId) const;
    Vec2 GetFishPosUI(int fishId) const;
    /// Of several, the one with the highest priority.
    int GetFishAtPosition(Vec2 world) const;
    /// In order of priority.
    std::vector<int> GetFishAtLine(Vec2 a, Vec2 b, float width) const;
    /// The small and medium fish near the points of a square grid. Each point takes one fish, and a fish is listed
    /// once for each point that it is near.
    std::vector<int> GetFishesInRangeEvenly(Vec2 centre, float radius, float interval) const;
    /// In the order of spawning.
    std::vector<Ref<FishNode>> GetFishesInScreen() const;
    int FishCount() const { return static_cast<int>(fishList.size()); }

    /// Marks one fish, or for id 0 all that are worth locking but `excludeFishId`.
    void SetFishLockMark(int fishId, bool isAnim, int excludeFishId = 0);
    void ClearFishLockMark();
    /// Marks the fish of these kinds, present and to come. Earlier marks stay until they are cleared.
    void SetMatchMark(const std::vector<int>& kinds);
    void ClearMatchMark();
    void SetTargetMark(const std::vector<int>& kinds);
    void ClearTargetMark();
    void SetFishCannonEffect(int fishId) const;
    void DestroyFishCannonEffect(int fishId) const;

    ObjectRef fishRoot, bulletRoot, lockRoot;

protected:
    void OnWake() override;
    void OnDestroy() override;

    /// Where the fish come from; null while there is none.
    virtual FishManager* Schedule() const = 0;
    /// A shot of this client's own making has been aimed and is about to fly.
    virtual void AccountForShot(const BulletInfo& shot, PlayerInfo& player) = 0;
    virtual ObjectRef LoadBullet(const BulletInfo& shot, const PlayerInfo& player) = 0;
    /// Whether area sampling passes over the grid point after each one that is taken.
    virtual bool SamplingSkipsAhead() const { return false; }

private:
    struct CollisionInfo {
        int seatId, bulletId, fishId;
        Vec2 bulletDir;
    };

    void Update() override;
    void CheckCollision();
    void GenFish();
    void SpawnFish(const FishWave& wave);
    void RestackFish();
    void GenBullet(int seatId);
    bool AimLocalShot(BulletInfo& shot) const;
    Ref<BulletNode> TakeBullet(int seatId, int bulletId);
    void ReleasLock(const FishNode& fish);
    void MarkKinds(FishMark mark, const std::vector<int>& kinds);
    void ClearMarks(FishMark mark);

    std::vector<CollisionInfo> hits;
    /// Those of the fish in `fishList`, in its order, as CheckCollision finds them.
    std::vector<std::optional<Rect>> fishBounds;
    std::vector<Ref<BulletNode>> bulletList;
    std::unordered_map<int, Ref<FishNode>> fishes;
    std::vector<Ref<FishNode>> fishList;    // in the order of spawning
    std::vector<Ref<FishNode>> fishSorted;  // highest priority first
    bool showLockMark = false;
    std::vector<int> showMatchMark, showTargetMark;
    bool notiPhone6 = true;
};

}  // namespace reef
