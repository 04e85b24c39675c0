// The discount reel: a player found broke is offered two chip packs for a while, each with a reel of twelve slots that
// adds a multiple of the pack. The reel's one or two turns are drawn when the pack is paid for, and their bonus is
// granted in that transaction; the client is told the stops when its reel window asks.

#include <array>
#include <cmath>

#include "standin/hall/activities.h"
#include "standin/hall/relief.h"
#include "standin/hall/store.h"
#include "standin/hall/wallet.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr char kNotes[] = "dole";
constexpr int kSlots = 12;
constexpr int kNoTurn = -1;
/// How long an offer runs once made.
constexpr int64_t kOfferSeconds = 30 * 60;
/// Asks the client to show the offer.
constexpr int kPopUp = 1;
const Setting kReelFaces{
    "standin.dole_reel", "chips",
    "What the discount reels' slots show: chips, the gold that each adds, or percent, its share of "
    "the pack"};
/// Out of 100 purchases, those whose reel turns twice.
constexpr int kSecondTurnChance = 30;

const Setting kForcedTurns{
    "standin.dole_turns", "",
    "How often the discount reel turns for each purchase in turn, such as \"1,2\"; empty for chance"};

/// A pack of the offer: the store sells it, and its reel adds one of these multiples of its gold, drawn by weight.
/// The total is cut to tenths in single precision, which loses a tenth for a few pairs (0.3 and 0.3, 0.3 and 0.9,
/// 0.8 and 0.9): no reel pairs them.
struct Pack {
    std::string_view productId;
    int maxMultiple;
    int chargeLevel;  ///< names the reel to the client
    std::array<float, kSlots> multiples;
    std::array<int, kSlots> weights;
};

const Pack kPacks[] = {
    {"QV28TEXBRUPT0601",
     2,
     6,
     {0.1f, 0.4f, 0.2f, 0.5f, 0.1f, 1.0f, 0.2f, 0.4f, 0.1f, 0.5f, 0.2f, 2.0f},
     {20, 12, 16, 6, 20, 2, 16, 12, 20, 6, 16, 1}},
    {"QV28TEXBRUPT1201",
     3,
     12,
     {0.2f, 0.5f, 0.4f, 1.0f, 0.2f, 1.5f, 0.4f, 0.5f, 0.2f, 1.0f, 0.4f, 3.0f},
     {20, 10, 16, 4, 20, 2, 16, 10, 20, 4, 16, 1}},
};
/// A reel of percentages is the client's own art, "reel_" and the pack's largest multiple, which shows these multiples.
/// The offer shows the first pack on the left and the second on the right.
constexpr int kLeftPack = 0, kRightPack = 1;

const Pack* PackOf(std::string_view productId) {
    for (const Pack& pack : kPacks) {
        if (pack.productId == productId) return &pack;
    }
    return nullptr;
}

int64_t GoldOf(const Product& product) {
    const auto gold = product.goods.find(kGold);
    return gold == product.goods.end() ? 0 : gold->second;
}

/// The pack with its bonus, reckoned in single precision as the client shows it.
int64_t Total(int64_t gold, float m0, float m1) {
    const float sum = m0 + 1.f + m1;
    return gold * static_cast<int64_t>(std::trunc(sum * 10.f)) / 10;
}

/// Kept in the player's notes: the offer's end, and a bought pack whose reel the client has yet to show.
struct Offer {
    int64_t endTs = 0;
    std::string pending;  ///< the pack's product id, or empty
    std::array<int, 2> stops{0, kNoTurn};
    std::array<float, 2> multiples{};
    int64_t total = 0;

    static Offer Of(const Player& player) {
        const Json note = player.notes.Get(kNotes);
        if (!note.IsObject()) return {};
        return {note.Long("end"),
                note.String("pending"),
                {note.At("stops").At(0).AsInt(), note.At("stops").At(1).AsInt()},
                {static_cast<float>(note.At("multiples").At(0).AsDouble()),
                 static_cast<float>(note.At("multiples").At(1).AsDouble())},
                note.Long("total")};
    }

    void Keep(Player& player) const {
        player.notes.Set(kNotes, Json::Object({{"end", endTs},
                                               {"pending", pending},
                                               {"stops", Json::Array({stops[0], stops[1]})},
                                               {"multiples", Json::Array({double{multiples[0]}, double{multiples[1]}})},
                                               {"total", total}}));
    }

    bool Running() const { return ServerTime() < static_cast<double>(endTs); }
};

/// The keys of a pack within "gift_info".
struct PackKeys {
    std::string_view prodId, price, gold, maxMultiple, chargeLevel;
};
constexpr PackKeys kCurrentPack{"prodId", "prodPrice", "chips", "max_multiple", "charge_level"};
constexpr PackKeys kPreviousPack{"old_prod_id", "old_prod_price", "old_chips", "old_max_multiple", "old_charge_level"};

void AddPack(Json& info, const Pack& pack, const PackKeys& keys) {
    const Product* product = StoreCatalogue::Find(pack.productId);
    if (!product) return;
    info.Set(keys.prodId, pack.productId)
        .Set(keys.price, product->price / kConchesPerYuan)
        .Set(keys.gold, GoldOf(*product))
        .Set(keys.maxMultiple, pack.maxMultiple)
        .Set(keys.chargeLevel, pack.chargeLevel);
}

/// What the client is told of the reels' faces: chips (0) or percentages (1).
int WheelShowType() {
    const std::string faces = kReelFaces.Text();
    if (faces != "chips" && faces != "percent") Fail("standin.dole_reel is chips or percent, not \"{}\"", faces);
    return faces == "percent" ? 1 : 0;
}

Json Describe(const Offer& offer, int showType) {
    Json info = Json::Object({{"end_ts", offer.endTs},
                              {"show_type", showType},
                              {"wheel_show_type", WheelShowType()},
                              {"need_to_lottery", !offer.pending.empty()}});
    AddPack(info, kPacks[kRightPack], kCurrentPack);
    AddPack(info, kPacks[kLeftPack], kPreviousPack);
    return Json::Object({{"code", 0}, {"gift_info", info}});
}

/// The answer goes under the command that the client asked with, or that its place calls for.
void SendOffer(Link& link, bool atTable, int showType) {
    link.Send(atTable ? "table_call2" : "game", "discount_gift_bkrpt", Describe(Offer::Of(*link.player), showType));
}

void MakeOffer(Link& link, bool atTable) {
    Offer offer = Offer::Of(*link.player);
    if (offer.Running()) return;
    offer.endTs = static_cast<int64_t>(ServerTime()) + kOfferSeconds;
    offer.Keep(*link.player);
    SendOffer(link, atTable, kPopUp);
}

int DrawSlot(RandomStream& random, const Pack& pack) {
    int total = 0;
    for (const int weight : pack.weights) total += weight;
    int roll = random.Range(0, total);
    int slot = 0;
    while (roll >= pack.weights[static_cast<size_t>(slot)]) roll -= pack.weights[static_cast<size_t>(slot++)];
    return slot;
}

int Turns(Backend& backend) {
    if (!kForcedTurns.Text().empty()) return NextRoll(backend, kForcedTurns, 2);
    return backend.random.Range(0, 100) < kSecondTurnChance ? 2 : 1;
}

/// Within the payment's transaction: the pack's gold is granted already, its bonus is granted here.
void Draw(Link& link, const Product& product) {
    const Pack* pack = PackOf(product.id);
    if (!pack) return;
    RandomStream& random = link.backend.random;
    Offer offer = Offer::Of(*link.player);
    offer.pending = product.id;
    offer.stops = {DrawSlot(random, *pack), kNoTurn};
    if (Turns(link.backend) == 2) offer.stops[1] = DrawSlot(random, *pack);
    for (size_t turn = 0; turn < offer.stops.size(); ++turn) {
        const int stop = offer.stops[turn];
        offer.multiples[turn] = stop == kNoTurn ? 0.f : pack->multiples[static_cast<size_t>(stop)];
    }
    const int64_t gold = GoldOf(product);
    offer.total = Total(gold, offer.multiples[0], offer.multiples[1]);
    offer.Keep(*link.player);
    if (offer.total > gold) link.player->Give({{kGold, offer.total - gold}});
}

void SendLottery(Link& link, bool atTable) {
    Offer offer = Offer::Of(*link.player);
    if (offer.pending.empty()) return;  // only a bought pack has a reel to turn
    offer.pending.clear();
    offer.Keep(*link.player);
    link.Send(
        atTable ? "table_call2" : "game", "discount_gift_lottery",
        Json::Object({{"index", Json::Array({offer.stops[0], offer.stops[1]})},
                      {"multiple", Json::Array({double{offer.multiples[0]}, double{offer.multiples[1]}})},
                      {"chip", offer.total},
                      {"rewards", Json::Array({Json::Object({{"name", WireName(kGold)}, {"count", offer.total}})})}}));
}

/// Each pack's reel: its base chips and the slots of each multiple.
void SendReels(Link& link, const Json&) {
    Json res = Json::Object();
    for (const Pack& pack : kPacks) {
        const Product* product = StoreCatalogue::Find(pack.productId);
        if (!product) continue;
        Json faces = Json::Array();
        std::vector<float> seen;
        for (const float multiple : pack.multiples) {
            if (std::ranges::find(seen, multiple) != seen.end()) continue;
            seen.push_back(multiple);
            Json slots = Json::Array();
            for (int slot = 0; slot < kSlots; ++slot) {
                if (pack.multiples[static_cast<size_t>(slot)] == multiple) slots.Push(slot);
            }
            faces.Push(Json::Array({double{multiple}, slots}));
        }
        res.Set(std::to_string(pack.chargeLevel), Json::Object({{"base_chip", GoldOf(*product)}, {"indexs", faces}}));
    }
    link.Send("game", "dgb_get_lottery_indexs", Json::Object({{"res", res}}));
}

void AskOffer(Link& link, const Json&) { SendOffer(link, false, 0); }
void AskLottery(Link& link, const Json&) { SendLottery(link, false); }
void AskOfferAtTable(Seat& seat, const Json&) {
    if (seat.link) SendOffer(*seat.link, true, 0);
}
void AskLotteryAtTable(Seat& seat, const Json&) {
    if (seat.link) SendLottery(*seat.link, true);
}

/// Its packs are sold only while the offer runs.
void CheckOrder(Player& player, const Product& product, bool& offered) {
    if (PackOf(product.id) && !Offer::Of(player).Running()) offered = false;
}

const OnBroke kOffer{&MakeOffer};
const OnOrder kOrder{&CheckOrder};
const OnFulfilled kDraw{&Draw};
const Request kRequests[] = {{"game/discount_gift_bkrpt", &AskOffer},
                             {"game/discount_gift_lottery", &AskLottery},
                             {"game/dgb_get_lottery_indexs", &SendReels}};
const SeatRequest kOfferAtTable{"discount_gift_bkrpt", &AskOfferAtTable};
const SeatRequest kLotteryAtTable{"discount_gift_lottery", &AskLotteryAtTable};

}  // namespace
}  // namespace reef::standin
