// The lobby, in the real client against the stand-in, with every dock showing and the lists full:
// - lobby_vs_bare: a frame of the lobby over the storm's bare frame;
// - lobby_vs_floor: the same frame over its own quads drawn again batch by batch, each with what it read, handed over
//   where the lobby handed them over: the same picture with no game around it;
// - lobby_vs_flat_floor: the same frame over the same quads drawn from one small texture;
// - window_open_worst: the slowest window, the work of the frames from the tap on its button to the first frame that
//   draws it, over the same bare frame;
// - window_open_worst_ms, window_open_worst_frames: the slowest window as a player waits for it, from the finger's
//   lift to the end of that frame, the frames paced as the game paces them and the stand-in answering between them.

#include <chrono>

#include <fmt/format.h>

#include "bench/bare_loop.h"
#include "bench/benchmark.h"
#include "bench/quad_floor.h"
#include "config/store.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/script/lua_host.h"
#include "engine/widgets/pointer.h"
#include "tools/drive/session.h"
#include "ui/docks/dock.h"
#include "ui/lists/ui_scroll_rect.h"
#include "ui/windows/ui_popup.h"

namespace reef::bench {
namespace {

constexpr int kBareSprites = 2000;
constexpr float kBareSpritePixels = 48;
constexpr int kWarmUpFrames = 60, kTimedFrames = 200;
// One frame in this many gives its quads to the floor, and the frame after it its quads to compare with them; neither
// is timed for the lobby.
constexpr int kFramesARecording = 20;
// The tiles of the screen, in pixels, over which two frames' quads are compared.
constexpr int kTileSide = 32;
constexpr int kMails = 40, kItemsEach = 5;
// A window that has not shown by then does not open from this button.
constexpr double kLongestOpening = 5;
constexpr double kSettlingSeconds = 0.5;
// Taps that open no window before the one that does: the menu, a column's arrows.
constexpr size_t kDeepestRoad = 4;
// More than any column of the lobby has steps, both ways.
constexpr int kMostArrowTaps = 24;
constexpr int kMostGreetings = 10;

constexpr std::string_view kSitDown = R"(
    local mails = {}
    for id = 1, MAILS do
      mails[id] = { id = id, gameid = 28, from = id % 3 == 0 and "10002" or "System", text = "维护补偿已发放。",
                    time = ("2026-12-%02d 10:30:00"):format(id % 28 + 1), isRead = id % 2, isReceived = 1 }
      if id % 4 == 0 then
        mails[id].isReceived = 0
        mails[id].attachment = { typeid = "gift", assets = { { itemId = "user:chip", count = 1000 } } }
      end
    end
    standin.set { gold = 50000000, diamonds = 5000, exp = 1, level = 100, weapon = 2136, vip = 3,
                  notes = { mail = { next = MAILS + 1, msgs = mails } } }
    standin.schedule "none"
    login()
    UIPopup.Clear())";

// Not windows: the tables, the quick start and the way out.
constexpr std::string_view kNotWindows[] = {"room_", "btnQuickStart", "btnBack"};

std::string Join(const std::vector<std::string>& names) { return fmt::format("{}", fmt::join(names, ",")); }

std::vector<std::string> OpenWindows() {
    std::vector<std::string> names;
    for (const UIPopup::NodeInfo& window : UIPopup::nodes) names.push_back(window.nodeName);
    return names;
}

/// A window stands on the popup layer; the touch effect is there always.
int ShownWindows() {
    int shown = 0;
    if (UIPopup::inst && UIPopup::inst->canvas) {
        for (const SceneObject* child : UIPopup::inst->canvas->Children())
            shown += child->ActiveInHierarchy() && child->Name() != "touch_effect";
    }
    return shown;
}

class Lobby {
public:
    explicit Lobby(drive::Session& session) : session(session) {}

    /// One frame of the game as a player sees it, and one of the bare loop beside it; `picture` takes the game's.
    double Frame(Bitmap* picture = nullptr) {
        const double ours = GameFrame();
        if (picture) *picture = session.GetClient().GetDisplay().Screenshot();
        bareFrames.push_back(SecondsAFrame([&] { bare.Frame(); }, 1));
        return ours;
    }

    void Settle(double seconds) {
        for (const double end = Clock::SteadySeconds() + seconds; Clock::SteadySeconds() < end;) Frame();
    }

    struct Medians {
        double frame = 0, floor = 0, flatFloor = 0, update = 0, build = 0;
    };

    /// Of the lobby's frames, and of its own quads drawn by both floors beside each; with the render thread in even
    /// frames and without it in odd ones, the figures those with it. Fails unless the floor draws the lobby's picture.
    Medians MedianFrame() {
        std::vector<double> frames[2], floors[2], flatFloors[2], updates, builds, changed;
        std::vector<gl::Quad> quads, next;
        std::vector<uint32_t> handOvers;
        std::vector<gl::DrawnBatch> batches;
        Display& display = session.GetClient().GetDisplay();
        const bool threadedBefore = display.UsesRenderThread();
        for (int frame = -kWarmUpFrames; frame < kTimedFrames; ++frame) {
            const bool threaded = frame % 2 == 0;
            display.UseRenderThread(threaded);
            const bool recording = frame % kFramesARecording == 0, following = frame % kFramesARecording == 1;
            if (recording) {
                quads.clear();
                handOvers.clear();
                batches.clear();
            }
            if (following) next.clear();
            gl::Batcher::Shared().RecordInto(recording   ? &quads
                                             : following ? &next
                                                         : nullptr,
                                             recording ? &handOvers : nullptr, recording ? &batches : nullptr);
            Bitmap picture;
            const bool compared = recording && frame >= 0;
            const double seconds = Frame(compared ? &picture : nullptr);
            gl::Batcher::Shared().RecordInto(nullptr);
            if (compared) ComparePictures(picture, quads, handOvers, batches);
            if (frame < 0) continue;
            if (following) changed.push_back(ChangedTiles(quads, next));
            if (!recording && !following) {
                frames[threaded].push_back(seconds);
                updates.push_back(lastUpdate);
                builds.push_back(DrawStats().buildSeconds);
            }
            floors[threaded].push_back(SecondsAFrame([&] { floor.Frame(quads, handOvers, batches); }, 1));
            flatFloors[threaded].push_back(SecondsAFrame([&] { floor.Frame(quads, handOvers); }, 1));
        }
        display.UseRenderThread(threadedBefore);
        Log::Info(
            "lobby without the render thread: frame {:.2f} ms, its floor {:.2f} ms, its flat floor {:.2f} ms, to "
            "the floor {:.3f}",
            Median(frames[false]) * 1000, Median(floors[false]) * 1000, Median(flatFloors[false]) * 1000,
            Median(frames[false]) / Median(floors[false]));
        Log::Info(
            "lobby: {} quads in {} hand-overs and {} batches, {:.2f} Mpixels, {} draw calls, {:.1f} MiB of "
            "textures",
            quads.size(), handOvers.size(), batches.size(), Pixels(quads) / 1e6, DrawStats().drawCalls,
            DrawStats().drawnTextureBytes / double(1 << 20));
        const auto [fewest, most] = std::minmax_element(changed.begin(), changed.end());
        Log::Info("lobby: {:.3f} of its tiles of {} px change from one frame to the next ({:.3f} to {:.3f})",
                  Median(changed), kTileSide, *fewest, *most);
        return {Median(frames[true]), Median(floors[true]), Median(flatFloors[true]), Median(updates), Median(builds)};
    }

    double MedianBare() const { return Median(bareFrames); }

    struct Opening {
        /// The work of its frames, and the wall time from the finger's lift to the end of the frame that shows it.
        double work = 0, waited = 0;
        int frames = 0;
    };

    /// Every dock of the lobby, whether its feature wants it now or not.
    static void ShowEveryDock() {
        for (const Ref<Dock>& dock : World::Find("/main_canvas")->GetComponentsInChildren<Dock>())
            if (!dock->visible) dock->Show();
    }

    /// The frames from the tap to the first that draws a new window, or none when none opens. The finger lifts right
    /// after a frame has been shown, so that its tap waits for the whole of the next frame's pacing.
    std::optional<Opening> Open(const SceneObject& button) {
        const std::optional<Vec2> point = TapPoint(button);
        if (!point) Fail("{} is out of reach", button.Path());
        const int before = ShownWindows();
        Press(*point);
        const auto lifted = std::chrono::steady_clock::now();
        Opening opening;
        for (const double end = Clock::SteadySeconds() + kLongestOpening; Clock::SteadySeconds() < end;) {
            opening.work += PacedFrame();
            ++opening.frames;
            if (ShownWindows() > before) {
                opening.waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - lifted).count();
                return opening;
            }
        }
        return {};
    }

    /// Taps the arrows of the column that holds `button` until a finger reaches it, as a player would: on with an arrow
    /// while the button comes nearer, else with the other one.
    void BringWithinReach(const SceneObject& button) {
        const Ref<UIScrollRectSnap> column = button.GetComponentInParent<UIScrollRectSnap>();
        if (!column) return;
        const SceneObject& view = column->viewport ? *column->viewport : column->Object();
        const auto distance = [&] { return glm::distance(Centre(button), Centre(view)); };
        const ObjectRef arrows[] = {column->arrowSrc, column->arrowDst};
        size_t arrow = 0;
        for (int tap = 0; tap < kMostArrowTaps && !TapPoint(button); ++tap) {
            const std::optional<Vec2> point = arrows[arrow] ? TapPoint(*arrows[arrow]) : std::nullopt;
            const float before = distance();
            if (point) {
                Press(*point);
                Settle(kSettlingSeconds);
            }
            if (!point || distance() >= before) arrow = 1 - arrow;
        }
    }

    /// The lobby's buttons that a finger reaches now.
    static std::vector<ObjectRef> Buttons() {
        std::vector<ObjectRef> buttons;
        Walk(*World::Find("/main_canvas"), buttons);
        return buttons;
    }

    /// The middle of a button, on the screen, if a tap there reaches it.
    static std::optional<Vec2> TapPoint(const SceneObject& object) {
        if (!object.ActiveInHierarchy() || !Pointer::Handles<PointerClickHandler>(object)) return {};
        const Vec2 point = Centre(object);
        const std::vector<RaycastHit> hits = Pointer::RaycastAll(point);
        if (!Rect{{0, 0}, Screen::Size()}.Contains(point) || hits.empty() || !hits[0].object->IsInside(object))
            return {};
        return point;
    }

private:
    static Vec2 Centre(const SceneObject& object) {
        return Pointer::LocalToScreen(object, object.LocalRect().Centre());
    }

    /// A finger down for a frame, then lifted.
    void Press(Vec2 point) {
        Input::Post({InputEvent::Kind::PointerDown, point});
        PacedFrame();
        Input::Post({InputEvent::Kind::PointerUp, point});
    }

    /// The floor's picture of a frame's quads against the frame's own, pixel for pixel.
    void ComparePictures(const Bitmap& lobby, std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers,
                         std::span<const gl::DrawnBatch> batches) {
        floor.Frame(quads, handOvers, batches);
        const size_t differing = DifferingPixels(lobby, session.GetClient().GetDisplay().Screenshot());
        if (differing > 0) Fail("the floor draws {} of the lobby's pixels otherwise", differing);
    }

    /// Update, Draw and Present, timed.
    double GameFrame() {
        const float seconds = session.AdvanceTime();
        return SecondsOf([&] {
            lastUpdate = SecondsOf([&] { session.GetClient().Update(seconds); });
            session.GetClient().Draw();
            session.GetClient().GetDisplay().Present();
            // Timed until it is drawn, so that no frame's drawing weighs on the next one timed, of the floor's or ours.
            session.GetClient().GetDisplay().WaitUntilShown();
        });
    }

    /// A frame when the game's pacing lets it start, with nothing beside it.
    double PacedFrame() {
        session.GetClient().GetDisplay().WaitForNextFrame();
        return GameFrame();
    }

    /// The share of the screen's tiles over which the quads of two frames, in their order, are not the same: what a
    /// frame drawn again only where its quads changed would have to draw. The quads carry no texture and no state, so
    /// a change of those alone goes unseen, and a clipped quad counts over all that it would cover.
    static double ChangedTiles(std::span<const gl::Quad> before, std::span<const gl::Quad> after) {
        const glm::ivec2 screen(Screen::Size()), tiles = (screen + kTileSide - 1) / kTileSide;
        const auto hashes = [&](std::span<const gl::Quad> quads) {
            std::vector<size_t> hash(size_t(tiles.x) * tiles.y, 0);
            for (const gl::Quad& quad : quads) {
                const size_t bytes = std::hash<std::string_view>()({reinterpret_cast<const char*>(&quad), sizeof quad});
                Vec2 low(INFINITY), high(-INFINITY);
                for (const gl::ClipVertex& corner : quad) {
                    const Vec2 pixel = (Vec2(corner.position) / corner.position.w + 1.f) * 0.5f * Vec2(screen);
                    low = glm::min(low, pixel);
                    high = glm::max(high, pixel);
                }
                if (!(low.x < screen.x && low.y < screen.y && high.x > 0 && high.y > 0)) continue;
                const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low)), glm::ivec2(0), screen - 1) / kTileSide;
                const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(high)), glm::ivec2(0), screen - 1) / kTileSide;
                for (int y = first.y; y <= last.y; ++y)
                    for (int x = first.x; x <= last.x; ++x) {
                        size_t& tile = hash[size_t(y) * tiles.x + x];
                        tile = (tile ^ bytes) * 0x100000001b3;
                    }
            }
            return hash;
        };
        const std::vector<size_t> a = hashes(before), b = hashes(after);
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
        return double(differing) / double(a.size());
    }

    static double Pixels(std::span<const gl::Quad> quads) {
        const Vec2 halfScreen = Screen::Size() / 2.f;
        double pixels = 0;
        for (const gl::Quad& quad : quads) {
            const auto at = [&](int corner) { return Vec2(quad[corner].position) / quad[corner].position.w; };
            const Vec2 a = (at(1) - at(0)) * halfScreen, b = (at(3) - at(0)) * halfScreen;
            pixels += std::abs(a.x * b.y - a.y * b.x);
        }
        return pixels;
    }

    static void Walk(const SceneObject& object, std::vector<ObjectRef>& buttons) {
        if (!object.ActiveInHierarchy()) return;
        for (const std::string_view name : kNotWindows)
            if (object.Name().starts_with(name)) return;
        if (TapPoint(object)) buttons.emplace_back(const_cast<SceneObject*>(&object));
        for (const SceneObject* child : object.Children()) Walk(*child, buttons);
    }

    drive::Session& session;
    BareLoop bare{kBareSprites, kBareSpritePixels, true};
    QuadFloor floor;
    std::vector<double> bareFrames;
    double lastUpdate = 0;
};

std::string FullBag() {
    std::string items;
    int last = 0;
    for (const auto& item : Config::inst.items.All()) {
        if (item->maxNumber <= 0) continue;
        last = item->itemId;
        items += fmt::format("[{}] = {}, ", last, std::min(kItemsEach, item->maxNumber));
    }
    return fmt::format("standin.set {{ items = {{ {} }} }}\nwait_until(function() return Bag.GetItemCount({}) > 0 end)",
                       items, last);
}

void MeasureLobby() {
    const Files::TempFolder data;
    const ClientOptions options{.dataDir = data.Path(), .mute = true, .offscreen = true};
    Configure(options);
    Random::Seed(1);
    drive::Session session(options, data.Path());
    LuaHost script;
    script.Import("Drive");
    script.Run(fmt::format("local MAILS = {}\n{}", kMails, kSitDown), "lobby");
    script.Run(FullBag(), "bag");

    Lobby lobby(session);
    // The lobby's greeting opens its windows one after another as each closes.
    const auto reset = [&] {
        for (int attempt = 0; attempt == 0 || (ShownWindows() > 0 && attempt < kMostGreetings); ++attempt) {
            UIPopup::Clear();
            Lobby::ShowEveryDock();
            lobby.Settle(kSettlingSeconds);
        }
        if (ShownWindows() > 0) {
            std::vector<std::string> shown;
            for (const SceneObject* child : UIPopup::inst->canvas->Children())
                if (child->ActiveInHierarchy()) shown.push_back(child->Name());
            Fail("the windows do not stay closed: {}", Join(shown));
        }
    };
    // The lobby alone: a greeting's window over it would hide most of it.
    reset();
    const Lobby::Medians frame = lobby.MedianFrame();
    if (ShownWindows() > 0) Fail("a window opened over the lobby while it was timed: {}", Join(OpenWindows()));
    Log::Info(
        "lobby frame {:.2f} ms (update {:.2f} ms, building {:.2f} ms), its floor {:.2f} ms, its flat floor "
        "{:.2f} ms",
        frame.frame * 1000, frame.update * 1000, frame.build * 1000, frame.floor * 1000, frame.flatFloor * 1000);

    // Each window from the lobby as it first opens, with its template and its lists not seen before. A button that
    // opens none, as the menu or a column's arrow, may bring others within reach.
    reset();
    std::vector<std::vector<ObjectRef>> roads;
    for (const ObjectRef& button : Lobby::Buttons()) roads.push_back({button});
    std::vector<ObjectRef> seen;
    for (const auto& road : roads) seen.push_back(road[0]);
    Lobby::Opening worst, longestWait;
    std::string slowest, longestWaited;
    for (size_t road = 0; road < roads.size(); ++road) {
        reset();
        const std::vector<ObjectRef> taps = roads[road];
        if (!std::all_of(taps.begin(), taps.end(), [](const ObjectRef& tap) { return bool(tap); })) continue;
        const SceneObject& button = *taps.back();
        // What the taps before open stays open: the menu, a column scrolled down.
        for (size_t tap = 0; tap + 1 < taps.size() && !Lobby::TapPoint(button); ++tap) {
            if (!Lobby::TapPoint(*taps[tap])) continue;
            lobby.Open(*taps[tap]);
            lobby.Settle(kSettlingSeconds);
        }
        lobby.BringWithinReach(button);
        if (!Lobby::TapPoint(button)) Fail("{} is out of reach", button.Path());
        const std::optional<Lobby::Opening> opening = lobby.Open(button);
        Log::Info("{}: {}", button.Path(),
                  opening ? fmt::format("{:.1f} ms of work, {:.1f} ms waited, in {} frames, {}", opening->work * 1000,
                                        opening->waited * 1000, opening->frames, Join(OpenWindows()))
                          : "no window");
        if (World::SceneName() != "lobby") Fail("{} left the lobby", button.Path());
        if (opening && opening->work > worst.work) {
            worst = *opening;
            slowest = button.Path();
        }
        if (opening && opening->waited > longestWait.waited) {
            longestWait = *opening;
            longestWaited = button.Path();
        }
        if (opening || taps.size() >= kDeepestRoad) continue;
        // Taken next, while what this tap opened is still open.
        lobby.Settle(kSettlingSeconds);
        size_t after = road + 1;
        for (const ObjectRef& next : Lobby::Buttons()) {
            // An arrow may be tapped again, to scroll its column further.
            const bool again = next == taps.back();
            if (!again && std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
            if (!again) seen.push_back(next);
            std::vector<ObjectRef> further = taps;
            further.push_back(next);
            roads.insert(roads.begin() + static_cast<ptrdiff_t>(after++), std::move(further));
        }
    }
    session.CheckLog();
    const double bare = lobby.MedianBare();
    Log::Info("bare {:.2f} ms; the most work {:.1f} ms, from {}; the longest wait {:.1f} ms, from {}", bare * 1000,
              worst.work * 1000, slowest, longestWait.waited * 1000, longestWaited);
    Report("lobby_vs_bare", frame.frame / bare);
    Report("lobby_vs_floor", frame.frame / frame.floor);
    Report("lobby_vs_flat_floor", frame.frame / frame.flatFloor);
    Report("window_open_worst", worst.work / bare);
    Report("window_open_worst_ms", longestWait.waited * 1000);
    Report("window_open_worst_frames", longestWait.frames);
}

const Benchmark kLobby{{"lobby_vs_bare", "lobby_vs_floor", "lobby_vs_flat_floor", "window_open_worst",
                        "window_open_worst_ms", "window_open_worst_frames"},
                       MeasureLobby};

}  // namespace
}  // namespace reef::bench
