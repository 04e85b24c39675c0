/*
 * Keeps the list of benchmarks, times work and prints figures. Each Benchmark enters itself in the
 * list as it is constructed, and the functions it runs send their results through Report, which
 * ReportOnly can narrow. Comparisons rest on SecondsOf, called for each work in turn, round after
 * round, and reduced to medians. The frame timers also wait in gl::Finish, so that drawing still
 * queued is part of the time.
 */
#include "bench/benchmark.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/gl/render_thread.h"

namespace reef::bench {
namespace {

constexpr int kWarmUpRounds = 5;

std::vector<const Benchmark*>& Registered() {
    // Created on first use, so benchmarks in other files can register during static
    // initialisation, whatever order the files come in.
    static std::vector<const Benchmark*> benchmarks;
    return benchmarks;
}

// Empty means that every figure is printed. The views do not own their text, which must outlive
// the calls of Report.
std::vector<std::string_view> wanted;

}  // namespace

Benchmark::Benchmark(std::vector<std::string_view> figures, void (*measure)())
    : figures(std::move(figures)), measure(measure) {
    Registered().push_back(this);
}

const std::vector<const Benchmark*>& Benchmark::All() { return Registered(); }

void ReportOnly(std::vector<std::string_view> figures) { wanted = std::move(figures); }

void Report(std::string_view figure, double value) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), figure) == wanted.end()) return;
    fmt::print("{} {:.4g}\n", figure, value);
    std::fflush(stdout);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsAFrame(const std::function<void()>& frame, int frames) {
    return SecondsOf([&] {
               for (int i = 0; i < frames; ++i) frame();
               gl::Finish();
           }) /
           frames;
}

FrameTimes TimeFrames(const std::function<void()>& frame, int frames) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };
    const Clock::time_point start = Clock::now();
    frame();
    const Clock::time_point first = Clock::now();
    for (int i = 1; i < frames; ++i) frame();
    const Clock::time_point last = Clock::now();
    gl::Finish();
    // Of 8 frames, the steady time covers the last 7 and is divided by 7, while the drained time
    // covers all 8 and the wait.
    return {seconds(last - first) / (frames - 1), seconds(Clock::now() - start) / frames};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Of 101 values this is the middle one, and of 24 the upper of the two in the middle. An empty
    // list makes `at` throw.
    return values.at(values.size() / 2);
}

std::vector<double> MedianTimes(const std::vector<std::function<void()>>& works, int rounds) {
    std::vector<std::vector<double>> times(works.size());
    // Rounds below zero run in full, but their times are dropped.
    for (int round = -kWarmUpRounds; round < rounds; ++round) {
        for (size_t work = 0; work < works.size(); ++work) {
            const double seconds = SecondsOf(works[work]);
            if (round >= 0) times[work].push_back(seconds);
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& each : times) medians.push_back(Median(std::move(each)));
    return medians;
}

Comparison Compare(const std::function<void()>& ours, const std::function<void()>& bare, int rounds) {
    const std::vector<double> medians = MedianTimes({ours, bare}, rounds);
    const Comparison result{medians[0], medians[1]};
    Log::Info("ours {:.2f} ms, bare {:.2f} ms", result.ours * 1000, result.bare * 1000);
    return result;
}

}  // namespace reef::bench
