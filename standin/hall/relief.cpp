// Relief for a player who has run out of gold: a few times a day, each after a wait. The wait starts when the player is
// found broke, at a table or on entering the lobby, and the claim pays only once it is over. Broke is too little for
// the cheapest shot; the client then shows no gold at all, so the few coins left are kept back and paid with the
// relief.

#include "standin/hall/relief.h"

#include <cmath>

#include "engine/text/date_time.h"
#include "standin/data/kept.h"

namespace reef::standin {
namespace {

constexpr int64_t kRelief = 20000;
constexpr int kReliefsPerDay = 3;
constexpr double kWait = 30;  // seconds

enum ClaimRefusal { kPaid, kNotBroke, kUsedUp, kTooEarly };

/// Kept in the player's notes: the claims of one day, the wait that runs, if any, and the coins kept back.
struct Relief {
    std::string day;
    int taken = 0;
    double readyAt = 0;  ///< Unix seconds; 0 while no wait runs
    int64_t kept = 0;    ///< paid with the next relief

    static constexpr auto Note() {
        return NoteOf{"relief", std::tuple{Field("day", &Relief::day), Field("taken", &Relief::taken),
                                           Field("readyAt", &Relief::readyAt), Field("kept", &Relief::kept)}};
    }
    static Relief Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }

    int Left() const { return kReliefsPerDay - taken; }
};

std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

/// A wait that ended on an earlier day is paid as yesterday's; claims count afresh each day.
Relief Current(Link& link) {
    Player& player = *link.player;
    Relief relief = Relief::Of(player);
    const std::string today = Today();
    if (relief.day == today) return relief;
    if (const int64_t owed = (relief.readyAt > 0 ? kRelief : 0) + relief.kept; owed > 0) {
        player.Give({{kGold, owed}});
        link.Send("fish_benefits", "yesterday_send", Json::Object({{"chip", owed}}));
    }
    relief = {today};
    relief.Keep(player);
    return relief;
}

}  // namespace

bool IsBroke(const Catalogue& catalogue, const Player& player) {
    return player.Count(kGold) < catalogue.Multiple(kFirstWeapon);
}

void SendReliefState(Link& link) {
    Relief relief = Current(link);
    if (relief.Left() <= 0) {
        link.Send("fish_benefits", "timesLeft", Json::Object({{"left", 0}}));
        return link.Send("fish_benefits", "useup", Json::Object());
    }
    if (relief.readyAt <= 0) {
        relief.readyAt = ServerTime() + kWait;
        relief.Keep(*link.player);
    }
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, relief.readyAt - ServerTime())));
    // "senconds" is the client's spelling.
    link.Send("fish_benefits", "countdown",
              Json::Object({{"senconds", seconds}, {"sendChips", kRelief}, {"leftTimes", relief.Left()}}));
}

void KeepForRelief(Link& link, int64_t coins) {
    Relief relief = Current(link);
    if (coins <= 0 || !link.player->Pay({{kGold, coins}})) return;
    relief.kept += coins;
    relief.Keep(*link.player);
}

void ClaimRelief(Link& link, bool broke) {
    Relief relief = Current(link);
    const auto refusal = !broke                                                 ? kNotBroke
                         : relief.Left() <= 0                                   ? kUsedUp
                         : relief.readyAt <= 0 || ServerTime() < relief.readyAt ? kTooEarly
                                                                                : kPaid;
    const int64_t paid = refusal == kPaid ? kRelief + relief.kept : 0;
    if (refusal == kPaid) {
        relief = {relief.day, relief.taken + 1};
        relief.Keep(*link.player);
        link.player->Give({{kGold, paid}});
    }
    link.Send("fish_benefits", "get", Json::Object({{"reason", refusal}, {"chip", paid}}));
}

namespace {

/// Only a broke player hears of relief: the client refuses every shot while it believes itself bankrupt.
void EnterLobby(Link& link, const Json&) {
    if (!IsBroke(link.backend.catalogue, *link.player)) return;
    KeepForRelief(link, link.player->Count(kGold));
    SendReliefState(link);
    OnBroke::Run(link, false);
}

void ClaimInLobby(Link& link, const Json&) { ClaimRelief(link, IsBroke(link.backend.catalogue, *link.player)); }

const Request kRequests[] = {{"fish_benefits/login", &EnterLobby}, {"fish_benefits/get", &ClaimInLobby}};

}  // namespace
}  // namespace reef::standin
