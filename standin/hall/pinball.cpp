// The two pinball games. Every shot is played here (see pinball_board.cpp) and paid from the bucket that it lands in;
// the client replays the track. The Pro game is played with pinball balls (item 3588): won elsewhere they make a free
// game, bought from the Pro board's offer (the store's pack) a paid one, which the client shows on its own board. It
// fills three gauges across a game: gauge C drops the big prize's balls at once, A and B pay with the game's last ball.
// A gauge pays once a game, as the client's board counts it, and one that has paid starts empty in the next game. The
// plain game gives a few balls each day.

#include "standin/hall/pinball.h"

#include <optional>

#include "engine/text/date_time.h"
#include "engine/text/encoding.h"
#include "standin/data/kept.h"
#include "standin/hall/pinball_board.h"
#include "standin/hall/store.h"
#include "standin/hall/wallet.h"

namespace reef::standin::Pinball {
namespace {

constexpr int kBalls = 3588;
constexpr int kPinA = 1, kPinB = 2, kPinC = 3;
constexpr int kMaxA = 4, kMaxB = 4, kMaxC = 8;
constexpr int kBigPrizeBalls = 3;
constexpr int kPaidGamesPerDay = 3;
constexpr int kPlainBallsPerDay = 3;
enum GameType { kNoGame = -1, kFreeGame = 0, kPaidGame = 1 };
enum Code { kShot = 0, kNoBall = 1, kNoSlot = 2 };

// The outer buckets are the rich ones, the inner ones alternate poor and middling.
constexpr int kBucketClass[] = {0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 0};
constexpr int64_t kProPrize[] = {50000, 10000, 2000}, kPlainPrize[] = {20000, 5000, 1000};
const Goods kPrizeA{{3101, 3}}, kPrizeB{{kDiamonds, 20}};

const PinballBoard& Board(Backend& backend) {
    struct Cache {
        std::optional<PinballBoard> board;
    };
    auto& cache = backend.State<Cache>();
    if (!cache.board) cache.board.emplace(backend.catalogue.Rows("ct_ballinko_board"));
    return *cache.board;
}

std::vector<int64_t> Prizes(const int64_t (&byClass)[3]) {
    std::vector<int64_t> prizes;
    for (const int bucketClass : kBucketClass) prizes.push_back(byClass[bucketClass]);
    return prizes;
}

std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

const Product& PaidGame() {
    const Product* pack = StoreCatalogue::Find(kPaidGameProduct);
    if (!pack) Fail("the store sells no pinball balls");
    return *pack;
}

Json PaidGameOffer() { return Json::Object({{"count", PaidGame().price}, {"product_id", kPaidGameProduct}}); }

/// The Pro game as the player's notes keep it.
struct ProGame {
    static constexpr auto Note() {
        return NoteOf{"pinball", std::tuple{Field("paid", &ProGame::paid), Field("chips", &ProGame::chips),
                                            Field("a", &ProGame::a), Field("b", &ProGame::b), Field("c", &ProGame::c),
                                            Field("filled_a", &ProGame::filledA), Field("filled_b", &ProGame::filledB),
                                            Field("filled_c", &ProGame::filledC), Field("over", &ProGame::over),
                                            Field("day", &ProGame::day), Field("bought", &ProGame::boughtToday)}};
    }

    /// The game goes on from day to day; the purchases count afresh.
    static ProGame Of(const Player& player) {
        ProGame game = Note().Read(player);
        if (game.day != Today()) game.boughtToday = 0;
        game.day = Today();
        return game;
    }
    void Keep(Player& player) const { Note().Write(player, *this); }

    GameType Type(const Player& player) const {
        return BallsLeft(player) == 0 ? kNoGame : paid ? kPaidGame : kFreeGame;
    }
    static int BallsLeft(const Player& player) {
        return static_cast<int>(std::min<int64_t>(player.Count(kBalls), INT32_MAX));
    }

    bool paid = false;  ///< the balls were bought from the offer
    int64_t chips = 0;  ///< won in the running game
    int a = 0, b = 0, c = 0;
    bool filledA = false, filledB = false, filledC = false;
    bool over = false;  ///< the last game has ended; the next ball starts another
    std::string day;    ///< of the purchases
    int boughtToday = 0;
};

Json Prize(const Goods& goods) {
    Json list = Json::Array();
    for (const auto& [item, count] : goods) list.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    return list;
}

Json ProState(const Player& player, const ProGame& game) {
    return Json::Object({{"remain_count", game.BallsLeft(player)},
                         {"total_chip_count", game.over ? 0 : game.chips},
                         {"bucket_list", Json::ArrayOf(Prizes(kProPrize))},
                         {"game_type", game.Type(player)},
                         {"is_buy_exchange", false},  // a bought game is told by the purchase's result
                         {"collision_a", game.a},
                         {"collision_b", game.b},
                         {"collision_c", game.c},
                         {"max_collision_a", kMaxA},
                         {"max_collision_b", kMaxB},
                         {"max_collision_c", kMaxC},
                         {"reward_a", Prize(kPrizeA)},
                         {"reward_b", Prize(kPrizeB)},
                         {"reward_c", kBigPrizeBalls},
                         {"remain_buy_count", kPaidGamesPerDay - game.boughtToday},
                         {"buy_exchange", PaidGameOffer()}});
}

void SendProInfo(Link& link, const Json& params) {
    Json state = ProState(*link.player, ProGame::Of(*link.player));
    link.Send("game", "get_pinball_v1_info", state.Set("isReconnect", params.Bool("isReconnect")));
}

/// The paid game on offer, before it is bought.
void SendPaidOffer(Link& link, const Json&) {
    ProGame game = ProGame::Of(*link.player);
    Json state = ProState(*link.player, game);
    const int offered = static_cast<int>(PaidGame().goods.at(kBalls));
    link.Send("game", "pinball_v1_refresh_nofree_game",
              state.Set("remain_count", game.paid ? ProGame::BallsLeft(*link.player) : offered));
}

/// The big prize's balls. Their hits count like any other, up to the gauges' tops.
Json DropBigPrize(Backend& backend, ProGame& game, int64_t& chips) {
    Json tracks = Json::Array(), prizes = Json::Array(), pairs = Json::Array();
    const auto& board = Board(backend);
    for (int ball = 0; ball < kBigPrizeBalls; ++ball) {
        const int slot = backend.random.Range(0, static_cast<int>(board.slots.size()));
        const PinballRun run = DropBall(board, slot, false, backend.random);
        game.a += run.hits[kPinA];
        game.b += run.hits[kPinB];
        const int64_t prize = Prizes(kProPrize)[run.bucket];
        chips += prize;
        tracks.Push(Base64Encode(run.track));
        prizes.Push(prize);
        pairs.Push(Json::Array({run.slot, run.bucket}));
    }
    return Json::Object({{"path_data_list", tracks}, {"chip_count_list", prizes}, {"pos_pair_list", pairs}});
}

void ShootPro(Link& link, const Json& params) {
    Player& player = *link.player;
    ProGame game = ProGame::Of(player);
    const auto& board = Board(link.backend);
    const int slot = params.Int("b_pos", -1);
    const auto refuse = [&](Code code) { link.Send("game", "get_pinball_v1_path", Json::Object({{"code", code}})); };
    if (slot < 0 || slot >= std::ssize(board.slots)) return refuse(kNoSlot);
    const GameType type = game.Type(player);
    if (type == kNoGame || !player.Pay({{kBalls, 1}})) return refuse(kNoBall);
    if (std::exchange(game.over, false)) game.chips = 0;

    const PinballRun run = DropBall(board, slot, false, link.backend.random);
    const int64_t chips = Prizes(kProPrize)[run.bucket];
    int64_t won = chips;
    game.a += run.hits[kPinA];
    game.b += run.hits[kPinB];
    game.c += run.hits[kPinC];
    Json reply = Json::Object({{"code", kShot},
                               {"b_pos", slot},
                               {"s_pos", run.bucket},
                               {"path", Base64Encode(run.track)},
                               {"chip_count", chips}});
    if (game.c >= kMaxC && !game.filledC) {
        game.filledC = true;
        reply.Set("reward_c", DropBigPrize(link.backend, game, won));
    }
    game.c = std::min(game.c, kMaxC);
    game.filledA = game.filledA || game.a >= kMaxA;
    game.filledB = game.filledB || game.b >= kMaxB;
    game.a = std::min(game.a, kMaxA);
    game.b = std::min(game.b, kMaxB);
    Goods goods{{kGold, won}};

    const int left = ProGame::BallsLeft(player);
    if (left == 0) {  // the gauges pay with the game's last ball, and those that paid start again
        if (std::exchange(game.filledA, false)) {
            reply.Set("reward_a", Prize(kPrizeA));
            for (const auto& [item, count] : kPrizeA) goods[item] += count;
            game.a = 0;
        }
        if (std::exchange(game.filledB, false)) {
            reply.Set("reward_b", Prize(kPrizeB));
            for (const auto& [item, count] : kPrizeB) goods[item] += count;
            game.b = 0;
        }
        if (std::exchange(game.filledC, false)) game.c = 0;
        game.paid = false;
        game.over = true;
    }
    game.chips += won;
    player.Give(goods);
    game.Keep(player);
    reply.Set("remain_count", left).Set("total_chip_count", game.chips);
    reply.Set("collision_a", game.a).Set("collision_b", game.b).Set("collision_c", game.c);
    link.Send("game", "get_pinball_v1_path", reply);
}

/// The plain game: a few balls a day.
struct PlainGame {
    static constexpr auto Note() {
        return NoteOf{"pinball_plain", std::tuple{Field("day", &PlainGame::day), Field("used", &PlainGame::used),
                                                  Field("chips", &PlainGame::chips)}};
    }

    static PlainGame Of(const Player& player) {
        const PlainGame kept = Note().Read(player);
        return kept.day == Today() ? kept : PlainGame{Today()};
    }
    void Keep(Player& player) const { Note().Write(player, *this); }
    int Left() const { return kPlainBallsPerDay - used; }

    std::string day;
    int used = 0;
    int64_t chips = 0;
};

void SendPlainInfo(Link& link, const Json&) {
    const PlainGame game = PlainGame::Of(*link.player);
    link.Send("game", "get_pinball_info",
              Json::Object({{"remain_count", game.Left()},
                            {"total_chip_count", game.chips},
                            {"bucket_list", Json::ArrayOf(Prizes(kPlainPrize))},
                            {"game_type", kFreeGame},
                            {"buy_exchange", PaidGameOffer()}}));
}

void ShootPlain(Link& link, const Json& params) {
    Player& player = *link.player;
    PlainGame game = PlainGame::Of(player);
    const auto& board = Board(link.backend);
    const int slot = params.Int("b_pos", -1);
    const auto refuse = [&](Code code) { link.Send("game", "get_pinball_path", Json::Object({{"code", code}})); };
    if (slot < 0 || slot >= std::ssize(board.slots)) return refuse(kNoSlot);
    if (game.Left() <= 0) return refuse(kNoBall);

    const PinballRun run = DropBall(board, slot, true, link.backend.random);
    const int64_t chips = Prizes(kPlainPrize)[run.bucket];
    ++game.used;
    game.chips += chips;
    game.Keep(player);
    player.Give({{kGold, chips}});
    link.Send("game", "get_pinball_path",
              Json::Object({{"code", kShot},
                            {"b_pos", slot},
                            {"s_pos", run.bucket},
                            {"path", Base64Encode(run.track)},
                            {"remain_count", game.Left()},
                            {"chip_count", chips},
                            {"total_chip_count", game.chips}}));
}

/// The pack's balls, bought from the offer, play a paid game: it starts afresh, and the client hears of it.
void StartPaidGame(Link& link, const Product& product) {
    if (product.id != kPaidGameProduct) return;
    Player& player = *link.player;
    ProGame game = ProGame::Of(player);
    game.paid = true;
    game.over = false;
    game.chips = 0;
    game.boughtToday = std::min(game.boughtToday + 1, kPaidGamesPerDay);
    game.Keep(player);
    link.Send("game", "pinball_v1_buy_result",
              Json::Object({{"remain_count", ProGame::BallsLeft(player)},
                            {"remain_buy_count", kPaidGamesPerDay - game.boughtToday}}));
}

void CheckOrder(Player& player, const Product& product, bool& offered) {
    if (product.id == kPaidGameProduct && ProGame::Of(player).boughtToday >= kPaidGamesPerDay) offered = false;
}

const OnFulfilled kBoughtGame{&StartPaidGame};
const OnOrder kOrder{&CheckOrder};
const Request kRequests[] = {
    {"game/get_pinball_v1_info", &SendProInfo},
    {"game/get_pinball_v1_path", &ShootPro},
    {"game/pinball_v1_refresh_nofree_game", &SendPaidOffer},
    {"game/get_pinball_info", &SendPlainInfo},
    {"game/get_pinball_path", &ShootPlain},
};

}  // namespace
}  // namespace reef::standin::Pinball
