#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "bench/benchmark.h"
#include "engine/base/error.h"
#include "engine/base/huge_pages.h"
#include "engine/base/log.h"

namespace reef::bench {
namespace {

/// The software rasteriser would start a thread for every core, so the bare frames, and every ratio to them, would
/// change with the machine. Read when a process makes its first GL context.
constexpr std::string_view kRasteriserThreads = "8";

bool Gives(const Benchmark& benchmark, std::string_view figure) {
    return std::find(benchmark.figures.begin(), benchmark.figures.end(), figure) != benchmark.figures.end();
}

void PrintUsage(std::FILE* stream) {
    fmt::print(stream, "Usage: reefshot-bench [--verbose] [FIGURE...]\nPrints one \"name value\" line for each of:\n");
    for (const Benchmark* benchmark : Benchmark::All())
        for (const std::string_view figure : benchmark->figures) fmt::print(stream, "  {}\n", figure);
}

/// In a process of its own, so that no benchmark inherits another's display, models or peak memory.
bool RunApart(const Benchmark& benchmark) {
    const pid_t child = fork();
    if (child == 0) _exit(Guard(benchmark.figures.at(0), benchmark.measure) ? 0 : 1);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
    Log::Error("{} could not be measured", benchmark.figures.at(0));
    return false;
}

int Run(const std::vector<std::string_view>& arguments) {
    const auto& all = Benchmark::All();
    std::vector<std::string_view> figures;
    for (const std::string_view argument : arguments) {
        if (argument == "--help") {
            PrintUsage(stdout);
            return 0;
        } else if (argument == "--verbose") {
            Log::SetPrintLevel(Log::Level::Info);
        } else if (std::any_of(all.begin(), all.end(), [&](const Benchmark* b) { return Gives(*b, argument); })) {
            figures.push_back(argument);
        } else {
            fmt::print(stderr, "There is no figure \"{}\".\n", argument);
            PrintUsage(stderr);
            return 2;
        }
    }

    setenv("LP_NUM_THREADS", kRasteriserThreads.data(), 1);
    fmt::print("# the rasteriser draws with {} threads\n", kRasteriserThreads);
    std::fflush(stdout);
    ReportOnly(figures);
    bool succeeded = true;
    for (const Benchmark* benchmark : all) {
        const auto given = [&](std::string_view figure) { return Gives(*benchmark, figure); };
        if (figures.empty() || std::any_of(figures.begin(), figures.end(), given)) succeeded &= RunApart(*benchmark);
    }
    return succeeded ? 0 : 1;
}

}  // namespace
}  // namespace reef::bench

int main(int argc, char** argv) {
    reef::RestartOnHugePages(argv);
    return reef::bench::Run({argv + 1, argv + argc});
}
