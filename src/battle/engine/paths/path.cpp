/*
 * Reads the fish paths from text, one to a line, and samples their Bezier segments into matching
 * lists of places, times and headings. Init loads the asset and hands it to Parse, which builds a
 * new table through Calc and puts it in place once all lines have been read. The samples are in
 * view units, so FitToView has to follow a change of layout. To place a fish, StepAt finds the two
 * samples around a moment, and PointAt and AngleAt blend between them.
 */
#include "battle/engine/paths/path.h"

#include <algorithm>
#include <map>

#include "battle/engine/position.h"
#include "core/assets/asset.h"
#include "core/utils/geometry.h"
#include "core/utils/server_clock.h"
#include "engine/anim/animator.h"
#include "engine/render/screen.h"
#include "engine/text/strings.h"

namespace reef {

struct Path::ActionRotate final : Action {
    explicit ActionRotate(float angle) : angle(angle) {}
    void DoAction(SceneObject& fish) const override { fish.SetLocalAngle(angle); }
    float angle;
};

struct Path::ActionSpecialAni final : Action {
    explicit ActionSpecialAni(int number) : AniNum(number) {}
    void DoAction(SceneObject& fish) const override {
        // A fish without an animator is left as it is.
        if (const auto animator = fish.GetComponentInChildren<Animator>()) animator->SetInteger("state", AniNum);
    }
    int AniNum;
};

namespace {

constexpr int kStepsPerSegment = 10;

std::map<int, Shared<const Path>> paths;
// The view size for which the present table was laid out. FitToView compares it with the current
// one.
Vec2 loadedForView{0};

struct Knot {
    Vec3 point;
    Vec2 in, out;
};

// A missing number makes `at` throw, which Parse reports with the line.
Vec2 PairAt(const std::vector<std::string>& numbers, size_t index) {
    return Position::Design2View({Strings::ParseFloat(numbers.at(index)), Strings::ParseFloat(numbers.at(index + 1))});
}

Knot ParseKnot(std::string_view point, std::string_view control) {
    const auto xyz = Strings::Split(point, ','), handles = Strings::Split(control, ',');
    // Four numbers are two flat handles, so the second starts at index 2. Otherwise each handle
    // has a third number, which is skipped, and the second starts at 3.
    return {{PairAt(xyz, 0), Strings::ParseFloat(xyz.at(2))},
            PairAt(handles, 0),
            PairAt(handles, handles.size() == 4 ? 2 : 3)};
}

// "rotate_90" gives a turn to 90 degrees, and an unknown word gives no action. The action's time
// is the last one stored, so this must run before the segment's samples are added.
void ParseActions(Path& path, std::string_view text) {
    const auto words = Strings::Split(text, '_');
    std::shared_ptr<Path::Action> action;
    if (words.at(0) == "rotate") action = std::make_shared<Path::ActionRotate>(Strings::ParseFloat(words.at(1)));
    if (words.at(0) == "Animation") action = std::make_shared<Path::ActionSpecialAni>(Strings::ParseInt(words.at(1)));
    if (!action) return;
    action->time = path.times.back();
    path.actions.push_back(action);
}

void AppendSegment(Path& path, const Knot& from, const Knot& to, std::string_view speedAndAction) {
    const auto fields = Strings::Split(speedAndAction, ',');
    const float speed = Strings::ParseFloat(fields.at(0));
    // Written as a negation so that a NaN is refused too.
    if (!(speed > 0)) Fail("a speed must be above 0");
    if (fields.size() > 1) ParseActions(path, fields[1]);

    std::vector<Vec3> samples;
    Utils::GetCubicBezierVertices(from.point, from.out, to.in, to.point, kStepsPerSegment, samples);
    // Starts at 1 because the path already ends on the segment's first point.
    for (size_t i = 1; i < samples.size(); ++i) {
        // Measured in design units, so that the timing is the same on every screen.
        const Vec2 step = Position::View2Design(samples[i]) - Position::View2Design(samples[i - 1]);
        path.path.push_back(samples[i]);
        path.times.push_back(path.times.back() + glm::length(step) / speed);
        // Both parts are negated so that a step to the left gives 0. A step straight down gives
        // 90.
        path.angles.push_back(std::atan2(-step.y, -step.x) * kRadToDeg);
    }
}

Path Calc(std::string_view line) {
    const auto fields = Strings::Split(line, '|');
    if (fields.size() < 5) Fail("a path has five fields");
    const auto points = Strings::Tokens(fields[2], ";"), controls = Strings::Tokens(fields[3], ";"),
               speeds = Strings::Tokens(fields[4], ";");
    // Three points need three controls and two speeds. Surplus ones are ignored.
    if (points.empty() || controls.size() < points.size() || speeds.size() + 1 < points.size()) {
        Fail("a path has a control for each point and a speed for each segment");
    }
    Knot from = ParseKnot(points[0], controls[0]);
    Path path{.pathId = Strings::ParseInt(fields[0]), .path = {from.point}, .times = {0}};
    for (size_t i = 1; i < points.size(); ++i) {
        const Knot to = ParseKnot(points[i], controls[i]);
        // Passes the old knot on and makes `to` the start of the next segment in one go.
        AppendSegment(path, std::exchange(from, to), to, speeds[i - 1]);
    }
    // There is one heading per piece, so the last is repeated to give each sample one. AngleAt
    // reads `index + 1` and would run past the end without it.
    path.angles.push_back(path.angles.empty() ? 0 : path.angles.back());
    // Moves the origin from the corner to the centre. Times and headings come from differences, so
    // they are not affected.
    for (Vec3& sample : path.path) sample -= Vec3(Position::halfViewWidth, Position::halfViewHeight, 0);
    return path;
}

}  // namespace

void Path::Describe(Members<Path>& m) { REEF_FIELDS(Path, pathId, path, times, angles); }

void Path::Init() {
    const auto text = Asset::LoadText("path");
    if (!text) Fail("the fish paths are missing");
    // Before any scene has been measured, the paths are laid out for the design size.
    if (Position::viewWidth == 0)
        Position::Layout(Screen::kDesignSize, Screen::kDesignSize.y / 200, Screen::kDesignSize);
    Parse(*text);
}

void Path::Parse(std::string_view text) {
    std::map<int, Shared<const Path>> parsed;
    // Blank lines count as well, so the number in an error matches the text.
    int number = 0;
    for (const std::string& line : Strings::Split(Strings::Replace(text, "\r", ""), '\n')) {
        ++number;
        if (Strings::Trim(line).empty()) continue;
        try {
            const auto path = std::make_shared<const Path>(Calc(line));
            // If an id occurs twice, the later line wins.
            parsed[path->pathId] = path;
        } catch (const std::exception& error) {
            Fail("path, line {}: {}", number, error.what());
        }
    }
    paths = std::move(parsed);
    loadedForView = {Position::viewWidth, Position::viewHeight};
}

void Path::FitToView() {
    if (loadedForView != Vec2(Position::viewWidth, Position::viewHeight)) Init();
}

// The shared pointer keeps a path alive for its holder after a reload has replaced the table.
Shared<const Path> Path::Get(int pathId) {
    const auto found = paths.find(pathId);
    return found == paths.end() ? nullptr : found->second;
}

bool Path::CheckTime(int pathId, double enterTime, double frozenTime) {
    const Shared<const Path> path = Get(pathId);
    const auto battleTime = static_cast<float>(Utils::GetServerTimeElapse(frozenTime));
    // A fish that entered at 20 on a path of 15 seconds counts as under way until battle time 35.
    return path && path->StepAt(static_cast<float>(battleTime - enterTime));
}

// With times 0, 2, 4, second 3 gives index 1 and fraction 0.5, and second 4 gives nothing. The
// search skips the first time, so second -1 falls in the first piece with fraction -0.5. A path of
// a single point has no piece and gives nothing.
std::optional<Path::Step> Path::StepAt(float seconds) const {
    const auto next = std::upper_bound(times.begin() + 1, times.end(), seconds);
    if (next == times.end()) return std::nullopt;
    const float begun = *(next - 1), length = *next - begun;
    // Before the start, the first piece may have no length, and the division must be avoided.
    return Step{static_cast<size_t>(next - times.begin() - 1), length > 0 ? (seconds - begun) / length : 0};
}

// The clamp holds a fish at the first sample until its time starts.
Vec2 Path::PointAt(Step step) const { return Lerp(path[step.index], path[step.index + 1], Clamp01(step.fraction)); }

float Path::AngleAt(Step step) const {
    // Turns the short way round: from 170 to -170 the difference of -340 becomes 20, so halfway is
    // 180.
    float turn = angles[step.index + 1] - angles[step.index];
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return angles[step.index] + step.fraction * turn;
}

REEF_EXPOSE(Path, s) { s.Function("Get", &Path::Get); }

}  // namespace reef
