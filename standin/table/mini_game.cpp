// The boss cards' games. A boss now and then drops a card, which belongs to the room where it fell. Spending one at
// that room's table starts one of two games, each decided here from the picks that the client sends: the mermaid's
// twelve coins, where the second witch ends the game, and the chests with the wheel, where one chest sets the stake
// and the wheel multiplies it. The game lives in the player's notes, so that each pick and the payment that ends the
// game are one save; a game that is left unfinished is paid as it stands.

#include <algorithm>
#include <array>
#include <optional>

#include "standin/hall/activities.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kMermaid = 8101, kChests = 8201;
constexpr std::array kGames{kMermaid, kChests};
/// The entry of a boss's catch that shows a dropped card; it is no bag item.
constexpr int kCardEntry = 4;
constexpr double kDropChance = 0.3;
constexpr std::string_view kCards = "mini_game_cards", kGame = "mini_game";

const Setting kForcedGames{"standin.mini_games", "",
                           "Which game each boss card starts, in turn: 1 the mermaid's coins, 2 the chests and the "
                           "wheel, such as \"1,2\"; empty for chance"};

enum Refusal { kNoCard = 1, kPlaying, kNoGame, kBadPick, kPicked };

// The mermaid's twelve coins: how many of each kind, and what one pays in multiples of the cannon.
enum Coin { kMermaidCoin = 1, kGoldCoin, kWitch };
struct CoinKind {
    Coin kind;
    int count, leastPay, mostPay;
};
constexpr std::array<CoinKind, 3> kBoard{{{kMermaidCoin, 3, 40, 80}, {kGoldCoin, 7, 8, 20}, {kWitch, 2, 0, 0}}};
constexpr int kCoins = 12, kWitchesToEnd = 2;

// The chests' stakes in multiples of the cannon with their weights, and the wheel's sectors, in the order of their
// indices, as multipliers of the stake with their weights. The wheel's face shows the same multipliers.
struct Weighted {
    int value, weight;
};
constexpr std::array<Weighted, 5> kChestStakes{{{30, 35}, {40, 30}, {80, 20}, {100, 10}, {150, 5}}};
constexpr std::array<Weighted, 6> kWheel{{{2, 30}, {3, 22}, {5, 12}, {2, 24}, {10, 3}, {4, 9}}};
constexpr int kChestCount = 5;

/// The cards' own chance, split off the link's without advancing it: their rolls leave the draws of everything else at
/// the table as they would be without them.
struct CardLuck {
    std::optional<RandomStream> stream;
};

RandomStream& Luck(Backend& backend) {
    constexpr uint64_t kSalt = 0x6d696e6967616d65;
    std::optional<RandomStream>& stream = backend.State<CardLuck>().stream;
    if (!stream) stream.emplace(RandomStream(backend.random).Next() ^ kSalt);
    return *stream;
}

template <size_t N>
size_t Draw(RandomStream& random, const std::array<Weighted, N>& table) {
    int total = 0;
    for (const Weighted& entry : table) total += entry.weight;
    int roll = random.Range(0, total);
    for (size_t i = 0; i < N; ++i) {
        if ((roll -= table[i].weight) < 0) return i;
    }
    return N - 1;
}

std::string RoomKey(const Seat& seat) { return std::to_string(seat.table.RoomId()); }

int CardsHere(const Seat& seat) {
    const Json cards = seat.player->notes.Get(kCards);
    return cards.IsObject() ? cards.Int(RoomKey(seat)) : 0;
}

void SetCardsHere(Seat& seat, int count) {
    Json cards = seat.player->notes.Get(kCards);
    if (!cards.IsObject()) cards = Json::Object();
    cards.Set(RoomKey(seat), count);
    seat.player->notes.Set(kCards, cards);
}

Json WireList(const std::vector<int>& values) { return Json::ArrayOf(values); }

void TellInfo(Seat& seat) {
    if (seat.IsRobot()) return;
    const Backend& backend = seat.table.backend;
    seat.Reply("miniGame_info", Json::Object({{"level", 1},
                                              {"roomId", seat.table.RoomId()},
                                              {"cardNum", CardsHere(seat)},
                                              {"multi", backend.catalogue.Multiple(seat.weapon)},
                                              {"allMiniGameSids", Json::Array()}}));
}

/// Pays what the game has won and ends it. The dock then hears how many cards are left.
void Finish(Player& player, const Json& game) {
    player.Give({{kGold, game.Long("total")}});
    player.notes.Remove(kGame);
}

std::vector<int> Opened(const Json& game) { return game.Get("opened").AsList<int>(); }

void Start(Seat& seat) {
    Player& player = *seat.player;
    const auto refuse = [&](int reason) { seat.Reply("mini_game_start", Json::Object({{"reason", reason}})); };
    if (CardsHere(seat) <= 0) return refuse(kNoCard);
    if (player.notes.Has(kGame)) return refuse(kPlaying);
    Backend& backend = seat.table.backend;
    const int cardId = kGames.at(static_cast<size_t>(NextRoll(backend, kForcedGames, kGames.size()) - 1));
    const int64_t multi = backend.catalogue.Multiple(seat.weapon);
    SetCardsHere(seat, CardsHere(seat) - 1);

    Json game = Json::Object({{"cardId", cardId}, {"multi", multi}, {"total", 0}, {"opened", Json::Array()}});
    Json start = Json::Object({{"reason", 0}, {"cardId", cardId}, {"multi", multi}});
    if (cardId == kMermaid) {
        std::vector<int> board, pays;
        for (const CoinKind& coin : kBoard) {
            board.insert(board.end(), static_cast<size_t>(coin.count), coin.kind);
            pays.push_back(coin.mostPay);
        }
        Luck(backend).Shuffle(board);
        game.Set("board", WireList(board)).Set("witches", 0);
        start.Set("reward", WireList(pays));  // what a coin can pay, never where it lies
    } else {
        std::vector<int> stakes, wheel;
        for (const Weighted& stake : kChestStakes) stakes.push_back(stake.value);
        for (const Weighted& sector : kWheel) wheel.push_back(sector.value);
        game.Set("stake", 0);
        start.Set("reward1", WireList(wheel)).Set("reward2", static_cast<int>(stakes.size()));
    }
    player.notes.Set(kGame, game);
    seat.Announce("mini_game_start", start);
}

void TellDraw(Seat& seat, int isEnd, int loc, int64_t win, int64_t total, int kind) {
    seat.Announce(
        "miniGame_draw",
        Json::Object(
            {{"reason", 0}, {"isEnd", isEnd}, {"loc", loc}, {"win", win}, {"totalWin", total}, {"reward", kind}}));
}

void OpenCoin(Seat& seat, Json game, int loc) {
    Player& player = *seat.player;
    const int kind = game.Get("board").At(static_cast<size_t>(loc)).AsInt();
    const CoinKind& coin = *std::ranges::find(kBoard, kind, &CoinKind::kind);
    const int64_t win = game.Long("multi") * Luck(seat.table.backend).Range(coin.leastPay, coin.mostPay + 1);
    const int64_t total = game.Long("total") + win;
    const int witches = game.Int("witches") + (kind == kWitch ? 1 : 0);
    Json opened = game.Get("opened");
    opened.Push(loc);
    game.Set("opened", opened).Set("total", total).Set("witches", witches);
    const bool ended = witches >= kWitchesToEnd || Opened(game).size() >= kCoins;
    ended ? Finish(player, game) : void(player.notes.Set(kGame, game));
    TellDraw(seat, ended ? 1 : 0, loc, win, total, kind);
    if (ended) TellInfo(seat);
}

// The chest's draw ends the picking, and says so with the end flag; the game itself ends with the spin.
void OpenChest(Seat& seat, Json game, int loc) {
    const int stake = kChestStakes.at(Draw(Luck(seat.table.backend), kChestStakes)).value;
    const int64_t win = game.Long("multi") * stake;
    Json opened = game.Get("opened");
    opened.Push(loc);
    game.Set("opened", opened).Set("stake", win).Set("total", win);
    seat.player->notes.Set(kGame, game);
    TellDraw(seat, 1, loc, win, win, stake);
}

void Pick(Seat& seat, const Json& params) {
    const auto refuse = [&](int reason) { seat.Reply("miniGame_draw", Json::Object({{"reason", reason}})); };
    const Json game = seat.player->notes.Get(kGame);
    if (!game.IsObject() || params.Int("cardId") != game.Int("cardId")) return refuse(kNoGame);
    const bool mermaid = game.Int("cardId") == kMermaid;
    // The position comes as text.
    const std::string loc = params.String("loc");
    const int places = mermaid ? kCoins : kChestCount;
    if (loc.size() != 1 && loc.size() != 2) return refuse(kBadPick);
    if (!std::ranges::all_of(loc, [](char c) { return c >= '0' && c <= '9'; })) return refuse(kBadPick);
    const int at = std::stoi(loc);
    if (at >= places) return refuse(kBadPick);
    const std::vector<int> opened = Opened(game);
    if (std::ranges::count(opened, at) > 0 || (!mermaid && !opened.empty())) return refuse(kPicked);
    mermaid ? OpenCoin(seat, game, at) : OpenChest(seat, game, at);
}

void Spin(Seat& seat, const Json& params) {
    const auto refuse = [&](int reason) { seat.Reply("miniGame_spin", Json::Object({{"reason", reason}})); };
    const Json game = seat.player->notes.Get(kGame);
    if (!game.IsObject() || game.Int("cardId") != kChests || params.Int("cardId") != kChests) return refuse(kNoGame);
    if (Opened(game).empty()) return refuse(kBadPick);
    const size_t sector = Draw(Luck(seat.table.backend), kWheel);
    const int64_t stake = game.Long("stake"), total = stake * kWheel.at(sector).value;
    Json paid = game;
    paid.Set("total", total);
    Finish(*seat.player, paid);
    seat.Announce(
        "miniGame_spin",
        Json::Object(
            {{"reason", 0}, {"reward", static_cast<int>(sector)}, {"win", total - stake}, {"totalWin", total}}));
}

void Play(Seat& seat, const Json& params) {
    if (seat.IsRobot()) return;
    const std::string step = params.String("subAction");
    if (step == "start") return Start(seat);
    if (step == "draw") return Pick(seat, params);
    if (step == "spin") return Spin(seat, params);
}

/// Only a player's bosses drop cards.
void DropCard(const Catch& caught, Goods& shown) {
    Seat& seat = caught.seat;
    if (seat.IsRobot()) return;
    Backend& backend = seat.table.backend;
    const bool drops =
        backend.rules.catches == HouseRules::Catches::ByChance ? Luck(backend).Real() < kDropChance : true;
    if (!drops) return;
    SetCardsHere(seat, CardsHere(seat) + 1);
    shown[kCardEntry] += 1;
}

/// A game that the seat left unfinished, or that a restart cut short, is paid as it stands.
void SettleLeftGame(Seat& seat) {
    if (seat.IsRobot()) return;
    const Json game = seat.player->notes.Get(kGame);
    if (game.IsObject()) Finish(*seat.player, game);
}

void Greet(Seat& seat) {
    SettleLeftGame(seat);
    TellInfo(seat);
}

const SeatRequest kPlay{"miniGame", &Play};
const OnBossCaught kDrop{&DropCard};
const OnSeated kInfo{&Greet};
const OnLeaving kSettle{&SettleLeftGame};

}  // namespace
}  // namespace reef::standin
