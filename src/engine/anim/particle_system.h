#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace reef {

/// Each particle draws its own number between the two; written "min max", or one number.
struct RandomRange {
    float min = 0, max = 0;

    static RandomRange Parse(std::string_view text);
};

enum class EmitterShape { Disc, Ring };
REEF_ENUM(EmitterShape, "disc", "ring");

/// What happens to the object once its particles, and those of the systems below it, are over.
enum class ParticleStop { None, Destroy, Hide };
REEF_ENUM(ParticleStop, "none", "destroy", "hide");

/// Emits, moves and draws small sprites (docs/animation.md). Lengths are design units under a canvas and in the world
/// alike. Under a canvas it is drawn and clipped like a widget, until it is given a sorting layer or order.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Members<ParticleSystem>& m);

    // These reach the systems below this one too.
    /// Goes on when paused; starts the emission over when that has ended.
    void Play();
    void Pause();
    /// Ends the emission and lets the particles live out.
    void Stop();
    void Clear();

    /// Adds that many particles in this frame.
    void Emit(int count);
    /// Emitting, or with particles left.
    bool IsPlaying() const { return emitting || owed >= 1 || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) override;

    ParticleStop stopAction = ParticleStop::None;
    /// Particles a second.
    float rate = 0;
    Color color;
    /// Multiplies the rate, and stops the bursts at 0, while what is in flight lives on: an Ambient above it sets
    /// it as the decoration rests and wakes.
    float ambientPace = 1;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, angle, spin, flip;
        /// From 0 to 1; keeps wobbles and frames out of step.
        float phase;
        /// The emitter's units in those of the particle's space, when it was born.
        float unit;
        Color color;
    };
    struct Burst {
        float time = 0;
        int count = 0;

        /// "count" or "time:count".
        static Burst Parse(std::string_view text);
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Restart();
    void FitSurroundings();
    void Simulate(float seconds);
    void RunBursts(const Mat4& toSpace);
    void Spawn(const Mat4& toSpace, Vec2 offset, float age);
    void Move(Particle& particle, float seconds) const;
    void FinishIfOver();
    const Sprite* SpriteOf(const Particle& particle) const;
    Mat4 EmitterToWorld() const;

    std::vector<SpritePtr> sprites;
    std::vector<Burst> bursts;
    std::vector<Color> colors;
    float duration = 0, delay = 0, trail = 0, fps = 0, drag = 0, stretch = 0, radius = 0;
    int maxParticles = 500;
    bool loop = false, autoPlay = true, prewarm = false, worldSpace = false, additive = false, unscaled = false;
    EmitterShape shape = EmitterShape::Disc;
    Vec2 box{0}, gravity{0}, wobble{0};
    RandomRange life{1, 1}, speed, direction{0, 360}, startSize, startAngle, spin, flip;
    Curve sizeOverLife, colorOverLife, alphaOverLife;

    std::vector<Particle> particles;
    /// Since the emission began; negative during its delay.
    float time = 0;
    /// Particles that are due, with the fraction of the next.
    float owed = 0;
    /// Design units in the object's own.
    float unit = 1;
    size_t nextBurst = 0;
    Vec2 lastPlace{0};
    bool emitting = false, paused = false, fresh = false, played = false, dormant = true;
};

}  // namespace reef
