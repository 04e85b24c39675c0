// The cannon gift boxes: offers of a week, bought with conches in any number up to each offer's limit, and boxes in
// the bag that open into one prize each, drawn here by the odds that the offer shows.

#include <cmath>

#include <fmt/format.h>

#include "engine/text/date_time.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

/// An offer opened yesterday and runs for a week from then.
constexpr int kDaysOpen = 8;
// Wings are counted in hours, so a seven-day prize gives 168 of its item.
constexpr int kWingHours = 7 * 24;

// One refusal code serves every cause, so a reply does not tell an unknown box from a shortage of
// conches.
enum Code { kDone = 0, kRefused = 1 };

struct Prize {
    std::string_view name;  ///< as the odds table shows it
    Goods goods;
    // Each box's weights add up to 1000. Draw works with any sum, but Preview takes 1000 for
    // granted, so the odds shown match the odds drawn only while that sum is kept.
    int weight;  ///< in thousandths
};

struct Box {
    std::string_view productId, title, icon, tips, note;
    int item;  ///< the box as it lies in the bag
    // buyMax bounds a single purchase; Buy keeps no tally between purchases. Only newPrice is
    // charged, in conches for each box, while oldPrice is just sent for display.
    int buyMax, oldPrice, newPrice;
    int cannon;
    std::vector<int> wings;
    Goods bonus;  ///< what each box bought brings besides itself
    std::vector<Prize> prizes;
};

// Built at the first call and kept until the program ends, so the pointers and references that the
// functions below return stay valid.
const std::vector<Box>& Boxes() {
    static const std::vector<Box> boxes{
        {.productId = "gunbox_wuji",
         .title = "无极炮台礼盒",
         .icon = "gunbox_wuji",
         .tips = "限时礼盒，每个礼盒附赠2万金币。开启礼盒必得以下奖励之一，有机会获得龙头炮与星辉之翼！",
         .note = "每开启一个礼盒必得以上奖励之一",
         .item = 3451,
         .buyMax = 20,
         .oldPrice = 300,
         .newPrice = 200,
         .cannon = 102,
         .wings = {3906, 3904},
         .bonus = {{kGold, 20'000}},
         .prizes = {{"龙头炮(永久)", {{3123, 1}}, 10},
                    {"星辉之翼(7天)", {{3906, kWingHours}}, 40},
                    {"点券x50", {{kConches, 50}}, 100},
                    {"钻石x100", {{kDiamonds, 100}}, 150},
                    {"锁定x5", {{3101, 5}}, 200},
                    {"金币x20万", {{kGold, 200'000}}, 200},
                    {"金币x8万", {{kGold, 80'000}}, 300}}},
        {.productId = "gunbox_xuanwu",
         .title = "玄武炮台礼盒",
         .icon = "gunbox_xuanwu",
         .tips = "限时礼盒，每个礼盒附赠5万金币。开启礼盒必得以下奖励之一，有机会获得海神炮与疾风之翼！",
         .note = "每开启一个礼盒必得以上奖励之一",
         .item = 3452,
         .buyMax = 10,
         .oldPrice = 600,
         .newPrice = 480,
         .cannon = 113,
         .wings = {3902},
         .bonus = {{kGold, 50'000}},
         .prizes = {{"海神炮(永久)", {{3613, 1}}, 10},
                    {"疾风之翼(7天)", {{3902, kWingHours}}, 40},
                    {"点券x120", {{kConches, 120}}, 100},
                    {"钻石x240", {{kDiamonds, 240}}, 150},
                    {"冰冻x10", {{3102, 10}}, 200},
                    {"金币x50万", {{kGold, 500'000}}, 200},
                    {"金币x20万", {{kGold, 200'000}}, 300}}},
    };
    return boxes;
}

// Null for an unknown id, which the caller must test before use.
const Box* FindBox(std::string_view productId) {
    for (const Box& box : Boxes())
        if (box.productId == productId) return &box;
    return nullptr;
}

const Box* BoxOfItem(int item) {
    for (const Box& box : Boxes())
        if (box.item == item) return &box;
    return nullptr;
}

/// From yesterday's midnight, so that a day's offers stay put.
std::pair<int64_t, int64_t> OpenTime() {
    // Rounded down to a whole day. At any time on day 100 the window runs from the start of day 99
    // to the start of day 107.
    const auto today = static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay)) * kSecondsPerDay;
    return {today - kSecondsPerDay, today + (kDaysOpen - 1) * kSecondsPerDay};
}

// The window moves along with the clock, so this holds on any date as long as OpenTime counts from
// today.
bool IsOpen() {
    const auto [begin, end] = OpenTime();
    const double now = ServerTime();
    return begin < now && now < end;
}

/// "reward:odds|...|note"
std::string Preview(const Box& box) {
    std::string preview;
    // Thousandths become a percentage: a weight of 10 shows as "1%", and 15 would show as "1.5%".
    // Each entry ends with its own bar, so the note follows as the last field.
    for (const Prize& prize : box.prizes) preview += fmt::format("{}:{:g}%|", prize.name, prize.weight / 10.0);
    return preview + std::string(box.note);
}

Goods WhatOneBuys(const Box& box) {
    Goods goods = box.bonus;
    goods[box.item] += 1;
    return goods;
}

/// The box first, then what comes with it.
Json Contents(const Box& box) {
    // Two separate calls fix the order, whichever way Goods sorts its items.
    Json contents = NamedGoods({{box.item, 1}});
    for (const Json& bonus : NamedGoods(box.bonus).Elements()) contents.Push(bonus);
    return contents;
}

Json Offer(const Box& box) {
    const auto [begin, end] = OpenTime();
    Json wings = Json::Array();
    for (const int wing : box.wings) wings.Push(WireName(wing));
    return Json::Object({{"product_id", box.productId},
                         {"title", box.title},
                         {"icon", box.icon},
                         {"preview", Preview(box)},
                         {"tips", box.tips},
                         {"once_buy_max", box.buyMax},
                         {"price", Json::Object({{"old", box.oldPrice}, {"new", box.newPrice}})},
                         {"open_time", Json::Array({begin, end})},
                         {"gun_crgid", box.cannon},
                         {"wings", wings},
                         {"content", Contents(box)}});
}

void SendProducts(Link& link, const Json&) {
    Json list = Json::Array();
    // A closed window still answers kDone, with an empty list.
    if (IsOpen())
        for (const Box& box : Boxes()) list.Push(Offer(box));
    link.Send("gunbox", "get_products", Json::Object({{"code", kDone}, {"res", Json::Object({{"prodlist", list}})}}));
}

Goods Times(const Goods& goods, int64_t times) {
    Goods all;
    for (const auto& [item, count] : goods) all[item] = count * times;
    return all;
}

void Buy(Link& link, const Json& params) {
    const Box* box = FindBox(params.String("product_id"));
    const int64_t count = params.Long("buy_count");
    const auto answer = [&](int code, const Goods& goods) {
        link.Send("gunbox", "buy_product",
                  Json::Object({{"code", code}, {"res", Json::Object({{"items", NamedGoods(goods)}})}}));
    };
    // The count is bounded before anything is multiplied by it, which keeps the goods and the
    // price small.
    if (!box || !IsOpen() || count < 1 || count > box->buyMax) return answer(kRefused, {});
    const Goods bought = Times(WhatOneBuys(*box), count);
    // Pay stands last because it takes the conches: a purchase that does not fit must be refused
    // before it costs anything. Three boxes at 200 take 600 conches and bring 60,000 gold besides
    // the boxes.
    if (!link.player->Fits(bought) || !link.player->Pay({{kConches, count * box->newPrice}}))
        return answer(kRefused, {});
    link.player->Give(bought);
    answer(kDone, bought);
}

// Walks the prizes, taking each weight off the roll until the rest falls within one. In the first
// box a roll of 30 passes the weight of 10, leaves 20, and lands in the second prize's 40.
const Prize& Draw(Link& link, const Box& box) {
    int total = 0;
    for (const Prize& prize : box.prizes) total += prize.weight;
    int roll = link.backend.random.Range(0, total);
    for (const Prize& prize : box.prizes) {
        if (roll < prize.weight) return prize;
        roll -= prize.weight;
    }
    // Reached only by a roll not below the total.
    return box.prizes.back();
}

void Open(Link& link, const Json& params) {
    const Box* box = BoxOfItem(ItemOfWireId(params.Int("kind_id")));
    const int64_t times = params.Long("open_times");
    const auto answer = [&](int code, const Goods& goods) {
        link.Send("gunbox", "open_box",
                  Json::Object({{"code", code}, {"res", Json::Object({{"rewards", NamedGoods(goods)}})}}));
    };
    // Paying with the boxes themselves is both the check that the player holds enough and their
    // removal, so it comes after the other tests and before any draw. The bag is the only upper
    // limit on the number opened.
    if (!box || times < 1 || !link.player->Pay({{box->item, times}})) return answer(kRefused, {});
    Goods won;
    for (int64_t i = 0; i < times; ++i)
        for (const auto& [item, count] : Draw(link, *box).goods) won[item] += count;
    link.player->Give(won);
    answer(kDone, won);
}

// Each name joins the two parts under which its handler sends the reply.
const Request kRequests[] = {
    {"gunbox/get_products", &SendProducts}, {"gunbox/buy_product", &Buy}, {"gunbox/open_box", &Open}};

}  // namespace
}  // namespace reef::standin
