// The cannon's privileges, each a forged multiple's arena bonus, and the cannon gift offered beside them every day.

#include <fmt/format.h>

#include "engine/text/date_time.h"
#include "standin/hall/equipment.h"
#include "standin/hall/store.h"
#include "standin/hall/store_catalogue.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

constexpr std::string_view kDiscount = "限时特惠";
/// The line that runs across a folded panel names the few highest privileges reached.
constexpr size_t kLoopLines = 3;

/// Until it is bought, each day.
Json OfferedGift(const Player& player) {
    // Gives a null Json when the catalogue has no such product or the player has bought as many as
    // the package allows; SendPrivileges then leaves the offer out.
    const GiftPackage& package = StoreCatalogue::CannonPrivilegeGift();
    const Product* gift = StoreCatalogue::Find(package.id);
    if (!gift || GiftsBought(player, package) >= package.allowed) return Json();
    Json items = Json::Array();
    for (const auto& [item, count] : gift->goods)
        items.Push(Json::Object({{"itemId", WireName(item)}, {"count", count}}));
    // The countdown runs to the next whole multiple of a day in server time: one second before it
    // the client gets 1, and exactly on it a full day, so 0 is never sent.
    const int64_t now = static_cast<int64_t>(ServerTime());
    return Json::Object({{"product_items", items},
                         {"discount_display", kDiscount},
                         {"countdown_sec", kSecondsPerDay - now % kSecondsPerDay},
                         {"exchange_count", gift->price},
                         {"product_id", gift->id}});
}

}  // namespace

// Walks the forge table once and sorts each bonus line into reached or not by comparing the
// player's weapon id with the row's. The lines keep the order of Ids, on which the choice of the
// loop lines below depends.
void SendPrivileges(Link& link) {
    const Catalogue& catalogue = link.backend.catalogue;
    Json unlocked = Json::Array(), locked = Json::Array();
    std::vector<std::string> reached;
    for (const int weapon : catalogue.Ids("ct_weapon_forge")) {
        const TsvRow& row = catalogue.Row("ct_weapon_forge", weapon);
        // A multiple without a bonus appears in neither list.
        if (row.Int("score_multiple") <= 0) continue;
        const std::string line =
            fmt::format("{}倍炮台：竞技场结算加成提升{}%", row.Int("multiple"), row.Int("score_multiple"));
        if (link.player->weapon >= weapon) {
            unlocked.Push(line);
            reached.push_back(line);
        } else {
            locked.Push(line);
        }
    }
    Json loop = Json::Array();
    // Starts at the last three lines: with five reached, i runs over 2, 3 and 4. With three or
    // fewer it starts at 0, as the unsigned subtraction would otherwise wrap round.
    for (size_t i = reached.size() > kLoopLines ? reached.size() - kLoopLines : 0; i < reached.size(); ++i)
        loop.Push(reached[i]);
    Json record = Json::Object(
        {{"privilege_unlocked", unlocked}, {"privilege_not_unlocked", locked}, {"privilege_loop_show", loop}});
    if (Json gift = OfferedGift(*link.player); !gift.IsNull()) record.Set("product_info", gift);
    link.Send("game", "weapon_privilege", record);
}

namespace {

const Request kPrivileges{"game/weapon_privilege", [](Link& link, const Json&) { SendPrivileges(link); }};

}  // namespace
}  // namespace reef::standin
