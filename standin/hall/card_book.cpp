// The card book: a collection by season. Cards come from card bags bought with diamonds, from the daily flash draw
// (free once a day, then at a price, always a card the player lacks while there is one) and from general cards, each
// of which becomes the card of the player's choice. A group whose cards are all held pays its prize once, and every
// card received is told to the client as extra cards. The seasons, their cards, odds, prices and prizes are this
// file's data; the book is kept in the player's notes.

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

/// A card's id is its season's version times 1000, its group times 10 and its place in the group.
constexpr int kGroups = 3, kCardsInGroup = 4;
constexpr int kSeasons[] = {1, 2};
constexpr int kCurrentSeason = 2;
/// The weight of each place in a group: the fourth card of each group is the rare one.
constexpr int kPlaceWeights[kCardsInGroup] = {40, 30, 20, 10};
constexpr int kCardsInBag = 3, kBagPrice = 20, kMostBagsADay = 20;
constexpr int kFlashPrice = 10;
constexpr int kSecondsPerDay = 86'400;

/// What each group pays once it is complete; the general cards join the book.
struct GroupPrize {
    Goods goods;
    int generalCards = 0;
};
const GroupPrize kGroupPrizes[kGroups] = {
    {{{kGold, 50'000}}, 1}, {{{kGold, 80'000}, {kDiamonds, 20}}, 1}, {{{kDiamonds, 100}, {kGold, 200'000}}, 0}};

enum Code { kDone = 0, kBadRequest = 1, kShort = 2, kAlready = 3, kIncomplete = 4, kNotRunning = 5, kDayLimit = 6 };
enum GroupState { kCollecting = 0, kComplete = 1, kClaimed = 2 };

constexpr char kNotes[] = "card_book";

int CardId(int season, int group, int place) { return season * 1000 + group * 10 + place; }

bool IsSeason(int season) { return std::ranges::find(kSeasons, season) != std::end(kSeasons); }

int Today() { return static_cast<int>(std::floor(ServerTime() / kSecondsPerDay)); }

/// {"cards": {card id: count}, "claimed": [season * 10 + group], "general": count, "flash_day": day of the last free
/// flash draw, "bag_day": day of "bags", the bags opened that day}
class Book {
public:
    explicit Book(Player& player) : player(player) {
        const Json held = player.notes.Get(kNotes);
        book = held.IsObject() ? held : Json::Object();
        if (!book.Get("cards").IsObject()) book.Set("cards", Json::Object());
        if (!book.Get("claimed").IsArray()) book.Set("claimed", Json::Array());
    }
    void Keep() { player.notes.Set(kNotes, book); }

    int Held(int card) const { return book.At("cards").Int(std::to_string(card)); }
    void Add(int card) {
        Json cards = book.At("cards");
        cards.Set(std::to_string(card), Held(card) + 1);
        book.Set("cards", cards);
    }
    int Owned(int season) const {
        int owned = 0;
        for (int group = 1; group <= kGroups; ++group)
            for (int place = 1; place <= kCardsInGroup; ++place) owned += Held(CardId(season, group, place)) > 0;
        return owned;
    }
    bool Complete(int season, int group) const {
        for (int place = 1; place <= kCardsInGroup; ++place)
            if (Held(CardId(season, group, place)) == 0) return false;
        return true;
    }
    bool Claimed(int season, int group) const {
        return std::ranges::any_of(book.At("claimed").Elements(),
                                   [&](const Json& mark) { return mark.AsInt() == season * 10 + group; });
    }
    void Claim(int season, int group) {
        Json claimed = book.At("claimed");
        claimed.Push(season * 10 + group);
        book.Set("claimed", claimed);
    }
    int General() const { return book.Int("general"); }
    void SetGeneral(int count) { book.Set("general", count); }
    bool FlashFree() const { return !book.Has("flash_day") || book.Int("flash_day") != Today(); }
    void UseFreeFlash() { book.Set("flash_day", Today()); }
    int BagsToday() const { return book.Int("bag_day") == Today() ? book.Int("bags") : 0; }
    void CountBags(int bags) {
        book.Set("bags", BagsToday() + bags);
        book.Set("bag_day", Today());
    }

private:
    Player& player;
    Json book;
};

Json Header(const Link& link, std::string_view action) {
    return Json::Object({{"action", action}, {"userId", link.player->id}, {"gameId", kFishGameId}});
}

void SendSeasons(Link& link, const Json&) {
    const Book book(*link.player);
    Json seasons = Json::Array();
    for (const int season : kSeasons)
        seasons.Push(Json::Object({{"season_ver", season},
                                   {"own_count", book.Owned(season)},
                                   {"total_count", kGroups * kCardsInGroup},
                                   {"is_current_season", season == kCurrentSeason ? 1 : 0}}));
    link.Send("card_book", "get_main_view_info", Header(link, "get_main_view_info").Set("info", seasons));
}

void SendBook(Link& link, const Json& params) {
    const Book book(*link.player);
    const int season = params.Int("season_ver", kCurrentSeason);
    Json cards = Json::Object(), groups = Json::Object();
    if (IsSeason(season)) {
        for (int group = 1; group <= kGroups; ++group) {
            for (int place = 1; place <= kCardsInGroup; ++place) {
                const int card = CardId(season, group, place);
                cards.Set(std::to_string(card), book.Held(card));
            }
            const int state = book.Claimed(season, group)    ? kClaimed
                              : book.Complete(season, group) ? kComplete
                                                             : kCollecting;
            groups.Set(std::to_string(group), state);
        }
    }
    const bool current = season == kCurrentSeason;
    Json flash = Json::Object({{"free", current && book.FlashFree() ? 1 : 0},
                               {"price", kFlashPrice},
                               {"bag_price", kBagPrice},
                               {"bags_left", current ? kMostBagsADay - book.BagsToday() : 0}});
    Json general = Json::Object(
        {{"interval", 0}, {"flag", current && book.General() > 0 ? 1 : 0}, {"count", current ? book.General() : 0}});
    Json reply = Header(link, "get_card_book_info");
    reply.Set("code", IsSeason(season) ? kDone : kBadRequest);
    reply.Set("season_ver", season);
    reply.Set("info", Json::Object({{"user_card_info", cards},
                                    {"flash_card_lottery_info", flash},
                                    {"has_collected", groups},
                                    {"general_card_info", general}}));
    link.Send("card_book", "get_card_book_info", reply);
}

/// Every card that reaches the book is told as extra cards received.
void SendCards(Link& link, const std::vector<int>& cards) {
    link.Send(
        "card_book", "send_extra_card",
        Json::Object(
            {{"gameId", kFishGameId}, {"userId", link.player->id}, {"code", kDone}, {"cards", Json::ArrayOf(cards)}}));
}

void Answer(Link& link, std::string_view action, int code, Json extra = Json::Object()) {
    Json reply = Header(link, action).Set("code", code);
    for (const auto& [key, value] : extra.Members()) reply.Set(key, value);
    link.Send("card_book", action, reply);
}

int DrawFromBag(RandomStream& random) {
    constexpr int total = std::accumulate(std::begin(kPlaceWeights), std::end(kPlaceWeights), 0);
    int roll = random.Range(0, total), place = 0;
    while (roll >= kPlaceWeights[place]) roll -= kPlaceWeights[place++];
    return CardId(kCurrentSeason, random.Range(1, kGroups + 1), place + 1);
}

void OpenBag(Link& link, const Json& params) {
    Player& player = *link.player;
    Book book(player);
    const int bags = params.Int("count", 1);
    const auto answer = [&](int code) { Answer(link, "open_card_bag", code); };
    if (params.Int("season_ver", kCurrentSeason) != kCurrentSeason) return answer(kNotRunning);
    if (bags < 1 || bags > kMostBagsADay) return answer(kBadRequest);
    if (book.BagsToday() + bags > kMostBagsADay) return answer(kDayLimit);
    if (!player.Pay({{kDiamonds, int64_t{bags} * kBagPrice}})) return answer(kShort);
    std::vector<int> cards;
    for (int i = 0; i < bags * kCardsInBag; ++i) cards.push_back(DrawFromBag(link.backend.random));
    for (const int card : cards) book.Add(card);
    book.CountBags(bags);
    book.Keep();
    answer(kDone);
    SendCards(link, cards);
}

void FlashDraw(Link& link, const Json& params) {
    Player& player = *link.player;
    Book book(player);
    const auto answer = [&](int code) { Answer(link, "flash_card_lottery", code); };
    if (params.Int("season_ver", kCurrentSeason) != kCurrentSeason) return answer(kNotRunning);
    const bool free = book.FlashFree();
    if (!free && !player.Pay({{kDiamonds, kFlashPrice}})) return answer(kShort);
    std::vector<int> lacking, all;
    for (int group = 1; group <= kGroups; ++group)
        for (int place = 1; place <= kCardsInGroup; ++place) {
            const int card = CardId(kCurrentSeason, group, place);
            all.push_back(card);
            if (book.Held(card) == 0) lacking.push_back(card);
        }
    const std::vector<int>& pool = lacking.empty() ? all : lacking;
    const int card = pool[static_cast<size_t>(link.backend.random.Range(0, std::ssize(pool)))];
    book.Add(card);
    if (free) book.UseFreeFlash();
    book.Keep();
    answer(kDone);
    SendCards(link, {card});
}

void UseGeneral(Link& link, const Json& params) {
    Player& player = *link.player;
    Book book(player);
    const int card = params.Int("card_id");
    const auto answer = [&](int code) { Answer(link, "use_general_card", code, Json::Object({{"card_id", card}})); };
    const int season = card / 1000, group = card / 10 % 100, place = card % 10;
    if (!IsSeason(season) || group < 1 || group > kGroups || place < 1 || place > kCardsInGroup)
        return answer(kBadRequest);
    if (season != kCurrentSeason) return answer(kNotRunning);
    if (book.General() < 1) return answer(kShort);
    book.SetGeneral(book.General() - 1);
    book.Add(card);
    book.Keep();
    answer(kDone);
    SendCards(link, {card});
}

void ClaimGroup(Link& link, const Json& params) {
    Player& player = *link.player;
    Book book(player);
    const int season = params.Int("season_ver", kCurrentSeason), group = params.Int("group");
    const auto answer = [&](int code, const GroupPrize* prize) {
        Json rewards = prize ? NamedGoods(prize->goods) : Json::Array();
        Answer(link, "check_card_group_collected", code,
               Json::Object({{"season_ver", season},
                             {"group", group},
                             {"rewards", rewards},
                             {"general_cards", prize ? prize->generalCards : 0}}));
    };
    if (!IsSeason(season) || group < 1 || group > kGroups) return answer(kBadRequest, nullptr);
    if (book.Claimed(season, group)) return answer(kAlready, nullptr);
    if (!book.Complete(season, group)) return answer(kIncomplete, nullptr);
    const GroupPrize& prize = kGroupPrizes[group - 1];
    book.Claim(season, group);
    book.SetGeneral(book.General() + prize.generalCards);
    book.Keep();
    player.Give(prize.goods);
    answer(kDone, &prize);
}

void AddToGameData(Link&, int gameId, Json& gdata) {
    if (gameId != kFishGameId) return;
    gdata.Set("card_book_icon", 1);
    gdata.Set("card_book_season_open", 1);
}

const OnGameData kGameData{&AddToGameData};
const Request kRequests[] = {
    {"card_book/get_main_view_info", &SendSeasons}, {"card_book/get_card_book_info", &SendBook},
    {"card_book/open_card_bag", &OpenBag},          {"card_book/flash_card_lottery", &FlashDraw},
    {"card_book/use_general_card", &UseGeneral},    {"card_book/check_card_group_collected", &ClaimGroup},
};

}  // namespace
}  // namespace reef::standin
