// The lucky cards: six prizes are shown, the cards are shuffled face down, and the player turns one for a ticket.
// Which prize lies under the chosen card is drawn here by the prizes' weights, whatever the card; the other cards
// show the rest of the prizes, in an order drawn here too.

#include <numeric>
#include <vector>

#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr int kTicket = 3740;
constexpr int kLockSkill = 3101, kFreezeSkill = 3102;

struct Prize {
    Goods goods;
    int weight;
};

/// The six cards' prizes; the last is the big prize.
const Prize kPrizes[] = {
    {{{kGold, 2000}}, 30},     {{{kGold, 5000}}, 24},  {{{kLockSkill, 2}}, 18},
    {{{kFreezeSkill, 2}}, 16}, {{{kDiamonds, 20}}, 9}, {{{kGold, 50000}, {kDiamonds, 50}}, 3},
};
constexpr int kCards = std::ssize(kPrizes);

enum Code { kDone = 0, kNoTicket = 1, kNoSuchCard = 2 };

Json PrizeList() {
    Json prizes = Json::Array();
    for (const Prize& prize : kPrizes) prizes.Push(NamedGoods(prize.goods));
    return prizes;
}

void SendInfo(Link& link, const Json&) {
    link.Send("game", "lucky_card_info",
              Json::Object({{"code", kDone}, {"cost", 1}, {"prizes", PrizeList()}, {"big", kCards - 1}}));
}

int DrawPrize(RandomStream& random) {
    int roll = random.Range(0, std::accumulate(std::begin(kPrizes), std::end(kPrizes), 0,
                                               [](int sum, const Prize& prize) { return sum + prize.weight; }));
    int prize = 0;
    while (roll >= kPrizes[prize].weight) roll -= kPrizes[prize++].weight;
    return prize;
}

void Flip(Link& link, const Json& params) {
    Player& player = *link.player;
    const int card = params.Int("card", -1);
    const auto refuse = [&](Code code) { link.Send("game", "lucky_card_flip", Json::Object({{"code", code}})); };
    if (card < 0 || card >= kCards) return refuse(kNoSuchCard);
    if (!player.Pay({{kTicket, 1}})) return refuse(kNoTicket);
    RandomStream& random = link.backend.random;
    const int won = DrawPrize(random);
    std::vector<int> others;
    for (int prize = 0; prize < kCards; ++prize)
        if (prize != won) others.push_back(prize);
    random.Shuffle(others);
    Json order = Json::Array();
    for (int place = 0, next = 0; place < kCards; ++place) order.Push(place == card ? won : others[next++]);
    player.Give(kPrizes[won].goods);
    link.Send("game", "lucky_card_flip",
              Json::Object({{"code", kDone},
                            {"card", card},
                            {"prize", won},
                            {"big", won == kCards - 1 ? 1 : 0},
                            {"order", order},
                            {"rewards", NamedGoods(kPrizes[won].goods)}}));
}

const Request kRequests[] = {{"game/lucky_card_info", &SendInfo}, {"game/lucky_card_flip", &Flip}};

}  // namespace
}  // namespace reef::standin
