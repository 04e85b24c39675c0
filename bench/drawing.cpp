// The renderer and the scene by themselves, without the game.

#include "bench/bare_loop.h"
#include "bench/benchmark.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace reef::bench {
namespace {

constexpr int kRounds = 60;
// Each way of drawing is timed over 24 runs of 8 frames, after 2 runs whose times are dropped.
constexpr int kWarmUpRuns = 2, kRuns = 24, kFramesARun = 8;
constexpr float kFrameSeconds = 1 / 60.f;

// `pixels` is the width wanted. The one factor serves both axes, so the sprite keeps its
// proportions.
ObjectRef AddSprite(const SpritePtr& sprite, float pixels, ObjectRef parent = {}) {
    const ObjectRef object = SceneObject::Create("sprite", parent);
    object->AddComponent<SpriteRenderer>()->sprite = sprite;
    object->SetLocalScale(pixels / sprite->size.x);
    return object;
}

// Each call makes a texture of its own, which is what gives the crowd several separate atlases.
SpritePtr DiscSprite(int side) { return Sprite::FromTexture(Texture::FromBitmap(Disc(side, {1, 0.8f, 0.2f}))); }

/// Moves one object with each point of the swarm, then runs and draws a frame.
void Frame(Swarm& swarm, const std::vector<ObjectRef>& objects) {
    // Objects and points are matched by index, so the swarm must have at least as many points as
    // there are objects.
    swarm.Advance();
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->SetLocalPosition(swarm.Points()[i] / kUiUnitsPerWorldUnit);
    // The step is fixed and not the time that really passed, so a slow machine gets the same work
    // in each frame as a fast one.
    World::Step(kFrameSeconds);
    DrawScene();
    Display::Current()->Present();
}

/// Many tiny sprites: the cost of an object. Timed in runs of frames, each run with the render thread and then
/// without, the three taking turns in each.
void MeasureSprites() {
    constexpr int kSprites = 20'000;
    constexpr float kPixels = 4;
    // Declared first and so destroyed last, because the textures and the bare loops need a
    // display.
    Display display({.offscreen = true});
    SceneObject::Create("camera")->AddComponent<Camera>();
    const SpritePtr disc = DiscSprite(BareLoop::kTextureSide);
    std::vector<ObjectRef> objects;
    for (int i = 0; i < kSprites; ++i) objects.push_back(AddSprite(disc, kPixels));

    Swarm swarm(kSprites);
    // Both draw the same swarm as ours. The first does it in one call, while the second flushes
    // after every kQuadsAHandOver quads and is the floor that ours is held against.
    BareLoop bare(kSprites, kPixels, false), handedOver(kSprites, kPixels, false, gl::Batcher::kQuadsAHandOver);
    // The first index here and in the arrays below is whether the render thread was in use: 0
    // without, 1 with.
    std::vector<double> builds[2];
    bool threadedNow = false;
    const std::function<void()> works[] = {[&] {
                                               Frame(swarm, objects);
                                               // DrawStats describes the latest scene drawn, so it
                                               // is read after each frame. This gives one entry a
                                               // frame, where the times get one a run.
                                               builds[threadedNow].push_back(DrawStats().buildSeconds);
                                           },
                                           [&] { bare.Frame(); }, [&] { handedOver.Frame(); }};
    std::vector<double> times[2][std::size(works)], drained[2][std::size(works)];
    for (int round = -kWarmUpRuns; round < kRuns; ++round) {
        for (const bool threaded : {true, false}) {
            threadedNow = threaded;
            // Switching within every round, and not once halfway, spreads any drift of the machine
            // over both modes.
            display.UseRenderThread(threaded);
            for (size_t work = 0; work < std::size(works); ++work) {
                const FrameTimes seconds = TimeFrames(works[work], kFramesARun);
                // Warm-up runs are skipped only here, after they have done their work.
                if (round < 0) continue;
                times[threaded][work].push_back(seconds.steady);
                drained[threaded][work].push_back(seconds.drained);
            }
        }
    }
    double medians[2][std::size(works)];
    for (const bool threaded : {false, true}) {
        double drainedMedians[std::size(works)];
        for (size_t work = 0; work < std::size(works); ++work) {
            medians[threaded][work] = Median(times[threaded][work]);
            drainedMedians[work] = Median(drained[threaded][work]);
        }
        Log::Info(
            "{}: ours {:.2f} ms (built in {:.2f} ms), bare {:.2f} ms, handed over as the batcher does {:.2f} ms; "
            "to the floor {:.3f}; in runs timed until drawn {:.2f}, {:.2f} and {:.2f} ms, to the floor {:.3f}",
            threaded ? "with the render thread" : "without", medians[threaded][0] * 1000,
            Median(builds[threaded]) * 1000, medians[threaded][1] * 1000, medians[threaded][2] * 1000,
            medians[threaded][0] / medians[threaded][2], drainedMedians[0] * 1000, drainedMedians[1] * 1000,
            drainedMedians[2] * 1000, drainedMedians[0] / drainedMedians[2]);
    }
    // Only the medians with the render thread become figures; those without it appear in the log
    // alone.
    Report("sprites_vs_bare", medians[true][0] / medians[true][1]);
    Report("sprites_vs_floor", medians[true][0] / medians[true][2]);
}

/// The look of a busy table: a sea, fish of several parts from several atlases at mixed depths, and coins above them.
void MeasureCrowd() {
    // This makes 750 fish parts and 1500 coins, 2250 moving sprites above the sea.
    constexpr int kFish = 150, kParts = 5, kAtlases = 4, kCoins = 1500;
    constexpr int kPartPixels = 48, kCoinPixels = 40, kArtScale = 2;
    Display display({.offscreen = true});
    SceneObject::Create("camera")->AddComponent<Camera>();
    const Bitmap sea = Bitmap::Filled(1136 * kArtScale, 640 * kArtScale, {0, 0.2f, 0.5f});
    // The fish take the depths 0 to 149, so 150 sets the sea apart from them all. It is not added
    // to `objects` and therefore stays where it is.
    AddSprite(Sprite::FromTexture(Texture::FromBitmap(sea)), 1136)->SetLocalPosition(Vec3(0, 0, kFish));

    std::vector<SpritePtr> atlases;
    for (int i = 0; i < kAtlases; ++i) atlases.push_back(DiscSprite(kPartPixels * kArtScale));
    std::vector<ObjectRef> objects;
    for (int i = 0; i < kFish; ++i) {
        const ObjectRef fish = objects.emplace_back(SceneObject::Create("fish"));
        // As 37 and 150 share no factor, every fish gets a depth of its own. Neighbours in depth
        // also use different atlases: fish 0 lands at depth 0 with atlas 0, and fish 73 at 2701 %
        // 150 = 1 with atlas 1.
        fish->SetLocalPosition(Vec3(0, 0, i * 37 % kFish));
        fish->SetLocalAngle(i * 50.f);
        for (int part = 0; part < kParts; ++part)
            AddSprite(atlases[i % kAtlases], kPartPixels, fish)->SetLocalPosition(Vec2(part * 0.2f, 0));
    }
    const SpritePtr coin = DiscSprite(kCoinPixels * kArtScale);
    // Coins follow the fish in `objects`, so they take the swarm's points from kFish on.
    for (int i = 0; i < kCoins; ++i)
        objects.emplace_back(AddSprite(coin, kCoinPixels))->GetComponent<Renderer>()->SetSortingLayer("Effect");

    Swarm swarm(kFish + kCoins);
    // The bare loop covers a similar area: 2000 sprites of 48 pixels make 4.6 million pixels,
    // against 4.1 million for the fish parts and coins together.
    BareLoop bare(2000, 48, true);
    const std::function<void()> frame = [&] { Frame(swarm, objects); };
    const Comparison times = Compare(
        frame, [&] { bare.Frame(); }, kRounds);
    Report("crowd_vs_bare", times.Ratio());
    // The build time is that of the last frame of ours, since the bare loop does not go through
    // DrawScene. It is set against the median of a whole bare frame.
    Report("crowd_build_vs_bare", DrawStats().buildSeconds / times.bare);
    Report("crowd_draw_calls", DrawStats().drawCalls);
    // Counted last, when the rounds above have already grown what is reused from frame to frame.
    // It draws one more frame, which replaces the statistics read before it.
    Report("crowd_allocations", AllocationsOf(frame));
}

// The names given here are the ones that the function passes to Report.
const Benchmark kSprites{{"sprites_vs_bare", "sprites_vs_floor"}, MeasureSprites};
const Benchmark kCrowd{{"crowd_vs_bare", "crowd_build_vs_bare", "crowd_draw_calls", "crowd_allocations"}, MeasureCrowd};

}  // namespace
}  // namespace reef::bench
