// Achievements. The three tables list them: each row counts one thing ("counts") up to its "goal", and the rows of a
// category that count the same thing form a chain, of which the player sees one at a time. The legend's rows (category
// 0) count the points of what has been claimed, and pay their item when the points reach them.

#include "standin/hall/achievements.h"

#include <algorithm>
#include <optional>

#include "engine/text/date_time.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

// Builds one shared book of achievement chains from the catalogue's tables and measures each
// player's notes against it. Handlers fetch the book, wrap the player's notes in a record, work
// out states from it and answer the client; what they change in the record lasts only once it is
// saved. No state is stored: it follows from the claimed dates and the current progress, so it
// changes as soon as either does. Play adds counts through the one function outside the inner
// namespace, and the claims turn reached tiers into goods. Legends look at claimed points, so a
// claim must be dated before they are checked.
constexpr int kFishGameId = 28;
// The tables are read in this order, which also settles the order of the chains within a category.
constexpr std::string_view kTables[] = {"ct_achievement_career", "ct_achievement_fish", "ct_achievement_activity"};
constexpr int kLegend = 0;
constexpr std::string_view kPoints = "points", kLevel = "level";
constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";
// The client receives these numbers, and Shown uses them as indexes into its ranking, so neither
// the values nor their order can change alone.
enum State { kInProgress, kClaimable, kClaimed };
// Sent as the reply's "code": 0 for a paid claim, 1 for a refused one.
enum Code { kPaid, kNotClaimable };

struct Achievement {
    // Points into the catalogue's own rows, for the texts that are not copied here, so those rows
    // must stay where they are as long as the book is in use.
    const TsvRow* row = nullptr;
    int64_t id = 0;
    int main = 0, sub = 0, points = 0;
    // "points" and "level" are reserved words that Progress answers itself; any other text is the
    // name of a count in the player's notes.
    std::string counts;
    int64_t goal = 0;
    int reward = 0;
    int64_t rewardCount = 0;
};

/// The tiers of one chain, lowest goal first.
using Chain = std::vector<const Achievement*>;

// The chains hold pointers to elements of `all`, so nothing may be added to `all` once they are
// built, and a copied book would still point into the first one.
struct Book {
    std::vector<Achievement> all;
    /// By category, in the order of their first rows.
    std::map<int, std::vector<Chain>> chains;
    std::map<int, std::vector<std::pair<int, std::string>>> subs;  ///< id and name, by category
};

void Fill(Book& made, const Catalogue& catalogue) {
    // All rows go in before any pointer to them is taken: a later push_back could move the
    // vector's elements and leave the chains pointing at freed memory.
    for (const std::string_view table : kTables) {
        for (const TsvRow& row : catalogue.Rows(table)) {
            made.all.push_back({&row, row.Long("id"), row.Int("main_id"), row.Int("sub_id"), row.Int("point"),
                                row.Text("counts"), row.Long("goal"), row.Int("reward"), row.Long("reward_count")});
        }
    }
    for (const Achievement& achievement : made.all) {
        std::vector<Chain>& chains = made.chains[achievement.main];
        // Looking at the front is enough, because every member of a chain shares its sub and its
        // count. Two rows of one sub that both count "catch" form one chain; a row there that
        // counts "shots" starts another.
        const auto same = [&](const Chain& chain) {
            return chain.front()->sub == achievement.sub && chain.front()->counts == achievement.counts;
        };
        const auto chain = std::ranges::find_if(chains, same);
        chain == chains.end() ? chains.push_back({&achievement}) : chain->push_back(&achievement);
        auto& subs = made.subs[achievement.main];
        // A sub's name comes from the first row that mentions it; later rows with the same sub add
        // nothing.
        if (std::ranges::none_of(subs, [&](const auto& sub) { return sub.first == achievement.sub; }))
            subs.emplace_back(achievement.sub, achievement.row->Text("sub_title"));
    }
    // The tables need not list tiers by goal. Sorting waits until the chains are complete, and
    // Current and Legend depend on it, since both take the first tier that fits.
    for (auto& [main, chains] : made.chains) {
        for (Chain& chain : chains) std::ranges::sort(chain, {}, &Achievement::goal);
    }
}

/// Made once for each stand-in, whose catalogue its rows point into.
const Book& Achievements(Backend& backend) {
    struct Made {
        std::optional<Book> book;
    };
    std::optional<Book>& book = backend.State<Made>().book;
    // The book is filled in its final place, so the pointers in its chains stay right, and later
    // calls find it made and skip the tables.
    if (!book) Fill(book.emplace(), backend.catalogue);
    return *book;
}

/// What the player has done, kept in its notes: counts by name, and the dates of what was reached and claimed.
struct Record {
    // A new player has no such note, and a damaged one may be of another kind. Whatever is not an
    // object is replaced by an empty one, so the other methods can look into all three parts
    // without checking.
    explicit Record(Player& player) : player(player), note(player.notes.Get("achievements")) {
        if (!note.IsObject()) note = Json::Object();
        for (const std::string_view part : {"counts", "reached", "claimed"}) {
            if (!note.Get(part).IsObject()) note.Set(part, Json::Object());
        }
    }

    void Save() { player.notes.Set("achievements", note); }

    // Progress comes from one of three places: the player's level, the points of everything
    // claimed in all the tables, or a named count in the notes. Claims worth 10 and 20 points, for
    // instance, give 30 to every row that counts "points".
    int64_t Progress(const Book& book, const Achievement& achievement) const {
        if (achievement.counts == kLevel) return player.level;
        if (achievement.counts != kPoints) return note.Get("counts").Long(achievement.counts);
        // The sum is worked out afresh on each call, so a claim dated just before already counts,
        // even when the record is not saved yet.
        int64_t points = 0;
        for (const Achievement& other : book.all) {
            if (IsClaimed(other)) points += other.points;
        }
        return points;
    }

    // A claim is known by the row's id alone, so giving an id to another row would carry over the
    // claims that players made under it.
    bool IsClaimed(const Achievement& achievement) const {
        return note.Get("claimed").Has(std::to_string(achievement.id));
    }

    int StateOf(const Book& book, const Achievement& achievement) const {
        // The claimed date is looked at first, so a claimed tier stays claimed even if its goal is
        // later raised above the progress. Otherwise meeting the goal exactly is enough: 50 of 50
        // is claimable.
        if (IsClaimed(achievement)) return kClaimed;
        return Progress(book, achievement) >= achievement.goal ? kClaimable : kInProgress;
    }

    /// The first tier that is not claimed, or else the last.
    const Achievement& Current(const Chain& chain) const {
        // A chain is made with its first member and never shrinks, so there is a last tier to fall
        // back on.
        const auto open = std::ranges::find_if(chain, [&](const Achievement* tier) { return !IsClaimed(*tier); });
        return open == chain.end() ? *chain.back() : **open;
    }

    std::string DateOf(std::string_view kind, const Achievement& achievement) const {
        return note.Get(kind).String(std::to_string(achievement.id));
    }

    // Stamps the present time, replacing an earlier date of the same kind. `kind` must be
    // "reached" or "claimed", which the constructor has made objects. The changed part is put back
    // into the note, but reaches the player only with Save.
    void Date(std::string_view kind, const Achievement& achievement) {
        Json dates = note.Get(kind);
        dates.Set(std::to_string(achievement.id), DateTime::Now().Format(kDateFormat));
        note.Set(kind, dates);
    }

    Player& player;
    Json note;
};

// An item that "ct_item" does not list gives an empty icon instead of failing.
std::string IconOf(const Catalogue& catalogue, int item) {
    const TsvRow* row = catalogue.Find("ct_item", item);
    return row ? row->Text("icon") : "";
}

/// The client reads a row by position.
Json Row(const Catalogue& catalogue, const Book& book, const Record& record, const Achievement& achievement) {
    const int state = record.StateOf(book, achievement);
    // The date is that of reaching the goal, also for a tier that has been claimed since.
    const std::string date = state == kInProgress ? "" : record.DateOf("reached", achievement);
    // Progress is held at the goal, so 130 counted towards 100 is sent as 100 of 100.
    return Json::Array({std::to_string(achievement.id), achievement.points, 0,
                        std::min(record.Progress(book, achievement), achievement.goal), achievement.goal,
                        IconOf(catalogue, achievement.reward), state, 0, date, achievement.rewardCount,
                        achievement.reward, achievement.sub});
}

/// The legend of the header: the first tier whose points are not reached yet, or else the last.
const Achievement* Legend(const Book& book, const Record& record) {
    // Only the first chain of the category is used, and the result is null when no table has a
    // legend. With goals of 100 and 300 and 150 points, the tier of 300 is returned.
    const auto chains = book.chains.find(kLegend);
    if (chains == book.chains.end() || chains->second.empty()) return nullptr;
    const Chain& tiers = chains->second.front();
    const auto next =
        std::ranges::find_if(tiers, [&](const Achievement* tier) { return record.Progress(book, *tier) < tier->goal; });
    return next == tiers.end() ? tiers.back() : *next;
}

/// Claimable ones first, claimed ones last, each kind in the table's order.
std::vector<const Achievement*> Shown(const Book& book, const Record& record, int main) {
    std::vector<const Achievement*> shown;
    const auto chains = book.chains.find(main);
    // The category may come straight from a client's request, so an unknown one gives an empty
    // list.
    if (chains == book.chains.end()) return shown;
    for (const Chain& chain : chains->second) shown.push_back(&record.Current(chain));
    const auto rank = [&](const Achievement* achievement) {
        // Indexed by State: in progress ranks 1, claimable 0 and claimed 2. The stable sort below
        // keeps chains of equal rank in their order.
        constexpr int kRank[] = {1, 0, 2};
        return kRank[record.StateOf(book, *achievement)];
    };
    std::ranges::stable_sort(shown, {}, rank);
    return shown;
}

// Counts chains rather than tiers: a chain with two reached and unclaimed tiers adds one, since
// only its current tier is shown.
int ClaimableIn(const Book& book, const Record& record, int main) {
    const auto shown = Shown(book, record, main);
    return static_cast<int>(std::ranges::count_if(
        shown, [&](const Achievement* achievement) { return record.StateOf(book, *achievement) == kClaimable; }));
}

// A category with nothing to claim is listed too, with a count of 0. Legends are left out, as they
// are paid without a claim of their own.
Json ModuleTips(const Book& book, const Record& record) {
    Json modules = Json::Array();
    for (const auto& [main, chains] : book.chains) {
        if (main == kLegend) continue;
        modules.Push(Json::Object({{"name", fmt::format("achievement_system_{}", main)},
                                   {"type", 0},
                                   {"count", ClaimableIn(book, record, main)},
                                   {"needReport", 0}}));
    }
    return modules;
}

void SendInfo(Link& link, const Json& params) {
    const Catalogue& catalogue = link.backend.catalogue;
    const Book& book = Achievements(link.backend);
    const Record record(*link.player);
    // Without a "main_id" the first category is shown. The list of categories is sent whole, while
    // the subs and rows are those of the chosen category alone and stay empty if it is the
    // legend's.
    const int main = params.Int("main_id", 1);

    Json mains = Json::Array();
    for (const auto& [id, chains] : book.chains) {
        if (id == kLegend) continue;
        // A chain counts as done only when all its tiers are claimed: with two of three claimed it
        // adds nothing to "process", though it is one of "total".
        const auto claimed = std::ranges::count_if(chains, [&](const Chain& chain) {
            return std::ranges::all_of(chain, [&](const Achievement* tier) { return record.IsClaimed(*tier); });
        });
        mains.Push(Json::Object({{"name", fmt::format("string_achievement_main_{}", id)},
                                 {"achievement_icon", fmt::format("badge_{}", id)},
                                 {"main_id", id},
                                 {"process", claimed},
                                 {"total", chains.size()}}));
    }
    Json subs = Json::Array();
    if (const auto found = book.subs.find(main); found != book.subs.end() && main != kLegend) {
        for (const auto& [sub, name] : found->second)
            subs.Push(Json::Object({{"name", name}, {"sub_id", sub}, {"main_id", main}}));
    }
    Json rows = Json::Array();
    if (main != kLegend) {
        for (const Achievement* achievement : Shown(book, record, main))
            rows.Push(Row(catalogue, book, record, *achievement));
    }
    const Achievement* legend = Legend(book, record);
    Json ret = Json::Object({{"main_id", main},
                             {"active_sub_id", params.Int("active_sub_id")},
                             {"active_achievement_id", 0},
                             {"main_list", mains},
                             {"sub_list", subs},
                             {"achievement_list", rows}});
    // Without a legend in the tables both keys are left out of the reply.
    if (legend) {
        ret.Set("legend", Row(catalogue, book, record, *legend));
        ret.Set("main_reward_id", legend->reward);
    }
    link.Send("game", "get_achievement_info_new", Json::Object({{"ret", ret}}));
}

/// What stands in the claimed one's place in its list; the last of a chain has nothing to follow it.
std::optional<Json> Replacement(const Catalogue& catalogue, const Book& book, const Record& record,
                                const Achievement& claimed) {
    for (const Chain& chain : book.chains.at(claimed.main)) {
        // Tiers are compared by address, so `claimed` must be the book's own element and not a
        // copy of it.
        const auto tier = std::ranges::find(chain, &claimed);
        // When the claimed tier is the last of its chain, no other chain holds it, so the loop
        // runs out and the result is empty.
        if (tier == chain.end() || std::next(tier) == chain.end()) continue;
        const Achievement& next = **std::next(tier);
        // The next tier can be claimable at once: with 120 counted and goals of 50 and 100,
        // claiming the first brings up the second already reached.
        const int state = record.StateOf(book, next);
        return Json::Object({{"old_achievement_id", claimed.id},
                             {"achievement_id", next.id},
                             {"achievement_point", next.points},
                             {"icon", IconOf(catalogue, next.reward)},
                             {"process", std::min(record.Progress(book, next), next.goal)},
                             {"total", next.goal},
                             {"state", state},
                             {"completions_date", state == kInProgress ? "" : record.DateOf("reached", next)},
                             {"count", next.rewardCount},
                             {"client_kindId", next.reward},
                             {"sub_id", next.sub}});
    }
    return std::nullopt;
}

// Takes the caller's record instead of reading the notes again, so the counts include the change
// that has just been made.
void SendModuleTips(Link& link, const Record& record) {
    link.Send("module_tip_update", Json::Object({{"modules", ModuleTips(Achievements(link.backend), record)}}));
}

/// The legends that the points reach already.
std::vector<const Achievement*> LegendsReached(const Book& book, const Record& record) {
    std::vector<const Achievement*> reached;
    for (const Achievement& legend : book.all) {
        if (legend.main == kLegend && record.Progress(book, legend) >= legend.goal) reached.push_back(&legend);
    }
    return reached;
}

/// Pays the item of every legend that the claims' points reach now and did not before.
void PayNewLegends(const Book& book, Record& record, const std::vector<const Achievement*>& before, Goods& paid) {
    // `before` must be what LegendsReached gave before any claim was dated; a legend in it was
    // reached earlier and is not paid again.
    for (const Achievement& legend : book.all) {
        if (legend.main != kLegend || std::ranges::find(before, &legend) != before.end()) continue;
        if (record.Progress(book, legend) < legend.goal) continue;
        // A new legend is dated as reached and claimed together, because nobody claims it by hand;
        // the second date also moves Current past it.
        record.Date("reached", legend);
        record.Date("claimed", legend);
        // Added to what is there, so a legend that pays the same item as the claim raises that
        // entry instead of replacing it.
        paid[legend.reward] += legend.rewardCount;
    }
}

/// The paid goods as the wire lists rewards, `first` leading.
Json RewardsOf(const Goods& paid, int first) {
    Json rewards = Json::Array();
    // If `first` was not paid, nothing leads and the goods keep their own order; the loop below
    // skips it so that it is not listed twice.
    if (paid.contains(first)) rewards.Push(Json::Object({{"name", WireName(first)}, {"count", paid.at(first)}}));
    for (const auto& [item, count] : paid) {
        if (item != first) rewards.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    }
    return rewards;
}

/// Pays a reached achievement once: its reward, and the item of every legend that its points reach.
void Claim(Link& link, const Json& params) {
    const Catalogue& catalogue = link.backend.catalogue;
    const Book& book = Achievements(link.backend);
    Record record(*link.player);
    const int64_t id = params.Long("achievement_id");
    const auto found = std::ranges::find(book.all, id, &Achievement::id);
    // Only the current tier of a chain can be claimed, so a higher tier has to wait for the lower
    // ones, and a legend is refused. An unknown id fails the first test, before the iterator is
    // read.
    const bool shown = found != book.all.end() && found->main != kLegend &&
                       std::ranges::any_of(book.chains.at(found->main),
                                           [&](const Chain& chain) { return &record.Current(chain) == &*found; });
    // The state is still checked, because Current also returns tiers in progress and, in a
    // finished chain, the last tier that is already claimed.
    if (!shown || record.StateOf(book, *found) != kClaimable) {
        return link.Send("game", "get_achievement_reward", Json::Object({{"code", kNotClaimable}}));
    }

    // Must come before the claim is dated, as the date adds the points. With 90 points, a legend
    // at 100 and a claim worth 20, the legend is missing here and is found new at 110.
    const auto legendsBefore = LegendsReached(book, record);
    record.Date("claimed", *found);
    Goods paid{{found->reward, found->rewardCount}};
    PayNewLegends(book, record, legendsBefore, paid);
    // The claimed dates enter the notes before the goods are given, so a repeated request finds
    // the tier claimed.
    record.Save();
    link.player->Give(paid);

    Json result = Json::Object(
        {{"code", kPaid}, {"achievemtnt_point", found->points}, {"rewards", RewardsOf(paid, found->reward)}});
    if (auto next = Replacement(catalogue, book, record, *found)) result.Set("replace_show", *next);
    link.Send("game", "get_achievement_reward", result);
    SendModuleTips(link, record);
}

/// Pays at once everything that a category has reached, each tier of a chain in its turn, with the legends that their
/// points reach: the window's claim of all that is due.
void ClaimAll(Link& link, const Json& params) {
    const Book& book = Achievements(link.backend);
    Record record(*link.player);
    const int main = params.Int("main_id");
    const auto category = book.chains.find(main);
    const auto legendsBefore = LegendsReached(book, record);
    Goods paid;
    int points = 0;
    if (main != kLegend && category != book.chains.end()) {
        // Each round claims at most one tier of each chain, so the rounds end with the longest chain.
        for (bool claimed = true; claimed;) {
            claimed = false;
            for (const Chain& chain : category->second) {
                const Achievement& current = record.Current(chain);
                if (record.StateOf(book, current) != kClaimable) continue;
                // The date makes Current return the next tier of this chain in the following
                // round; without it the same tier would be paid for ever.
                record.Date("claimed", current);
                paid[current.reward] += current.rewardCount;
                points += current.points;
                claimed = true;
            }
        }
    }
    // Every claim above makes an entry in `paid`, so an empty one means that nothing was dated and
    // there is nothing to save. An unknown category and the legend's end here too.
    if (paid.empty()) return link.Send("game", "get_achievement_all_reward", Json::Object({{"code", kNotClaimable}}));

    // Runs once after all rounds, so the legends are measured against the points of all the claims
    // together.
    PayNewLegends(book, record, legendsBefore, paid);
    record.Save();
    link.player->Give(paid);
    // "achievemtnt_point" holds the points of the claimed tiers only, while "rewards" includes the
    // legends' items. The client's key is spelled this way in both claim replies.
    link.Send("game", "get_achievement_all_reward",
              Json::Object({{"code", kPaid}, {"achievemtnt_point", points}, {"rewards", RewardsOf(paid, 0)}}));
    SendModuleTips(link, record);
}

void OpenForGame(Link&, int gameId, Json& gdata) {
    if (gameId == kFishGameId) gdata.Set("achievement_open", true);
}

void AddModuleTips(Link& link, Json& modules) {
    for (Json& module : ModuleTips(Achievements(link.backend), Record(*link.player)).Elements()) modules.Push(module);
}

// Each handler answers under the name by which it was asked, accepted or refused.
const Request kRequests[] = {{"game/get_achievement_info_new", &SendInfo},
                             {"game/get_achievement_reward", &Claim},
                             {"game/get_achievement_all_reward", &ClaimAll}};
const OnGameData kGameData{&OpenForGame};
const OnModuleTips kModuleTips{&AddModuleTips};

}  // namespace

// Finds what the new counts complete by comparing states before and after adding them, so each
// achievement is announced when it crosses its goal and not at every later count.
void CountForAchievements(Link& link, const Tally& added) {
    const Catalogue& catalogue = link.backend.catalogue;
    const Book& book = Achievements(link.backend);
    Record record(*link.player);
    std::vector<const Achievement*> before;
    // Must be gathered before the counts change; claimed ones belong here as well as claimable
    // ones.
    for (const Achievement& achievement : book.all) {
        if (record.StateOf(book, achievement) != kInProgress) before.push_back(&achievement);
    }
    Json counts = record.note.Get("counts");
    for (const auto& [name, amount] : added) counts.Set(name, counts.Long(name) + amount);
    // Put back before the second pass, since StateOf reads the counts from the note.
    record.note.Set("counts", counts);

    bool reachedAny = false;
    for (const Achievement& achievement : book.all) {
        // Every tier that is crossed gets its notice, not just the current one: going from 5 to 60
        // with goals of 10 and 50 sends two. Legends wait for claimed points and are handled by
        // the claims.
        if (achievement.main == kLegend || std::ranges::find(before, &achievement) != before.end()) continue;
        if (record.StateOf(book, achievement) != kClaimable) continue;
        reachedAny = true;
        record.Date("reached", achievement);
        const Json notice = Json::Object({{"main_id", achievement.main},
                                          {"sub_id", achievement.sub},
                                          {"active_achievement_id", achievement.id},
                                          {"achievement_point", achievement.points},
                                          {"title", achievement.row->Text("title")},
                                          {"icon", IconOf(catalogue, achievement.reward)}});
        link.Send("game", "get_achievement_detail", Json::Object({{"ret", notice}}));
    }
    // Saved even when nothing was reached, because the counts have grown.
    record.Save();
    if (reachedAny) SendModuleTips(link, record);
}

}  // namespace reef::standin
