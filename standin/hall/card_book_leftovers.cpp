// The card book's leftovers. Every card held beyond the first of its kind is a spare, and the leftover lottery turns
// spares into draws: each draw takes three of them, from the most plentiful cards first so that no card leaves the
// book, and stops on a cell of its board, drawn by the cells' weights. The flash cards are the rare card of each
// group, in every season; each one held pays its collection prize once. The board, the prizes and the price of a draw
// are this file's data; what they change is kept in the book's notes.

#include <algorithm>
#include <vector>

#include "standin/hall/card_book.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

using namespace CardBook;

constexpr int kSparesADraw = 3, kMostDrawsAtOnce = 10;

struct LeftoverCell {
    Goods goods;
    int weight = 0;
};
const LeftoverCell kBoard[] = {{{{kGold, 10'000}}, 36}, {{{kGold, 30'000}}, 20}, {{{kDiamonds, 5}}, 18},
                               {{{3101, 2}}, 14},       {{{kDiamonds, 20}}, 8},  {{{3106, 1}}, 4}};
/// What a flash card pays once it is collected, by its group.
const Goods kFlashPrizes[kGroups] = {{{kDiamonds, 20}}, {{kDiamonds, 30}}, {{kDiamonds, 50}}};

enum Code { kDone = 0, kBadRequest = 1, kShort = 2, kAlready = 3, kNotHeld = 4 };

/// The book's notes as they stand; this file adds "flash_claimed": [card ids].
class Leftovers {
public:
    explicit Leftovers(Player& player) : player(player) {
        const Json held = player.notes.Get(kNotes);
        book = held.IsObject() ? held : Json::Object();
        if (!book.Get("cards").IsObject()) book.Set("cards", Json::Object());
        if (!book.Get("flash_claimed").IsArray()) book.Set("flash_claimed", Json::Array());
    }
    void Keep() { player.notes.Set(kNotes, book); }

    int Held(int card) const { return book.At("cards").Int(std::to_string(card)); }

    /// Every card of every season, with its spares.
    std::vector<std::pair<int, int>> Spares() const {
        std::vector<std::pair<int, int>> spares;
        for (const int season : kSeasons)
            for (int group = 1; group <= kGroups; ++group)
                for (int place = 1; place <= kCardsInGroup; ++place) {
                    const int card = CardId(season, group, place);
                    if (Held(card) > 1) spares.emplace_back(card, Held(card) - 1);
                }
        return spares;
    }
    int SpareCount() const {
        int count = 0;
        for (const auto& [card, spare] : Spares()) count += spare;
        return count;
    }

    /// Takes that many spares, one at a time from the card with the most, and gives the cards taken.
    std::vector<int> TakeSpares(int count) {
        std::vector<int> taken;
        Json cards = book.At("cards");
        for (std::vector spares = Spares(); count > 0; --count) {
            const auto most = std::ranges::max_element(spares, [](const auto& a, const auto& b) {
                return a.second < b.second || (a.second == b.second && a.first > b.first);
            });
            --most->second;
            taken.push_back(most->first);
            cards.Set(std::to_string(most->first), most->second + 1);
        }
        book.Set("cards", cards);
        return taken;
    }

    bool FlashClaimed(int card) const {
        return std::ranges::any_of(book.At("flash_claimed").Elements(),
                                   [&](const Json& mark) { return mark.AsInt() == card; });
    }
    void ClaimFlash(int card) {
        Json claimed = book.At("flash_claimed");
        claimed.Push(card);
        book.Set("flash_claimed", claimed);
    }

private:
    Player& player;
    Json book;
};

Json Reply(const Link& link, std::string_view action, int code) {
    return Json::Object({{"action", action}, {"userId", link.player->id}, {"gameId", kFishGameId}, {"code", code}});
}

/// The lottery's state: the spares held, the spares a draw takes, the draws they make and the board's prizes.
Json WithLottery(Json reply, const Leftovers& book) {
    Json board = Json::Array();
    for (const LeftoverCell& cell : kBoard) board.Push(NamedGoods(cell.goods));
    const int spares = book.SpareCount();
    return reply.Set("spare_cards", spares)
        .Set("per_draw", kSparesADraw)
        .Set("draws", spares / kSparesADraw)
        .Set("board", board);
}

void SendLottery(Link& link, const Json&) {
    link.Send("card_book", "get_remaining_card_lottery_info",
              WithLottery(Reply(link, "get_remaining_card_lottery_info", kDone), Leftovers(*link.player)));
}

void DrawLottery(Link& link, const Json& params) {
    Player& player = *link.player;
    Leftovers book(player);
    const int times = params.Int("times", 1);
    Json cells = Json::Array(), used = Json::Array(), rewards = Json::Array();
    const auto answer = [&](int code) {
        link.Send("card_book", "remaining_card_lottery",
                  WithLottery(Reply(link, "remaining_card_lottery", code), book)
                      .Set("reward_index_list", cells)
                      .Set("used_cards", used)
                      .Set("rewards", rewards));
    };
    if (times < 1 || times > kMostDrawsAtOnce) return answer(kBadRequest);
    if (book.SpareCount() < times * kSparesADraw) return answer(kShort);
    for (const int card : book.TakeSpares(times * kSparesADraw)) used.Push(card);
    Goods won;
    for (int draw = 0; draw < times; ++draw) {
        const int cell =
            DrawWeighted(link.backend.random, kBoard, [](const LeftoverCell& entry) { return entry.weight; });
        cells.Push(cell);
        for (const auto& [item, count] : kBoard[cell].goods) won[item] += count;
    }
    book.Keep();
    player.Give(won);
    rewards = NamedGoods(won);
    answer(kDone);
}

/// The group of a flash card, or 0 for any other id.
int FlashGroup(int card) {
    const int season = card / 1000, group = card / 10 % 100;
    const bool known = std::ranges::find(kSeasons, season) != std::end(kSeasons) && group >= 1 && group <= kGroups;
    return known && card == CardId(season, group, kFlashPlace) ? group : 0;
}

void SendFlashCards(Link& link, const Json&) {
    const Leftovers book(*link.player);
    Json cards = Json::Array();
    for (const int season : kSeasons)
        for (int group = 1; group <= kGroups; ++group) {
            const int card = CardId(season, group, kFlashPlace);
            cards.Push(Json::Object({{"card_id", card},
                                     {"owned", book.Held(card) > 0 ? 1 : 0},
                                     {"claimed", book.FlashClaimed(card) ? 1 : 0},
                                     {"rewards", NamedGoods(kFlashPrizes[group - 1])}}));
        }
    link.Send("card_book", "get_flash_card_collect_info",
              Reply(link, "get_flash_card_collect_info", kDone).Set("cards", cards));
}

void ClaimFlashCard(Link& link, const Json& params) {
    Player& player = *link.player;
    Leftovers book(player);
    const int card = params.Int("card_id"), group = FlashGroup(card);
    const auto answer = [&](int code, const Goods& paid) {
        link.Send(
            "card_book", "get_flash_card_collected_reward",
            Reply(link, "get_flash_card_collected_reward", code).Set("card_id", card).Set("rewards", NamedGoods(paid)));
    };
    if (group == 0) return answer(kBadRequest, {});
    if (book.FlashClaimed(card)) return answer(kAlready, {});
    if (book.Held(card) == 0) return answer(kNotHeld, {});
    book.ClaimFlash(card);
    book.Keep();
    player.Give(kFlashPrizes[group - 1]);
    answer(kDone, kFlashPrizes[group - 1]);
}

const Request kRequests[] = {
    {"card_book/get_remaining_card_lottery_info", &SendLottery},
    {"card_book/remaining_card_lottery", &DrawLottery},
    {"card_book/get_flash_card_collect_info", &SendFlashCards},
    {"card_book/get_flash_card_collected_reward", &ClaimFlashCard},
};

}  // namespace
}  // namespace reef::standin
