// The collectible cannons of the new equipment screens: which an account has and at which level, and raising a cannon
// one level for the crystals that the cannon table asks of that level. A cannon's level is its skin's tier, so the
// old screens and the new ones agree on it.

#include "engine/base/settings.h"
#include "engine/text/strings.h"
#include "standin/hall/equipment.h"
#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

const Setting kCannonScreens{"standin.cannons", "old",
                             "The cannon screens of a new account: old, the skins' window, or new, the collectible "
                             "cannons that crystals raise"};

constexpr char kNotes[] = "cannon_screens";
constexpr int kRaised = 0, kRefused = 1, kShort = 2;

bool HasNewCannons(Player& player) {
    if (!player.notes.Has(kNotes)) {
        const std::string kind = kCannonScreens.Text();
        if (kind != "old" && kind != "new") Fail("standin.cannons is old or new, not \"{}\"", kind);
        player.notes.Set(kNotes, kind);
    }
    return player.notes.String(kNotes) == "new";
}

/// The price of each level, from the cannon table's "material": "3111:10,3112:10;3111:20,...". Group n leads from level
/// n to n + 1, counting from 0, as the client counts when it lights the raise; the first is what an unlock would cost.
std::vector<Goods> LevelPrices(const TsvRow& row) {
    std::vector<Goods> prices;
    for (const auto& group : Strings::Split(row.Text("material"), ';')) {
        Goods price;
        for (const auto& pair : Strings::Split(group, ',')) {
            if (pair.empty()) continue;  // a cannon of one level has none
            const auto parts = Strings::Split(pair, ':');
            if (parts.size() != 2) Fail("cannon {}: \"{}\" is not item:count", row.Key(), pair);
            price[Strings::ParseInt(parts[0])] += Strings::ParseInt(parts[1]);
        }
        if (!price.empty()) prices.push_back(std::move(price));
    }
    return prices;
}

void AddScreens(Link& link, int gameId, Json& gdata) {
    if (gameId == kFishGameId) gdata.Set("is_new_cannon", HasNewCannons(*link.player));
}

void SendList(Link& link, const Json&) {
    const Catalogue& catalogue = link.backend.catalogue;
    Json owned = Json::Array();
    for (const int cannon : catalogue.Ids("ct_cannon")) {
        if (OwnsSkin(catalogue, *link.player, cannon))
            owned.Push(Json::Object({{"cannonId", cannon}, {"level", SkinTier(*link.player, cannon)}}));
    }
    link.Send("game", "get_cannon_list",
              Json::Object({{"ret", Json::Object({{"cannon", link.player->skin}, {"list", owned}})}}));
}

void Raise(Link& link, const Json& params) {
    Player& player = *link.player;
    const int cannon = params.Int("cannon_id");
    const TsvRow* row = link.backend.catalogue.Find("ct_cannon", cannon);
    const auto answer = [&](int code, int level) {
        link.Send("game", "raise_cannon",
                  Json::Object({{"ret", Json::Object({{"code", code}, {"cannon_id", cannon}, {"new_level", level}})}}));
    };
    if (!row || !OwnsSkin(link.backend.catalogue, player, cannon)) return answer(kRefused, 0);
    const int level = SkinTier(player, cannon);
    const std::vector<Goods> prices = LevelPrices(*row);
    if (level >= row->Int("level") || level >= std::ssize(prices)) return answer(kRefused, level);
    if (!player.Pay(prices[static_cast<size_t>(level)])) return answer(kShort, level);
    SetSkinTier(player, cannon, level + 1);
    if (player.skin == cannon) Wear(link.backend.catalogue, player, cannon);
    answer(kRaised, level + 1);
}

const OnGameData kScreens{&AddScreens};
const Request kRequests[] = {{"game/get_cannon_list", &SendList}, {"game/raise_cannon", &Raise}};

}  // namespace
}  // namespace reef::standin
