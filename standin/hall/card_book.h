#pragma once

#include <iterator>
#include <numeric>

#include "engine/base/random.h"

// The card book's cards, shared by the features that read or change the book.
namespace reef::standin::CardBook {

/// A card's id is its season's version times 1000, its group times 10 and its place in the group.
inline constexpr int kGroups = 3, kCardsInGroup = 4;
inline constexpr int kSeasons[] = {1, 2};
inline constexpr int kCurrentSeason = 2;
/// The last card of each group is its rare one, the flash card.
inline constexpr int kFlashPlace = kCardsInGroup;
/// The player's notes that keep the book: {"cards": {card id: count}, ...}.
inline constexpr char kNotes[] = "card_book";

constexpr int CardId(int season, int group, int place) { return season * 1000 + group * 10 + place; }

/// The index of an entry drawn by the weights.
template <class Entry, size_t n, class Weight>
int DrawWeighted(RandomStream& random, const Entry (&entries)[n], Weight weightOf) {
    const int total = std::accumulate(std::begin(entries), std::end(entries), 0,
                                      [&](int sum, const Entry& entry) { return sum + weightOf(entry); });
    int roll = random.Range(0, total), index = 0;
    while (roll >= weightOf(entries[index])) roll -= weightOf(entries[index++]);
    return index;
}

}  // namespace reef::standin::CardBook
