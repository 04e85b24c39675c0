#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace reef::bench {

/// A measurement that gives one or more figures. Define it at namespace scope in a file of its own:
/// `const Benchmark kDecode{{"decode_vs_bare"}, MeasureDecode};` Each runs in a fresh process.
struct Benchmark {
    Benchmark(std::vector<std::string_view> figures, void (*measure)());

    static const std::vector<const Benchmark*>& All();

    std::vector<std::string_view> figures;
    void (*measure)();
};

/// Prints one figure, unless the command line asked for others.
void Report(std::string_view figure, double value);
void ReportOnly(std::vector<std::string_view> figures);

double SecondsOf(const std::function<void()>& work);
/// Seconds a frame of `frames` frames in a row, until the render thread, if there is one, has drawn the last: with one,
/// a frame's calls into OpenGL run beside the next frame's work, so that a single frame says little.
double SecondsAFrame(const std::function<void()>& frame, int frames);

/// A run of frames timed two ways.
struct FrameTimes {
    /// Seconds from the end of the first frame to the end of the last, a frame: the pace of frames that follow one
    /// another, each handed over as the one before it is drawn, as a player meets them.
    double steady = 0;
    /// Seconds from the start of the first frame until the render thread has drawn the last, a frame: the run as
    /// SecondsAFrame times it, with the render thread idle before it and waited for after it.
    double drained = 0;
};
/// Times `frames` frames in a row, at least two.
FrameTimes TimeFrames(const std::function<void()>& frame, int frames);
double Median(std::vector<double> values);

struct Comparison {
    /// Median seconds of one round.
    double ours = 0, bare = 0;

    double Ratio() const { return ours / bare; }
};

/// Times the two in turn, after a warm-up, so that whatever else the machine does weighs on both alike.
Comparison Compare(const std::function<void()>& ours, const std::function<void()>& bare, int rounds);
/// The same for any number: the median seconds of each, in their order.
std::vector<double> MedianTimes(const std::vector<std::function<void()>>& works, int rounds);

/// How often `work` calls an allocator on this thread, the graphics driver's calls aside.
int AllocationsOf(const std::function<void()>& work);
/// Where the first few of the last count's allocations were asked for, as library(symbol+offset).
std::vector<std::string> LastAllocationCallers();

}  // namespace reef::bench
