// The growth fund: for each of nineteen cannon levels a free reward, and one more on the paid track that the fund
// product opens. A reward is due once the player's cannon has reached its level, and is paid once.

#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/store.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

// Each request works from one note per player, which holds whether the fund was bought and, for
// each track, the weapon ids already claimed. StateOf combines that note with the player's current
// weapon to judge a cell, and the lists, the claims and the red dot all go through it, so they
// agree on what is due. Claim and OnBought are the only writers here. Both start from Record,
// store the whole note back, and then send the module tips.
constexpr char kNotes[] = "growth_fund";
constexpr std::string_view kProduct = "QV28TEXGUF0198001";
constexpr std::string_view kActivity = "grow_up_fund";
constexpr int kWing = 3906, kForEver = 999'999;
// GoodsOf walks from the first to the last inclusive, so the crystal ids must stay contiguous:
// 3111 to 3114 are four items.
constexpr int kFirstCrystal = 3111, kLastCrystal = 3114;

// These numbers go to the client as each cell's "state".
enum State { kNotReached = 0, kClaimable = 1, kClaimed = 2 };
enum Track { kFree = 1, kPaid = 2 };
// Compared with the request's "drawType"; Claim refuses any other value.
enum Draw { kOne = 1, kAll = 2 };

/// "crystal" is one of each of the four crystals; "user:diamond" diamonds; any other, an item by its id.
struct Cell {
    // Sent to the client as written here; GoodsOf turns it into the item that is paid.
    std::string_view item;
    // For "crystal" this is the count of each kind, so 6 pays 24 crystals in all.
    int count;
};

// The weapon is both the level to reach and the row's identity in the claimed lists. Changing it
// in a live table would detach old claims from the row and make its reward claimable again.
struct Row {
    int weapon;
    Cell free, paid;
};

// Weapon ids must be unique, because a claim is remembered by weapon and track alone. The order
// here is the order of the lists sent.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
        {2110, {"user:diamond", 20}, {"user:diamond", 60}},
        {2114, {"13101", 3}, {"13101", 10}},
        {2116, {"user:diamond", 30}, {"user:diamond", 80}},
        {2121, {"13102", 3}, {"13102", 10}},
        {2123, {"crystal", 2}, {"crystal", 6}},
        {2125, {"user:diamond", 40}, {"user:diamond", 120}},
        {2127, {"13103", 2}, {"13103", 6}},
        {2129, {"crystal", 3}, {"crystal", 10}},
        {2131, {"user:diamond", 50}, {"user:diamond", 160}},
        {2133, {"13101", 5}, {"13106", 1}},
        {2135, {"crystal", 4}, {"crystal", 12}},
        {2136, {"user:diamond", 80}, {"user:diamond", 240}},
        {2137, {"13115", 2}, {"13115", 8}},
        {2138, {"crystal", 5}, {"crystal", 15}},
        {2139, {"user:diamond", 100}, {"user:diamond", 300}},
        {2140, {"13115", 3}, {"13115", 12}},
        {2141, {"crystal", 6}, {"crystal", 20}},
        {2142, {"user:diamond", 150}, {"user:diamond", 500}},
        {2143, {"13115", 5}, {"13906", kForEver}},
    };
    return rows;
}

Goods GoodsOf(const Cell& cell) {
    if (cell.item == "crystal") {
        Goods crystals;
        for (int crystal = kFirstCrystal; crystal <= kLastCrystal; ++crystal) crystals[crystal] = cell.count;
        return crystals;
    }
    if (cell.item == "user:diamond") return {{kDiamonds, cell.count}};
    // Any other item must be a number in text, or std::stoi throws. The table holds wire ids, so
    // the offset comes off to get the id used in Goods.
    return {{std::stoi(std::string(cell.item)) - kWireItemOffset, cell.count}};
}

/// {"bought": bool, "free": [weapons claimed], "paid": [...]}
Json Record(const Player& player) {
    const Json record = player.notes.Get(kNotes);
    // A player without a note gets an unbought, empty record, so callers can read all three keys.
    // It isn't stored until a claim or purchase.
    return record.IsObject() ? record
                             : Json::Object({{"bought", false}, {"free", Json::Array()}, {"paid", Json::Array()}});
}

std::string_view TrackKey(int track) { return track == kPaid ? "paid" : "free"; }

bool Claimed(const Json& record, int track, int weapon) {
    for (const Json& id : record.At(TrackKey(track)).Elements())
        if (id.AsInt() == weapon) return true;
    return false;
}

// Claimed is tested first, so a paid reward stays claimed whatever the weapon is now. Levels
// compare by weapon id: with weapon 2116 and nothing claimed, the free cells of 2110, 2114 and
// 2116 are due, and buying the fund makes the same three paid cells due at once.
int StateOf(const Player& player, const Json& record, int track, int weapon) {
    if (Claimed(record, track, weapon)) return kClaimed;
    if (player.weapon < weapon || (track == kPaid && !record.Bool("bought"))) return kNotReached;
    return kClaimable;
}

Json TrackOf(const Player& player, const Json& record, int track) {
    Json cells = Json::Array();
    for (const Row& row : Rows()) {
        const Cell& cell = track == kPaid ? row.paid : row.free;
        // The weapon goes out as text, and Claim parses the same form back from "wpId".
        cells.Push(Json::Object({{"wpId", std::to_string(row.weapon)},
                                 {"item", cell.item},
                                 {"count", cell.count},
                                 {"state", StateOf(player, record, track, row.weapon)}}));
    }
    return cells;
}

Json Fund(const Player& player) {
    const Json record = Record(player);
    return Json::Object({{"code", 0},
                         {"gunLevel", player.weapon},
                         {"isUnlock", record.Bool("bought") ? 1 : 0},
                         {"indexFlg", 0},
                         {"gunUpReward", TrackOf(player, record, kFree)},
                         {"growUpFundReward", TrackOf(player, record, kPaid)}});
}

void SendList(Link& link, const Json&) { link.Send("game", "grow_up_fund_list", Fund(*link.player)); }

/// Pays one cell, or with `kAll` every cell that is due on both tracks.
void Claim(Link& link, const Json& params) {
    Player& player = *link.player;
    Json record = Record(player);
    const int draw = params.Int("drawType");
    const int onlyTrack = params.Int("growRewardType");
    // Text that doesn't start with a number gives 0, which matches no row, so a single claim ends
    // in the refusal below.
    const int onlyWeapon = std::atoi(params.String("wpId").c_str());
    // Sums equal items over all the cells paid. With the fund bought, weapon 2114 and nothing
    // claimed, `kAll` gives 20 + 60 = 80 diamonds and 3 + 10 = 13 of item 13101.
    Goods won;
    for (const Row& row : Rows()) {
        for (const int track : {kFree, kPaid}) {
            if (draw == kOne && (track != onlyTrack || row.weapon != onlyWeapon)) continue;
            if (StateOf(player, record, track, row.weapon) != kClaimable) continue;
            for (const auto& [item, count] : GoodsOf(track == kPaid ? row.paid : row.free)) won[item] += count;
            // Marks the cell in the local record only; the player's note changes once the whole
            // claim is accepted.
            Json claimed = record.At(TrackKey(track));
            claimed.Push(row.weapon);
            record.Set(TrackKey(track), claimed);
        }
    }
    // An unknown draw type passes the filter above and may have filled `won`, so it must be
    // refused here, before anything is given or stored.
    if (won.empty() || (draw != kOne && draw != kAll)) {
        return link.Send("game", "grow_up_fund_get_reward",
                         Json::Object({{"code", 1}, {"reason", "string_growth_fund_nothing"}}));
    }
    player.Give(won);
    player.notes.Set(kNotes, record);
    // Fund reads the note again, so it must come after the record is stored for the reply to show
    // the new claims.
    Json reply = Fund(player);
    reply.Set("rewardList", NamedGoods(won));
    link.Send("game", "grow_up_fund_get_reward", reply);
    SendModuleTips(link);
}

void OnBought(Link& link, const Product& product) {
    if (product.id != kProduct) return;
    // Extends the existing record, so free rewards claimed before the purchase stay claimed. A
    // second purchase sets the same flag again.
    link.player->notes.Set(kNotes, Record(*link.player).Set("bought", true));
    SendModuleTips(link);
}

/// The red dot of the fund's button and tab counts the cells that are due.
void AddDot(Link& link, Json& modules) {
    const Json record = Record(*link.player);
    int due = 0;
    for (const Row& row : Rows()) {
        // Each comparison adds 1 or 0. With weapon 2114 and nothing claimed the count is 2, or 4
        // once the fund is bought.
        for (const int track : {kFree, kPaid}) due += StateOf(*link.player, record, track, row.weapon) == kClaimable;
    }
    modules.Push(Json::Object({{"name", kActivity}, {"type", 0}, {"count", due}}));
}

void ListOpen(Link&, std::vector<std::string>& open) { open.emplace_back(kActivity); }
void ListInCentre(Link&, Json& info) {
    info.Push(Json::Object({{"Id", kActivity}, {"name", "成长基金"}, {"isOpen", 1}}));
}

// Both requests are accepted under two prefixes, but the handlers answer under "game" either way.
const Request kRequests[] = {{"game/grow_up_fund_list", &SendList},
                             {"table_call2/grow_up_fund_list", &SendList},
                             {"game/grow_up_fund_get_reward", &Claim},
                             {"table_call2/grow_up_fund_get_reward", &Claim}};
const OnFulfilled kFulfilled{&OnBought};
const OnOpenActivities kOpen{&ListOpen};
const OnActivityList kCentre{&ListInCentre};
const OnModuleTips kDot{&AddDot};

}  // namespace
}  // namespace reef::standin
