// The cannon's privileges, each a forged multiple's arena bonus, and the cannon gift offered beside them every day.

#include <fmt/format.h>

#include "engine/text/date_time.h"
#include "standin/hall/equipment.h"
#include "standin/hall/store_catalogue.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

constexpr std::string_view kCannonGift = "QV28TEXGUNGIFT01";
constexpr std::string_view kDiscount = "限时特惠";
/// The line that runs across a folded panel names the few highest privileges reached.
constexpr size_t kLoopLines = 3;

Json OfferedGift() {
    const Product* gift = StoreCatalogue::Find(kCannonGift);
    if (!gift) return Json::Object();
    Json items = Json::Array();
    for (const auto& [item, count] : gift->goods)
        items.Push(Json::Object({{"itemId", WireName(item)}, {"count", count}}));
    const int64_t now = static_cast<int64_t>(ServerTime());
    return Json::Object({{"product_items", items},
                         {"discount_display", kDiscount},
                         {"countdown_sec", kSecondsPerDay - now % kSecondsPerDay},
                         {"exchange_count", gift->price},
                         {"product_id", gift->id}});
}

}  // namespace

void SendPrivileges(Link& link) {
    const Catalogue& catalogue = link.backend.catalogue;
    Json unlocked = Json::Array(), locked = Json::Array();
    std::vector<std::string> reached;
    for (const int weapon : catalogue.Ids("ct_weapon_forge")) {
        const TsvRow& row = catalogue.Row("ct_weapon_forge", weapon);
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
    for (size_t i = reached.size() > kLoopLines ? reached.size() - kLoopLines : 0; i < reached.size(); ++i)
        loop.Push(reached[i]);
    link.Send("game", "weapon_privilege",
              Json::Object({{"privilege_unlocked", unlocked},
                            {"privilege_not_unlocked", locked},
                            {"privilege_loop_show", loop},
                            {"product_info", OfferedGift()}}));
}

namespace {

const Request kPrivileges{"game/weapon_privilege", [](Link& link, const Json&) { SendPrivileges(link); }};

}  // namespace
}  // namespace reef::standin
