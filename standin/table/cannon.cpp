// The cannon: its multiple, unlocking and forging higher ones, and what it wears.

#include "standin/hall/equipment.h"
#include "standin/table/ice_dragon.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr int kRefused = 1;
constexpr int kEssence = 3115;
constexpr int kPercent = 100;

enum ForgeResult { kForged, kFailed, kCrystalsShort, kEssenceShort, kDiamondsShort, kAtTheTop, kNotYet };

Json Reason(int reason) { return Json::Object({{"reason", reason}}); }

/// A player who cannot pay for the room's lowest multiple may spend what is left on a lower one.
bool MayShootWith(const Seat& seat, int weapon) {
    const Catalogue& catalogue = seat.table.backend.catalogue;
    if (weapon > seat.player->weapon || !catalogue.Find("ct_weapon", weapon)) return false;
    const int least = seat.table.LeastWeapon();
    return weapon >= least || seat.player->Count(kGold) < catalogue.Multiple(least);
}

void ChangeMultiple(Seat& seat, const Json& params) {
    // The client sends its shots at the ice dragon's pitons under this action.
    if (params.String("subAct") == "shot") return ShootPiton(seat, params);
    const int weapon = params.Int("gLv");
    if (!MayShootWith(seat, weapon)) return seat.Reply("gchg", Reason(kRefused));
    seat.weapon = weapon;
    seat.Announce("gchg", Reason(0).Set("gLv", weapon));
}

/// Null from the multiple on that only the forge can raise.
const TsvRow* NextUnlock(const Seat& seat) {
    return seat.table.backend.catalogue.Find("ct_weapon_unlock", seat.player->weapon);
}

void DescribeUnlock(Seat& seat, Json& snapshot) {
    Json step = Json::Object();
    if (const TsvRow* next = NextUnlock(seat)) {
        step.Set("gLv", next->Int("weapon_unlock")).Set("csm", Json::Object({{"dmd", next->Int("unlock_cost")}}));
        step.Set("prst", Json::Object({{"chip", next->Int("unlock_award")}}));
    }
    snapshot.Set("gunUp", step);
}

void Unlock(Seat& seat, const Json&) {
    const TsvRow* step = NextUnlock(seat);
    if (!step || !seat.player->Pay({{kDiamonds, step->Int("unlock_cost")}})) return seat.Reply("gup", Reason(kRefused));
    seat.weapon = seat.player->weapon = step->Int("weapon_unlock");
    seat.player->Give({{kGold, step->Int("unlock_award")}});
    Json result = Reason(0).Set("gLv", seat.weapon);
    result.Set("consume", Json::Object({{"dmd", step->Int("unlock_cost")}}));
    result.Set("gain", Json::Object({{"chip", step->Int("unlock_award")}}));
    if (const TsvRow* next = NextUnlock(seat)) {
        result.Set("next", Json::Object({{"gLv", next->Int("weapon_unlock")},
                                         {"dmd", next->Int("unlock_cost")},
                                         {"chip", next->Int("unlock_award")}}));
    }
    seat.Announce("gup", result);
}

/// Essence makes the forging certain, and a failure leaves some of it.
Json Forge(Backend& backend, Player& player, bool withEssence) {
    const TsvRow* step = backend.catalogue.Find("ct_weapon_upgrade", player.weapon);
    if (!step) return Reason(backend.catalogue.Find("ct_weapon_unlock", player.weapon) ? kNotYet : kAtTheTop);
    Goods price{{3111, step->Int("purplecrystal")},
                {3112, step->Int("bluecrystal")},
                {3113, step->Int("yellowcrystal")},
                {3114, step->Int("redcrystal")}};
    if (!player.Has(price)) return Reason(kCrystalsShort);
    if (withEssence) price[kEssence] = step->Int("eldstone");
    if (!player.Has(price)) return Reason(kEssenceShort);
    price[kDiamonds] = step->Int("diamond");
    if (!player.Pay(price)) return Reason(kDiamondsShort);

    const int next = step->Int("weapon_unlock");
    if (withEssence || backend.random.Range(0, kPercent) < backend.catalogue.Row("ct_weapon_forge", next).Int("rate"))
        return Reason(kForged).Set("level", player.weapon = next);
    const int essence = step->Int("eldstone") / 2;
    player.Give({{kEssence, essence}});
    return Reason(kFailed).Set("spar", essence);
}

void ServeForge(Link& link, const Json& params) {
    const Json result = Forge(link.backend, *link.player, params.Bool("spar"));
    link.Send("wpForge", result);
    if (result.Int("reason") == kForged) SendPrivileges(link);
}

/// The request that the client makes by itself when an unlock has earned the second skin.
void ChangeSkin(Seat& seat, const Json& params) {
    const int skin = params.Int("crgId");
    if (!Wear(seat.table.backend.catalogue, *seat.player, skin)) return seat.Reply("chgGunCrg", Reason(kRefused));
    seat.Announce("chgGunCrg", Reason(0).Set("crgId", skin));
    if (seat.link) SendSkins(*seat.link);
}

const SeatRequest kRequests[] = {{"gchg", &ChangeMultiple}, {"gup", &Unlock}, {"chgGunCrg", &ChangeSkin}};
const Request kForges[] = {{"game/wpForge", &ServeForge}, {"table_call2/wpForge", &ServeForge}};
const OnSnapshot kNextUnlock{&DescribeUnlock};

}  // namespace
}  // namespace reef::standin
