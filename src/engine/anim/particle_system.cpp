/*
 * Runs a particle emitter from its settings to its quads. Each LateUpdate works out the units,
 * then Simulate ages the particles, drops those that are over and spawns new ones, and Draw turns
 * what is left into quads. Emit, the rate and the trail all pay into `owed`, whose whole part is
 * spawned while the fraction waits for a later step. Restart begins an emission; `emitting` tells
 * whether it still runs, and `played` that the stop action is still to come.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "engine/render/painter.h"
#include "engine/render/quality.h"
#include "engine/text/strings.h"

namespace reef {

REEF_COMPONENT(ParticleSystem);

namespace {

// Steps of 0.05 s up to 30 s keep a prewarm to about 600 steps.
constexpr float kPrewarmStep = 1 / 20.f;
constexpr float kLongestPrewarm = 30;
// The side of the plain square drawn when there is no sprite and the particle has no size of its
// own.
constexpr float kPlainSize = 8;
/// `trail` counts particles to this distance.
constexpr float kTrailLength = 100;
/// A canvas has a world scale of 0.01; a model shown on one is scaled back up to about 1.
constexpr float kLargestUiScale = 0.2f;

// Not the game's stream: what is on show must not change what happens.
RandomStream looks(1);

float Pick(RandomRange range) { return looks.Range(range.min, range.max); }
Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
// The longer of the two axes, so the result is 0 only when both have collapsed.
float ScaleOf(const Mat4& matrix) { return std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))); }

template <class F>
void ForTree(const SceneObject& object, const F& visit) {
    // The walk goes on through objects that have no system, so systems further down are still
    // found.
    if (const auto system = object.GetComponent<ParticleSystem>()) visit(*system);
    for (const SceneObject* child : object.Children()) ForTree(*child, visit);
}

}  // namespace

RandomRange RandomRange::Parse(std::string_view text) {
    Vec4 numbers;
    // One number fills all four places, so "5" gives a range from 5 to 5. A colour counts as four
    // and is refused.
    if (ParseKeyValue(text, numbers) > 2) Fail("'{}' is not one or two numbers", text);
    return {numbers.x, numbers.y};
}

ParticleSystem::Burst ParticleSystem::Burst::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == text.npos) return {0, Strings::ParseInt(text)};
    return {Strings::ParseFloat(text.substr(0, colon)), Strings::ParseInt(text.substr(colon + 1))};
}

void ParticleSystem::Describe(Members<ParticleSystem>& m) {
    using P = ParticleSystem;
    // Some names differ from their members: `sprite`, `burst` and `max` stand for sprites, bursts
    // and maxParticles. ambientPace has no entry, so it is set from code alone.
    m.Base<Renderer>();
    m.Field("sprite", &P::sprites);
    m.Field("fps", &P::fps);
    m.Field("additive", &P::additive);
    m.Field("rate", &P::rate);
    m.Field("burst", &P::bursts);
    m.Field("trail", &P::trail);
    m.Field("duration", &P::duration);
    m.Field("delay", &P::delay);
    m.Field("loop", &P::loop);
    m.Field("autoPlay", &P::autoPlay);
    m.Field("prewarm", &P::prewarm);
    m.Field("worldSpace", &P::worldSpace);
    m.Field("unscaled", &P::unscaled);
    m.Field("max", &P::maxParticles);
    m.Field("stopAction", &P::stopAction);
    m.Field("shape", &P::shape);
    m.Field("radius", &P::radius);
    m.Field("box", &P::box);
    m.Field("life", &P::life);
    m.Field("speed", &P::speed);
    m.Field("direction", &P::direction);
    m.Field("gravity", &P::gravity);
    m.Field("drag", &P::drag);
    m.Field("wobble", &P::wobble);
    m.Field("startSize", &P::startSize);
    m.Field("startAngle", &P::startAngle);
    m.Field("spin", &P::spin);
    m.Field("flip", &P::flip);
    m.Field("stretch", &P::stretch);
    m.Field("color", &P::color);
    m.Field("colors", &P::colors);
    m.Field("sizeOverLife", &P::sizeOverLife);
    m.Field("colorOverLife", &P::colorOverLife);
    m.Field("alphaOverLife", &P::alphaOverLife);
    m.Method("Play", &P::Play);
    m.Method("Pause", &P::Pause);
    m.Method("Stop", &P::Stop);
    m.Method("Clear", &P::Clear);
    m.Method("Emit", &P::Emit);
    m.Method("IsPlaying", &P::IsPlaying);
}

void ParticleSystem::Play() {
    ForTree(Object(), [](ParticleSystem& system) {
        // A paused system that still has particles just goes on, even if its emission was stopped.
        // One that was stopped but not paused starts anew, and its old particles live on beside
        // the new ones.
        if (!system.emitting && !(system.paused && system.IsPlaying())) system.Restart();
        system.paused = false;
    });
}

void ParticleSystem::Pause() {
    // LateUpdate does nothing while paused, but Draw does not look at the flag, so the particles
    // stay visible and frozen.
    ForTree(Object(), [](ParticleSystem& system) { system.paused = true; });
}

void ParticleSystem::Stop() {
    ForTree(Object(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    // The emission goes on, and particles already owed still appear.
    ForTree(Object(), [](ParticleSystem& system) { system.particles.clear(); });
}

// Reaches this system alone, not those below it. The particles appear in the next Simulate, so a
// paused system keeps them until it goes on. It works without an emission, but does not set
// `played` and so leads to no stop action by itself.
void ParticleSystem::Emit(int count) { owed += static_cast<float>(std::max(count, 0)); }

void ParticleSystem::OnEnable() {
    if (std::exchange(dormant, false) && autoPlay) Restart();
}

void ParticleSystem::OnDisable() {
    // If the object is still active, only the component was switched off: the state is kept, and
    // OnEnable does not restart it because `dormant` stays false.
    if (Object().ActiveInHierarchy()) return;
    particles.clear();
    owed = 0;
    emitting = paused = played = false;
    dormant = true;
}

void ParticleSystem::Restart() {
    particles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));  // so that no later frame allocates
    // The delay is run off as negative time; Simulate streams nothing until the clock reaches 0.
    time = -delay;
    nextBurst = 0;
    emitting = fresh = played = true;
}

void ParticleSystem::LateUpdate() {
    if (paused) return;
    if (IsPlaying()) {
        FitSurroundings();
        float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (std::exchange(fresh, false)) {
            seconds = 0;
            // Without this the first step would measure a way from wherever the last emission left
            // off and lay a trail along it.
            lastPlace = Object().Position();
            // After the delay and one longest life the stream is as full as it gets. A delay of 0
            // and a life of 1 take about 20 steps.
            const float warming = prewarm ? std::min(delay + life.max, kLongestPrewarm) : 0;
            for (float warmed = 0; warmed < warming; warmed += kPrewarmStep) Simulate(kPrewarmStep);
        }
        // Runs even with 0 seconds, so bursts due at time 0 appear in the first frame.
        Simulate(seconds);
    }
    // Checked after the step, so the action comes in the same frame in which the last particle
    // goes.
    if (played && stopAction != ParticleStop::None && !IsPlaying()) FinishIfOver();
}

void ParticleSystem::FitSurroundings() {
    // Done before each step because EmitterToWorld uses `unit`, and the object may have moved to
    // another parent or scale.
    const bool onCanvas = Canvas::Above(Object()) != nullptr;
    const bool inUiUnits = onCanvas && ScaleOf(Object().WorldMatrix()) < kLargestUiScale;
    const bool placed = GetSortingLayer() != SortingLayer::Default || SortingOrder() != 0;
    unit = inUiUnits ? 1 : 1 / kUiUnitsPerWorldUnit;
    SetSorting(onCanvas && !placed ? Sorting::ByCanvas : Sorting::Own);
}

void ParticleSystem::FinishIfOver() {
    bool alive = false;
    // Systems below that still play hold the action back; LateUpdate asks again each frame until
    // they are done.
    ForTree(Object(), [&](const ParticleSystem& system) { alive = alive || (system.Running() && system.IsPlaying()); });
    if (alive) return;
    // Cleared first, so that the action is taken once for each Restart.
    played = false;
    if (stopAction == ParticleStop::Destroy) {
        Destroy(Object());
    } else {
        Object().SetActive(false);
    }
}

Mat4 ParticleSystem::EmitterToWorld() const {
    Mat4 matrix = Object().WorldMatrix();
    // Only the two axes are scaled; the position in the last column stays as it is.
    matrix[0] *= unit;
    matrix[1] *= unit;
    return matrix;
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : particles) Move(particle, seconds);
    // Goes before the spawning, so that the places of dead particles are free again under the
    // limit.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    const Mat4 toWorld = EmitterToWorld();
    const Vec2 place = toWorld[3];
    const Vec2 way = place - std::exchange(lastPlace, place);
    // What Emit asked for appears at the emitter itself, not spread over the frame, and also after
    // the emission has ended. Anything above the limit is dropped, since only the fraction stays
    // in `owed`.
    const auto single = static_cast<int>(std::min(owed, static_cast<float>(maxParticles)));
    owed -= std::floor(owed);
    // In local space the particles stay in the emitter's units and Draw applies the matrix, so
    // they move along with it.
    const Mat4 toSpace = worldSpace ? toWorld : Mat4(1);
    for (int i = 0; i < single; ++i) Spawn(toSpace, Vec2(0), 0);
    if (!emitting) return;

    // Counts only the part of the step inside the emission. From -0.02 a step of 0.05 flows for
    // 0.03; with a duration of 2 and no loop, a step from 1.98 to 2.03 flows for 0.02.
    const float before = std::max(time, 0.f);
    time += seconds;
    if (time < 0) return;
    const bool ends = duration > 0 && !loop;
    const float flowing = std::max((ends ? std::min(time, duration) : time) - before, 0.f);
    owed += rate * flowing * Quality::ParticleShare() * ambientPace;
    // The way is in world units, so the scale is divided out. With a trail of 20, moving 50 of the
    // emitter's units owes 10 particles.
    if (flowing > 0 && ScaleOf(toWorld) > 0) owed += trail * glm::length(way) / ScaleOf(toWorld) / kTrailLength;

    // Spread over the frame and over the way that the emitter came, so that a stream has no clumps.
    const auto streamed = static_cast<int>(std::min(owed, static_cast<float>(maxParticles)));
    owed -= std::floor(owed);
    for (int i = streamed - 1; i >= 0; --i) {
        // Four particles are born 0.75, 0.5, 0.25 and 0 of a step ago, oldest first.
        const float earlier = static_cast<float>(i) / static_cast<float>(streamed);
        Spawn(toSpace, worldSpace ? -way * earlier : Vec2(0), seconds * earlier);
    }
    RunBursts(toSpace);
}

void ParticleSystem::RunBursts(const Mat4& toSpace) {
    // Stops at the first burst that is not due, so the list must be in order of time.
    for (; nextBurst < bursts.size() && bursts[nextBurst].time <= time; ++nextBurst) {
        // Bursts that fall due at a pace of 0 are used up, not put off.
        if (ambientPace <= 0) continue;
        for (int i = 0; i < std::min(bursts[nextBurst].count, maxParticles); ++i) Spawn(toSpace, Vec2(0), 0);
    }
    // The end is looked at only when all bursts are out, so one that is later than the duration
    // keeps the emission going until then.
    if (nextBurst < bursts.size()) return;
    if (duration <= 0) {
        emitting = rate > 0 || trail > 0 || loop;
        time = std::min(time, bursts.empty() ? 0 : bursts.back().time);  // an endless clock would lose its precision
    } else if (time >= duration) {
        emitting = loop;
        // Keeps the remainder, so that rounds don't drift: with a duration of 2, 2.03 becomes
        // 0.03.
        time = std::fmod(time, duration);
        nextBurst = 0;
    }
}

void ParticleSystem::Spawn(const Mat4& toSpace, Vec2 offset, float age) {
    if (ParticleCount() >= maxParticles) return;
    const Vec2 heading = Heading(Pick(direction));
    const bool fullCircle = direction.max - direction.min >= 360;
    // With a full circle of directions particles start on the side they fly to, and so move
    // outwards. A narrower range starts them anywhere around the circle.
    Vec2 start = (fullCircle ? heading : Heading(looks.Range(0.f, 360.f))) * radius;
    // The square root spreads them evenly over the area; without it they would crowd at the
    // centre.
    if (shape == EmitterShape::Disc) start *= std::sqrt(looks.Value());
    if (box != Vec2(0)) start = box * Vec2{looks.Value() - 0.5f, looks.Value() - 0.5f};

    // The 1 in the last place lets the matrix move the position; the 0 below keeps that shift out
    // of the velocity.
    Particle particle{.position = Vec2(toSpace * Vec4(start, 0, 1)) + offset,
                      .velocity = toSpace * Vec4(heading * Pick(speed), 0, 0),
                      .age = 0,
                      .life = Pick(life),
                      .size = Pick(startSize),
                      .angle = Pick(startAngle),
                      .spin = Pick(spin),
                      .flip = Pick(flip),
                      .phase = looks.Value(),
                      .unit = ScaleOf(toSpace),
                      .color = colors.empty() ? Color{} : colors[looks.Range(0, static_cast<int>(colors.size()))]};
    // Catches up on the part of the step since its birth. A particle that is over by then is not
    // kept, so each stored one has a life above 0, and dividing by it in Draw is sound.
    Move(particle, age);
    if (particle.age < particle.life) particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Dividing by the drag, instead of subtracting it, can't reverse the motion in a long step: a
    // drag of 2 over 0.5 s halves the speed.
    particle.velocity = (particle.velocity + gravity * particle.unit * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
}

const Sprite* ParticleSystem::SpriteOf(const Particle& particle) const {
    if (sprites.empty()) return nullptr;
    const auto count = static_cast<float>(sprites.size());
    // A negative fps plays all sprites once over the life. Otherwise `phase` picks the first
    // frame, and at 0 fps the particle keeps it. With 4 sprites, a phase of 0.5 and 8 fps, an age
    // of 0.25 gives 2 + 2 = 4, which wraps to 0.
    const float frame = fps < 0 ? particle.age / particle.life * count : particle.phase * count + particle.age * fps;
    return sprites[static_cast<size_t>(frame) % sprites.size()].get();
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles.empty()) return;
    if (additive) painter.SetBlend(Blend::Additive);
    painter.SetSpace(worldSpace ? Mat4(1) : EmitterToWorld());
    // Positions are flat, so in world space the depth comes from the object; otherwise the matrix
    // brings it.
    const float depth = worldSpace ? Object().Position().z : 0;

    for (const Particle& particle : particles) {
        const float lived = particle.age / particle.life;
        const Sprite* sprite = SpriteOf(particle);
        Vec2 size = sprite ? sprite->size : Vec2(kPlainSize);
        // The particle's size is a width and the height follows: a 40 by 20 sprite at size 10
        // becomes 10 by 5.
        if (particle.size > 0) size *= particle.size / size.x;
        size *= particle.unit;
        // An empty curve samples as 0 and would make everything vanish, hence the check here and
        // for the two below. Two numbers scale width and height apart.
        if (!sizeOverLife.Empty()) size *= Vec2(sizeOverLife.Sample(lived));
        // The width passes through 0 and turns negative, which shows the sprite mirrored, as if it
        // turned over.
        if (particle.flip != 0) size.x *= std::cos((particle.phase + particle.flip * particle.age) * 2 * kPi);

        Vec2 right = Heading(particle.angle + particle.spin * particle.age);
        if (const float pace = glm::length(particle.velocity); stretch > 0 && pace > 0) {
            // The flight direction replaces the particle's own angle, and the width grows with
            // speed.
            right = particle.velocity / pace;
            size.x += pace * stretch;
        }
        // The wobble shifts only what is drawn; the stored position stays on its path.
        Vec2 centre = particle.position;
        if (wobble.x != 0)
            centre.x += wobble.x * particle.unit * std::sin((particle.phase + wobble.y * particle.age) * 2 * kPi);

        Color tint = color * particle.color;
        if (!colorOverLife.Empty()) {
            const Vec4 now = colorOverLife.Sample(lived);
            tint = tint * Color{now.r, now.g, now.b, now.a};
        }
        if (!alphaOverLife.Empty()) tint.a *= alphaOverLife.Evaluate(lived);

        const Rect shown =
            sprite ? sprite->Visible({-sprite->pivot, 1.f - sprite->pivot}) : Rect{Vec2(-0.5f), Vec2(0.5f)};
        const Rect uv = sprite ? sprite->uv : Rect{Vec2(0), Vec2(1)};
        const auto corner = [&](bool atRight, bool atTop) {
            const Vec2 at = Vec2(atRight ? shown.max.x : shown.min.x, atTop ? shown.max.y : shown.min.y) * size;
            return Vertex{Vec3(centre + right * at.x + Vec2(-right.y, right.x) * at.y, depth),
                          {atRight ? uv.max.x : uv.min.x, atTop ? uv.max.y : uv.min.y}};
        };
        const Vertex quad[] = {corner(false, false), corner(false, true), corner(true, true), corner(true, false)};
        painter.SetTexture(sprite ? sprite->texture.get() : nullptr);
        painter.Quads(quad, tint);
    }
}

}  // namespace reef
