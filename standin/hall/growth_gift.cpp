// The growth gifts: packages bought once with conches, each paying a reward at once and one more for each cannon
// multiple that the player reaches. A level is claimed once, and only when it is due.

#include <fmt/format.h>

#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

// A purchase and the rewards it opens are separate steps: Buy takes the conches and marks the
// package, and Claim pays one level at a time, the purchase's own reward included. The shared
// state is a single note, keyed by package id, with a bought flag and the claimed level ids.
// SendInfo and Claim both ask StatOf whether a level is due, so the client is shown the same rule
// that a claim must pass.
constexpr char kNotes[] = "growth_gifts";
constexpr int kRawCrystal = 3115, kPurpleCrystal = 3111, kLock = 3101, kFreeze = 3102;

enum Stat { kNotDue = 0, kDue = 1, kClaimed = 2 };
enum Code { kDone = 0, kRefused = 1 };

struct Level {
    // Compared with the multiple of the player's cannon, not with its weapon id.
    int multiple;  ///< 0 for the purchase's own reward
    Goods goods;
};

struct Package {
    int id;
    std::string_view name;  ///< a text key of the client
    // Buy charges the price in conches; the value is only sent to the client.
    int price, value;
    // A level's id is its index here and is what the note keeps. Inserting or reordering levels
    // would shift old claims onto other rewards, so new ones belong at the end.
    std::vector<Level> levels;
};

// Built on the first call and kept for the rest of the program, so the pointers that Find returns
// stay valid.
const std::vector<Package>& Packages() {
    static const std::vector<Package> packages{
        {1,
         "string_growth_gift_1",
         300,
         3000,
         {{0, {{kGold, 300'000}}},
          {100, {{kGold, 50'000}, {kLock, 5}}},
          {500, {{kGold, 100'000}, {kDiamonds, 50}}},
          {1000, {{kGold, 200'000}, {kFreeze, 5}, {kPurpleCrystal, 5}}},
          {5000, {{kGold, 500'000}, {kDiamonds, 200}}},
          {10000, {{kGold, 1'000'000}, {kRawCrystal, 10}}}}},
        {2,
         "string_growth_gift_2",
         980,
         9800,
         {{0, {{kGold, 1'000'000}}},
          {10000, {{kGold, 600'000}, {kDiamonds, 100}}},
          {50000, {{kGold, 1'200'000}, {kRawCrystal, 20}}},
          {100000, {{kGold, 2'000'000}, {kDiamonds, 500}, {kRawCrystal, 30}}}}},
    };
    return packages;
}

// Null for an unknown id, which Buy and Claim answer with a refusal.
const Package* Find(int id) {
    for (const Package& package : Packages())
        if (package.id == id) return &package;
    return nullptr;
}

/// {"<package>": {"bought": true, "claimed": [level ids]}}
Json Record(const Player& player) {
    const Json record = player.notes.Get(kNotes);
    return record.IsObject() ? record : Json::Object();
}

Json Entry(const Player& player, int package) {
    const Json entry = Record(player).Get(std::to_string(package));
    // The default has both keys, so Claimed can read the list of a package never bought.
    return entry.IsObject() ? entry : Json::Object({{"bought", false}, {"claimed", Json::Array()}});
}

// Reads the whole record again and replaces one entry, which leaves the other package's purchase
// and claims as they were.
void Keep(Player& player, int package, const Json& entry) {
    player.notes.Set(kNotes, Record(player).Set(std::to_string(package), entry));
}

bool Claimed(const Json& entry, int level) {
    for (const Json& id : entry.At("claimed").Elements())
        if (id.AsInt() == level) return true;
    return false;
}

// Nothing is due before the purchase, however strong the cannon. Once package 1 is bought, a
// cannon of multiple 500 makes levels 0, 1 and 2 due, while level 3 waits for 1000.
int StatOf(Link& link, const Json& entry, int level, int multiple) {
    if (!entry.Bool("bought")) return kNotDue;
    if (Claimed(entry, level)) return kClaimed;
    return link.backend.catalogue.Multiple(link.player->weapon) >= multiple ? kDue : kNotDue;
}

/// As the client's growth lists read an item: money by its own id, the rest by the server's kind.
Json Items(const Goods& goods) {
    Json items = Json::Array();
    for (const auto& [item, count] : goods) {
        // Gold, diamonds and conches keep their ids; other items get the wire offset added.
        const bool money = item == kGold || item == kDiamonds || item == kConches;
        items.Push(Json::Object({{"itemId", money ? item : item + kWireItemOffset}, {"count", count}}));
    }
    return items;
}

void SendInfo(Link& link, const Json&) {
    Json packages = Json::Object();
    for (const Package& package : Packages()) {
        const Json entry = Entry(*link.player, package.id);
        Json levels = Json::Array();
        // The index is sent as "levelId", the number that Claim expects back.
        for (int level = 0; level < std::ssize(package.levels); ++level) {
            const Level& row = package.levels[level];
            levels.Push(Json::Object({{"levelId", level},
                                      {"multiple", row.multiple},
                                      {"stat", StatOf(link, entry, level, row.multiple)},
                                      {"items", Items(row.goods)}}));
        }
        // Packages are keyed by their id as text, as in the note, rather than sent as a list.
        packages.Set(std::to_string(package.id), Json::Object({{"packageId", package.id},
                                                               {"packageName", package.name},
                                                               {"price", package.price},
                                                               {"value", package.value},
                                                               {"bought", entry.Bool("bought")},
                                                               {"levels", levels}}));
    }
    link.Send("growth_gift", "info", Json::Object({{"code", kDone}, {"packages", packages}}));
}

void Buy(Link& link, const Json& params) {
    const auto answer = [&](int code) { link.Send("growth_gift", "buy", Json::Object({{"code", code}})); };
    const Package* package = Find(params.Int("packageId"));
    if (!package) return answer(kRefused);
    Json entry = Entry(*link.player, package->id);
    // The bought flag is tested before Pay, so a repeated request is refused without a second
    // charge. If Pay fails, the package stays unbought.
    if (entry.Bool("bought") || !link.player->Pay({{kConches, package->price}})) return answer(kRefused);
    // Only the flag is set. Level 0 then counts as due, and its reward is paid when the client
    // claims it.
    Keep(*link.player, package->id, entry.Set("bought", true));
    answer(kDone);
}

void Claim(Link& link, const Json& params) {
    const auto answer = [&](int code, const Goods& goods) {
        link.Send("growth_gift", "get", Json::Object({{"code", code}, {"rwd", Items(goods)}}));
    };
    const Package* package = Find(params.Int("packageId"));
    // A request without a level id gets -1 and is refused, instead of being taken for level 0.
    const int level = params.Int("levelId", -1);
    // The package must be checked first, since the bound comes from its levels, and both checks
    // must precede the indexing below.
    if (!package || level < 0 || level >= std::ssize(package->levels)) return answer(kRefused, {});
    Json entry = Entry(*link.player, package->id);
    const Level& row = package->levels[level];
    // Covers a package not bought, a level already claimed and a cannon still too weak; all three
    // get the same code and an empty reward list.
    if (StatOf(link, entry, level, row.multiple) != kDue) return answer(kRefused, {});
    link.player->Give(row.goods);
    Json claimed = entry.At("claimed");
    claimed.Push(level);
    // Storing the level makes StatOf report it as claimed, which is what stops a second payment.
    Keep(*link.player, package->id, entry.Set("claimed", claimed));
    answer(kDone, row.goods);
}

const Request kRequests[] = {{"growth_gift/info", &SendInfo}, {"growth_gift/buy", &Buy}, {"growth_gift/get", &Claim}};

}  // namespace
}  // namespace reef::standin
