// The first charge's switches: which shop an account has, and which window sells its first charge. And the change of
// cannon skin in the lobby, which a first charge asks for to put its cannon on.

#include "engine/base/settings.h"
#include "standin/hall/equipment.h"
#include "standin/hall/profile.h"
#include "standin/hall/store.h"

namespace reef::standin {
namespace {

const Setting kStore{"standin.store", "old",
                     "The shop of a new account: old, or new, which sells a newcomer's first charge for conches"};
const Setting kPennyType{"standin.penny_type", "2",
                         "The old shop's first-charge window: 1, a page that the shop shows; 2, one of its own that "
                         "the lobby's charge button opens"};

constexpr char kNotes[] = "shop";
constexpr int kRefused = 1;

}  // namespace

bool HasNewStore(Player& player) {
    Json shop = player.notes.Get(kNotes);
    if (!shop.IsObject()) {
        const std::string kind = kStore.Text();
        if (kind != "old" && kind != "new") Fail("standin.store is old or new, not \"{}\"", kind);
        shop = Json::Object({{"kind", kind}});
        player.notes.Set(kNotes, shop);
    }
    return shop.String("kind") == "new";
}

namespace {

void AddSwitches(Link& link, int gameId, Json& gdata) {
    if (gameId != kHallGameId) return;
    const int newStore = HasNewStore(*link.player) ? 1 : 0;
    gdata.Set("penny_type", kPennyType.Int()).Set("isNewStoreOpen", newStore).Set("isNewRechargeOpen", newStore);
}

void ChangeSkin(Link& link, const Json& params) {
    Player& player = *link.player;
    const bool owned = Wear(link.backend.catalogue, player, params.Int("crgId"));
    link.Send("game", "chgGunCrg",
              Json::Object({{"reason", owned ? 0 : kRefused}, {"userId", player.id}, {"crgId", player.skin}}));
    if (owned) SendSkins(link);
}

const OnGameData kSwitches{&AddSwitches};
const Request kChangeSkin{"game/chgGunCrg", &ChangeSkin};

}  // namespace
}  // namespace reef::standin
