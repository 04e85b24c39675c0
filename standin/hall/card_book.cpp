// The card book: a collection by season. Cards come from card bags bought with diamonds, from the daily flash draw
// (free once a day, then at a price, always a card the player lacks while there is one) and from general cards, each
// of which becomes the card of the player's choice. A group whose cards are all held pays its prize once, and every
// card received is told to the client as extra cards. The seasons, their cards, odds, prices and prizes are this
// file's data; the book is kept in the player's notes.
//
// The book's wish pool is a lottery of wishing coins, bought with conches. Each draw stops on a cell of the pool's
// board; a card cell gives a card of the running season, and a player who has named a wish gets the wished card at
// every tenth draw since. Draws fill the lottery energy, which composes a prize, and the week's draws open the week's
// rewards, each claimed once a week.

#include "standin/hall/card_book.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

using namespace CardBook;

/// The weight of each place in a group: the fourth card of each group is the rare one.
constexpr int kPlaceWeights[kCardsInGroup] = {40, 30, 20, 10};
// At these numbers a full day of 20 bags costs 400 diamonds and gives 60 cards.
constexpr int kCardsInBag = 3, kBagPrice = 20, kMostBagsADay = 20;
constexpr int kFlashPrice = 10;
constexpr int kSecondsPerDay = 86'400;

/// What each group pays once it is complete; the general cards join the book.
struct GroupPrize {
    // Goods go to the player through Give, while the general cards are only a number in the book
    // and are added there by ClaimGroup.
    Goods goods;
    int generalCards = 0;
};
// The entry for a group is at group - 1, since groups count from 1. Completing group 2 pays 80,000
// gold, 20 diamonds and one general card.
const GroupPrize kGroupPrizes[kGroups] = {
    {{{kGold, 50'000}}, 1}, {{{kGold, 80'000}, {kDiamonds, 20}}, 1}, {{{kDiamonds, 100}, {kGold, 200'000}}, 0}};

// These numbers are sent to the client as the reply's code, by the book and by the wish pool
// alike.
enum Code { kDone = 0, kBadRequest = 1, kShort = 2, kAlready = 3, kIncomplete = 4, kNotRunning = 5, kDayLimit = 6 };
// The same three states describe a group of cards in SendBook and a week's reward in SendPool.
enum GroupState { kCollecting = 0, kComplete = 1, kClaimed = 2 };

bool IsSeason(int season) { return std::ranges::find(kSeasons, season) != std::end(kSeasons); }

// Days are whole multiples of 86,400 seconds of server time, so 172,799 falls on day 1 and 172,800
// on day 2. The free flash draw, the bag limit and the pool's week all turn over by this number.
int Today() { return static_cast<int>(std::floor(ServerTime() / kSecondsPerDay)); }

/// {"cards": {card id: count}, "claimed": [season * 10 + group], "general": count, "flash_day": day of the last free
/// flash draw, "bag_day": day of "bags", the bags opened that day}
class Book {
public:
    // A player without a book, or with notes of another shape, starts from an empty one. Setting
    // "cards" and "claimed" here lets the methods below use both without checking. The book holds
    // a reference to the player, who must outlive it.
    explicit Book(Player& player) : player(player) {
        const Json held = player.notes.Get(kNotes);
        book = held.IsObject() ? held : Json::Object();
        if (!book.Get("cards").IsObject()) book.Set("cards", Json::Object());
        if (!book.Get("claimed").IsArray()) book.Set("claimed", Json::Array());
    }
    // Handlers that change the book call this once all their changes are made, and before they
    // answer.
    void Keep() { player.notes.Set(kNotes, book); }

    // A card never received has no entry, and the code counts on that reading as 0.
    int Held(int card) const { return book.At("cards").Int(std::to_string(card)); }
    // Copies are counted rather than dropped, so a second copy makes the count 2. The changed
    // object is then set back into the book.
    void Add(int card) {
        Json cards = book.At("cards");
        cards.Set(std::to_string(card), Held(card) + 1);
        book.Set("cards", cards);
    }
    // Counts different cards, not copies: each comparison adds 1 or 0, so three copies of one card
    // still add 1.
    int Owned(int season) const {
        int owned = 0;
        for (int group = 1; group <= kGroups; ++group)
            for (int place = 1; place <= kCardsInGroup; ++place) owned += Held(CardId(season, group, place)) > 0;
        return owned;
    }
    // One missing place is enough to fail. Nothing here uses the cards up, so a complete group
    // stays complete.
    bool Complete(int season, int group) const {
        for (int place = 1; place <= kCardsInGroup; ++place)
            if (Held(CardId(season, group, place)) == 0) return false;
        return true;
    }
    // A mark joins season and group in one number: group 2 of season 4 is 42. This keeps marks
    // apart only while group numbers stay below 10.
    bool Claimed(int season, int group) const {
        return std::ranges::any_of(book.At("claimed").Elements(),
                                   [&](const Json& mark) { return mark.AsInt() == season * 10 + group; });
    }
    // Pushes without looking for an earlier mark, so the caller must have asked Claimed first.
    void Claim(int season, int group) {
        Json claimed = book.At("claimed");
        claimed.Push(season * 10 + group);
        book.Set("claimed", claimed);
    }
    int General() const { return book.Int("general"); }
    void SetGeneral(int count) { book.Set("general", count); }
    // The Has test makes a book that never had a free draw count as free, whatever a missing day
    // would read as. Otherwise the draw is free on any day but the one noted.
    bool FlashFree() const { return !book.Has("flash_day") || book.Int("flash_day") != Today(); }
    void UseFreeFlash() { book.Set("flash_day", Today()); }
    // The stored count belongs to the day in "bag_day". On another day it is stale and reads as 0,
    // so no reset is needed at midnight.
    int BagsToday() const { return book.Int("bag_day") == Today() ? book.Int("bags") : 0; }
    // The count must be set before the day. With 15 bags noted yesterday and 2 opened now,
    // BagsToday gives 0 and the count becomes 2; were the day set first, the 15 would pass for
    // today's and the count would become 17.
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
    // An unknown season leaves both objects empty and is answered with kBadRequest, but the reply
    // keeps its usual shape.
    if (IsSeason(season)) {
        for (int group = 1; group <= kGroups; ++group) {
            for (int place = 1; place <= kCardsInGroup; ++place) {
                const int card = CardId(season, group, place);
                cards.Set(std::to_string(card), book.Held(card));
            }
            // Claimed is asked first because a claimed group is still complete, and would
            // otherwise be shown as ready to claim again.
            const int state = book.Claimed(season, group)    ? kClaimed
                              : book.Complete(season, group) ? kComplete
                                                             : kCollecting;
            groups.Set(std::to_string(group), state);
        }
    }
    // Bags, flash draws and general cards serve the current season alone, so for another season
    // the reply shows none of them as available.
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
    // The extra fields are set last, so one with the same name as a header field would replace it.
    for (const auto& [key, value] : extra.Members()) reply.Set(key, value);
    link.Send("card_book", action, reply);
}

// The group is drawn evenly and the place by weight. The weights add up to 100, so the fourth card
// of the chosen group comes up one time in ten. DrawWeighted gives an index from 0 while places
// count from 1, hence the added one.
int DrawFromBag(RandomStream& random) {
    const int place = DrawWeighted(random, kPlaceWeights, [](int weight) { return weight; });
    return CardId(kCurrentSeason, random.Range(1, kGroups + 1), place + 1);
}

void OpenBag(Link& link, const Json& params) {
    Player& player = *link.player;
    Book book(player);
    const int bags = params.Int("count", 1);
    const auto answer = [&](int code) { Answer(link, "open_card_bag", code); };
    if (params.Int("season_ver", kCurrentSeason) != kCurrentSeason) return answer(kNotRunning);
    // Checking the range before the sum below keeps a huge count from overflowing it, and keeps a
    // negative one from lowering the day's total.
    if (bags < 1 || bags > kMostBagsADay) return answer(kBadRequest);
    // The request is taken whole or not at all: with 18 bags opened today, asking for 3 is
    // refused, though 2 would pass.
    if (book.BagsToday() + bags > kMostBagsADay) return answer(kDayLimit);
    // Payment is the last thing that can refuse. From here on the cards are drawn, added, counted
    // and kept.
    if (!player.Pay({{kDiamonds, int64_t{bags} * kBagPrice}})) return answer(kShort);
    std::vector<int> cards;
    // All bags are drawn as one run of cards, three per bag, and repeats are possible within a
    // bag.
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
    // Whether the draw is free is settled once, because both the payment and the marking of the
    // day depend on it. A paid draw leaves the noted day alone.
    const bool free = book.FlashFree();
    if (!free && !player.Pay({{kDiamonds, kFlashPrice}})) return answer(kShort);
    // Both lists are filled in one pass. The draw is made from the lacking cards, and from all of
    // them once the season is complete, so the pool is not empty.
    std::vector<int> lacking, all;
    for (int group = 1; group <= kGroups; ++group)
        for (int place = 1; place <= kCardsInGroup; ++place) {
            const int card = CardId(kCurrentSeason, group, place);
            all.push_back(card);
            if (book.Held(card) == 0) lacking.push_back(card);
        }
    const std::vector<int>& pool = lacking.empty() ? all : lacking;
    // Range leaves out its upper end, so the pool's size is the right bound for an index. The
    // choice is even: the places' weights play no part here.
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
    // Takes the card's id apart by its digits: 5023 is season 5, group 2, place 3. The ranges are
    // checked next, because the id comes from the request and would otherwise be added to the book
    // as it stands.
    const int season = card / 1000, group = card / 10 % 100, place = card % 10;
    if (!IsSeason(season) || group < 1 || group > kGroups || place < 1 || place > kCardsInGroup)
        return answer(kBadRequest);
    // A real card of a season that is not current gets its own code, apart from an id that names
    // no card.
    if (season != kCurrentSeason) return answer(kNotRunning);
    if (book.General() < 1) return answer(kShort);
    // The general card is spent and the chosen one added in the same book, so a single Keep stores
    // both.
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
    // Refusals pass a null prize, and the reply then carries an empty reward list and 0 general
    // cards.
    const auto answer = [&](int code, const GroupPrize* prize) {
        Json rewards = prize ? NamedGoods(prize->goods) : Json::Array();
        Answer(link, "check_card_group_collected", code,
               Json::Object({{"season_ver", season},
                             {"group", group},
                             {"rewards", rewards},
                             {"general_cards", prize ? prize->generalCards : 0}}));
    };
    // The group's range must be checked before the prize table is indexed with group - 1. The
    // season need not be the current one, so a group completed in an earlier season can still be
    // claimed.
    if (!IsSeason(season) || group < 1 || group > kGroups) return answer(kBadRequest, nullptr);
    if (book.Claimed(season, group)) return answer(kAlready, nullptr);
    if (!book.Complete(season, group)) return answer(kIncomplete, nullptr);
    const GroupPrize& prize = kGroupPrizes[group - 1];
    // The mark and the general cards are kept before the goods are given, so by the time the
    // player is paid the group already counts as claimed.
    book.Claim(season, group);
    book.SetGeneral(book.General() + prize.generalCards);
    book.Keep();
    player.Give(prize.goods);
    answer(kDone, &prize);
}

// The wish pool.
constexpr int kCoinConches = 10, kMostCoinsBought = 100;
// PoolDraw accepts these counts alone, which also rules out zero and negative ones.
constexpr int kDrawCounts[] = {1, 10};
constexpr int kWishEvery = 10;
// Each draw adds 1 energy, so one composing takes 30 draws.
constexpr int kComposeEnergy = 30;
constexpr int kDaysAWeek = 7;
/// The board's cells; a cell without goods gives a card.
struct PoolCell {
    Goods goods;
    int weight = 0;
};
// The weights add up to 100, so each reads as a percentage: the two card cells, first and last,
// together come up 18 times in 100. The first cell must stay a card cell, because PoolDraw reports
// a granted wish as stopping on cell 0.
const PoolCell kPool[] = {{{}, 12},
                          {{{kGold, 5'000}}, 30},
                          {{{kGold, 20'000}}, 14},
                          {{{kDiamonds, 5}}, 16},
                          {{{kDiamonds, 20}}, 5},
                          {{{3101, 2}}, 12},
                          {{{3106, 1}}, 5},
                          {{}, 6}};
const Goods kComposed{{3106, 1}};
/// The week's rewards by the draws that open them. Only gold may come in more than one: the client reads one of any
/// other item.
struct WeekReward {
    int draws;
    Goods goods;
};
// A reward's id is its place in this list counted from 1, and claims are noted by that id.
// Reordering the list would tie this week's claims to other rewards.
const WeekReward kWeekRewards[] = {{10, {{kGold, 50'000}}}, {30, {{3106, 1}}}, {60, {{kGold, 200'000}, {3101, 1}}}};

/// {"coins", "energy", "wish": card id or 0, "counter": draws since the wish was named or last granted, "week": the
/// week's number, "week_draws", "week_claimed": [reward ids]}
class Pool {
public:
    // When the noted week is not the running one, the draws and claims of the week start afresh,
    // while coins, energy, the wish and its counter carry over. The default of -1 makes a pool
    // without a week count as outdated. The notes are written only by Keep; until then, each new
    // Pool repeats the reset.
    explicit Pool(Player& player) : player(player) {
        const Json held = player.notes.Get(kPoolNotes);
        pool = held.IsObject() ? held : Json::Object();
        if (pool.Int("week", -1) != Week()) {
            pool.Set("week", Week());
            pool.Set("week_draws", 0);
            pool.Set("week_claimed", Json::Array());
        }
    }
    void Keep() { player.notes.Set(kPoolNotes, pool); }
    // Weeks are runs of seven day numbers: day 13 is in week 1 and day 14 begins week 2.
    static int Week() { return Today() / kDaysAWeek; }
    // Seconds until the next week begins. At noon of day 13 the week ends at 1,209,600 and the
    // time is 1,166,400, which leaves 43,200. Rounding the present up keeps the result from
    // overstating the time left.
    static int64_t WeekLeft() {
        return int64_t{Week() + 1} * kDaysAWeek * kSecondsPerDay - static_cast<int64_t>(std::ceil(ServerTime()));
    }
    // A new pool has no coins, energy, wish or counter set, and the code counts on those reading
    // as 0.
    int Get(std::string_view key) const { return pool.Int(key); }
    void Set(std::string_view key, int value) { pool.Set(key, value); }
    bool WeekClaimed(int id) const {
        return std::ranges::any_of(pool.Get("week_claimed").Elements(),
                                   [&](const Json& mark) { return mark.AsInt() == id; });
    }
    // Adds the mark without a check, so WeekClaimed has to be asked before this.
    void ClaimWeek(int id) {
        Json claimed = pool.Get("week_claimed");
        claimed.Push(id);
        pool.Set("week_claimed", claimed);
    }

private:
    static constexpr char kPoolNotes[] = "wish_pool";
    Player& player;
    Json pool;
};

// Splits the id by the same digits as UseGeneral, but requires the current season, since the pool
// gives cards of that season alone.
bool IsCurrentCard(int card) {
    const int group = card / 10 % 100, place = card % 10;
    return card / 1000 == kCurrentSeason && group >= 1 && group <= kGroups && place >= 1 && place <= kCardsInGroup;
}

Json PoolHeader(const Link& link, int code) {
    return Json::Object({{"code", code}, {"userId", link.player->id}, {"gameId", kFishGameId}});
}

void SendPool(Link& link, const Json& params) {
    Player& player = *link.player;
    Pool pool(player);
    int code = kDone;
    // A wish is named with the state's request.
    if (params.Has("specify_card_id")) {
        const int wish = params.Int("specify_card_id");
        // 0 is allowed and clears the wish. A bad id leaves the old wish in place, and the reply
        // still carries the full state beside its error code.
        if (wish != 0 && !IsCurrentCard(wish)) {
            code = kBadRequest;
        } else if (wish != pool.Get("wish")) {
            // Only a change of wish restarts the counter. Sending the same wish again changes
            // nothing, so asking for the state does not cost the player progress.
            pool.Set("wish", wish);
            pool.Set("counter", 0);
            pool.Keep();
        }
    }
    const int wish = pool.Get("wish");
    Json states = Json::Array();
    // The states are listed in the order of kWeekRewards, and ids count from 1, hence the added
    // one. Claimed is tested first because a claimed reward also has enough draws.
    for (size_t i = 0; i < std::size(kWeekRewards); ++i)
        states.Push(pool.WeekClaimed(static_cast<int>(i) + 1)         ? kClaimed
                    : pool.Get("week_draws") >= kWeekRewards[i].draws ? kComplete
                                                                      : kCollecting);
    Json board = Json::Array(), week = Json::Array();
    // The board is sent in the order of kPool, so the cell numbers in a draw's reply point to the
    // same cells. A card cell appears as a cell without goods.
    for (const PoolCell& cell : kPool) board.Push(NamedGoods(cell.goods));
    for (const WeekReward& reward : kWeekRewards)
        week.Push(Json::Object({{"draws", reward.draws}, {"rewards", NamedGoods(reward.goods)}}));
    Json info = Json::Object({{"wishing_coin_count", pool.Get("coins")},
                              {"lottery_energy", pool.Get("energy")},
                              {"specify_card_id", wish},
                              {"specify_card_owned", wish != 0 && Book(player).Held(wish) > 0},
                              {"specify_card_counter", pool.Get("counter")},
                              {"wish_every", kWishEvery},
                              {"compose_energy", kComposeEnergy},
                              {"coin_conches", kCoinConches},
                              {"board", board},
                              {"week_rewards", week},
                              {"week_reward_info", Json::Object({{"week_end_interval", Pool::WeekLeft()},
                                                                 {"week_lottery_count", pool.Get("week_draws")},
                                                                 {"week_lottery_reward_states", states}})}});
    link.Send("card_book", "get_conch_lottery_info", PoolHeader(link, code).Set("info", info));
}

void PoolDraw(Link& link, const Json& params) {
    Player& player = *link.player;
    Pool pool(player);
    Book book(player);
    const int times = params.Int("times", 1);
    Json indexes = Json::Array(), rewards = Json::Array();
    const auto answer = [&](int code) {
        link.Send("card_book", "conch_lottery_handler",
                  PoolHeader(link, code).Set("reward_index_list", indexes).Set("rewards", rewards));
    };
    if (std::ranges::find(kDrawCounts, times) == std::end(kDrawCounts)) return answer(kBadRequest);
    // All the coins must be there before the first draw; ten draws are not cut down to what the
    // player can afford.
    if (pool.Get("coins") < times) return answer(kShort);
    Goods won;
    std::vector<int> cards;
    const int wish = pool.Get("wish");
    for (int draw = 0; draw < times; ++draw) {
        // The cell is drawn even when a wish is about to replace it, so each turn takes this draw
        // from the random stream.
        int cell = DrawWeighted(link.backend.random, kPool, [](const PoolCell& entry) { return entry.weight; });
        int card = 0;
        // Nine draws bring the counter to 9, and the tenth meets the test and grants the wish. Ten
        // draws at once with a wish named contain one grant: from a counter of 4, five draws raise
        // it to 9, the sixth grants, and the last four bring it back to 4.
        if (wish != 0 && pool.Get("counter") + 1 >= kWishEvery) {
            cell = 0;
            card = wish;
            pool.Set("counter", 0);
        } else {
            // The counter rises even if the bag's draw below happens to give the wished card, so
            // luck does not put off the grant.
            if (wish != 0) pool.Set("counter", pool.Get("counter") + 1);
            if (kPool[cell].goods.empty()) card = DrawFromBag(link.backend.random);
        }
        indexes.Push(cell);
        if (card != 0) {
            cards.push_back(card);
            book.Add(card);
            // For a card, "count" carries the card's id and not a number of copies.
            rewards.Push(Json::Object({{"name", "card_book"}, {"count", card}}));
        } else {
            for (const auto& [item, count] : kPool[cell].goods) {
                // Goods are summed by item and given once after the loop, while the reply lists
                // them draw by draw.
                won[item] += count;
                rewards.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
            }
        }
    }
    // Coins, energy and the week's draws all move by the number of draws, granted wishes included.
    pool.Set("coins", pool.Get("coins") - times);
    pool.Set("energy", pool.Get("energy") + times);
    pool.Set("week_draws", pool.Get("week_draws") + times);
    // Pool and book are separate notes, so each needs its own Keep.
    pool.Keep();
    book.Keep();
    player.Give(won);
    answer(kDone);
    // A run of draws that gave no card sends no message about extra cards.
    if (!cards.empty()) SendCards(link, cards);
}

void BuyCoins(Link& link, const Json& params) {
    Player& player = *link.player;
    Pool pool(player);
    const int count = params.Int("count");
    Json res = Json::Array();
    const auto answer = [&](int code) {
        link.Send("card_book", "conch_lottery_huanqu_to_wishing_coin", PoolHeader(link, code).Set("res", res));
    };
    // The limits come before the payment, so a negative count cannot become a negative price. The
    // most that can be bought at once, 100 coins, costs 1,000 conches.
    if (count < 1 || count > kMostCoinsBought) return answer(kBadRequest);
    if (!player.Pay({{kConches, int64_t{count} * kCoinConches}})) return answer(kShort);
    pool.Set("coins", pool.Get("coins") + count);
    pool.Keep();
    res.Push(Json::Object({{"name", "user:wishing_coin"}, {"count", count}}));
    answer(kDone);
}

void Compose(Link& link, const Json&) {
    Player& player = *link.player;
    Pool pool(player);
    Json res = Json::Array();
    const auto answer = [&](int code) {
        link.Send("card_book", "conch_lottery_lucky_medal_huanqu", PoolHeader(link, code).Set("res", res));
    };
    // One prize is composed per request and the rest of the energy stays: 47 becomes 17.
    if (pool.Get("energy") < kComposeEnergy) return answer(kShort);
    pool.Set("energy", pool.Get("energy") - kComposeEnergy);
    pool.Keep();
    player.Give(kComposed);
    res = NamedGoods(kComposed);
    answer(kDone);
}

void ClaimWeek(Link& link, const Json& params) {
    Player& player = *link.player;
    Pool pool(player);
    const int id = params.Int("reward_id");
    Json rewards = Json::Array();
    const auto answer = [&](int code) {
        link.Send("card_book", "get_conch_lottery_week_reward",
                  PoolHeader(link, code).Set("reward_id", id).Set("rewards", rewards));
    };
    // The range check must come first, since both the claim test and the table index use the id.
    if (id < 1 || id > std::ssize(kWeekRewards)) return answer(kBadRequest);
    if (pool.WeekClaimed(id)) return answer(kAlready);
    const WeekReward& reward = kWeekRewards[id - 1];
    // The draws are a threshold and are not spent: 60 draws in a week open all three rewards, each
    // claimed by its own request.
    if (pool.Get("week_draws") < reward.draws) return answer(kIncomplete);
    // The claim is noted and kept before the goods are given, in the same order as in ClaimGroup.
    pool.ClaimWeek(id);
    pool.Keep();
    player.Give(reward.goods);
    rewards = NamedGoods(reward.goods);
    answer(kDone);
}

void AddToGameData(Link&, int gameId, Json& gdata) {
    if (gameId != kFishGameId) return;
    gdata.Set("card_book_icon", 1);
    gdata.Set("card_book_season_open", 1);
    gdata.Set("conch_lottery_icon", 1);
}

const OnGameData kGameData{&AddToGameData};
const Request kRequests[] = {
    {"card_book/get_main_view_info", &SendSeasons},
    {"card_book/get_card_book_info", &SendBook},
    {"card_book/open_card_bag", &OpenBag},
    {"card_book/flash_card_lottery", &FlashDraw},
    {"card_book/use_general_card", &UseGeneral},
    {"card_book/check_card_group_collected", &ClaimGroup},
    {"card_book/get_conch_lottery_info", &SendPool},
    {"card_book/conch_lottery_handler", &PoolDraw},
    {"card_book/conch_lottery_huanqu_to_wishing_coin", &BuyCoins},
    {"card_book/conch_lottery_lucky_medal_huanqu", &Compose},
    {"card_book/get_conch_lottery_week_reward", &ClaimWeek},
};

}  // namespace
}  // namespace reef::standin
