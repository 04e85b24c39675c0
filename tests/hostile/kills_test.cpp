// The game and its stand-in, each in a process of its own, are killed at seeded moments, alone or together, and
// launched again on the same files.

#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/io/files.h"
#include "engine/text/date_time.h"
#include "standin/data/database.h"
#include "standin/data/player.h"
#include "tests/support/child_process.h"
#include "tools/hostile/mutator.h"

namespace reef {
namespace {

// A player who can use every skill, laser and bomb for a long while. Every hit catches, so gold and experience move.
// No greeting covers the lobby.
constexpr char kRules[] =
    R"(--set standin.catches=always --set standin.welcome_gifts=false --set standin.start_film=false )"
    R"(--set 'standin.newcomer={"gold": 200000, "exp": 1, "vip": 3, "items": {)"
    R"("3101": 9999, "3102": 9999, "3103": 9999, "3104": 9999, "3106": 9999, "3107": 9999, "3108": 9999,)"
    R"("3109": 9999, "3110": 9999, "3126": 9999}}')";
// What a frame cut short may have spent on shots that it did not live to hear of.
constexpr int64_t kLastShots = 1000;
// Real time: the client plays at its frame rate against a server in another process.
// A laser flies for about 90 frames.
constexpr int kFramesToLogIn = 60 * 60, kFramesOfLaunch = 150, kFramesOfPlay = 300, kFramesOfWeapon = 120;
constexpr int kKillsInAFolder = 5;

/// The stand-in as `reefshot-server` runs it, on the same ports at every launch.
class StandIn {
public:
    StandIn(const std::string& dataDir, int httpPort, int gamePort, std::string_view rules = kRules)
        : process(fmt::format("'{}/reefshot-server' --data-dir '{}' --http-port {} --game-port {} {}",
                              Files::ProgramDir(), dataDir, httpPort, gamePort, rules)) {
        std::string url;
        if (!process.ReadLine(url) || !url.starts_with("http://"))
            throw std::runtime_error("the stand-in did not start");
    }
    void Kill() { process.Kill(); }

private:
    Process process;
};

/// What tests/hostile/play_until_killed.lua prints after every frame; the user id is zero until the player is known.
struct Report {
    static constexpr std::string_view kScript = "play_until_killed.lua";

    bool Read(const std::string& line) {
        return std::sscanf(line.c_str(), "%ld %ld %ld %ld %ld %ld", &userId, &gold, &exp, &atTable, &logins,
                           &framesSinceWeapon) == 6;
    }
    std::string Describe() const {
        return fmt::format("{} {} {} {} {} {}", userId, gold, exp, atTable, logins, framesSinceWeapon);
    }

    int64_t userId = 0, gold = 0, exp = 0, atTable = 0, logins = 0, framesSinceWeapon = 0;
};

/// One launch of the game, which plays the script of its report.
template <class Line>
class Played {
public:
    Played(const std::string& dataDir, int httpPort)
        : process(fmt::format("'{0}/reefshot-drive' tests/hostile/{3} --server http://127.0.0.1:{1}/ "
                              "--data-dir '{2}' --out '{2}/shots'",
                              Files::ProgramDir(), httpPort, dataDir, Line::kScript)) {}

    /// False when the game has ended.
    bool NextFrame() {
        std::string line;
        while (process.ReadLine(line)) {
            Line report;
            if (report.Read(line)) {
                before = last;
                last = report;
                if (report.userId != 0) confirmed = report;
                return true;
            }
            fmt::print("{}\n", line);  // the driver's own news, such as a failed step
            said.push_back(line);
        }
        return false;
    }

    /// Plays until `done`, and fails if that takes too long.
    void PlayUntil(const std::function<bool(const Line&)>& done, int frames = kFramesToLogIn) {
        for (; frames > 0; --frames) {
            if (!NextFrame()) throw std::runtime_error("the game ended by itself");
            if (done(last)) return;
        }
        throw std::runtime_error("the game did not get there; it last reported " + last.Describe());
    }
    void Play(int frames) {
        PlayUntil([&](const Line&) { return --frames <= 0; }, frames + 1);
    }

    /// The game runs on while its lines are read, so the kill falls anywhere in a frame.
    void Kill() {
        process.Kill();
        while (NextFrame()) {
        }
    }

    /// The report of the last frame, and of the one before it.
    Line last, before;
    /// The latest report in which the player was known.
    Line confirmed;
    /// The lines that were no report, in their order.
    std::vector<std::string> said;

private:
    Process process;
};
using Game = Played<Report>;

/// The player as the stand-in saved it. The accounts' file must be whole.
standin::Player Saved(const std::string& serverDir, int64_t userId) {
    standin::Database database(serverDir + "/server/accounts.sqlite");
    EXPECT_EQ(database.Run("PRAGMA integrity_check").at(0).at(0), "ok");
    const auto rows = database.Run("SELECT state FROM players WHERE id = ?", {userId});
    if (rows.empty()) throw std::runtime_error(fmt::format("the stand-in lost user {}", userId));
    standin::Player player;
    player.Apply(Json::Parse(rows[0].at(0)));
    return player;
}

/// Nothing that the server had said of the player is taken back. Experience only grows; gold may have paid for the
/// shots of the last moment.
void ExpectKept(const Report& confirmed, int64_t userId, int64_t gold, int64_t exp, std::string_view after) {
    if (confirmed.userId == 0) return;
    EXPECT_EQ(userId, confirmed.userId) << after;
    EXPECT_GE(exp, confirmed.exp) << after;
    EXPECT_GE(gold, confirmed.gold - kLastShots) << after;
}

enum class Victim { Game, StandIn, Both };
enum class Moment { Launch, Battle, Weapon };

TEST(Kills, EachNextLaunchWorksAndKeepsTheConfirmedBalance) {
    Mutator mutator("kills");
    const int httpPort = FreePort(), gamePort = FreePort();
    for (int kill = 0, kills = Rounds(3, 100); kill < kills;) {
        const Files::TempFolder data;
        const std::string serverDir = data / "server", clientDir = data / "client";
        auto standIn = std::make_unique<StandIn>(serverDir, httpPort, gamePort);
        auto game = std::make_unique<Game>(clientDir, httpPort);
        bool launched = true;
        Report confirmed;
        for (int inFolder = 0; inFolder < kKillsInAFolder && kill < kills; ++inFolder, ++kill) {
            // The ordinary round kills each once, in mid-battle.
            const auto victim = static_cast<Victim>(IsSoak() ? mutator.Below(3) : kill);
            const auto moment =
                IsSoak() ? static_cast<Moment>(mutator.Below(launched ? 3 : 2) + (launched ? 0 : 1)) : Moment::Battle;
            const std::string what =
                fmt::format("kill {}: victim {}, moment {}", kill, static_cast<int>(victim), static_cast<int>(moment));
            SCOPED_TRACE(what);
            if (moment == Moment::Launch) {
                game->Play(1 + static_cast<int>(mutator.Below(kFramesOfLaunch)));
            } else {
                game->PlayUntil([](const Report& report) { return report.atTable != 0; });
                if (moment == Moment::Battle) game->Play(1 + static_cast<int>(mutator.Below(kFramesOfPlay)));
                if (moment == Moment::Weapon) {
                    const auto after = 1 + static_cast<int64_t>(mutator.Below(kFramesOfWeapon));
                    game->PlayUntil([&](const Report& report) { return report.framesSinceWeapon == after; });
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(mutator.Below(16'000)));

            if (victim != Victim::StandIn) game->Kill();
            if (victim != Victim::Game) standIn->Kill();
            // A launch that was killed before it knew the player leaves what the one before it heard.
            if (game->confirmed.userId != 0) confirmed = game->confirmed;
            std::optional<int64_t> savedGold;
            if (victim != Victim::Game) {
                standIn.reset();
                if (confirmed.userId != 0) {
                    const standin::Player saved = Saved(serverDir, confirmed.userId);
                    ExpectKept(confirmed, confirmed.userId, saved.Count(standin::kGold), saved.exp, "in the file");
                    // The boxes of the catches that the kill cut short are paid at the next login.
                    savedGold = saved.Count(standin::kGold);
                    for (const auto& [id, box] : saved.boxes)
                        *savedGold += box.contains(standin::kGold) ? box.at(standin::kGold) : 0;
                }
                standIn = std::make_unique<StandIn>(serverDir, httpPort, gamePort);
            }
            const int64_t loginsBefore = victim == Victim::StandIn ? game->last.logins : 0;
            if (victim != Victim::StandIn) game = std::make_unique<Game>(clientDir, httpPort);
            launched = victim != Victim::StandIn;
            // A game that lost its stand-in logs in again once the link is back.
            game->PlayUntil([&](const Report& report) { return report.userId != 0 && report.logins > loginsBefore; });
            ExpectKept(confirmed, game->last.userId, game->last.gold, game->last.exp, "in the game");
            if (savedGold) {
                // The lobby shows what the file holds, until the player sits down and shoots again.
                game->PlayUntil([](const Report& report) { return report.atTable != 0; });
                EXPECT_EQ(game->before.gold, *savedGold) << "the lobby's wallet after the stand-in's restart";
            }
            fmt::print("{}: confirmed {} gold, {} experience; then {} and {}\n", what, confirmed.gold, confirmed.exp,
                       game->last.gold, game->last.exp);
        }
    }
}

// The lobby's orders, claims and draws. A new player can afford every one of them, and has dice and compasses for the
// board games, whose rolls are the same at every launch. Products for money are granted as they are ordered.
const std::string kShopRules =
    R"(--payments free --set standin.welcome_gifts=false --set standin.start_film=false )"
    R"(--set 'standin.newcomer={"gold": 200000, "diamonds": 5000, "exp": 1, "vip": 3, "level": 100, "weapon": 2136, )"
    R"("items": {"104": 100000, "3564": 12, "3559": 12}}' )" +
    fmt::format("--set standin.monopoly_dice={0} --set standin.corsair_rolls={0}", fmt::join(std::vector(60, 2), ","));
// The first pass of tests/hostile/shop_until_killed.lua takes about this long.
constexpr int kFramesOfPass = 120, kShopKillsInAFolder = 2;
// The season's free draw pays this much for each point of its die or its roulette, from one point to this many. The
// lucky wheel adds a tenth to five times the gold of the pack that offered it.
constexpr int64_t kSeasonDrawPoint = 1'500, kMostSeasonDrawPoints = 100;
constexpr int64_t kWheelPack = 300'000, kLeastWheelTenths = 1, kMostWheelTenths = 50;
constexpr int64_t kDrawSpread =
    kSeasonDrawPoint * (kMostSeasonDrawPoints - 1) + kWheelPack * (kMostWheelTenths - kLeastWheelTenths) / 10;

/// What tests/hostile/shop_until_killed.lua prints after every frame: the wallet as the lobby shows it, the step of the
/// pass, and how many passes this launch has finished.
struct Visit {
    static constexpr std::string_view kScript = "shop_until_killed.lua";

    bool Read(const std::string& line) {
        return std::sscanf(line.c_str(), "%ld %ld %ld %ld %ld %ld %ld", &userId, &gold, &diamonds, &conches, &logins,
                           &step, &passes) == 7;
    }
    std::string Describe() const {
        return fmt::format("{} {} {} {} {} {} {}", userId, gold, diamonds, conches, logins, step, passes);
    }

    int64_t userId = 0, gold = 0, diamonds = 0, conches = 0, logins = 0, step = 0, passes = 0;
};
using Shopper = Played<Visit>;

/// A game that has just logged in shows the balance that the stand-in keeps, before its pass starts.
void ExpectWallet(Shopper& game, const standin::Player& saved, std::string_view after) {
    game.PlayUntil([](const Visit& visit) { return visit.userId != 0 && visit.step > 0; });
    EXPECT_EQ(game.before.gold, saved.Count(standin::kGold)) << after;
    EXPECT_EQ(game.before.diamonds, saved.Count(standin::kDiamonds)) << after;
    EXPECT_EQ(game.before.conches, saved.Count(standin::kConches)) << after;
}

/// Plays two whole passes on a new account, and gives the player as the stand-in then keeps it. The second spends what
/// the first brought for the next, such as the dice of the board game's treasure.
standin::Player AfterWholePasses(int httpPort, int gamePort) {
    const Files::TempFolder data;
    std::optional<StandIn> standIn(std::in_place, data / "server", httpPort, gamePort, kShopRules);
    Shopper game(data / "client", httpPort);
    game.PlayUntil([](const Visit& visit) { return visit.passes > 1; }, kFramesToLogIn);
    game.Kill();
    standIn.reset();
    return Saved(data / "server", game.confirmed.userId);
}

TEST(Kills, OrdersClaimsAndDrawsArePaidOnce) {
    Mutator mutator("kills in the shop");
    const int httpPort = FreePort(), gamePort = FreePort();
    const standin::Player whole = AfterWholePasses(httpPort, gamePort);

    // Each account is killed within its first pass, while most of what it asks for is still new to it.
    for (int kill = 0, kills = Rounds(6, 60); kill < kills;) {
        const Files::TempFolder data;
        const std::string serverDir = data / "server", clientDir = data / "client";
        auto standIn = std::make_unique<StandIn>(serverDir, httpPort, gamePort, kShopRules);
        auto game = std::make_unique<Shopper>(clientDir, httpPort);
        for (int inFolder = 0; inFolder < kShopKillsInAFolder && kill < kills; ++inFolder, ++kill) {
            const auto victim = static_cast<Victim>(IsSoak() ? mutator.Below(3) : kill % 3);
            const std::string what = fmt::format("kill {}: victim {}", kill, static_cast<int>(victim));
            SCOPED_TRACE(what);
            game->PlayUntil([](const Visit& visit) { return visit.userId != 0 && visit.step > 0; });
            game->Play(1 + static_cast<int>(mutator.Below(kFramesOfPass)));
            const Visit killedAt = game->last;
            std::this_thread::sleep_for(std::chrono::microseconds(mutator.Below(16'000)));

            if (victim != Victim::StandIn) game->Kill();
            if (victim != Victim::Game) standIn->Kill();
            const int64_t loginsBefore = victim == Victim::StandIn ? game->last.logins : 0;
            std::optional<standin::Player> saved;
            if (victim != Victim::Game) {
                standIn.reset();
                saved = Saved(serverDir, game->confirmed.userId);
                standIn = std::make_unique<StandIn>(serverDir, httpPort, gamePort, kShopRules);
            }
            if (victim != Victim::StandIn) game = std::make_unique<Shopper>(clientDir, httpPort);
            game->PlayUntil([&](const Visit& visit) { return visit.userId != 0 && visit.logins > loginsBefore; });
            if (saved) ExpectWallet(*game, *saved, "after the stand-in's restart");
            fmt::print("{}, at step {} of pass {}: {} gold, {} diamonds, {} conches\n", what, killedAt.step,
                       killedAt.passes + 1, game->last.gold, game->last.diamonds, game->last.conches);
        }

        // After two whole passes everything is bought and claimed up to its limit, once, as by passes that nothing
        // cut short.
        const int64_t passes = game->last.passes;
        game->PlayUntil([&](const Visit& visit) { return visit.passes > passes + 1; }, kFramesToLogIn);
        game->Kill();
        standIn->Kill();
        standIn.reset();
        standin::Player after = Saved(serverDir, game->confirmed.userId);
        const int64_t drawn = after.Count(standin::kGold) - whole.Count(standin::kGold);
        EXPECT_LE(std::abs(drawn), kDrawSpread) << "the draws paid once";
        standin::Goods expected = whole.goods;
        expected[standin::kGold] = after.Count(standin::kGold);
        std::erase_if(expected, [](const auto& item) { return item.second == 0; });
        std::erase_if(after.goods, [](const auto& item) { return item.second == 0; });
        EXPECT_EQ(after.goods, expected);
        EXPECT_EQ(after.exp, whole.exp);
        EXPECT_EQ(after.vip, whole.vip);
    }
}

// The draws whose prizes vary, in the lobby, and the claims at a table. A broke newcomer, offered the discount reel,
// with conches for the rest, eggs to hatch, and what the table's claims need: a full bonus pool, boss cards, a day's
// tasks done and achievements reached. Every catch pays, and drops pearls for the pearl event's tasks; the golden pig
// comes as soon as the table opens. A stand-in's first boss card starts the mermaid's coins, its second the chests and
// the wheel, and the rest either.
const std::string kDrawRules =
    R"(--set standin.welcome_gifts=false --set standin.start_film=false --set standin.catches=always )"
    R"(--set standin.competition=false )"
    R"(--set standin.mini_games=1,2 --set standin.golden_pig_first=5 )"
    R"(--set 'standin.newcomer={"gold": 0, "diamonds": 20000, "exp": 278000, "vip": 3, "level": 30, "weapon": 2134, )"
    R"("items": {"104": 100000, "3726": 12}, "notes": {"lotteryFishNum": 5, "lotteryPool": 10000000, )"
    R"("mini_game_cards": {"28005": 200}, "achievements": {"counts": {"catch": 1000, "shots": 1000}}, )"
    R"("daily_quest": {"done": {"6301": 9999, "6302": 9999, "6303": 9999, "6304": 9999, "6305": 9999, )"
    R"("6306": 9999}}}}' )" +
    fmt::format("--set standin.pearl_drops={}", fmt::join(std::vector(400, 30), ","));
// tests/hostile/draw_until_killed.lua's pass, which takes about this long.
constexpr int kStepsOfDraws = 28, kFramesOfDrawPass = 3600, kDrawKillsInAFolder = 3;
// The steps that the ordinary round cuts: the discount reel's purchase, the shark hit of ten and the lucky wheel in
// the first folder, all before the cannons, so that the pass after them alone must unlock every cannon; then the
// mermaid's coins, the pearl tasks, and both killed at rest after the golden pig's show, whose box is claimed only
// when its win has been counted up.
constexpr int kCutSteps[] = {1, 14, 17, 24, 27, 22};
// The claims that the pass makes once an account has made them all: its achievements, the day's boxes, and the
// cannons unlocked.
constexpr int64_t kClaimedAchievements[] = {10101, 10102, 10106};
constexpr int kDayBoxes = 5, kLastUnlockedCannon = 2136;

/// What tests/hostile/draw_until_killed.lua prints after every frame: the wallet and the bag that the game believes,
/// the step of the pass, the passes over, and whether the game is at rest, its wallet then being the stand-in's.
struct Draw {
    static constexpr std::string_view kScript = "draw_until_killed.lua";

    bool Read(const std::string& line) {
        std::istringstream in(line);
        if (!(in >> userId >> gold >> diamonds >> conches >> logins >> step >> passes >> rest)) return false;
        items.clear();
        for (std::string entry; in >> entry;) {
            int item = 0;
            long long count = 0;
            if (std::sscanf(entry.c_str(), "%d:%lld", &item, &count) != 2) return false;
            items[item] = count;
        }
        return true;
    }
    std::string Describe() const {
        return fmt::format("{} {} {} {} {} {} {} {} {}", userId, gold, diamonds, conches, logins, step, passes, rest,
                           items);
    }

    /// The wallet, and the rest of the bag. The bag's own count of conches waits for its next list.
    standin::Goods Goods() const {
        standin::Goods goods = items;
        goods[standin::kGold] = gold;
        goods[standin::kDiamonds] = diamonds;
        goods[standin::kConches] = conches;
        std::erase_if(goods, [](const auto& item) { return item.second == 0; });
        return goods;
    }

    int64_t userId = 0, gold = 0, diamonds = 0, conches = 0, logins = 0, step = 0, passes = 0, rest = 0;
    std::map<int, int64_t> items;
};
using Drawer = Played<Draw>;

/// The goods that the file holds, with the boxes that the next login opens when `opened`.
standin::Goods GoodsOf(const standin::Player& player, bool opened) {
    standin::Goods goods = player.goods;
    if (opened) {
        for (const auto& [id, box] : player.boxes)
            for (const auto& [item, count] : box) goods[item] += count;
    }
    std::erase_if(goods, [](const auto& item) { return item.second == 0; });
    return goods;
}

/// While it lives, this process and those it starts keep one day: the zone is chosen so that the local day began an
/// hour ago, and a run shorter than the rest of the day cannot see the stand-in turn its day and pay its boxes afresh.
class DayHeld {
public:
    DayHeld() : saved(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
        int64_t east = (kSecondsPerHour - Clock::NowSeconds() % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
        if (east > kSecondsPerDay / 2) east -= kSecondsPerDay;
        const int64_t offset = std::abs(east);  // a POSIX zone counts the time west of UTC
        setenv("TZ",
               fmt::format("HLD{}{}:{:02}:{:02}", east > 0 ? "-" : "+", offset / kSecondsPerHour,
                           offset / kSecondsPerMinute % 60, offset % 60)
                   .c_str(),
               1);
        Clock::SetUtcOffset(std::nullopt);
    }
    DayHeld(const DayHeld&) = delete;
    ~DayHeld() {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        Clock::SetUtcOffset(std::nullopt);
    }

private:
    std::optional<std::string> saved;
};

/// Each claim that the game heard paid, under the day on which it heard it. None may be paid twice.
void ExpectPaidOnce(Drawer& game, std::set<std::string>& paid) {
    const std::string day = DateTime::Now().Format("yyyyMMdd");
    for (const std::string& line : std::exchange(game.said, {})) {
        if (line.starts_with("paid ")) {
            EXPECT_TRUE(paid.insert(day + " " + line.substr(5)).second) << line << " twice";
        }
    }
}

TEST(Kills, DrawsAndClaimsAtATableArePaidOnce) {
    Mutator mutator("kills in the draws");
    const DayHeld day;
    const int httpPort = FreePort(), gamePort = FreePort();
    // The ordinary round cuts steps spread over the lobby and the table, and each victim both in the middle of a
    // request and at rest.
    for (int kill = 0, kills = Rounds(std::ssize(kCutSteps), 120); kill < kills;) {
        const Files::TempFolder data;
        const std::string serverDir = data / "server", clientDir = data / "client";
        auto standIn = std::make_unique<StandIn>(serverDir, httpPort, gamePort, kDrawRules);
        auto game = std::make_unique<Drawer>(clientDir, httpPort);
        std::set<std::string> paid;
        for (int inFolder = 0; inFolder < kDrawKillsInAFolder && kill < kills; ++inFolder, ++kill) {
            const auto victim = static_cast<Victim>(IsSoak() ? mutator.Below(3) : kill % 3);
            const bool atRest = IsSoak() ? mutator.Below(2) == 0 : kill % 2 == 1;
            const int step = IsSoak() ? 1 + static_cast<int>(mutator.Below(kStepsOfDraws)) : kCutSteps[kill];
            const std::string what = fmt::format("kill {}: victim {}, step {}{}", kill, static_cast<int>(victim), step,
                                                 atRest ? " at rest" : "");
            SCOPED_TRACE(what);
            game->PlayUntil(
                [&](const Draw& draw) { return draw.userId != 0 && draw.step == step && (!atRest || draw.rest != 0); },
                kFramesToLogIn + kFramesOfDrawPass);
            const Draw killedAt = game->last;
            std::this_thread::sleep_for(std::chrono::microseconds(mutator.Below(16'000)));

            if (victim != Victim::StandIn) game->Kill();
            if (victim != Victim::Game) standIn->Kill();
            ExpectPaidOnce(*game, paid);
            const int64_t loginsBefore = victim == Victim::StandIn ? game->last.logins : 0;
            std::optional<standin::Player> saved;
            if (victim != Victim::Game) {
                standIn.reset();
                saved = Saved(serverDir, game->confirmed.userId);
                // At rest the game had heard of every change: what it showed was saved, won prizes and all.
                if (atRest) {
                    EXPECT_EQ(GoodsOf(*saved, false), killedAt.Goods()) << "in the file";
                }
                standIn = std::make_unique<StandIn>(serverDir, httpPort, gamePort, kDrawRules);
            }
            if (victim != Victim::StandIn) game = std::make_unique<Drawer>(clientDir, httpPort);
            game->PlayUntil(
                [&](const Draw& draw) { return draw.userId != 0 && draw.logins > loginsBefore && draw.step > 0; });
            // The login opened the boxes that the kill left, and the game shows what the file holds.
            if (saved) {
                EXPECT_EQ(game->before.Goods(), GoodsOf(*saved, true)) << "after the stand-in's restart";
            }
            fmt::print("{}: then {}\n", what, game->last.Describe());
        }

        // A whole pass more gets through, and leaves every claim made once.
        const int64_t passes = game->last.passes;
        game->PlayUntil([&](const Draw& draw) { return draw.passes > passes && draw.rest != 0; },
                        2 * kFramesOfDrawPass);
        game->Kill();
        ExpectPaidOnce(*game, paid);
        standIn->Kill();
        standIn.reset();
        const standin::Player after = Saved(serverDir, game->confirmed.userId);
        EXPECT_EQ(GoodsOf(after, false), game->last.Goods()) << "at the end";
        for (const int64_t id : kClaimedAchievements)
            EXPECT_TRUE(after.notes.Get("achievements").Get("claimed").Has(std::to_string(id))) << id;
        EXPECT_EQ(after.notes.Get("daily_quest").Get("claimed").Size(), size_t{kDayBoxes});
        EXPECT_EQ(after.weapon, kLastUnlockedCannon);
    }
}

}  // namespace
}  // namespace reef
