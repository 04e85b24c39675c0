/*
 * Runs one table frame by frame: Update drops dead references, applies hits, spawns fish that are
 * due and then fires one queued shot per seat at most. A live fish stands in three containers that
 * must change together: by id, in order of spawning and by priority. A shot moves from the seat's
 * queue through GenBullet into the bullet list, and BulletDie takes it out and frees its id.
 * FishDie lets go of the bullets locked on a fish before it removes the fish.
 */
#include "battle/engine/battle_world.h"

#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/bullets/bullet_node.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/paths/path.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/engine/robots/robot_model.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/fish.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/server_clock.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

constexpr int kSpawnsPerFrame = 20;
constexpr std::string_view kFallbackFish = "1101";

Ref<BattleWorld> current;

bool Holds(const std::vector<int>& kinds, int kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Gives null both for a missing template and for one without a FishNode; the latter's object is
// destroyed so that it does not stay in the scene.
Ref<FishNode> LoadFish(ObjectRef root, std::string_view name) {
    const ObjectRef object = Asset::LoadPrefab(root, "fish", name);
    const Ref<FishNode> fish = object ? object->GetComponent<FishNode>() : nullptr;
    if (!fish) Destroy(object);
    return fish;
}

}  // namespace

Ref<BattleWorld> BattleWorld::Current() { return current; }

void BattleWorld::OnWake() {
    RobotModel::Inst().Init();
    current = this;
    const std::string model = Screen::DeviceModel();
    // True on all but these two models, which test collisions only on even frames.
    notiPhone6 = model != "iPhone7,1" && model != "iPhone7,2";
}

void BattleWorld::OnDestroy() {
    RobotModel::Inst().Release();
    // If another world has woken in the meantime, it stays the current one.
    if (current == this) current = nullptr;
}

void BattleWorld::Update() {
    if (!Game::playing) return;
    // A show may destroy a fish or a bullet behind the world's back.
    const auto isGone = [](const auto& ref) { return !ref; };
    std::erase_if(bulletList, isGone);
    // The other two containers hold the same fish, so they are searched only when this list has
    // lost one.
    if (std::erase_if(fishList, isGone) > 0) {
        std::erase_if(fishSorted, isGone);
        std::erase_if(fishes, [](const auto& entry) { return !entry.second; });
    }

    // This must follow the clean-up above, since the scan uses the fish and bullets without
    // testing for null.
    if (notiPhone6 || Time::Frame() % 2 == 0) CheckCollision();
    // Playing is tested again here and before each seat, in case a handler of the events triggered
    // on the way has ended the game.
    if (Game::playing && !Game::play->isSkillFrozen) GenFish();
    for (int seatId = 1; seatId <= kSeatCount && Game::playing; ++seatId) GenBullet(seatId);
}

// The hits are applied after the scan, since each one changes the lists.
void BattleWorld::CheckCollision() {
    hits.clear();
    // Each fish's bounds spare a bullet the colliders of the fish that it cannot hit; it hits the first that it can.
    fishBounds.clear();
    for (const Ref<FishNode>& fish : fishList) fishBounds.push_back(fish->PointBounds());
    for (const Ref<BulletNode>& bullet : bulletList) {
        if (!bullet->enableCollide) continue;
        const Vec3 point = bullet->Object().Position();
        for (size_t i = 0; i < fishList.size(); ++i) {
            // The index ties the bounds to the fish, so fishList must not change during the scan.
            // A fish without bounds cannot be hit.
            const std::optional<Rect>& bounds = fishBounds[i];
            if (!bounds || point.x < bounds->min.x || point.x > bounds->max.x || point.y < bounds->min.y ||
                point.y > bounds->max.y || !fishList[i]->CheckCollision(point))
                continue;
            hits.push_back({bullet->seatId, bullet->bulletId, fishList[i]->fishId, bullet->Dir()});
            break;
        }
    }
    for (const CollisionInfo& hit : hits) BulletHit(hit.seatId, hit.bulletId, hit.fishId, hit.bulletDir);
}

void BattleWorld::BulletHit(int seatId, int bulletId, int fishId, Vec2 bulletDir) {
    EventCenter::Trigger(Events::INNER_BULLET_HIT_FISH, {seatId, bulletId, fishId, bulletDir});
    BulletDie(seatId, bulletId);
    // The fish is looked up only now, as a handler of the event may have removed it. Only hits by
    // this client's own seat reach the fish.
    if (const Ref<FishNode> fish = GetFishNode(fishId); fish && seatId == Game::seatId) fish->OnBulletHit();
}

void BattleWorld::GenFish() {
    const double elapsed = Utils::GetServerTimeElapse(0);
    // The cap spreads a backlog over frames: 50 waves that are due take three, with 20, 20 and 10.
    // It counts waves fetched, so one that fails the time check below uses up a turn too.
    for (int taken = 0; taken < kSpawnsPerFrame && Schedule(); ++taken) {
        const std::optional<FishWave> wave = Schedule()->Fetch(elapsed);
        if (!wave || GetFishNode(wave->fishId)) return;
        if (Path::CheckTime(wave->pathId, wave->enterTime, wave->frozenTime)) SpawnFish(*wave);
    }
}

void BattleWorld::SpawnFish(const FishWave& wave) {
    Ref<FishNode> fish = LoadFish(fishRoot, std::to_string(Utils::GetFishResId(wave.fishResId)));
    if (!fish) fish = LoadFish(fishRoot, kFallbackFish);
    fish->Init(wave);
    // The marks are set by kind and remembered, so a fish that spawns later gets them here.
    if (showLockMark && IsWorthLocking(wave.fishResId)) fish->SetMark(FishMark::Lock);
    if (Holds(showMatchMark, wave.fishResId)) fish->SetMark(FishMark::Match);
    if (Holds(showTargetMark, wave.fishResId)) fish->SetMark(FishMark::Target);

    fishes[wave.fishId] = fish;
    fishList.push_back(fish);
    const float priority = Config::GetFishPriority(wave.fishResId);
    const auto staysAhead = [&](const Ref<FishNode>& other) {
        return !other || Config::GetFishPriority(other->fishResId) >= priority;
    };
    // The search needs the list to be sorted from high to low. Equal priorities count as ahead, so
    // a newcomer goes behind its equals: 5 enters 9, 5, 5, 2 at index 3.
    fishSorted.insert(std::partition_point(fishSorted.begin(), fishSorted.end(), staysAhead), fish);
    RestackFish();
    // Triggered last, so that a handler can already find the fish by its id.
    EventCenter::Trigger(Events::FISH_NEW, {wave.fishId, wave.fishResId, wave.isLastWave, wave});
}

void BattleWorld::RestackFish() {
    float depth = 0;
    for (const Ref<FishNode>& fish : fishSorted) {
        if (!fish) continue;
        // zDepth is half of a fish's thickness, and the slabs touch without overlapping. Depths 1
        // and 3 put the centres at 1 and 5, filling 0 to 2 and 2 to 8.
        fish->SetZ(depth + fish->zDepth);
        depth += 2 * fish->zDepth;
    }
}

void BattleWorld::FishDie(int fishId, int reason, int seatId, const std::vector<MsgCommonItem>& items, Vec2 direction) {
    if (const Ref<FishNode> fish = GetFishNode(fishId)) {
        EventCenter::Trigger(Events::FISH_DIE, {fishId, fish->fishResId, reason});
        // The fish must still be registered here, since a bullet that strikes on release looks it
        // up by id through BulletHit.
        ReleasLock(*fish);
        // A bullet that strikes as it is released may have killed the fish in the meantime.
        if (fishes.erase(fishId) > 0) {
            std::erase(fishList, fish);
            std::erase(fishSorted, fish);
            fish->Die(reason, seatId, items, direction);
        }
    }
    if (Game::fishManager) Game::fishManager->DeleteByFishId(fishId);
}

void BattleWorld::FishOutScreen(int fishId) {
    if (const Ref<FishNode> fish = GetFishNode(fishId)) ReleasLock(*fish);
}

void BattleWorld::ReleasLock(const FishNode& fish) {
    // Going backwards, the removal of the current bullet shifts only those already visited. The
    // decrement inside the test keeps the unsigned index from wrapping at 0.
    for (size_t i = bulletList.size(); i-- > 0;) {
        if (i >= bulletList.size()) continue;  // a released bullet may leave the list at once
        const Ref<BulletNode> bullet = bulletList[i];
        if (bullet && bullet->fishNode.Get() == &fish) bullet->MoveFreely();
    }
}

void BattleWorld::Freeze() {
    for (const Ref<FishNode>& fish : fishList) {
        if (fish) fish->Freeze();
    }
}

void BattleWorld::Unfreeze(double frozenBgnTime, double frozenEndTime) {
    // Works on a copy, so the loop stays valid if a fish leaves fishList while it is being
    // unfrozen.
    for (const Ref<FishNode>& fish : std::vector(fishList)) {
        if (fish) fish->Unfreeze(frozenBgnTime, frozenEndTime);
    }
}

/// False when the fish that the shot was meant for is gone.
bool BattleWorld::AimLocalShot(BulletInfo& shot) const {
    // A reference, so the aim chosen here is kept for the next shot that has no fish.
    Vec2& lastAim = Game::play->lastFirePtUI;
    if (shot.fishId > 0) {
        // The shot follows the present lock, which may have changed while it was queued.
        shot.fishId = Game::players->me()->lockFishId;
        const Vec2 target = GetFishPosUI(shot.fishId);
        if (target == Vec2(0)) return false;
        lastAim = target;
    } else if (lastAim == Vec2(0)) {
        lastAim = Position::GetCannonPositionUI(Position::GetRelativeSeat(Game::seatId));
    }
    shot.ptUI = lastAim;
    return true;
}

void BattleWorld::GenBullet(int seatId) {
    const Shared<PlayerInfo> player = Game::players->Get(seatId);
    std::optional<BulletInfo> shot = player ? Game::bulletManager->Fetch(seatId) : std::nullopt;
    if (!shot) return;
    if (shot->isLocal) {
        // Fetch has already given the shot an id and listed it as fired; removing it undoes both.
        // It has not been accounted for yet.
        if (!AimLocalShot(*shot)) return Game::bulletManager->RemoveFired(seatId, shot->bulletId);
        AccountForShot(*shot, *player);
    }
    const Ref<FishNode> target = shot->fishId > 0 ? GetFishNode(shot->fishId) : nullptr;
    if (shot->fishId > 0) {
        shot->ptUI = GetFishPosUI(shot->fishId);
        if (shot->ptUI == Vec2(0)) return Game::bulletManager->RemoveFired(seatId, shot->bulletId);
    }
    EventCenter::Trigger(Events::ROTATE_BATTERY, {player->userId, shot->ptUI});
    EventCenter::Trigger(Events::FIRE_BATTERY, {player->userId});
    EventCenter::Trigger(Events::PLAYER_FIRE, {player->userId});

    // An announced shot may carry the id of a bullet that still flies. The old one goes without a
    // net and without RemoveFired, because the id now belongs to the new shot.
    if (const Ref<BulletNode> namesake = TakeBullet(seatId, shot->bulletId)) namesake->Die(false);
    const Ref<BulletNode> bullet = LoadBullet(*shot, *player)->GetComponent<BulletNode>();
    bullet->Init(seatId, shot->bulletId, shot->weaponId, Position::UI2View(Position::ConvertPtUI(shot->ptUI)), target);
    bulletList.push_back(bullet);
}

// Takes the bullet off the list before the caller lets it die, so that repeated calls end once no
// match is left. Id 0 matches any bullet of the seat.
Ref<BulletNode> BattleWorld::TakeBullet(int seatId, int bulletId) {
    const auto found = std::find_if(bulletList.begin(), bulletList.end(), [&](const Ref<BulletNode>& bullet) {
        return bullet && bullet->seatId == seatId && (bulletId == 0 || bullet->bulletId == bulletId);
    });
    if (found == bulletList.end()) return nullptr;
    const Ref<BulletNode> bullet = *found;
    bulletList.erase(found);
    return bullet;
}

void BattleWorld::BulletDie(int seatId, int bulletId) {
    if (!Game::playing) return;
    Game::bulletManager->RemoveFired(seatId, bulletId);
    while (const Ref<BulletNode> bullet = TakeBullet(seatId, bulletId)) {
        // Clearing a seat frees each of its ids, or the seat would run out of them.
        if (bulletId == 0) Game::bulletManager->RemoveFired(seatId, bullet->bulletId);
        bullet->Die(bulletId != 0);
    }
}

}  // namespace reef
