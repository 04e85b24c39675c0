// Egg hatching: eggs from the bag go into pits, where they ripen by the stand-in's clock; a ripe egg pays the prizes
// of its grade, and an unripe one too for a diamond a minute left. Further pits cost conches. Two eggs of one grade
// merge into one of the next grade, or, by chance, into one of the same grade again.

#include "standin/hall/hatching.h"

#include <algorithm>
#include <cmath>

#include "standin/hall/activities.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

constexpr char kCommand[] = "egg_collect";
constexpr int kFirstEgg = 3726, kGrades = 7;
constexpr int kIdsPerGrade = 1000;
constexpr int kFirstPits = 1, kMostPits = 4;
constexpr int kSecondsADiamond = 60;
/// The mystical egg: started while seated, the others at the table see it ripen.
constexpr int kMysticalEgg = kFirstEgg + kGrades - 1;
enum Code { kDone = 0, kRefused = 1, kUnripe = 2, kShort = 3 };

/// The conches of the second, third and fourth pit.
constexpr int kPitPrices[] = {20, 50, 100};

/// A grade's time to ripen, its merge's cost in gold, the chance that a merge goes up a grade, and its prizes.
struct Grade {
    int seconds;
    int mergeCost;
    double mergeChance;
    Goods prize;
    int kinds;  ///< the eggs of the grade in the book: its id's last digit goes from 1 to this
};
const Grade kGradeRules[kGrades] = {
    {60, 1000, 0.7, {{kGold, 3000}}, 3},
    {300, 3000, 0.6, {{kGold, 10000}, {3101, 1}}, 3},
    {900, 8000, 0.5, {{kGold, 30000}, {3102, 2}}, 3},
    {1800, 20000, 0.4, {{kGold, 80000}, {kDiamonds, 10}}, 4},
    {3600, 50000, 0.3, {{kGold, 200000}, {kDiamonds, 30}}, 4},
    {7200, 100000, 0.2, {{kGold, 500000}, {kDiamonds, 60}}, 4},
    {14400, 0, 0, {{kGold, 1500000}, {kDiamonds, 200}}, 0},
};

const Grade& RuleOf(int grade) { return kGradeRules[std::clamp(grade, 1, kGrades) - 1]; }
int ItemOfGrade(int grade) { return kFirstEgg + grade - 1; }
/// 0 for an item that is no egg.
int GradeOfItem(int item) { return item >= kFirstEgg && item < kFirstEgg + kGrades ? item - kFirstEgg + 1 : 0; }

/// The requests name an egg by its serve id.
int ItemOfServeId(const Catalogue& catalogue, int serveId) {
    for (int grade = 1; grade <= kGrades; ++grade) {
        if (catalogue.Row("ct_item", ItemOfGrade(grade)).Int("serve_id") == serveId) return ItemOfGrade(grade);
    }
    return 0;
}

struct Pit {
    int egg = 0;  ///< the egg's id, whose thousands are its grade; 0 is empty
    int64_t left = 0, sts = 0;
    bool atTable = false;  ///< a mystical egg started at a table
};

/// The notes' "hatch": the pits bought and what lies in them.
struct Nest {
    explicit Nest(const Player& player) {
        const Json note = player.notes.Get(kKey);
        pits.resize(kFirstPits);
        if (!note.IsObject()) return;
        const Json saved = note.Get("pits");
        pits.resize(std::clamp<size_t>(saved.Size(), kFirstPits, kMostPits));
        for (size_t i = 0; i < saved.Size() && i < pits.size(); ++i) {
            const Json pit = saved.At(i);
            pits[i] = {pit.Int("egg"), pit.Long("left"), pit.Long("sts"), pit.Bool("table")};
        }
    }

    void Save(Player& player) const {
        Json saved = Json::Array();
        for (const Pit& pit : pits) {
            saved.Push(Json::Object({{"egg", pit.egg}, {"left", pit.left}, {"sts", pit.sts}, {"table", pit.atTable}}));
        }
        Json note = player.notes.Get(kKey).IsObject() ? player.notes.Get(kKey) : Json::Object();
        note.Set("pits", saved);
        player.notes.Set(kKey, note);
    }

    Pit* At(int position) { return position >= 1 && position <= std::ssize(pits) ? &pits[position - 1] : nullptr; }

    static constexpr char kKey[] = "hatch";
    std::vector<Pit> pits;
};

int64_t Now() { return static_cast<int64_t>(std::floor(ServerTime())); }
int64_t SecondsLeft(const Pit& pit) { return std::max<int64_t>(pit.sts + pit.left - Now(), 0); }

void Reply(Link& link, std::string_view action, Code code, Json res = Json::Object()) {
    link.Send(kCommand, action, Json::Object({{"code", code}, {"res", std::move(res)}}));
}

Json PitJson(int position, const Pit& pit) {
    return Json::Object({{"pos", position}, {"egg", pit.egg}, {"left", pit.left}, {"sts", pit.sts}});
}

void StaticInfo(Link& link, const Json&) {
    Json prices = Json::Array(), mature = Json::Array(), tips = Json::Object();
    for (const int price : kPitPrices) prices.Push(Json::Object({{"count", price}}));
    for (int grade = 1; grade <= kGrades; ++grade) {
        const Grade& rule = RuleOf(grade);
        mature.Push(Json::Object({{"star", grade},
                                  {"cost_type", "time"},
                                  {"cost_count", rule.seconds},
                                  {"synthesize_cost", rule.mergeCost}}));
        for (int kind = 1; kind <= std::max(rule.kinds, 1); ++kind) {
            tips.Set(std::to_string(grade * kIdsPerGrade + (rule.kinds > 0 ? kind : 0)),
                     fmt::format("string_hatch_tips_{}", grade));
        }
    }
    Reply(link, "get_static_info", kDone,
          Json::Object({{"egg_drop_times", EggsDropped(*link.player)},
                        {"unlock_prices", prices},
                        {"mature", mature},
                        {"egg_tips", tips}}));
}

void TotalInfo(Link& link, const Json&) {
    const Nest nest(*link.player);
    Json positions = Json::Array();
    for (size_t i = 0; i < nest.pits.size(); ++i) positions.Push(PitJson(static_cast<int>(i + 1), nest.pits[i]));
    Reply(link, "get_total_info", kDone,
          Json::Object({{"max_unlock", static_cast<int>(nest.pits.size())},
                        {"positions", positions},
                        {"now_ts", Now()},
                        {"sts", 0},
                        {"ets", 0}}));
}

void Unlock(Link& link, const Json&) {
    Player& player = *link.player;
    Nest nest(player);
    const int next = static_cast<int>(nest.pits.size()) + 1;
    if (next > kMostPits || !player.Pay({{kConches, kPitPrices[next - kFirstPits - 1]}}))
        return Reply(link, "unlock_position", kRefused);
    nest.pits.emplace_back();
    nest.Save(player);
    Reply(link, "unlock_position", kDone, Json::Object({{"max_unlock", next}}));
}

/// Which egg of its grade an egg item turns out to be.
int HatchedEgg(Backend& backend, int grade) {
    const int kinds = RuleOf(grade).kinds;
    return grade * kIdsPerGrade + (kinds > 0 ? backend.random.Range(1, kinds + 1) : 0);
}

void Start(Link& link, const Json& params) {
    Player& player = *link.player;
    Nest nest(player);
    const int position = params.Int("position");
    const int item = ItemOfServeId(link.backend.catalogue, params.Int("item_id"));
    Pit* pit = nest.At(position);
    const auto refuse = [&] { Reply(link, "start_hatch", kRefused, Json::Object({{"position", position}})); };
    if (!pit || pit->egg != 0 || item == 0 || !player.Pay({{item, 1}})) return refuse();
    const int grade = GradeOfItem(item);
    const bool atTable = item == kMysticalEgg && params.Int("is_in_table") == 1 && link.seat;
    *pit = {HatchedEgg(link.backend, grade), RuleOf(grade).seconds, Now(), atTable};
    nest.Save(player);
    Reply(link, "start_hatch", kDone, PitJson(position, *pit).Set("position", position));
    if (atTable) OnTableEggsChanged::Run(link);
}

/// Empties a pit; the table hears of it when its egg was one that the table saw.
void Empty(Link& link, Nest& nest, Pit& pit) {
    const bool seen = pit.atTable;
    pit = {};
    nest.Save(*link.player);
    if (seen) OnTableEggsChanged::Run(link);
}

/// The prizes, the emptied pit and a hurried egg's diamonds are one change of the player.
void Collect(Link& link, const Json& params) {
    Player& player = *link.player;
    Nest nest(player);
    const int position = params.Int("position");
    const bool hurry = params.Int("is_accelerate") == 1;
    Pit* pit = nest.At(position);
    const auto refuse = [&](Code code) {
        Reply(link, "get_hatch_rewards", code, Json::Object({{"position", position}}));
    };
    if (!pit || pit->egg == 0) return refuse(kRefused);
    const int64_t left = SecondsLeft(*pit);
    if (left > 0 && !hurry) return refuse(kUnripe);
    const int64_t diamonds = left > 0 ? (left + kSecondsADiamond - 1) / kSecondsADiamond : 0;
    if (!player.Pay({{kDiamonds, diamonds}})) return refuse(kShort);
    const int egg = pit->egg;
    const Goods& prize = RuleOf(egg / kIdsPerGrade).prize;
    player.Give(prize);
    Empty(link, nest, *pit);
    Json rewards = Json::Array();
    for (const auto& [item, count] : prize) rewards.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    link.Send(kCommand, "get_hatch_rewards",
              Json::Object({{"code", kDone},
                            {"res", Json::Object({{"position", position},
                                                  {"egg", egg},
                                                  {"is_accelerate", hurry && diamonds > 0},
                                                  {"cost_diamond", diamonds},
                                                  {"rewards", rewards}})}}));
}

void Destroy(Link& link, const Json& params) {
    Player& player = *link.player;
    Nest nest(player);
    const int position = params.Int("position");
    Pit* pit = nest.At(position);
    if (!pit) return Reply(link, "destroy_position", kRefused, Json::Object({{"position", position}}));
    Empty(link, nest, *pit);
    Reply(link, "destroy_position", kDone, Json::Object({{"position", position}}));
}

/// Both eggs go and the new one comes in one change; its grade is drawn by the grade's chance.
void Merge(Link& link, const Json& params) {
    Player& player = *link.player;
    const Catalogue& catalogue = link.backend.catalogue;
    const int first = ItemOfServeId(catalogue, params.Int("item_id1"));
    const int second = ItemOfServeId(catalogue, params.Int("item_id2"));
    const int grade = GradeOfItem(first);
    if (first == 0 || first != second || grade >= kGrades) return Reply(link, "egg_synthesize", kRefused);
    if (!player.Pay({{first, 2}, {kGold, RuleOf(grade).mergeCost}})) return Reply(link, "egg_synthesize", kShort);
    const int made = link.backend.random.Real() < RuleOf(grade).mergeChance ? grade + 1 : grade;
    player.Give({{ItemOfGrade(made), 1}});
    const auto eggId = [](int of) { return of * kIdsPerGrade + 1; };
    link.Send(kCommand, "egg_synthesize",
              Json::Object({{"code", kDone}, {"res", Json::Array({eggId(grade), eggId(grade), eggId(made)})}}));
}

const OnOpenActivities kOpen{[](Link&, std::vector<std::string>& open) { open.push_back(kCommand); }};
const Request kRequests[] = {
    {"egg_collect/get_static_info", &StaticInfo}, {"egg_collect/get_total_info", &TotalInfo},
    {"egg_collect/unlock_position", &Unlock},     {"egg_collect/start_hatch", &Start},
    {"egg_collect/get_hatch_rewards", &Collect},  {"egg_collect/destroy_position", &Destroy},
    {"egg_collect/egg_synthesize", &Merge},
};

}  // namespace

Json TableEggs(const Player& player) {
    const Nest nest(player);
    Json eggs = Json::Array();
    for (size_t i = 0; i < nest.pits.size(); ++i) {
        const Pit& pit = nest.pits[i];
        if (pit.atTable && pit.egg != 0) {
            eggs.Push(Json::Object({{"egg", pit.egg}, {"sts", pit.sts}, {"pos", static_cast<int>(i + 1)}}));
        }
    }
    return eggs;
}

int64_t EggsDropped(const Player& player) {
    const Json note = player.notes.Get(Nest::kKey);
    return note.IsObject() ? note.Long("drops") : 0;
}

void CountEggsDropped(Player& player, int64_t eggs) {
    Json note = player.notes.Get(Nest::kKey).IsObject() ? player.notes.Get(Nest::kKey) : Json::Object();
    note.Set("drops", EggsDropped(player) + eggs);
    player.notes.Set(Nest::kKey, note);
}

}  // namespace reef::standin
