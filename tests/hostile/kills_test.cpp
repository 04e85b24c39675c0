// The whole game, with its stand-in, is killed at seeded moments and launched again on the same files.

#include <csignal>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "tools/hostile/mutator.h"

namespace reef {
namespace {

/// What tests/hostile/play_until_killed.lua prints after every frame; zero until the player is known.
struct Report {
    long long userId = 0, gold = 0, atTable = 0;
};

/// One launch, in a process of its own.
class Launch {
public:
    explicit Launch(const std::string& dataDir)
        : output(popen(fmt::format("echo $$; exec '{0}/reefshot-drive' tests/hostile/play_until_killed.lua "
                                   "--data-dir '{1}' --out '{1}/shots'",
                                   Files::ProgramDir(), dataDir)
                           .c_str(),
                       "r")) {
        if (!output || std::fscanf(output, "%d", &process) != 1) throw std::runtime_error("cannot start the driver");
    }
    ~Launch() {
        kill(process, SIGKILL);
        pclose(output);
    }

    /// False when the process has ended.
    bool NextFrame() {
        Report report;
        if (std::fscanf(output, "%lld %lld %lld", &report.userId, &report.gold, &report.atTable) != 3) return false;
        if (first.userId == 0) first = report;
        last = report;
        return true;
    }

    /// The game runs on while its lines are read, so the kill falls anywhere in a frame.
    void Kill() {
        kill(process, SIGKILL);
        while (NextFrame()) {
        }
    }

    Report first, last;

private:
    std::FILE* output;
    int process = 0;
};

TEST(Kills, EachNextLaunchWorksAndHasTheConfirmedBalance) {
    constexpr int kFramesOfLaunch = 120, kFramesOfPlay = 200, kLaunchesInAFolder = 4;
    // The frame that was cut short may have paid for shots that it did not report.
    constexpr int kLastShots = 1000;
    Mutator mutator("kills");
    for (int round = Rounds(1, 25); round > 0; --round) {
        const Files::TempFolder data;
        Report confirmed;
        for (int number = 0; number < kLaunchesInAFolder; ++number) {
            Launch launch(data.Path());
            const bool early = number % 2 == 0;
            while (!early && !launch.last.atTable) ASSERT_TRUE(launch.NextFrame()) << "the launch failed";
            for (size_t left = 1 + mutator.Below(early ? kFramesOfLaunch : kFramesOfPlay) + (early ? 0 : kFramesOfPlay);
                 left > 0; --left)
                ASSERT_TRUE(launch.NextFrame()) << "the game ended by itself";
            launch.Kill();

            if (launch.first.userId == 0) continue;
            if (confirmed.userId != 0) {
                EXPECT_EQ(launch.first.userId, confirmed.userId);
                EXPECT_GE(launch.first.gold, confirmed.gold - kLastShots);
            }
            confirmed = launch.last;
        }
    }
}

}  // namespace
}  // namespace reef
