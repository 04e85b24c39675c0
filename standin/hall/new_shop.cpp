// The new shop: its day, week and month shelves, and a newcomer's three tiers after the first charge.

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/text/date_time.h"
#include "standin/hall/profile.h"
#include "standin/hall/store.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

constexpr int64_t kNewcomerSeconds = 7 * kSecondsPerDay;
constexpr int kFirstWing = 3901, kLastWing = 3999;
constexpr std::string_view kNewcomerFirstCharge = "QV28P000110102";

/// Seconds until the package's period ends, when its shelf is restocked.
int64_t UntilRestock(const GiftPackage& package) {
    using namespace std::chrono;
    const double now = ServerTime();
    const auto day = static_cast<int64_t>(std::floor(now / kSecondsPerDay));
    int64_t end = day + 1;
    if (package.limit == "perWeek") end = (day + 3) / 7 * 7 + 4;  // the next Monday
    if (package.limit == "perMonth") {
        const year_month_day date{sys_days{days{day}}};
        end = sys_days{(date.year() / date.month() / 1) + months{1}}.time_since_epoch().count();
    }
    return end * kSecondsPerDay - static_cast<int64_t>(now);
}

void SendShelves(Link& link, const Json&) {
    Json list = Json::Array();
    for (const GiftPackage& package : StoreCatalogue::NewGiftShelf()) {
        Json entry = DescribeGiftPackage(*link.player, package);
        if (package.limit != "life") entry.Set("countdown", UntilRestock(package));
        list.Push(entry);
    }
    link.Send("game", "get_new_gift_store", Json::Object({{"gift_list", list}}));
}

int WingOf(const GiftPackage& tier) {
    for (const auto& [item, count] : StoreCatalogue::Find(tier.id)->goods) {
        if (item >= kFirstWing && item <= kLastWing) return item;
    }
    return 0;
}

/// A new shop's account is offered the tiers for its first week.
void AddTiers(Link& link, int gameId, Json& gdata) {
    Player& player = *link.player;
    if (gameId != kHallGameId || !HasNewStore(player)) return;
    Json tiers = Json::Object();
    for (const GiftPackage& tier : StoreCatalogue::NewcomerTiers()) {
        tiers.Set(tier.id,
                  Json::Object({{"buy_count", GiftsBought(player, tier)}, {"wing", WingOf(tier) + kWireItemOffset}}));
    }
    gdata.Set("newRechargeGiftInfo", Json::Object({{"end_ts", player.created + kNewcomerSeconds}, {"res", tiers}}));
}

/// The newcomer's first charge is the new shop's, and its tiers are sold in the account's first week.
void CheckOrder(Player& player, const Product& product, bool& offered) {
    const auto& tiers = StoreCatalogue::NewcomerTiers();
    const bool tier = std::ranges::find(tiers, product.id, &GiftPackage::id) != tiers.end();
    if (product.id != kNewcomerFirstCharge && !tier) return;
    if (!HasNewStore(player) || (tier && ServerTime() >= static_cast<double>(player.created + kNewcomerSeconds)))
        offered = false;
}

const OnGameData kTiers{&AddTiers};
const OnOrder kOrder{&CheckOrder};
const Request kShelves{"game/get_new_gift_store_shelves", &SendShelves};

}  // namespace
}  // namespace reef::standin
