// The lobby, in the real client against the stand-in, with every dock showing and the lists full:
// - lobby_vs_bare: a frame of the lobby over the storm's bare frame;
// - window_open_worst: the slowest window, from the tap on its button to the first frame that draws it, over the same
//   bare frame.

#include <fmt/format.h>

#include "bench/bare_loop.h"
#include "bench/benchmark.h"
#include "config/store.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/render/display.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/script/lua_host.h"
#include "engine/widgets/pointer.h"
#include "tools/drive/session.h"
#include "ui/docks/dock.h"
#include "ui/windows/ui_popup.h"

namespace reef::bench {
namespace {

constexpr int kBareSprites = 2000;
constexpr float kBareSpritePixels = 48;
constexpr int kWarmUpFrames = 60, kTimedFrames = 200;
constexpr int kMails = 40, kItemsEach = 5;
// A window that has not shown by then does not open from this button.
constexpr double kLongestOpening = 5;
constexpr double kSettlingSeconds = 0.5;
// Taps that open no window before the one that does: the menu, a column's arrows.
constexpr size_t kDeepestRoad = 4;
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

    /// One frame of the game as a player sees it, and one of the bare loop beside it.
    double Frame() {
        const float seconds = session.AdvanceTime();
        const double ours = SecondsOf([&] {
            session.GetClient().Update(seconds);
            session.GetClient().Draw();
            session.GetClient().GetDisplay().Present();
        });
        bareFrames.push_back(SecondsOf([&] { bare.Frame(); }));
        return ours;
    }

    void Settle(double seconds) {
        for (const double end = Clock::SteadySeconds() + seconds; Clock::SteadySeconds() < end;) Frame();
    }

    double MedianFrame() {
        std::vector<double> frames;
        for (int frame = -kWarmUpFrames; frame < kTimedFrames; ++frame) {
            const double seconds = Frame();
            if (frame >= 0) frames.push_back(seconds);
        }
        return Median(frames);
    }

    double MedianBare() const { return Median(bareFrames); }

    /// Every dock of the lobby, whether its feature wants it now or not.
    static void ShowEveryDock() {
        for (const Ref<Dock>& dock : World::Find("/main_canvas")->GetComponentsInChildren<Dock>())
            if (!dock->visible) dock->Show();
    }

    /// The work of the frames from the tap to the first that draws a new window, in seconds, or none when none opens.
    /// The waits between frames are left out: they hang on the display's rate.
    std::optional<double> Open(const SceneObject& button) {
        const std::optional<Vec2> point = TapPoint(button);
        if (!point) Fail("{} is out of reach", button.Path());
        const int before = ShownWindows();
        openingFrames = 0;
        Input::Post({InputEvent::Kind::PointerDown, *point});
        Frame();
        Input::Post({InputEvent::Kind::PointerUp, *point});
        double work = 0;
        for (const double end = Clock::SteadySeconds() + kLongestOpening; Clock::SteadySeconds() < end;) {
            work += Frame();
            ++openingFrames;
            if (ShownWindows() > before) return work;
        }
        return {};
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
        const Vec2 point = Pointer::LocalToScreen(object, object.LocalRect().Centre());
        const std::vector<RaycastHit> hits = Pointer::RaycastAll(point);
        if (!Rect{{0, 0}, Screen::Size()}.Contains(point) || hits.empty() || !hits[0].object->IsInside(object))
            return {};
        return point;
    }

private:
    static void Walk(const SceneObject& object, std::vector<ObjectRef>& buttons) {
        if (!object.ActiveInHierarchy()) return;
        for (const std::string_view name : kNotWindows)
            if (object.Name().starts_with(name)) return;
        if (TapPoint(object)) buttons.emplace_back(const_cast<SceneObject*>(&object));
        for (const SceneObject* child : object.Children()) Walk(*child, buttons);
    }

    drive::Session& session;
    BareLoop bare{kBareSprites, kBareSpritePixels, true};
    std::vector<double> bareFrames;

public:
    /// Of the last opening.
    int openingFrames = 0;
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
    Lobby::ShowEveryDock();
    lobby.Settle(kSettlingSeconds);
    const double frame = lobby.MedianFrame();
    Log::Info("lobby frame {:.2f} ms", frame * 1000);

    // Each window from the lobby as it first opens, with its template and its lists not seen before. A button that
    // opens none, as the menu or a column's arrow, may bring others within reach.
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
    reset();
    std::vector<std::vector<ObjectRef>> roads;
    for (const ObjectRef& button : Lobby::Buttons()) roads.push_back({button});
    std::vector<ObjectRef> seen;
    for (const auto& road : roads) seen.push_back(road[0]);
    double worst = 0;
    std::string slowest;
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
        if (!Lobby::TapPoint(button)) {
            Log::Warning("{} is out of reach", button.Path());
            continue;
        }
        const std::optional<double> seconds = lobby.Open(button);
        Log::Info("{}: {}", button.Path(),
                  seconds ? fmt::format("{:.1f} ms in {} frames, {}", *seconds * 1000, lobby.openingFrames,
                                        Join(OpenWindows()))
                          : "no window");
        if (World::SceneName() != "lobby") Fail("{} left the lobby", button.Path());
        if (seconds && *seconds > worst) {
            worst = *seconds;
            slowest = button.Path();
        }
        if (seconds || taps.size() >= kDeepestRoad) continue;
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
    Log::Info("bare {:.2f} ms; slowest window {:.1f} ms, from {}", bare * 1000, worst * 1000, slowest);
    Report("lobby_vs_bare", frame / bare);
    Report("window_open_worst", worst / bare);
}

const Benchmark kLobby{{"lobby_vs_bare", "window_open_worst"}, MeasureLobby};

}  // namespace
}  // namespace reef::bench
