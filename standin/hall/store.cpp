// The store: its shelves, its order book, exchanges for conches and medals, and the deliveries of payments.

#include "standin/hall/store.h"

#include <chrono>
#include <cmath>

#include "standin/hall/member_card.h"
#include "standin/hall/profile.h"
#include "standin/hall/vip.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

using Pay = Product::Pay;

// The whole book sits in the player's notes under this one key. With another key, Book would find
// nothing there and start afresh: open orders, gift counts and one-time purchases would all read
// as none.
constexpr char kNotes[] = "store";
/// Older orders are forgotten, unless they are paid and not yet delivered.
constexpr size_t kOrdersKept = 40;
constexpr int kSecondsPerDay = 86'400;
// These repeat the catalogue's own type numbers, where the member card stands at position 3 and
// the first charge at 4. They have to change together, or Fulfil would no longer extend a card.
constexpr int kMemberCardType = 3, kFirstChargeType = 4;

/// The codes of an order's refusal, as the client reads them.
enum OrderRefusal {
    kOrderUnknown = 2,
    // Sent both when the limit on purchases is reached and when a feature's offer does not stand
    // for the player now.
    kOrderOnceOnly = 3,
    kWouldOverflow = 4,  ///< the goods would pass an item's cap
    kNoPayments = 5,     ///< the server sells nothing for money
    kCertifyFirst = 30300,
    kUnderAge = 30301
};
/// And of an exchange's.
enum ExchangeRefusal {
    kNoSuchProduct = 1,
    kNotForExchange = 2,
    kMedalsShort = 3,
    kBadOrder = 4,
    // Covers an order id that the book does not hold, one opened for a different product, and one
    // that is no longer open, such as a repeated request.
    kBoughtUp = 5,
    kConchesShort = 6,
    kBagFull = 6  ///< the goods would pass an item's cap; the client reads both as a condition not met
};

// Indexed by Orders::State, so the order here must match the enum. The names are written into
// players' records: after a rename, a kept order with the old name would match nothing and StateOf
// would take it as delivered.
constexpr std::string_view kStateNames[] = {"open", "paid", "delivered"};

// The store's part of a player's record: {"next": n, "orders": {id: {"prod", "state"}}, "penny": 0 or 1,
// "gifts": {id: {"day", "count"}}, "once": {id: true}}.
Json Book(const Player& player) {
    Json book = player.notes.Get(kNotes);
    return book.IsObject() ? book : Json::Object();
}

// Replaces the entire book, not one part. A caller must therefore read the book after the last
// change made by anyone else; keeping a copy read earlier would undo that change.
void Keep(Player& player, Json book) { player.notes.Set(kNotes, std::move(book)); }

/// A part of the book that holds an object for each key.
Json Part(const Json& book, std::string_view part) {
    Json entries = book.Get(part);
    return entries.IsObject() ? entries : Json::Object();
}

Orders::State StateOf(const Json& order) {
    const std::string name = order.String("state");
    for (int state = 0; state < static_cast<int>(std::size(kStateNames)); ++state) {
        if (kStateNames[state] == name) return Orders::State(state);
    }
    return Orders::State::Delivered;  // what cannot be read is never paid again
}

void SetState(Player& player, std::string_view orderId, Orders::State state) {
    Json book = Book(player);
    Json orders = Part(book, "orders");
    // Starts from the present entry so that "prod" survives the change of state; DeliverWaiting
    // needs it to find the product again. The order must already be in the book, which the callers
    // have made sure of.
    orders.Set(orderId, orders.At(orderId).Set("state", kStateNames[static_cast<int>(state)]));
    Keep(player, book.Set("orders", orders));
}

// Writes a new open order and returns its id, forgetting other orders to make room. It checks
// nothing about the product, so OrderTransaction calls it only after its last refusal.
std::string OpenOrder(Player& player, const Product& product) {
    Json book = Book(player);
    const int64_t number = book.Long("next", 1);
    // The number is padded to six digits behind the player's id: player 1234 with "next" at 7 gets
    // "1234000007". "next" only grows, so an id is not used again after its order is forgotten.
    const std::string id = fmt::format("{}{:06}", player.id, number);
    Json orders = Part(book, "orders");
    // The ids are gathered first and removed afterwards, because removing an entry during the walk
    // over the members would disturb the walk.
    std::vector<std::string> forgettable;
    for (const auto& [older, order] : orders.Members()) {
        if (StateOf(order) != Orders::State::Paid) forgettable.push_back(older);
    }
    // Removal stops as soon as fewer than 40 remain, so the new order makes at most 40: with 40
    // kept, one goes. If paid orders alone fill the 40, nothing more can be removed and the book
    // grows past the limit, which keeps their deliveries from being lost.
    for (size_t i = 0; orders.Size() >= kOrdersKept && i < forgettable.size(); ++i) orders.Remove(forgettable[i]);
    orders.Set(id, Json::Object({{"prod", product.id}, {"state", kStateNames[0]}}));
    Keep(player, book.Set("next", number + 1).Set("orders", orders));
    return id;
}

/// A newcomer's tiers are first-charge products too, but each is counted as a package of its own.
bool IsFirstCharge(const Product& product) {
    // Two products pass this test, one for money and one for conches. Both use the single "penny"
    // flag, so buying either closes the other. Adding a product of this type to a gift list would
    // move it from the flag to a count of its own.
    return product.type == kFirstChargeType && !StoreCatalogue::FindGift(product.id);
}

const GiftPackage* GiftOf(std::string_view productId) { return StoreCatalogue::FindGift(productId); }

// Writes over the package's single entry. GiftsBought gives 0 when the kept period has passed, so
// the count restarts by itself: two bought on day 20000 and one more on day 20001 leaves day 20001
// with count 1.
void NoteGiftBought(Player& player, const GiftPackage& package) {
    Json book = Book(player);
    Json gifts = Part(book, "gifts");
    gifts.Set(package.id, Json::Object({{"day", GiftPeriod(package)}, {"count", GiftsBought(player, package) + 1}}));
    Keep(player, book.Set("gifts", gifts));
}

// Picks the one rule that limits this product: the shared first-charge flag, the "once" list, or
// the package's count within its period. A product under none of them can be bought without end.
// It is asked when an order is opened and again when it is settled, since another purchase may
// have come in between.
bool SoldOut(const Player& player, const Product& product) {
    if (IsFirstCharge(product)) return Book(player).Int("penny") > 0;
    if (product.once) return Part(Book(player), "once").Has(product.id);
    const GiftPackage* package = GiftOf(product.id);
    return package && GiftsBought(player, *package) >= package->allowed;
}

// The flag starts true, so a product that no feature objects to is on offer.
bool Offered(Player& player, const Product& product) {
    bool offered = true;
    OnOrder::Run(player, product, offered);
    return offered;
}

Json Contents(const Goods& goods) {
    Json list = Json::Array();
    for (const auto& [item, count] : goods) list.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    return list;
}

Json Amounts(const Goods& goods) {
    Json amounts = Json::Object();
    for (const auto& [item, count] : goods) {
        const std::string name = WireName(item);
        // Cuts the five characters of "user:", so "user:x" becomes "x" here while Contents keeps
        // the full name. A delivery carries both forms of the same goods.
        amounts.Set(name.starts_with("user:") ? name.substr(5) : name, count);
    }
    return amounts;
}

Json Delivery(const Product& product, std::string_view orderId) {
    return Json::Object({{"prodId", product.id},
                         {"orderId", orderId},
                         {"content2", Amounts(product.goods)},
                         {"content3", Contents(product.goods)}});
}

/// Grants what the order paid for, within the caller's transaction.
void Fulfil(const Catalogue& catalogue, Player& player, const Product& product) {
    player.Give(product.goods);
    // Only money counts towards VIP, and the price is in yuan here. Conches and medals would be in
    // another unit.
    if (product.pay == Pay::Money) Vip::AddPayment(catalogue, player, product.price);
    if (product.type == kMemberCardType) MemberCards::Extend(player, product);
    if (IsFirstCharge(product)) Keep(player, Book(player).Set("penny", 1));
    if (product.once) {
        // The book is read anew for each mark instead of once at the top. One copy held throughout
        // would overwrite the marks that earlier steps had kept.
        Json book = Book(player);
        Keep(player, book.Set("once", Part(book, "once").Set(product.id, true)));
    }
    if (const GiftPackage* package = GiftOf(product.id)) NoteGiftBought(player, *package);
}

/// The hall's switches change with a first charge or a newcomer's tier, and the features hear of the grant.
void AfterFulfilled(Link& link, const Product& product) {
    // Must come after Fulfil, because AddSwitches reads the "penny" flag and the gift counts that
    // Fulfil has just written.
    if (product.type == kFirstChargeType) SendGameData(link, kHallGameId);
    OnFulfilled::Run(link, product);
    if (product.type == kMemberCardType)
        link.Send("update_notify", Json::Object({{"changes", Json::Array({"udata"})}}));
}

// Only announces: ConfirmPayment has already granted the goods, so a late delivery gives nothing a
// second time. Moving the order to Delivered is what stops DeliverWaiting from announcing it
// again.
void Deliver(Link& link, std::string_view orderId, const Product& product) {
    link.Send("prod_delivery", Delivery(product, orderId));
    link.Send("update_notify", Json::Object({{"changes", Json::Array({"udata"})}}));  // the VIP experience
    SetState(*link.player, orderId, Orders::State::Delivered);
    AfterFulfilled(link, product);
}

void DeliverWaiting(Link& link) {
    for (const auto& [orderId, order] : Part(Book(*link.player), "orders").Members()) {
        if (StateOf(order) != Orders::State::Paid) continue;
        // An order whose product is no longer in the catalogue is passed over and stays Paid, and
        // OpenOrder does not forget it. It would be announced once the product is back.
        if (const Product* product = StoreCatalogue::Find(order.String("prod"))) Deliver(link, orderId, *product);
    }
}

Json Shelf() {
    Json items = Json::Array();
    for (const Product& product : StoreCatalogue::Products()) {
        // Each row is a bare array, so a value is known only by its place. The three empty strings
        // hold places of their own, and a new value in the middle would shift all that follow.
        items.Push(Json::Array({product.name, product.description, product.icon, product.innerId, "", "", "",
                                product.goldBonus, product.id, product.type,
                                product.pay == Pay::Money ? "money" : "exchange", product.price, product.number}));
    }
    return Json::Object({{"tabs", Json::Array({Json::Object({{"items", items}})})}});
}

/// The catalogue; then what was paid while the player was away, now that the client can show it.
void SendShelf(Link& link, const Json&) {
    link.Send("game", "vx3_prod_list", Shelf());
    // Has to follow the catalogue, since a delivery names its product by id.
    DeliverWaiting(link);
}

// Opens an order after every check has passed, so a refusal leaves no entry in the book. What
// follows depends on the payment: conches and medals wait for Exchange, money waits for
// ConfirmPayment, and where payments are free the order is confirmed at once.
void OrderTransaction(Link& link, const Json& params) {
    const std::string productId = params.String("prodId");
    const Product* product = StoreCatalogue::Find(productId);
    const auto answer = [&](int code, std::string_view orderId = "", bool free = false) {
        Json reply = Json::Object({{"code", code}, {"prodId", productId}, {"orderId", orderId}});
        if (free) reply.Set("free", 1);  // paid already: the client shows no payment sheet
        link.Send("store_fish", "order_transaction", reply);
    };
    if (!product) return answer(kOrderUnknown);
    if (SoldOut(*link.player, *product) || !Offered(*link.player, *product)) return answer(kOrderOnceOnly);
    if (!link.player->Fits(product->goods)) return answer(kWouldOverflow);
    // Certification matters for money alone; conches and medals skip these three checks. A known
    // minor is told so, and whoever is neither minor nor adult is asked to certify first.
    if (product->pay == Pay::Money) {
        if (link.backend.payments == Payments::Refused) return answer(kNoPayments);
        if (link.player->certification == Certification::Minor) return answer(kUnderAge);
        if (link.player->certification != Certification::Adult) return answer(kCertifyFirst);
    }
    const std::string orderId = OpenOrder(*link.player, *product);
    if (product->pay != Pay::Money || link.backend.payments != Payments::Free) return answer(0, orderId);
    // The answer goes out before the confirmation because confirming may send the delivery
    // straight away, and the client needs the order's id before a delivery that refers to it.
    answer(0, orderId, true);
    Orders::ConfirmPayment(link.backend, *link.player, orderId, productId);
}

/// Pays an order from conches or medals. The reply is the only one: no delivery follows.
void Exchange(Link& link, const Json& params) {
    Player& player = *link.player;
    const std::string productId = params.String("prodId"), orderId = params.String("orderId");
    const Product* product = StoreCatalogue::Find(productId);
    // Looked up in this player's own book, so another player's order id is not found and ends as
    // kBadOrder.
    const Json order = Part(Book(player), "orders").Get(orderId);
    const auto refuse = [&](int code) {
        link.Send("store_fish", "buy", Json::Object({{"code", code}, {"prodId", productId}}));
    };
    if (!product) return refuse(kNoSuchProduct);
    if (product->pay == Pay::Money) return refuse(kNotForExchange);
    if (order.IsNull() || order.String("prod") != productId || StateOf(order) != Orders::State::Open)
        return refuse(kBadOrder);
    // Asked again although OrderTransaction asked before: several orders for one limited product
    // can be open together, and an offer may have lapsed since.
    if (SoldOut(player, *product) || !Offered(player, *product)) return refuse(kBoughtUp);
    if (!player.Fits(product->goods)) return refuse(kBagFull);
    // The last check, because it is the one that takes something. Everything that can refuse
    // without cost has to come before it, or a refused player would already have paid.
    if (!player.Pay(product->Price())) return refuse(product->pay == Pay::Medals ? kMedalsShort : kConchesShort);
    Fulfil(link.backend.catalogue, player, *product);
    // Goes from Open straight to Delivered, because the reply below is itself the delivery. Left
    // Paid, the order would be announced again with the next shelf.
    SetState(player, orderId, Orders::State::Delivered);
    link.Send("store_fish", "buy", Delivery(*product, orderId).Set("code", 0));
    AfterFulfilled(link, *product);
}

}  // namespace

Json DescribeGiftPackage(const Player& player, const GiftPackage& package) {
    // Dereferenced without a test, so each package handed in must have a product of the same id in
    // the catalogue.
    const Product& product = *StoreCatalogue::Find(package.id);
    Json items = Json::Array();
    int64_t gold = 0;
    for (const auto& [item, count] : product.goods) {
        // The gold stays in the item list as well. The one-yuan package shows a bonus of 20,000,
        // while a free package shows 0 even though it holds gold.
        if (item == kGold && package.yuan > 0) gold = count;  // shown as the package's bonus
        items.Push(Json::Object({{"itemId", WireName(item)}, {"count", count}}));
    }
    // Counts the present period only, so a daily package bought up yesterday is shown as available
    // today.
    const int bought = GiftsBought(player, package);
    return Json::Object({{"productId", package.id},
                         {"pic", package.picture},
                         {"desc", package.description},
                         {"addition_chip", gold},
                         {"label_value", package.valueLabel},
                         {"price", package.yuan},
                         {"buy_type", "exchange"},
                         {"limit_type", package.limit},
                         {"all_count", package.allowed},
                         {"bought_count", bought},
                         {"soldOut", bought >= package.allowed ? 1 : 0},
                         {"items", items}});
}

namespace {

void SendGiftShelf(Link& link, const Json&) {
    Json list = Json::Array();
    for (const GiftPackage& package : StoreCatalogue::GiftShelf())
        list.Push(DescribeGiftPackage(*link.player, package));
    link.Send("game", "get_gift_store", Json::Object({{"gift_list", list}}));
}

// Grants a free package without any order: nothing is entered in the order book, and the reply
// lists the goods itself. The package's count is what limits repeated claims.
void ClaimFreeGift(Link& link, const Json& params) {
    Player& player = *link.player;
    const GiftPackage* package = GiftOf(params.String("productId"));
    const Product* product = package ? StoreCatalogue::Find(package->id) : nullptr;
    // The test for a price of zero keeps a priced package from being claimed through this request.
    if (!product || package->yuan != 0 || SoldOut(player, *product)) {
        return link.Send("game", "gift_store_free_get", Json::Object({{"code", 1}}));
    }
    Fulfil(link.backend.catalogue, player, *product);
    link.Send("game", "gift_store_free_get", Json::Object({{"code", 0}, {"rwd", Contents(product->goods)}}));
}

/// No privilege adds to a purchase here.
void SendPrivilegeRatio(Link& link, const Json&) {
    link.Send("game", "get_privilege_add_ratio_info",
              Json::Object({{"privilege_add_ratio", 0}, {"theme_addition", Json::Object()}}));
}

/// The shop's switches: the old shop, and the first-charge state.
void AddSwitches(Link& link, int gameId, Json& gdata) {
    if (gameId != kHallGameId) return;
    const Json book = Book(*link.player);
    const GiftPackage* oneYuan = GiftOf("QV28T000102");
    gdata.Set("penny", book.Int("penny"));
    gdata.Set("firstRechargeBuyTimes", book.Int("penny"));
    // This package is limited for life, so once bought it stays at 1; a daily limit would let it
    // fall back to 0.
    gdata.Set("QV28T000102_bought", oneYuan && GiftsBought(*link.player, *oneYuan) > 0 ? 1 : 0);
}

const OnGameData kSwitches{&AddSwitches};
// The gift shelf's request and its reply have different names: "get_gift_store_shelves" is
// answered with "get_gift_store".
const Request kRequests[] = {
    {"game/vx3_prod_list", &SendShelf},
    {"store_fish/order_transaction", &OrderTransaction},
    {"store_fish/buy", &Exchange},
    {"game/get_gift_store_shelves", &SendGiftShelf},
    {"game/gift_store_free_get", &ClaimFreeGift},
    {"game/get_privilege_add_ratio_info", &SendPrivilegeRatio},
};

}  // namespace

// Turns a time into a number that is equal for two times just when they fall in the same period.
// GiftsBought compares it with the number kept at the last purchase, so no task has to reset
// counts. Numbers of different limits are not comparable: changing a package's limit makes its old
// count lapse.
int64_t GiftPeriod(const GiftPackage& package, double now) {
    using namespace std::chrono;
    // Day 3, a Sunday, gives (3 + 3) / 7 = 0, and day 4, a Monday, gives (4 + 3) / 7 = 1, so the
    // week turns between them.
    const auto day = static_cast<int64_t>(std::floor(now / kSecondsPerDay));
    // The first of January 1970 was a Thursday; weeks begin on Mondays.
    if (package.limit == "perWeek") return (day + 3) / 7;
    if (package.limit == "perMonth") {
        const year_month_day date{sys_days{days{day}}};
        // Months are numbered on across years: December 1970 is 1970 * 12 + 11 = 23651 and January
        // 1971 is 23652. The month alone would make one January equal to the next.
        return int64_t{static_cast<int>(date.year())} * 12 + static_cast<unsigned>(date.month()) - 1;
    }
    // Also reached for "life", where GiftsBought ignores the number, and for any limit not named
    // above, which therefore acts as a daily one.
    return day;
}

int GiftsBought(const Player& player, const GiftPackage& package) {
    const Json bought = Part(Book(player), "gifts").Get(package.id);
    if (bought.IsNull()) return 0;
    return package.limit == "life" || bought.Long("day") == GiftPeriod(package) ? bought.Int("count") : 0;
}

// The checks are repeated here because time passes between order and payment. Of two open orders
// for one first charge, the second is turned down after the first is confirmed. The caller
// provides the transaction that holds the grant and the change of state together.
bool Orders::ConfirmPayment(Backend& backend, Player& owner, std::string_view orderId, std::string_view productId) {
    const Json order = Part(Book(owner), "orders").Get(orderId);
    const Product* product = StoreCatalogue::Find(productId);
    if (order.IsNull() || !product || product->pay != Pay::Money || order.String("prod") != productId ||
        StateOf(order) != State::Open || SoldOut(owner, *product) || !owner.Fits(product->goods)) {
        return false;
    }
    Fulfil(backend.catalogue, owner, *product);
    // Set before Deliver, which moves the order on to Delivered. The other way round, a connected
    // owner's order would end as Paid and be announced twice. Without a link it rests here until
    // the player next asks for the shelf.
    SetState(owner, orderId, State::Paid);
    if (Link* link = backend.LinkOf(owner.id)) Deliver(*link, orderId, *product);
    return true;
}

}  // namespace reef::standin
