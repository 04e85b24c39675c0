// Shots and hits. A shot is charged when it is fired, and is good for one hit.

#include <cmath>

#include "engine/io/big_endian.h"
#include "net/battle_frames.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"
#include "standin/table/skills.h"

namespace reef::standin {
namespace {

enum ShotVerdict { kFired, kCannotPay, kBadShot };
enum Miss { kGotAway = 1, kUnknownBullet, kUnknownFish };

struct Bullet {
    int weapon = 0;
    int shots = 1;  ///< that it cost
};

/// By id. A client uses an id again once it has given up on the bullet.
using Bullets = std::map<int, Bullet>;

std::string Frame(int type) { return std::string(NetCoder::kBattleMark) + static_cast<char>(type); }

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
    const bool allowed = bullet.weapon >= least && bullet.weapon <= player.weapon && std::isfinite(x + y);
    const RoomRules* roomRules = RoomRule::Find(seat->table.RoomId());
    const int64_t cost = allowed && !roomRules ? link.backend.catalogue.Multiple(bullet.weapon) * bullet.shots : 0;
    const bool paid = allowed && (roomRules ? roomRules->payShot(*seat) : player.Pay({{kGold, cost}}));
    const ShotVerdict verdict = !allowed ? kBadShot : paid ? kFired : kCannotPay;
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
