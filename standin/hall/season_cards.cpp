// The season's cards. A card is held for days bought with conches; while it is held it pays its prize once a day, and
// diamonds raise its level, which multiplies the prize. Extending, raising and claiming earn season points, which rank
// the player among the house's.

#include "standin/hall/season_cards.h"

#include <algorithm>

#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

// The fixed terms of a card, the same for each player; what one player has of it is in `Held`.
struct Card {
    // The "card_id" of requests and replies. It is not the place in `kCards`: id 1 stands at index
    // 0.
    int id;
    const char* name;
    int extendConches, extendDays;
    Goods dailyPrize;                ///< at level 1; level n pays n times as much
    std::vector<int> raiseDiamonds;  ///< the price of each level after the first
};

// Saved notes refer to these by position, so a card put in the middle or moved would hand its days
// and level to a neighbour; a new one belongs at the end. Three raise prices make level 4 the top.
const Card kCards[] = {
    {1, "青铜季卡", 60, 7, {{kGold, 20000}}, {50, 120, 250}},
    {2, "白银季卡", 150, 7, {{kGold, 50000}, {kDiamonds, 2}}, {100, 240, 500}},
    {3, "黄金季卡", 300, 7, {{kGold, 120000}, {kDiamonds, 5}}, {200, 480, 1000}},
};
constexpr int kExtendPoints = 20, kRaisePoints = 50, kClaimPointsPerLevel = 10;

/// The house's players, best first.
struct HouseRow {
    const char* name;
    int score;
};
// Scores must fall from row to row: `SendRanking` puts the player before the first row with a
// lower score.
constexpr HouseRow kHouse[] = {
    {"海底寻宝人", 960}, {"珊瑚骑士", 720}, {"深蓝鲸歌", 430}, {"浪花一朵朵", 260}, {"小丑鱼阿福", 90}};

// These go to the client as plain numbers, so their order is part of the protocol.
enum Code { kDone, kUnknown, kShort, kNotHeld, kClaimed, kTopLevel };

/// Kept in the player's notes, one entry a card in the order of `kCards`.
struct Held {
    std::vector<int64_t> until;  ///< Unix seconds; held before then
    std::vector<int> levels;
    std::vector<std::string> claimedOn;  ///< the day of the last prize, "yyyyMMdd"
    int score = 0;

    static constexpr auto Note() {
        return NoteOf{"season_cards", std::tuple{Field("until", &Held::until), Field("levels", &Held::levels),
                                                 Field("claimed_on", &Held::claimedOn), Field("score", &Held::score)}};
    }
    // The vectors are brought to one entry a card, so that the rest of the code can index them
    // unchecked. An entry that the note lacks starts as not held, level 1 and never claimed;
    // entries already there keep their values.
    static Held Of(const Player& player) {
        Held held = Note().Read(player);
        held.until.resize(std::size(kCards));
        held.levels.resize(std::size(kCards), 1);
        held.claimedOn.resize(std::size(kCards));
        return held;
    }
    void Keep(Player& player) const { Note().Write(player, *this); }
};

int64_t Now() { return static_cast<int64_t>(ServerTime()); }
// Claims go by calendar day, not by 24 hours: a prize taken shortly before midnight can be
// followed by another just after it.
std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

/// The card's place in `kCards`, or -1.
int IndexOf(int cardId) {
    const auto card = std::ranges::find(kCards, cardId, &Card::id);
    return card == std::end(kCards) ? -1 : static_cast<int>(card - std::begin(kCards));
}

// The second card at level 3 gives 3 × 50000 = 150000 gold and 3 × 2 = 6 diamonds.
Goods PrizeAt(const Card& card, int level) {
    Goods prize;
    for (const auto& [item, count] : card.dailyPrize) prize[item] = count * level;
    return prize;
}

/// Runs `act` on the card that the request names, and answers with its code and the card's state afterwards.
template <class Act>
void OnCard(Link& link, const Json& params, std::string_view action, Act act) {
    Player& player = *link.player;
    Held held = Held::Of(player);
    const int cardId = params.Int("card_id", -1), index = IndexOf(cardId);
    Goods paid;
    // A missing "card_id" becomes -1, which no card has, so it ends as `kUnknown` too and `act` is
    // not run.
    const int code = index < 0 ? kUnknown : act(player, held, static_cast<size_t>(index), paid);
    // A refusal discards what `act` did to `held`, but not what it did to the player. Each `act`
    // therefore makes its checks first and pays last among them.
    if (code == kDone) held.Keep(player);
    Json reply = Json::Object({{"code", code}, {"card_id", cardId}, {"score", held.score}});
    if (index >= 0) {
        reply.Set("level", held.levels[static_cast<size_t>(index)])
            .Set("left", std::max<int64_t>(0, held.until[static_cast<size_t>(index)] - Now()));
    }
    if (!paid.empty()) reply.Set("rewards", NamedGoods(paid));
    link.Send("machine_storm", action, reply);
}

void Extend(Link& link, const Json& params) {
    OnCard(link, params, "increase_season_card_time", [](Player& player, Held& held, size_t i, Goods&) {
        const Card& card = kCards[i];
        if (!player.Pay({{kConches, card.extendConches}})) return kShort;
        // Days are added to the end of a running card, but count from now for a lapsed one: with 3
        // days left, 7 more make 10; after a lapse they make 7. The level is untouched, so it
        // outlasts a lapse.
        held.until[i] = std::max(held.until[i], Now()) + int64_t{card.extendDays} * kSecondsPerDay;
        held.score += kExtendPoints;
        return kDone;
    });
}

void Raise(Link& link, const Json& params) {
    OnCard(link, params, "upgrade_season_card", [](Player& player, Held& held, size_t i, Goods&) {
        const Card& card = kCards[i];
        const int level = held.levels[i];
        if (held.until[i] <= Now()) return kNotHeld;
        // Must come before the price is looked up: the step from level n costs entry n - 1, and at
        // level 4 there is no entry 3.
        if (level > std::ssize(card.raiseDiamonds)) return kTopLevel;
        if (!player.Pay({{kDiamonds, card.raiseDiamonds[static_cast<size_t>(level - 1)]}})) return kShort;
        held.levels[i] = level + 1;
        held.score += kRaisePoints;
        return kDone;
    });
}

void ClaimDaily(Link& link, const Json& params) {
    OnCard(link, params, "get_season_card_daily_reward", [](Player& player, Held& held, size_t i, Goods& paid) {
        if (held.until[i] <= Now()) return kNotHeld;
        if (held.claimedOn[i] == Today()) return kClaimed;
        held.claimedOn[i] = Today();
        held.score += kClaimPointsPerLevel * held.levels[i];
        // Filled for two uses: given to the player here, and listed as "rewards" by `OnCard`.
        paid = PrizeAt(kCards[i], held.levels[i]);
        player.Give(paid);
        return kDone;
    });
}

void SendRanking(Link& link, const Json&) {
    const Player& player = *link.player;
    // One score for all cards together.
    const int score = Held::Of(player).score;
    Json rows = Json::Array();
    int rank = 1, own = 0;
    // Numbers the rows as they are added, so `own` has to be read from `rank` before the call.
    const auto row = [&](const std::string& name, int points) {
        rows.Push(Json::Object({{"rank", rank++}, {"name", name}, {"score", points}}));
    };
    for (const HouseRow& house : kHouse) {
        // `own` at 0 means not placed yet, which keeps the player from being added twice. A tie
        // leaves the house's row ahead: a score of 430 comes fourth, below the 430 already there.
        if (own == 0 && score > house.score) {
            own = rank;
            row(player.name, score);
        }
        row(house.name, house.score);
    }
    // Below or level with the last house row, the player closes the list. With no points they are
    // left out, and "mine" carries rank 0.
    if (own == 0 && score > 0) {
        own = rank;
        row(player.name, score);
    }
    link.Send(
        "machine_storm", "get_season_card_rank_list",
        Json::Object({{"code", kDone}, {"list", rows}, {"mine", Json::Object({{"rank", own}, {"score", score}})}}));
}

const Request kRequests[] = {{"machine_storm/increase_season_card_time", &Extend},
                             {"machine_storm/upgrade_season_card", &Raise},
                             {"machine_storm/get_season_card_daily_reward", &ClaimDaily},
                             {"machine_storm/get_season_card_rank_list", &SendRanking}};

}  // namespace

// Reads the note without writing it back. Cards that are not held are listed as well, with "left"
// at 0 and the prize of the level they have reached.
void AddSeasonCards(const Player& player, Json& info) {
    const Held held = Held::Of(player);
    Json cards = Json::Array();
    for (size_t i = 0; i < std::size(kCards); ++i) {
        const Card& card = kCards[i];
        const int level = held.levels[i];
        // At the top there is no next price, so "upgrade_price" is 0 and the list is not indexed
        // past its end.
        const bool top = level > std::ssize(card.raiseDiamonds);
        cards.Push(Json::Object({{"card_id", card.id},
                                 {"name", card.name},
                                 {"level", level},
                                 {"max_level", std::ssize(card.raiseDiamonds) + 1},
                                 {"left", std::max<int64_t>(0, held.until[i] - Now())},
                                 {"claimed", held.claimedOn[i] == Today() ? 1 : 0},
                                 {"daily_reward", NamedGoods(PrizeAt(card, level))},
                                 {"extend_price", card.extendConches},
                                 {"extend_days", card.extendDays},
                                 {"upgrade_price", top ? 0 : card.raiseDiamonds[static_cast<size_t>(level - 1)]}}));
    }
    info.Set("cards", cards).Set("score", held.score);
}

}  // namespace reef::standin
