#pragma once

#include <optional>

#include "standin/table/table.h"

/// The daily match: one room, a budget of bullets instead of gold, a score, and prizes by the day's rank.
namespace reef::standin::Arena {

inline constexpr int kRoom = 28010;
/// The row of "ct_competition" that sets the match.
inline constexpr int kCompetition = 9101;

bool IsArena(const TsvRow& room);
inline bool IsArena(const Table& table) { return IsArena(table.room); }

/// A match that has begun and not yet ended. Kept in the player's notes, so that it outlasts a seat.
struct Match {
    int bullets = 0, score = 0;
    std::vector<int> goalsOpen;  ///< the day's goal scores that have not paid yet

    static std::optional<Match> Of(const Player& player);
    void Save(Player& player) const;
    static void End(Player& player);
};

/// The local day, "2024-01-31", which a match belongs to.
std::string Today();
std::string DayBefore(const std::string& day);

/// The best total of the day, which ranks the player, and how many matches were begun.
struct DayResult {
    std::string day;
    int best = 0, matches = 0;
    bool claimed = false;        ///< its prize
    std::vector<int> goalsPaid;  ///< the goal scores that have paid
};

/// The days kept for the player, the newest last; today's when it has one.
std::vector<DayResult> History(const Player& player);
void SaveHistory(Player& player, const std::vector<DayResult>& days);
DayResult& DayOf(std::vector<DayResult>& days, const std::string& day);

/// The day's standing, best first: the house's players and whoever played here.
struct Standing {
    std::string name;
    int score = 0;
    int64_t id = 0;  ///< 0 for the house's
};
std::vector<Standing> StandingOf(Backend& backend, const std::string& day);
/// By the player's own best of the day; 0 without one.
int RankOf(Backend& backend, const std::string& day, const Player& player);
/// Enters a result in the day's standing.
void Record(Backend& backend, const std::string& day, const Player& player, int best);

}  // namespace reef::standin::Arena
