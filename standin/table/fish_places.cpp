// Where the fish are. The clients sample each path's Bezier segments alike, and time them by the length in design
// units over the segment's speed; so the stand-in can tell how far apart two fish are when a weapon names them.

#include "standin/table/fish_places.h"

#include <algorithm>
#include <cmath>

#include "engine/text/strings.h"

namespace reef::standin {
namespace {

// Must match the clients' sampling: finer steps measure a curve as longer, which would delay the
// fish at each later point.
constexpr int kStepsPerSegment = 10;

// Both lists grow together, starting with the first knot at time 0, and the times never decrease.
struct SampledPath {
    std::vector<SeaPoint> points;
    std::vector<double> times;  ///< seconds from the start, one for each point
};

// The handles are absolute positions, not offsets from the point.
struct Knot {
    SeaPoint point, in, out;
};

SeaPoint PairAt(const std::vector<std::string>& numbers, size_t index) {
    return {Strings::ParseDouble(numbers.at(index)), Strings::ParseDouble(numbers.at(index + 1))};
}

Knot ParseKnot(std::string_view point, std::string_view control) {
    const auto handles = Strings::Split(control, ',');
    // Four numbers are two x, y pairs, so the out handle starts at index 2. Otherwise each handle
    // is taken to have three numbers, the third unused, and out starts at index 3.
    return {PairAt(Strings::Split(point, ','), 0), PairAt(handles, 0), PairAt(handles, handles.size() == 4 ? 2 : 3)};
}

// Only the out handle of the first knot and the in handle of the second shape the segment. At t =
// 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8.
SeaPoint Bezier(const Knot& from, const Knot& to, double t) {
    const double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * from.point.x + b * from.out.x + c * to.in.x + d * to.point.x,
            a * from.point.y + b * from.out.y + c * to.in.y + d * to.point.y};
}

SampledPath Sample(std::string_view line) {
    const auto fields = Strings::Split(line, '|');
    if (fields.size() < 5) Fail("a path has five fields");
    const auto points = Strings::Tokens(fields[2], ";"), controls = Strings::Tokens(fields[3], ";"),
               speeds = Strings::Tokens(fields[4], ";");
    // Adding 1 to the speeds, not subtracting from the points, avoids unsigned wraparound. A
    // single point needs no speed and yields a path of one sample.
    if (points.empty() || controls.size() < points.size() || speeds.size() + 1 < points.size())
        Fail("a path has a control for each point and a speed for each segment");
    Knot from = ParseKnot(points[0], controls[0]);
    SampledPath path{{from.point}, {0}};
    for (size_t i = 1; i < points.size(); ++i) {
        const Knot to = ParseKnot(points[i], controls[i]);
        const double speed = Strings::ParseDouble(Strings::Split(speeds[i - 1], ',').at(0));
        // Written as a negation so that NaN fails too.
        if (!(speed > 0)) Fail("a speed must be above 0");
        // Step 0 is left out because the previous knot is already in the list.
        for (int step = 1; step <= kStepsPerSegment; ++step) {
            const SeaPoint next = Bezier(from, to, static_cast<double>(step) / kStepsPerSegment);
            // The time must be added before the point, since the distance is measured from the
            // last stored one. A chord of 50 units at speed 100 adds 0.5 s.
            path.times.push_back(path.times.back() + Distance(path.points.back(), next) / speed);
            path.points.push_back(next);
        }
        from = to;
    }
    return path;
}

/// The backend's paths, sampled at first use.
struct Paths {
    const SampledPath* Find(const Catalogue& catalogue, int pathId) {
        if (byId.empty()) {
            for (const std::string& line : Strings::Tokens(catalogue.PathText(), "\r\n")) {
                if (!Strings::Trim(line).empty())
                    byId[Strings::ParseInt(Strings::Split(line, '|').at(0))] = Sample(line);
            }
        }
        const auto found = byId.find(pathId);
        // The pointer stays good because the map is filled once and its nodes do not move.
        return found == byId.end() ? nullptr : &found->second;
    }

    std::map<int, SampledPath> byId;
};

std::optional<SeaPoint> PointAt(const SampledPath& path, double seconds) {
    if (seconds < 0) return std::nullopt;
    // Finds the first sample strictly later than the given time. As the times start at 0 and
    // negative input is gone, there is a sample before it, so index - 1 is valid. The exact end of
    // the path already counts as off it.
    const auto next = std::upper_bound(path.times.begin(), path.times.end(), seconds);
    if (next == path.times.end()) return std::nullopt;
    const auto index = static_cast<size_t>(next - path.times.begin());
    const double begun = path.times[index - 1], length = *next - begun;
    // Between samples at 2 s and 4 s, a time of 2.5 s gives f = 0.25, a quarter of the way along
    // the chord.
    const double f = length > 0 ? (seconds - begun) / length : 0;
    const SeaPoint a = path.points[index - 1], b = path.points[index];
    return SeaPoint{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

}  // namespace

double Distance(SeaPoint a, SeaPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::optional<SeaPoint> FishPlace(const Table& table, int fishId) {
    for (const Group& group : table.sea.Groups()) {
        // A group's ids run on from its first in row order: with firstId 100, fish 103 is row 3.
        // An id outside the group's rows moves on to the next group.
        const int row = fishId - group.firstId;
        if (row < 0 || row >= std::ssize(group.track->rows)) continue;
        const FishTrack::Row& fish = group.track->rows[row];
        const SampledPath* path = table.backend.State<Paths>().Find(table.backend.catalogue, fish.path);
        if (!path) return std::nullopt;
        // At sea time 50, a group started at 40 with a fish entering after 4 s puts it 6 s along
        // its path. Before it enters the result is negative, and PointAt returns nothing.
        return PointAt(*path, table.sea.Time() - group.start - fish.enter);
    }
    return std::nullopt;
}

}  // namespace reef::standin
