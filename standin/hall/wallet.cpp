// The wallet and the bag. The client believes only "chg": whatever else it is shown, it takes back when it is next
// idle.

#include "standin/hall/wallet.h"

#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

const std::map<int, std::string> kMoney{
    {kGold, "chip"}, {kDiamonds, "diamond"}, {kMedals, "coupon"}, {kConches, "conch"}};

constexpr int kLargestPurchase = 9999;

/// What the client last heard.
struct Told {
    static Told Of(const Player& player) { return {player.goods, player.charm, player.exp, player.level}; }

    Goods goods;
    int charm = 0, exp = 0, level = 0;
};

void AnnounceChanges(Link& link) {
    const Player& player = *link.player;
    Told& told = link.State<Told>();
    const bool progressed = told.exp != player.exp || told.level != player.level;
    if (!progressed && told.charm == player.charm && told.goods == player.goods) return;

    Json money = Json::Object({{"charm", player.charm}}), items = Json::Object();
    for (const auto& [item, key] : kMoney) money.Set(key, player.Count(item));
    for (const auto& [item, count] : player.goods) {
        if (told.goods[item] == count) continue;
        if (!kMoney.contains(item)) items.Set(WireName(item), count);
        // The bag lists the conches as an item too (below), so it hears of them as of the others.
        if (item == kConches) items.Set(fmt::format("item:{}", item + kWireItemOffset), count);
    }
    Json change = Json::Object({{"ud", money}, {"itm", items}});
    if (progressed) change.Set("gd", Json::Object({{"exp", player.exp}, {"level", player.level}}));
    link.Send("chg", change);
    told = Told::Of(player);
}

void SendItems(Link& link, const Json&) {
    Json items = Json::Array();
    for (const auto& [item, count] : link.player->goods) {
        // The bag lists the conches too, under their own id, and the wings, whose counts are hours. A wing's change
        // reaches the bag only with the next list: the client hears it as a reason to ask for the wings' times.
        if (count > 0 && (item == kConches || !kMoney.contains(item)))
            items.Push(Json::Object({{"id", item}, {"kindId", item + kWireItemOffset}, {"count", count}}));
    }
    link.Send("item", "list",
              Json::Object({{"tabs", Json::Array({Json::Object({{"name", "bag"}, {"items", items}})})}}));
}

void BuyItem(Link& link, const Json& params) {
    const int item = params.Int("itemId") % kWireItemOffset;
    const int64_t count = params.Int("count");
    const TsvRow* row = link.backend.catalogue.Find("ct_item", item);
    const int price = row ? row->Int("price") : 0;
    const bool fits = count > 0 && count <= kLargestPurchase && link.player->Fits({{item, count}});
    const bool bought = price > 0 && fits && link.player->Pay({{kDiamonds, price * count}});
    if (bought) link.player->Give({{item, count}});
    link.Send("item_fish", "buy", Json::Object({{"code", bought ? 0 : 1}}));
}

const OnLogin kRemember{[](Link& link) { link.State<Told>() = Told::Of(*link.player); }};
const OnAnnounce kAnnounce{&AnnounceChanges};
const Request kRequests[] = {{"item/list", &SendItems}, {"item_fish/buy", &BuyItem}};

}  // namespace

Json NamedGoods(const Goods& goods) {
    Json list = Json::Array();
    for (const auto& [item, count] : goods) list.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    return list;
}

std::string WireName(int item) {
    return kMoney.contains(item) ? "user:" + kMoney.at(item) : fmt::format("item:{}", item + kWireItemOffset);
}

void NoteGoldTold(Link& link) { link.State<Told>().goods[kGold] = link.player->Count(kGold); }

}  // namespace reef::standin
