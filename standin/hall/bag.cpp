// What the bag's buttons ask for: selling, handing in, breaking down, putting together, opening boxes, using cannon
// and wing cards, and giving to another player. Each checks what the player holds and changes it at once or not at all.

#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "standin/hall/equipment.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

// Three recipes share this count: ten crystals of one kind, ten bombs or ten artifact pieces.
// Changing it changes the price of all three.
constexpr int kPiecesToCompose = 10;
constexpr int kNuclearBomb = 3110, kSuperNuclearBomb = 3126;
// ResolveCrystals accepts the whole range between the first and the last id, so 3111 to 3114 must
// all stay crystals.
constexpr int kFirstCrystal = 3111, kLastCrystal = 3114, kCrystalEssence = 3115;
constexpr int kEssenceOfTenCrystals = 3;
constexpr int kArtifactPiece = 3591, kArtifactBox = 3592, kArtifact = 3593, kPhoneCard = 3594;
constexpr int kEssenceOfAPiece = 2;
constexpr int kFewestPiecesInABox = 1, kMostPiecesInABox = 3;
constexpr int kMechaHeart = 3586, kHeartsToRaise = 10;
constexpr int kVipToGive = 2;

/// Each laser box holds the laser of its grade.
const std::map<int, int> kLaserOfBox{{3516, 3106}, {3517, 3107}, {3518, 3108}, {3519, 3109}};
// The ids do not run in step: box 3540 holds wing 3906, not 3905. The pairs must stay written out
// rather than be worked out from an offset.
const std::map<int, int> kWingOfBox{{3536, 3901}, {3537, 3902}, {3538, 3903}, {3539, 3904}, {3540, 3906}};

/// The client names an item by its own id, by that plus the wire's offset, or by a piece's id, which here is the same
/// as the item's.
int ItemOf(int64_t id) { return static_cast<int>(id % kWireItemOffset); }

// The count comes from the request. Zero and negative counts fail here, so a sale cannot turn into
// a negative price.
bool Holds(const Player& player, int item, int64_t count) { return count > 0 && player.Count(item) >= count; }

/// Takes what is paid and gives what is got, or nothing when the player lacks any of the price.
bool Trade(Player& player, const Goods& price, const Goods& got) {
    if (!player.Pay(price)) return false;
    player.Give(got);
    return true;
}

void Recycle(Link& link, const Json& params) {
    // The client gets these numbers as the reply's code, so their order must not change.
    enum { kSold, kTooFew, kUnknown, kNotForSale };
    const int item = ItemOf(params.Long("itemId"));
    const int64_t count = params.Long("count");
    const TsvRow* row = link.backend.catalogue.Find("ct_item", item);
    // An item that the table does not have is worth 0 here, and the row pointer is not touched.
    const int64_t value = row ? row->Long("value") : 0;
    // The item is judged before the player: unknown, then not for sale, then too few held. Holds
    // has already shown that the price is covered when Trade runs, which is why Trade's result is
    // not looked at.
    const auto code = !row ? kUnknown : value <= 0 ? kNotForSale : !Holds(*link.player, item, count) ? kTooFew : kSold;
    // The item's value is paid for each one sold: three items worth 500 each bring 1,500 gold, and
    // the reply reports the same product as the gain.
    if (code == kSold) Trade(*link.player, {{item, count}}, {{kGold, value * count}});
    link.Send("item_fish", "recycle",
              Json::Object({{"code", code}, {"gain", Json::Object({{"chip", code == kSold ? value * count : 0}})}}));
}

void ExchangePhoneCard(Link& link, const Json& params) {
    // The whole text must be eleven digits: a 1, a digit from 3 to 9, then nine more. Being
    // static, the pattern is built once, on the first request.
    static const Regex kMobile(R"(^1[3-9]\d{9}$)");
    const int card = ItemOf(params.Long("itemId"));
    // Pay stands last in the chain because it spends the card. A wrong item or a malformed number
    // stops the chain before it.
    const bool taken = card == kPhoneCard && kMobile.IsMatch(params.At("params").String("phoneNumber")) &&
                       link.player->Pay({{card, 1}});
    link.Send("item_fish", "exchange", Json::Object({{"code", taken ? 0 : 1}, {"itemId", card}}));
}

// The ten crystals must be of the one kind that the request names. Five of 3111 and five of 3112
// do not add up to a price, and more than ten still give one trade per request.
void ResolveCrystals(Link& link, const Json& params) {
    const int crystal = ItemOf(params.Long("itemId"));
    const bool isCrystal = crystal >= kFirstCrystal && crystal <= kLastCrystal;
    const bool done =
        isCrystal && Trade(*link.player, {{crystal, kPiecesToCompose}}, {{kCrystalEssence, kEssenceOfTenCrystals}});
    link.Send("crystalResolve", Json::Object({{"reason", done ? 0 : 1}, {"spar", done ? kEssenceOfTenCrystals : 0}}));
}

// The recipe is fixed, so nothing is read from the request, and each request makes at most one
// bomb.
void ComposeBomb(Link& link, const Json&) {
    const bool done = Trade(*link.player, {{kNuclearBomb, kPiecesToCompose}}, {{kSuperNuclearBomb, 1}});
    link.Send("user", "synthetic_bomb", Json::Object({{"code", done ? 0 : 1}}));
}

void ComposeArtifact(Link& link, const Json& params) {
    // The item named must be the piece even though the recipe is fixed, so a request for something
    // else cannot use up pieces.
    const bool done = ItemOf(params.Long("itemId")) == kArtifactPiece &&
                      Trade(*link.player, {{kArtifactPiece, kPiecesToCompose}}, {{kArtifact, 1}});
    link.Send("game", "artifact_piece_compose", Json::Object({{"ret", Json::Object({{"code", done ? 0 : 1}})}}));
}

void BreakPiece(Link& link, const Json& params) {
    const bool done = ItemOf(params.Long("itemId")) == kArtifactPiece &&
                      Trade(*link.player, {{kArtifactPiece, 1}}, {{kCrystalEssence, kEssenceOfAPiece}});
    link.Send("item", "open", Json::Object({{"code", done ? 0 : 1}}));
}

void OpenRandomBox(Link& link, const Json& params) {
    Json got = Json::Array();
    // The box is spent inside the condition, after the item is checked. Past this line the player
    // has paid and must get the pieces.
    if (ItemOf(params.Long("itemId")) == kArtifactBox && link.player->Pay({{kArtifactBox, 1}})) {
        // Range leaves out its upper end, so one is added to make the largest count possible: the
        // draw gives 1, 2 or 3.
        const int pieces = link.backend.random.Range(kFewestPiecesInABox, kMostPiecesInABox + 1);
        link.player->Give({{kArtifactPiece, pieces}});
        // The list names the piece once for each one given. Its size also decides the reply's
        // code, so the fewest pieces must stay at least 1, or a paid box would be answered as a
        // refusal.
        for (int i = 0; i < pieces; ++i) got.Push(WireName(kArtifactPiece));
    }
    link.Send("item", "openrandom", Json::Object({{"code", got.Size() > 0 ? 0 : 1}, {"got_list", got}}));
}

void OpenLaserBox(Link& link, const Json& params) {
    const auto laser = kLaserOfBox.find(ItemOf(params.Long("itemId")));
    // The test against end comes first because the trade reads both halves of the pair found. The
    // reward below reads it only when done is true, for the same reason.
    const bool done = laser != kLaserOfBox.end() && Trade(*link.player, {{laser->first, 1}}, {{laser->second, 1}});
    Json rewards = Json::Array();
    if (done) rewards.Push(Json::Object({{"name", WireName(laser->second)}, {"count", 1}}));
    link.Send("game", "user_laser_box",
              Json::Object({{"gameId", kHallGameId},
                            {"code", done ? 0 : 1},
                            {"boxType", params.String("boxType")},
                            {"reward", rewards}}));
}

void OpenWingBox(Link& link, const Json& params) {
    const auto wing = kWingOfBox.find(ItemOf(params.Long("itemId")));
    // A wing already held refuses the box before the trade, so a box is not spent on a second
    // copy.
    const bool done = wing != kWingOfBox.end() && link.player->Count(wing->second) == 0 &&
                      Trade(*link.player, {{wing->first, 1}}, {{wing->second, 1}});
    link.Send("game", "use_wing_box", Json::Object({{"code", done ? 0 : 1}}));
}

/// A cannon card becomes its skin for good, and the card is spent.
void UseSkinCard(Link& link, const Json& params) {
    const Catalogue& catalogue = link.backend.catalogue;
    Player& player = *link.player;
    const int card = ItemOf(params.Long("itemId"));
    // 0 means that no cannon row names this card. The loop does not stop at a match, so if two
    // rows named the same card the later one would win.
    int skin = 0;
    for (const TsvRow& row : catalogue.Rows("ct_paotai"))
        if (row.Int("item_id") == card) skin = row.IntKey();
    // Payment comes after both checks, so a card for a skin already unlocked stays in the bag.
    const bool done = skin != 0 && !HasUnlockedSkin(player, skin) && player.Pay({{card, 1}});
    if (done) UnlockSkin(player, skin);
    link.Send("game", "batteryItemUse", Json::Object({{"code", done ? 0 : 1}}));
    // The skins are sent after the unlock, so the client's list includes the new one.
    if (done) SendSkins(link);
}

void RaiseRareCannon(Link& link, const Json& params) {
    enum { kRaised, kSkinMissing, kAtTheTop, kMisconfigured, kHeartsShort };
    Player& player = *link.player;
    const int rare = params.Int("rareGunId");
    // The note is kept per cannon, as "rare_7" for cannon 7. Its presence alone means raised, so a
    // cannon can be raised here once.
    const std::string note = fmt::format("rare_{}", rare);
    // The conditions are tried from top to bottom and the hearts are paid in the last one. A new
    // condition must go above the payment, or its refusal would still cost ten hearts.
    const auto code = !OwnsSkin(link.backend.catalogue, player, rare) ? kSkinMissing
                      : player.notes.Has(note)                        ? kAtTheTop
                      : ItemOf(params.Long("itemId")) != kMechaHeart  ? kMisconfigured
                      : !player.Pay({{kMechaHeart, kHeartsToRaise}})  ? kHeartsShort
                                                                      : kRaised;
    if (code == kRaised) player.notes.Set(note, true);
    link.Send("game", "deal_new_battery_level_up", Json::Object({{"code", code}, {"rareGunId", rare}}));
}

/// Another real player, or none.
std::shared_ptr<Player> Recipient(Link& link, int64_t id) {
    // The id is checked at 64 bits before it is narrowed to int for loading. Robots' ids begin at
    // kFirstRobotId, so that id and those above it are refused, as is the player's own.
    if (id <= 0 || id >= kFirstRobotId || id == link.player->id) return nullptr;
    try {
        // A failed load is turned into no recipient, so callers test the pointer and need not
        // catch anything.
        return link.backend.accounts.Load(static_cast<int>(id));
    } catch (const std::exception&) {
        return nullptr;
    }
}

void VerifyRecipient(Link& link, const Json& params) {
    const int64_t id = params.Long("verifyUserId");
    const auto recipient = Recipient(link, id);
    link.Send("game", "verifyUserId",
              Json::Object({{"gameId", kHallGameId},
                            {"reason", recipient ? 0 : 1},
                            {"verifyUserId", id},
                            {"verifyUserName", recipient ? recipient->name : ""}}));
}

/// Both counts must agree, reach the item's least gift, and be held; the item must be one that the bag offers to give.
void Give(Link& link, const Json& params) {
    enum { kGiven, kNoRecipient, kNotGiftable, kBadCount, kTooFew, kVipTooLow };
    Player& player = *link.player;
    const int item = ItemOf(params.Long("itemId"));
    const int64_t count = params.Long("count");
    const TsvRow* row = link.backend.catalogue.Find("ct_item", item);
    // The actions are split at commas and compared whole, so an action that merely contains "give"
    // does not count.
    const bool giftable = row && std::ranges::count(Strings::Split(row->Text("actions"), ','), "give") > 0;
    // 0 covers an unknown item, one without the "give" action and one with no trade limit. All
    // three end as kNotGiftable.
    const int least = giftable ? row->Int("trade_limit") : 0;
    const auto recipient = Recipient(link, params.Long("toUserId"));
    // Since least is above 0 once the second test has passed, count is positive by the time it
    // reaches Pay. Payment is the last test, so the earlier refusals cost nothing.
    const auto code = !recipient                                           ? kNoRecipient
                      : least <= 0                                         ? kNotGiftable
                      : count < least || count != params.Long("itemCount") ? kBadCount
                      : player.vip < kVipToGive                            ? kVipTooLow
                      : !player.Pay({{item, count}})                       ? kTooFew
                                                                           : kGiven;
    // The giver has already paid here, so the recipient gets exactly the count that left the
    // giver's bag.
    if (code == kGiven) recipient->Give({{item, count}});
    link.Send("game", "present", Json::Object({{"gameId", kHallGameId}, {"reason", code}}));
}

/// Giving is open, and lasers may be sold.
void AddBagRules(Link&, int gameId, Json& gdata) {
    if (gameId == kHallGameId) gdata.Set("tradeStatus", 1).Set("laserSaleStatus", true);
}

const OnGameData kRules{&AddBagRules};
// A reply does not always go out under its request's name: "game/synthetic_bomb" is answered as
// "user", "synthetic_bomb", and "game/crystalResolve" as "crystalResolve" alone.
const Request kRequests[] = {
    {"item_fish/recycle", &Recycle},
    {"item_fish/exchange", &ExchangePhoneCard},
    {"game/crystalResolve", &ResolveCrystals},
    {"game/synthetic_bomb", &ComposeBomb},
    {"game/artifact_piece_compose", &ComposeArtifact},
    {"item/open", &BreakPiece},
    {"item/openrandom", &OpenRandomBox},
    {"game/user_laser_box", &OpenLaserBox},
    {"game/use_wing_box", &OpenWingBox},
    {"game/batteryItemUse", &UseSkinCard},
    {"game/deal_new_battery_level_up", &RaiseRareCannon},
    {"game/verifyUserId", &VerifyRecipient},
    {"game/present", &Give},
};

}  // namespace
}  // namespace reef::standin
