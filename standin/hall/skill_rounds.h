#pragma once

#include "standin/backend.h"

/// What the skill games of the activity centre share: a round is paid for, a few rounds a day, and each move that the
/// client claims must have had the time that its view needs to be played. The games judge a move from what the client
/// sends alone, so a client that forges the best move wins every round; these rules bound what it can take.
namespace reef::standin::SkillRounds {

/// Leeway for frames and clocks when a move is judged against the time its view needs.
constexpr double kLeeway = 0.25;  // seconds

/// The answers to a start.
enum StartCode { kStarted = 0, kTooPoor = 1, kUsedUp = 2 };

/// A game's round as the player's notes keep it under `note`: whether it is open, the day's count of rounds paid and
/// when the client's view is free to take the next move.
struct Round {
    static Round Of(const Player& player, std::string_view note);
    void Keep(Player& player, std::string_view note) const;

    /// Rounds that `perDay` leaves for the rest of today.
    int LeftToday(int perDay) const;
    /// Opens a round, counted for today, if `perDay` leaves one and the player pays `price` for it.
    StartCode PayToOpen(Player& player, int perDay, const Goods& price);
    /// Whether a move that the view takes `seconds` to show, from when it was last free, could be over by now.
    bool CouldBeOver(double seconds) const;
    /// The view is busy for `seconds` from now.
    void BusyFor(double seconds);

    Json state = Json::Object();  ///< the game's own keys, kept beside these
    bool open = false;
    std::string day;
    int paidToday = 0;
    double freeAt = 0;  ///< Unix seconds
};

}  // namespace reef::standin::SkillRounds
