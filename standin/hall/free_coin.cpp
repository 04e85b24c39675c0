// The daily free coins: timed coins every half hour, a die thrown once five pips are full and a roulette spun once
// four are, the pips filling with catches. Then the season's daily free draw, which throws the die or spins the
// roulette once a day. Every result is drawn and paid here, in the claim's transaction.

#include <numeric>

#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/season_cards.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr char kNotes[] = "freeCoin";
enum Claim { kCoins = 1, kDice = 2, kRoulette = 3 };
enum Code { kPaid = 0, kNotYet = 1, kPlayFirst = 6 };

constexpr int64_t kCoinGain = 5'000;
constexpr double kCoinWait = 30 * 60;  // seconds
constexpr int kDicePips = 5, kRoulettePips = 4;
/// A pip fills with each this many catches.
constexpr int kCatchesAPip = 20;
constexpr int64_t kDiceBase = 2'000, kRouletteBase = 1'000, kSeasonBase = 1'500;
/// Each VIP level adds this much to a dice or roulette win.
constexpr int64_t kVipAdd = 500;
constexpr int kDieFaces = 6;

/// The roulette's multiples and how often each comes up.
struct Multiple {
    int multiple, weight;
};
constexpr Multiple kMultiples[] = {{1, 30}, {2, 24}, {3, 16}, {4, 12}, {5, 8}, {10, 6}, {20, 3}, {40, 1}, {100, 1}};

/// Kept in the player's notes.
struct FreeCoin {
    double coinsAt = 0;  ///< Unix seconds when the timed coins may be claimed
    int catches = 0;     ///< towards the pips, both filling together
    int dice = 0, roulette = 0;
    std::string seasonDay;  ///< the day of the last season draw

    static constexpr auto Note() {
        return NoteOf{kNotes, std::tuple{Field("coinsAt", &FreeCoin::coinsAt), Field("catches", &FreeCoin::catches),
                                         Field("dice", &FreeCoin::dice), Field("roulette", &FreeCoin::roulette),
                                         Field("seasonDay", &FreeCoin::seasonDay)}};
    }
    static FreeCoin Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }

    int CoinSeconds() const { return static_cast<int>(std::ceil(std::max(0.0, coinsAt - ServerTime()))); }
};

std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

Json Gold(int64_t count) { return Json::Array({Json::Object({{"name", WireName(kGold)}, {"count", count}})}); }

int DrawMultiple(RandomStream& random) {
    int roll = random.Range(0, std::accumulate(std::begin(kMultiples), std::end(kMultiples), 0,
                                               [](int sum, const Multiple& m) { return sum + m.weight; }));
    for (const auto& [multiple, weight] : kMultiples) {
        if (roll < weight) return multiple;
        roll -= weight;
    }
    return kMultiples[0].multiple;
}

// Battle requests are answered under "game" as well: the client hears both.
void SendInfo(Link& link) {
    const FreeCoin coin = FreeCoin::Of(*link.player);
    link.Send("game", "get_free_coin_info",
              Json::Object({{"res", Json::Object({{"left_seconds", coin.CoinSeconds()},
                                                  {"baseChip", kCoinGain},
                                                  {"wheel", Json::Object({{"current", coin.roulette}})},
                                                  {"dice", Json::Object({{"current", coin.dice}})}})}}));
}

void Claim(Link& link, const Json& params) {
    Player& player = *link.player;
    FreeCoin coin = FreeCoin::Of(player);
    const int type = params.Int("type");
    const auto answer = [&](int code, Json res = Json::Object()) {
        link.Send("game", "get_free_coin_rewards", Json::Object({{"code", code}, {"type", type}, {"res", res}}));
    };
    if (type == kCoins) {
        if (coin.CoinSeconds() > 0) return answer(kNotYet);
        coin.coinsAt = ServerTime() + kCoinWait;
        coin.Keep(player);
        player.Give({{kGold, kCoinGain}});
        return answer(kPaid, Json::Object({{"baseChip", kCoinGain}, {"rewards", Gold(kCoinGain)}}));
    }
    if (type != kDice && type != kRoulette) return answer(kNotYet);
    int& pips = type == kDice ? coin.dice : coin.roulette;
    if (pips < (type == kDice ? kDicePips : kRoulettePips)) return answer(kPlayFirst);
    pips = 0;
    const int factor = type == kDice ? link.backend.random.Range(1, kDieFaces + 1) : DrawMultiple(link.backend.random);
    const int64_t base = type == kDice ? kDiceBase : kRouletteBase;
    const int64_t vipAdd = kVipAdd * player.vip;
    const int64_t gain = base * factor + vipAdd;
    coin.Keep(player);
    player.Give({{kGold, gain}});
    answer(kPaid, Json::Object({{"baseChip", base},
                                {"factor", factor},
                                {"vipAdd", vipAdd},
                                {"vip", player.vip},
                                {"rewards", Gold(gain)}}));
}

void FillPips(const Catch& taken) {
    if (!taken.seat.link) return;
    Player& player = *taken.seat.player;
    FreeCoin coin = FreeCoin::Of(player);
    if (++coin.catches < kCatchesAPip) return coin.Keep(player);
    coin.catches = 0;
    coin.dice = std::min(kDicePips, coin.dice + 1);
    coin.roulette = std::min(kRoulettePips, coin.roulette + 1);
    coin.Keep(player);
}

/// The season's free draw: the die or the roulette, once a day. Its result goes to the module's windows, which pay it.
void SendSeasonInfo(Link& link, const Json&) {
    const bool free = FreeCoin::Of(*link.player).seasonDay != Today();
    Json info = Json::Object({{"code", 0}, {"free", free ? 1 : 0}});
    AddSeasonCards(*link.player, info);
    link.Send("machine_storm", "get_season_card_info", info);
}

void SeasonDraw(Link& link, const Json&) {
    Player& player = *link.player;
    FreeCoin coin = FreeCoin::Of(player);
    if (coin.seasonDay == Today()) {
        return link.Send("machine_storm", "season_card_daily_free_lottery", Json::Object({{"code", kNotYet}}));
    }
    coin.seasonDay = Today();
    coin.Keep(player);
    RandomStream& random = link.backend.random;
    const bool dice = random.Range(0, 2) == 0;
    const int number = dice ? random.Range(1, kDieFaces + 1) : DrawMultiple(random);
    player.Give({{kGold, kSeasonBase * number}});
    link.Send(
        "machine_storm", "season_card_daily_free_lottery",
        Json::Object({{"code", kPaid}, {"kind", dice ? "dice" : "roulette"}, {"num", number}, {"base", kSeasonBase}}));
}

void ListFreeCoins(Link&, Json& info) {
    info.Push(Json::Object({{"Id", "free_coin_lottery"}, {"name", "免费金币"}, {"isOpen", 1}}));
    info.Push(Json::Object({{"Id", "season_card"}, {"name", "赛季福利"}, {"isOpen", 1}}));
}

void AskInfo(Link& link, const Json&) { SendInfo(link); }
void AskInfoAtTable(Seat& seat, const Json&) {
    if (seat.link) SendInfo(*seat.link);
}
void ClaimAtTable(Seat& seat, const Json& params) {
    if (seat.link) Claim(*seat.link, params);
}

const OnFishTaken kPips{&FillPips};
const OnActivityList kEntries{&ListFreeCoins};
// The season runs as long as its free draw: the free guide then gives a newcomer its button.
const OnOpenActivities kSeason{[](Link&, std::vector<std::string>& open) { open.push_back("battle_pass"); }};
const Request kRequests[] = {{"game/get_free_coin_info", &AskInfo},
                             {"game/get_free_coin_rewards", &Claim},
                             {"machine_storm/get_season_card_info", &SendSeasonInfo},
                             {"machine_storm/season_card_daily_free_lottery", &SeasonDraw}};
const SeatRequest kInfoAtTable{"get_free_coin_info", &AskInfoAtTable};
const SeatRequest kClaimAtTable{"get_free_coin_rewards", &ClaimAtTable};

}  // namespace
}  // namespace reef::standin
