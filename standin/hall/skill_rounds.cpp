/*
 * Loads a game's round from the player's notes, counts and charges its opening, and judges by the
 * server's clock whether a move has had its time. PayToOpen and BusyFor change only the Round in
 * hand, so the caller must Keep it afterwards.
 */
#include "standin/hall/skill_rounds.h"

#include "engine/text/date_time.h"

namespace reef::standin::SkillRounds {
namespace {

std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

}  // namespace

Round Round::Of(const Player& player, std::string_view note) {
    Round round;
    const Json kept = player.notes.Get(note);
    if (!kept.IsObject()) return round;
    round.state = kept;
    round.open = kept.Bool("open");
    round.day = kept.String("day");
    round.paidToday = kept.Int("paid_today");
    round.freeAt = kept.Double("free_at");
    return round;
}

void Round::Keep(Player& player, std::string_view note) const {
    // Starts from the game's own keys, so they survive, and the four shared keys overwrite any of
    // the same name.
    Json kept = state;
    kept.Set("open", open);
    kept.Set("day", day);
    kept.Set("paid_today", paidToday);
    kept.Set("free_at", freeAt);
    player.notes.Set(note, kept);
}

int Round::LeftToday(int perDay) const { return std::max(0, perDay - (day == Today() ? paidToday : 0)); }

StartCode Round::PayToOpen(Player& player, int perDay, const Goods& price) {
    if (LeftToday(perDay) == 0) return kUsedUp;
    if (!player.Pay(price)) return kTooPoor;
    const std::string today = Today();
    paidToday = day == today ? paidToday + 1 : 1;
    day = today;
    open = true;
    freeAt = ServerTime();
    return kStarted;
}

// With freeAt 100 and a move of 2 seconds, true from 101.75 on.
bool Round::CouldBeOver(double seconds) const { return ServerTime() + kLeeway >= freeAt + seconds; }

void Round::BusyFor(double seconds) { freeAt = ServerTime() + seconds; }

}  // namespace reef::standin::SkillRounds
