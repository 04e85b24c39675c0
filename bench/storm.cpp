// The battle at its busiest, in the real client against the stand-in: four seats at the fastest fire rate, 150 fish on
// the screen and 1,500 coins in the air.

#include <fmt/ranges.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "battle/effects/coins/coin_flock.h"
#include "battle/effects/game_effect.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/play.h"
#include "battle/engine/robots/robot.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "bench/bare_loop.h"
#include "bench/benchmark.h"
#include "bench/quad_floor.h"
#include "config/battle_ids.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/script/lua_host.h"
#include "net/net_center.h"
#include "player/me.h"
#include "standin/table/schedule.h"
#include "tools/drive/session.h"
#include "tools/drive/standin_control.h"

namespace reef::bench {
namespace {

constexpr int kFish = 150, kCoins = 1500;
constexpr int kBareSprites = 2000;
constexpr float kBareSpritePixels = 48;
constexpr float kFastestFire = 0.1f;
constexpr float kShowerSeconds = 5;  // a second's flights are the coins asked for over this
constexpr int kWarmUpFrames = 320, kTimedBlocks = 5, kTimedFrames = 200, kCalmFrames = 400, kFramesARecording = 20;
/// A block's rounds each time a run of frames of the storm, of the bare loop and of the floor, with the render thread
/// and then without: with it a frame's calls into OpenGL run beside the next frame's work.
constexpr int kFramesARun = kFramesARecording / 2, kRoundsABlock = kTimedFrames / kFramesARecording;
constexpr double kMiB = 1 << 20;
// The doubled storm and the storm take turns, each round settling before it is timed.
constexpr int kGrowthRounds = 5, kGrowthSettlingFrames = 60, kLongestSettling = 600, kGrowthRoundFrames = 40;

constexpr std::string_view kSitDown = R"(
    standin.set { gold = 100000000 }
    standin.schedule "none"
    standin.catches "never"
    login()
    enter_room(28001)
    wait_until(function() return (Game.players:Get(2) and Game.players:Get(3) and Game.players:Get(4)) ~= nil end, 60))";

class Storm {
public:
    struct Figures {
        /// Medians over the blocks of each block's ratio of medians.
        double frameToBare = 0, logicToBare = 0, frameToFloor = 0, frameToFlatFloor = 0;
        int drawCalls = 0;           // the most
        long long textureBytes = 0;  // the most that one frame sampled
    };

    explicit Storm(drive::Session& session) : session(session) {}

    /// The timed frames come in blocks, each giving its own ratios from its own medians; a figure is the median block.
    /// A block lasts some ten seconds, so that a burst of other work on the machine, which weighs on the logic more
    /// than on the rasteriser's bare frame, spoils one block rather than the figure.
    Figures Measure() {
        Figures figures;
        std::vector<double> frameToBare[2], logicToBare[2], frameToFloor[2], frameToFlatFloor[2];
        for (int frame = 0; frame < kWarmUpFrames; ++frame) WarmUpFrame();
        for (const bool threaded : {true, false}) Round(threaded);
        for (int block = 1; block <= kTimedBlocks; ++block) {
            Times times[2];
            for (int round = 0; round < kRoundsABlock; ++round) {
                for (const bool threaded : {true, false}) {
                    const Times timed = Round(threaded);
                    times[threaded].Add(timed);
                    if (!threaded) continue;
                    figures.drawCalls = std::max(figures.drawCalls, timed.drawCalls);
                    figures.textureBytes = std::max(figures.textureBytes, timed.textureBytes);
                }
            }
            for (const bool threaded : {true, false}) {
                const Times& each = times[threaded];
                const double frame = Median(each.frames), logic = Median(each.logics), bare = Median(each.bares);
                const double floor = Median(each.floors), flatFloor = Median(each.flatFloors);
                frameToBare[threaded].push_back(frame / bare);
                logicToBare[threaded].push_back(logic / bare);
                frameToFloor[threaded].push_back(frame / floor);
                frameToFlatFloor[threaded].push_back(frame / flatFloor);
                Log::Info(
                    "block {}, {}: frame {:.2f} ms, logic {:.2f} ms (updates {:.2f} ms), bare {:.2f} ms, floor "
                    "{:.2f} ms, flat floor {:.2f} ms, the rig's own work {:.2f} ms; logic to bare {:.3f}, frame to "
                    "floor {:.3f}",
                    block, threaded ? "with the render thread" : "without", frame * 1000, logic * 1000,
                    Median(each.updates) * 1000, bare * 1000, floor * 1000, flatFloor * 1000, Median(each.rig) * 1000,
                    logic / bare, frame / floor);
            }
        }
        session.CheckLog();
        figures.frameToBare = Median(frameToBare[true]);
        figures.logicToBare = Median(logicToBare[true]);
        figures.frameToFloor = Median(frameToFloor[true]);
        figures.frameToFlatFloor = Median(frameToFlatFloor[true]);
        Log::Info(
            "without the render thread: storm_vs_bare {:.3f}, storm_logic_vs_bare {:.3f}, storm_vs_floor {:.3f}, "
            "storm_vs_flat_floor {:.3f}",
            Median(frameToBare[false]), Median(logicToBare[false]), Median(frameToFloor[false]),
            Median(frameToFlatFloor[false]));
        Log::Info("storm: {} fish, {} coins, {} quads in {} hand-overs and {} batches, {} MiB of textures",
                  FishOnScreen(), Coins(), DrawStats().quads, handOvers.size(), batches.size(),
                  figures.textureBytes >> 20);
        for (const Texture* texture : gl::DrawnTextures())
            Log::Info("  {:6} KiB {}", texture->Bytes() >> 10, texture->Name().empty() ? "(glyphs)" : texture->Name());
        return figures;
    }

    /// The logic of the storm with `factor` times the fish and coins, over the storm's, the two taking turns round by
    /// round so that whatever else the machine does weighs on both alike.
    double Growth(int factor) {
        std::vector<double> logics[2];
        std::vector<int> fish[2], coins[2];
        for (int round = 0; round < 2 * kGrowthRounds; ++round) {
            const int turn = (round + 1) % 2, fishAsked = kFish * (turn ? factor : 1);
            const int coinsAsked = kCoins * (turn ? factor : 1);
            // Until the sea has filled up, or the last round's coins have landed, and the flights are in step again.
            int settled = 0;
            for (int frame = 0; settled < kGrowthSettlingFrames && frame < kLongestSettling; ++frame) {
                Stoke(fishAsked, coinsAsked);
                session.GetClient().Update(session.AdvanceTime());
                Draw();
                if (settled > 0 || (FishOnScreen() >= fishAsked * 97 / 100 && Coins() <= coinsAsked)) ++settled;
            }
            for (int frame = 0; frame < kGrowthRoundFrames; ++frame) {
                Stoke(fishAsked, coinsAsked);
                const float seconds = session.AdvanceTime();
                const double update = SecondsOf([&] { session.GetClient().Update(seconds); });
                Draw();
                bare.Frame();
                logics[turn].push_back(update + DrawStats().buildSeconds);
                fish[turn].push_back(FishOnScreen());
                coins[turn].push_back(Coins());
            }
        }
        session.CheckLog();
        for (const int turn : {0, 1}) {
            Log::Info("growth x{}: logic {:.2f} ms; {} fish, {} coins (medians)", turn ? factor : 1,
                      Median(logics[turn]) * 1000, MedianOf(fish[turn]), MedianOf(coins[turn]));
        }
        return Median(logics[1]) / Median(logics[0]);
    }

    /// The most allocations in a frame in which nothing came or went, while the storm dies down.
    int QuietAllocations() {
        // Recording the frame's calls is what must not allocate.
        session.GetClient().GetDisplay().UseRenderThread(true);
        Game::play->isSkillAuto = false;
        for (int seat = 2; seat <= kSeatCount; ++seat) Game::players->Get(seat)->gold = 0;  // stops the robots
        const auto activity = [] {
            const NetTraffic traffic = NetCenter::Traffic();
            return std::tuple(World::HierarchyRevision(), traffic.queued, traffic.received);
        };
        int most = 0, quietFrames = 0;
        for (int frame = 0; frame < kCalmFrames; ++frame) {
            const auto before = activity();
            const float seconds = session.AdvanceTime();
            const int allocations = AllocationsOf([&] {
                session.GetClient().Update(seconds);
                Draw();
            });
            if (activity() != before) continue;
            ++quietFrames;
            if (allocations > most) {
                const std::vector<std::string> callers = LastAllocationCallers();
                Log::Info("{} allocations: {}", allocations, fmt::format("{}", fmt::join(callers, ", ")));
            }
            most = std::max(most, allocations);
        }
        if (quietFrames == 0) Fail("no frame was quiet");
        Log::Info("{} quiet frames", quietFrames);
        return most;
    }

private:
    /// Seconds a frame: the runs' means, and the logic of every frame of the storm's runs.
    struct Times {
        std::vector<double> frames, logics, updates, bares, floors, flatFloors, rig;
        int drawCalls = 0;
        long long textureBytes = 0;

        void Add(const Times& round) {
            for (const auto member : {&Times::frames, &Times::logics, &Times::updates, &Times::bares, &Times::floors,
                                      &Times::flatFloors, &Times::rig})
                (this->*member).insert((this->*member).end(), (round.*member).begin(), (round.*member).end());
        }
    };

    void WarmUpFrame() {
        Stoke(kFish, kCoins);
        session.GetClient().Update(session.AdvanceTime());
        Draw();
    }

    /// A frame that gives its quads and batches to the floors, untimed; then a run of frames of each of the four: the
    /// storm, the bare loop, the floor that draws the storm's own picture and the flat floor. Without the
    /// render thread the storm's run is timed but for the rig's own work (Stoke) between its frames; with it, that work
    /// is left in, since the render thread would draw beside it.
    Times Round(bool threaded) {
        session.GetClient().GetDisplay().UseRenderThread(threaded);
        quads.clear();
        handOvers.clear();
        batches.clear();
        Stoke(kFish, kCoins);
        session.GetClient().Update(session.AdvanceTime());
        gl::Batcher::Shared().RecordInto(&quads, &handOvers, &batches);
        Draw();
        gl::Batcher::Shared().RecordInto(nullptr);
        gl::Finish();
        if (!compared) {
            const Bitmap storm = session.GetClient().GetDisplay().Screenshot();
            floor.Frame(quads, handOvers, batches);
            const size_t differing = DifferingPixels(storm, session.GetClient().GetDisplay().Screenshot());
            if (differing > 0) Fail("the floor draws {} of the storm's pixels otherwise", differing);
            compared = true;
        }

        Times times;
        double rig = 0;
        const double run = SecondsOf([&] {
            for (int frame = 0; frame < kFramesARun; ++frame) {
                const double stoked = SecondsOf([&] { Stoke(kFish, kCoins); });
                rig += stoked;
                times.rig.push_back(stoked);
                const float seconds = session.AdvanceTime();
                const double update = SecondsOf([&] { session.GetClient().Update(seconds); });
                Draw();
                times.updates.push_back(update);
                times.logics.push_back(update + DrawStats().buildSeconds);
                times.drawCalls = std::max(times.drawCalls, DrawStats().drawCalls);
                times.textureBytes = std::max(times.textureBytes, DrawStats().drawnTextureBytes);
            }
            gl::Finish();
        });
        times.frames.push_back((threaded ? run : run - rig) / kFramesARun);
        times.bares.push_back(SecondsAFrame([&] { bare.Frame(); }, kFramesARun));
        times.floors.push_back(SecondsAFrame([&] { floor.Frame(quads, handOvers, batches); }, kFramesARun));
        times.flatFloors.push_back(SecondsAFrame([&] { floor.Frame(quads, handOvers); }, kFramesARun));
        return times;
    }

    static int MedianOf(const std::vector<int>& counts) {
        return static_cast<int>(Median(std::vector<double>(counts.begin(), counts.end())));
    }

    static int FishOnScreen() { return static_cast<int>(BattleWorld::Current()->GetFishesInScreen().size()); }
    static int Coins() {
        int coins = 0;
        for (const auto& flock : World::Find("/main_canvas")->GetComponentsInChildren<CoinFlock>())
            coins += flock->FlyingCount();
        return coins;
    }

    void Draw() {
        session.GetClient().Draw();
        session.GetClient().GetDisplay().Present();
    }

    void Stoke(int fish, int coins) {
        // An ordinary wave, joined at its fullest.
        if (FishOnScreen() < fish && Time::Frame() % 4 == 0) {
            // Started by the stand-in like any wave, so that it judges the hits on its fish.
            const std::string track = fmt::format("group_{}", ++waves % 12 + 1);
            const int joinedAfter = Random::Range(8, 22);
            drive::WithBackend([&](standin::Backend& backend) {
                const standin::Link* link = backend.LinkOf(static_cast<int>(Me::userId));
                if (!link || !link->seat) Fail("the storm's player has left its table");
                Spawn(link->seat->table, backend.catalogue.Track(track), -joinedAfter);
            });
        }
        const auto seen = BattleWorld::Current()->GetFishesInScreen();
        for (size_t extra = static_cast<size_t>(fish); extra < seen.size(); ++extra) {
            BattleWorld::Current()->FishDie(seen[extra]->fishId, DieReason::EXIT);
        }
        // As when the area weapons shower the sea, one flight in four carries a number. The flights come at a rate a
        // second, so that the coins in the air do not hang on how long the frames take.
        flightsDue = Coins() < coins ? flightsDue + coins / kShowerSeconds * Time::Delta() : 0;
        for (; flightsDue >= 1; --flightsDue) {
            const auto fly = Random::Range(0, 4) == 0 ? &GameEffect::GoldFlyFake : &GameEffect::GoldFlyFakeNoNumber;
            (*GameEffect::inst.*fly)(Random::Range(1, 5), Random::Range(1108, 1114), Robot::GetRandomFirePos(), true,
                                     false);
        }
        Game::play->isSkillAuto = Game::players->me()->isSuperFury = true;
        Game::play->lastFirePtUI = Robot::GetRandomFirePos();
        for (int seat = 2; seat <= kSeatCount; ++seat) {
            if (Game::bulletManager->GetReadyLength(seat) > 0) continue;
            const auto& weapon = *Game::players->Get(seat)->curWeapon;
            Game::bulletManager->Cache(seat, 0, false, weapon, kFastestFire, 0, Robot::GetRandomFirePos());
        }
    }

    drive::Session& session;
    BareLoop bare{kBareSprites, kBareSpritePixels, true};
    QuadFloor floor;
    std::vector<gl::Quad> quads;
    std::vector<uint32_t> handOvers;
    std::vector<gl::DrawnBatch> batches;
    bool compared = false;
    int waves = 0;
    float flightsDue = 0;
};

/// In kilobytes.
long PeakOfTheBareLoop() {
    const pid_t child = fork();
    if (child == 0) {
        const Display display({.offscreen = true});
        BareLoop bare(kBareSprites, kBareSpritePixels, true);
        for (int frame = 0; frame < kTimedFrames; ++frame) bare.Frame();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) Fail("the bare loop has failed");
    return usage.ru_maxrss;
}

long OwnPeak() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void MeasureStorm() {
    const long barePeak = PeakOfTheBareLoop();
    const Files::TempFolder data;
    const ClientOptions options{.dataDir = data.Path(), .mute = true, .offscreen = true};
    Configure(options);
    Random::Seed(1);
    drive::Session session(options, data.Path());
    LuaHost script;
    script.Import("Drive");
    script.Run(kSitDown, "storm");

    Storm storm(session);
    fmt::print(
        "# the storm's ratios to the bare and floor frames, with the render thread: the median of {} blocks of {} "
        "runs of {} frames each\n",
        kTimedBlocks, kRoundsABlock, kFramesARun);
    std::fflush(stdout);
    const Storm::Figures figures = storm.Measure();
    Report("storm_vs_bare", figures.frameToBare);
    Report("storm_logic_vs_bare", figures.logicToBare);
    Report("storm_vs_floor", figures.frameToFloor);
    Report("storm_vs_flat_floor", figures.frameToFlatFloor);
    Report("storm_draw_calls", figures.drawCalls);
    Report("storm_texture_mib", static_cast<double>(figures.textureBytes) / kMiB);
    Log::Info("peak memory {} MB, bare {} MB; textures on the card {:.1f} MiB", OwnPeak() / 1024, barePeak / 1024,
              static_cast<double>(DrawStats().textureBytes) / kMiB);
    Report("memory_vs_bare", static_cast<double>(OwnPeak()) / static_cast<double>(barePeak));
    Report("growth_2x", storm.Growth(2));
    Report("quiet_allocations", storm.QuietAllocations());
}

const Benchmark kStorm{{"storm_vs_bare", "storm_vs_floor", "storm_vs_flat_floor", "storm_logic_vs_bare",
                        "storm_draw_calls", "storm_texture_mib", "growth_2x", "quiet_allocations", "memory_vs_bare"},
                       MeasureStorm};

}  // namespace
}  // namespace reef::bench
