// The pinball's physics. The server decides a shot by playing it: the ball falls from its slot through the pins, and
// the bucket that it lands in pays. The client only replays the positions, one for each fixed step.

#include "standin/hall/pinball_board.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <set>

#include "engine/base/error.h"

namespace reef::standin {
namespace {

constexpr float kStep = 0.02f;  // the client's fixed step: one recorded position each
// A substep lasts 0.004 seconds, so at the top speed of 1000 the ball moves 4 units at most, less
// than its own radius. Fewer substeps or a higher top speed could let it jump through a pin.
constexpr int kSubsteps = 5;
constexpr float kGravity = 1100, kBallRadius = 9, kMaxSpeed = 1000;
constexpr float kPinBounce = 0.35f, kWallBounce = 0.3f, kBumperBounce = 0.7f, kBumperKick = 160;
constexpr float kScatter = 10;         // sideways speed a pin adds, so that no two runs are alike
constexpr float kLaunchSideways = 35;  // the range of the sideways speed at the slot
constexpr float kRestingSpeed = 6, kNudge = 45;
// The first two are counted in fixed steps: 20 are 0.4 seconds of near rest, 1500 are 30 seconds
// of flight. The last one counts whole flights.
constexpr int kRestingSteps = 20, kLongestRun = 1500, kTries = 40;
constexpr float kUnitsPerStep = 10;  // positions travel in tenths of a unit

struct Vec {
    float x = 0, y = 0;
    Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
    Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
    Vec operator*(float s) const { return {x * s, y * s}; }
    float Dot(Vec o) const { return x * o.x + y * o.y; }
    float Length() const { return std::hypot(x, y); }
};

/// Appends little-endian numbers.
class TrackWriter {
public:
    void Int(int32_t value) { Put(static_cast<uint32_t>(value), 4); }
    void Float(float value) { Put(std::bit_cast<uint32_t>(value), 4); }
    // Two bytes hold up to 3276.7 units either way, and the clamp keeps a stray position from
    // wrapping round. For example, -1.5 becomes -15 and is written as f1 ff.
    void Coordinate(float value) {
        const float tenths = std::clamp(std::round(value * kUnitsPerStep), -32768.f, 32767.f);
        Put(static_cast<uint16_t>(static_cast<int16_t>(tenths)), 2);
    }
    std::string Take() { return std::move(bytes); }

private:
    void Put(uint32_t bits, int width) {
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    std::string bytes;
};

// `type` is the gauge that the pin feeds, 0 for none, `pin` its index among the board's pins, and
// `step` the index in `positions` of the step's recorded place.
struct Hit {
    int type = 0, pin = 0, step = 0;
};

/// One ball's flight; `Run` is false when it stuck and never landed.
class Flight {
public:
    Flight(const PinballBoard& board, bool plainPins, RandomStream& random)
        : board(board), plainPins(plainPins), random(random) {}

    // Good for one call on each Flight, since positions and hits are only ever added to. The start
    // is position 0, and a landing cuts its step short but still records it: a ball that lands in
    // step 100 leaves 101 positions.
    bool Run(int slot) {
        const PinballBoard::Circle& from = board.slots.at(slot);
        at = {from.x, from.y};
        speed = {random.Range(-kLaunchSideways, kLaunchSideways), random.Range(-80.f, -30.f)};
        positions.push_back(at);
        for (int step = 1; step <= kLongestRun; ++step) {
            for (int i = 0; i < kSubsteps; ++i) {
                if (Advance(kStep / kSubsteps, step)) {
                    positions.push_back(at);
                    return true;
                }
            }
            positions.push_back(at);
            Unstick();
        }
        return false;
    }

    // Only the sideways distance counts, and of two equally near buckets the first wins. The index
    // follows the order of the board's bucket rows, and the games pick the prize by it, so that
    // order decides what a shot pays.
    int Bucket() const {
        const auto nearest = std::min_element(board.buckets.begin(), board.buckets.end(), [&](auto& a, auto& b) {
            return std::abs(a.x - at.x) < std::abs(b.x - at.x);
        });
        return static_cast<int>(nearest - board.buckets.begin());
    }

    std::vector<Vec> positions;
    std::vector<Hit> hits;

private:
    /// True once the ball lies on the floor.
    bool Advance(float dt, int step) {
        speed.y -= kGravity * dt;
        // The cap comes after gravity and before the move, so that speed gained from a kick or a
        // scatter in the last substep is held down too.
        if (const float length = speed.Length(); length > kMaxSpeed) speed = speed * (kMaxSpeed / length);
        at = at + speed * dt;

        std::set<int> touching;
        for (size_t i = 0; i < board.pins.size(); ++i) {
            const PinballBoard::Circle& pin = board.pins[i];
            if (!Bounce({pin.x, pin.y}, pin.radius, kPinBounce)) continue;
            touching.insert(static_cast<int>(i));
            // A hit counts when the contact begins. A ball lying on a pin for three substeps
            // scores once; if it leaves for a substep and comes back, it scores again.
            if (!touched.contains(static_cast<int>(i))) hits.push_back({plainPins ? 0 : pin.type, int(i), step});
            speed.x += random.Range(-kScatter, kScatter);
        }
        // Kept from one substep to the next, across fixed steps as well, or a long contact would
        // score anew in each step.
        touched = std::move(touching);

        if (Bounce({board.bumper.x, board.bumper.y}, board.bumper.radius, kBumperBounce)) {
            const Vec apart = at - Vec{board.bumper.x, board.bumper.y};
            const Vec out = apart * (1 / apart.Length());
            // Tops the outward speed up to the kick: a ball leaving at 50 gains 110, one already
            // at 200 gains nothing. Bounce has just set the ball at its full reach from the
            // centre, so the division above is never by zero.
            if (speed.Dot(out) < kBumperKick) speed = speed + out * (kBumperKick - speed.Dot(out));
        }
        for (const PinballBoard::Circle& post : board.dividers) {
            // A divider stands from the floor up to `post.y`, and the ball meets the nearest point
            // of its axis, which makes the top round. Its `y` must not lie below the floor, as the
            // clamp needs its bounds in order.
            const Vec nearest{post.x, std::clamp(at.y, board.floor, post.y)};
            Bounce(nearest, post.radius, kWallBounce);
        }
        if (at.x < board.leftWall + kBallRadius) {
            at.x = board.leftWall + kBallRadius;
            // The sign is set, not flipped, so the ball heads inwards even if a pin has already
            // turned it.
            speed.x = std::abs(speed.x) * kWallBounce;
        } else if (at.x > board.rightWall - kBallRadius) {
            at.x = board.rightWall - kBallRadius;
            speed.x = -std::abs(speed.x) * kWallBounce;
        }
        // The first slot's height is the ceiling for all slots: above it the ball loses its upward
        // speed but is not moved.
        if (at.y > board.slots.front().y) speed.y = std::min(speed.y, 0.f);
        if (at.y > board.floor + kBallRadius) return false;
        at.y = board.floor + kBallRadius;
        return true;
    }

    /// Pushes the ball out of a round obstacle and turns its speed away. False when they do not touch.
    bool Bounce(Vec centre, float radius, float bounce) {
        const Vec apart = at - centre;
        const float distance = apart.Length(), reach = radius + kBallRadius;
        if (distance >= reach) return false;
        const Vec normal = distance > 0 ? apart * (1 / distance) : Vec{0, 1};
        at = centre + normal * reach;
        // Only the part of the speed that points at the obstacle is turned; the part along its
        // surface stays. An inward 100 with a bounce of 0.35 leaves as an outward 35, and a ball
        // already moving away keeps its speed.
        if (const float inwards = speed.Dot(normal); inwards < 0) speed = speed - normal * ((1 + bounce) * inwards);
        return true;
    }

    /// A ball balanced on a pin is given a push.
    void Unstick() {
        // Runs once per fixed step, and a single faster step starts the count again.
        restingSteps = speed.Length() < kRestingSpeed ? restingSteps + 1 : 0;
        if (restingSteps < kRestingSteps) return;
        speed.x += random.Value() < 0.5f ? -kNudge : kNudge;
        restingSteps = 0;
    }

    const PinballBoard& board;
    const bool plainPins;
    RandomStream& random;
    Vec at, speed;
    std::set<int> touched;
    int restingSteps = 0;
};

// The order and widths of the fields are the track's format, with no names or marks between them,
// so a field moved or resized here shifts all that follow. Pins go out by rising index, each with
// its hit count, then the hits in order of time, then the positions.
std::string Encode(const Flight& flight, int slot, int bucket) {
    std::map<int, std::pair<int, int>> perPin;  // pin -> type, hits
    for (const Hit& hit : flight.hits) {
        auto& [type, count] = perPin[hit.pin];
        type = hit.type;
        ++count;
    }
    TrackWriter out;
    out.Int(1);  // the board
    out.Int(slot);
    out.Int(bucket);
    out.Float(static_cast<float>(flight.positions.size()) * kStep);
    out.Float(kMaxSpeed);
    out.Int(static_cast<int>(flight.hits.size()));
    out.Int(1);  // it touched the floor once
    out.Int(static_cast<int>(perPin.size()));
    for (const auto& [pin, record] : perPin) {
        out.Int(record.first);
        out.Int(pin);
        out.Int(record.second);
    }
    out.Int(static_cast<int>(flight.hits.size()));
    for (const Hit& hit : flight.hits) {
        out.Int(hit.type);
        out.Int(hit.pin);
        out.Int(hit.step);
    }
    out.Int(static_cast<int>(flight.positions.size()));
    for (const Vec& at : flight.positions) {
        out.Coordinate(at.x);
        out.Coordinate(at.y);
    }
    return out.Take();
}

}  // namespace

PinballBoard::PinballBoard(const std::vector<TsvRow>& rows) {
    for (const TsvRow& row : rows) {
        const Circle circle{row.Float("x"), row.Float("y"), row.Float("radius"), row.Int("type")};
        // Checked for each row, whatever its kind, because a pin's type later indexes the run's
        // hit counts.
        if (circle.type < 0 || circle.type > 3) row.Reject("type", "a pin is plain or feeds gauge A, B or C");
        const std::string& kind = row.Text("kind");
        if (kind == "pin") pins.push_back(circle);
        if (kind == "slot") slots.push_back(circle);
        if (kind == "bucket") buckets.push_back(circle);
        if (kind == "divider") dividers.push_back(circle);
        if (kind == "bumper") bumper = circle;
        // The sign of `x` tells the walls apart, so the board's middle must lie between them,
        // around zero.
        if (kind == "wall") (circle.x < 0 ? leftWall : rightWall) = circle.x;
    }
    if (slots.empty() || buckets.empty()) Fail("the pinball board has no slots or no buckets");
    // The first bucket's height stands for the whole floor.
    floor = buckets.front().y;
}

PinballRun DropBall(const PinballBoard& board, int slot, bool plainPins, RandomStream& random) {
    if (slot < 0 || slot >= std::ssize(board.slots)) Fail("the pinball board has no slot {}", slot);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Each try needs a new Flight, so that nothing of a stuck ball reaches the track or the
        // gauges. The random stream runs on, which makes the next try differ.
        Flight flight(board, plainPins, random);
        if (!flight.Run(slot)) continue;
        PinballRun run{slot, flight.Bucket(), {}, {}};
        run.track = Encode(flight, slot, run.bucket);
        // With plain pins all hits fall under 0, so no gauge is fed.
        for (const Hit& hit : flight.hits) ++run.hits[hit.type];
        return run;
    }
    Fail("a pinball from slot {} never landed", slot);
}

}  // namespace reef::standin
