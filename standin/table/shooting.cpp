// Shots and hits. A shot is charged when it is fired, and is good for one hit.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/io/big_endian.h"
#include "net/battle_frames.h"
#include "standin/hall/equipment.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"
#include "standin/table/skills.h"

namespace reef::standin {
namespace {

/// The client drops the bullet of any verdict but `kFired`, and charges nothing for it.
enum ShotVerdict { kFired, kCannotPay, kBadShot, kTooSoon };
enum Miss { kGotAway = 1, kUnknownBullet, kUnknownFish };

struct Bullet {
    int weapon = 0;
    int shots = 1;  ///< that it cost
};

/// By id. A client uses an id again once it has given up on the bullet.
using Bullets = std::map<int, Bullet>;

std::string Frame(int type) { return std::string(NetCoder::kBattleMark) + static_cast<char>(type); }

/// The swift wing, with its skill on, lets its owner's cannon and the robots that its owner hosts fire every 1/6 s.
constexpr int kSwiftWing = 3902;
constexpr double kSwiftWingInterval = 1.0 / 6;
/// An honest client waits its weapon's interval between shots, but the network may bring them bunched: a seat may be
/// this many shots ahead of its pace, which comes back a little faster than the interval.
constexpr double kShotsAhead = 5, kPaceLeeway = 0.9;

struct Pace {
    double allowance = kShotsAhead;
    double at = -std::numeric_limits<double>::infinity();  ///< of the last shot, in steady seconds
};

/// Whether the seat may fire the weapon now, which then counts as a shot.
bool KeepsPace(Seat& seat, const Link& link, int weapon) {
    const Player& owner = seat.IsRobot() ? *link.player : *seat.player;
    double interval = link.backend.catalogue.Row("ct_weapon", weapon).Float("cool_down");
    if (WingAtWork(owner, kSwiftWing)) interval = std::min(interval, kSwiftWingInterval);
    Pace& pace = seat.State<Pace>();
    const double now = Clock::SteadySeconds();
    pace.allowance = std::min(kShotsAhead, pace.allowance + (now - pace.at) / (interval * kPaceLeeway));
    pace.at = now;
    if (pace.allowance < 1) return false;
    pace.allowance -= 1;
    return true;
}

Seat* ReadSeat(Link& link, BigEndianReader& in) {
    const int64_t userId = in.I64(), tableId = in.I64();
    Seat* seat = ControlledSeat(link, in.U8());
    return seat && userId == link.player->id && tableId == seat->table.id ? seat : nullptr;
}

void Fire(Link& link, BigEndianReader& in) {
    Seat* seat = ReadSeat(link, in);
    if (!seat) return;
    const Bullet bullet{in.U16(), ShotsPerBullet(*seat)};
    const float x = in.Float(), y = in.Float();
    const int bulletId = in.U8();

    Player& player = *seat->player;
    const int least = std::min(seat->table.LeastWeapon(), seat->weapon);
    const bool valid = bullet.weapon >= least && bullet.weapon <= player.weapon && std::isfinite(x + y);
    const bool allowed = valid && !seat->held && KeepsPace(*seat, link, bullet.weapon);
    const RoomRules* roomRules = RoomRule::Find(seat->table.RoomId());
    const int64_t cost = allowed && !roomRules ? link.backend.catalogue.Multiple(bullet.weapon) * bullet.shots : 0;
    const bool paid = allowed && (roomRules ? roomRules->payShot(*seat) : player.Pay({{kGold, cost}}));
    const ShotVerdict verdict = !valid ? kBadShot : !allowed ? kTooSoon : paid ? kFired : kCannotPay;
    if (!seat->IsRobot()) {
        std::string response = Frame(NetCoder::CMD_FIRE_RESPONSE);
        BigEndianWriter(response).U8(bulletId).U16(bullet.weapon).U8(verdict).U64(cost).U64(player.Count(kGold));
        link.SendBody(response);
        if (verdict == kFired) NoteGoldTold(link);
    }
    if (verdict != kFired) return;

    ++player.shots;
    OnShotFired::Run(*seat, cost);
    seat->State<Bullets>()[bulletId] = bullet;
    seat->goldShown = player.Count(kGold);
    // The shooter already shows its own bullet, but a robot's host waits for this like everyone else.
    std::string shot = Frame(NetCoder::CMD_FIRE_BROADCAST);
    BigEndianWriter(shot).U8(seat->number).U8(bulletId).U16(bullet.weapon).Float(x).Float(y).U64(seat->goldShown);
    seat->table.BroadcastBody(shot, seat->link);
}

void Hit(Link& link, BigEndianReader& in) {
    Seat* seat = ReadSeat(link, in);
    if (!seat) return;
    const int bulletId = in.U8();
    in.U16();  // the seat's weapon now, while the catch is paid by the one that the shot was charged for
    const int fishId = in.U16();
    const float dirX = in.Float(), dirY = in.Float();
    const auto miss = [&](Miss reason) {
        if (seat->IsRobot()) return;
        std::string body = Frame(NetCoder::CMD_CATCH_FAILED);
        BigEndianWriter(body).U8(bulletId).U16(fishId).U8(reason);
        link.SendBody(body);
    };

    const auto spent = seat->State<Bullets>().extract(bulletId);
    if (!spent) return miss(kUnknownBullet);
    const Bullet& bullet = spent.mapped();
    const std::optional<Fish> fish = seat->table.sea.Find(fishId);
    if (!fish) return miss(kUnknownFish);
    if (const auto* rule = HitRule::Find(fish->kind->id)) return (*rule)(*seat, *fish, bullet.weapon, bullet.shots);
    if (!RollCatch(*seat, *fish, bullet.shots)) return miss(kGotAway);

    Catch caught = TakeFish(*seat, *fish, bullet.weapon);
    caught.bulletId = bulletId;
    if (std::isfinite(dirX + dirY)) caught.dirX = dirX, caught.dirY = dirY;
    OnBulletCatch::Run(caught);
    if (const RoomRules* roomRules = RoomRule::Find(seat->table.RoomId())) return roomRules->payCatch(caught);
    const auto* rule = CatchRule::Find(fish->kind->id);
    rule ? (*rule)(caught) : PayCatch(caught);
}

const BattleFrame kFrames[] = {
    {NetCoder::CMD_FIRE_VERIFY, &Fire}, {NetCoder::CMD_CATCH_VERIFY, &Hit}, {NetCoder::CMD_CATCH_VERIFY2, &Hit}};

}  // namespace
}  // namespace reef::standin
