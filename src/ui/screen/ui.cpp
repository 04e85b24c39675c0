/*
 * Measures the left inset of the screen when a scene starts and then follows the platform's
 * notices of a new screen size. A notice sets the resolution, triggers the orientation event and,
 * after a delay, initialises Position again. The insets and scene anchors are static, so scripts
 * and other code read them without an instance.
 */
#include "ui/screen/ui.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/position.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/base/log.h"
#include "engine/io/json.h"
#include "engine/io/json_value.h"
#include "engine/io/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/bridge/sdk_events.h"

namespace reef {
namespace {

constexpr float kWidestInset = 55;
constexpr float kResizeSeconds = 1;

}  // namespace

void UI::OnStart() {
    Screen::RequestOrientation(Screen::Orientation::AutoRotation);
    const Rect safe = Screen::SafeArea();
    const float width = safe.Size().x;
    // The safe area's left edge is scaled by the share of the screen width that is safe: 48 with
    // 2000 of 2400 gives 40.
    const float inset = safe.min.x * width / static_cast<float>(Screen::Width());
    // Zero divided by a zero screen width is not a number, and clamp would let that through, so it
    // is tested first. Larger insets are cut to 55.
    leftSpace = std::isnan(inset) ? 0 : std::clamp(inset, 0.f, kWidestInset);
    rightSpace = 0;
    Log::Info("Orientation={0} x={1}, width={2} left={3}", Screen::OrientationName(Screen::CurrentOrientation()),
              safe.min.x, width, leftSpace);
    EventCenter::Listen(SdkEvents::NATIVE_SCREEN_SIZE_CHANGED, this, &UI::OnNativeScreenSizeChanged);
}

void UI::OnNativeScreenSizeChanged(const Args& args) {
    const Json notice = ToJson(args[0]);
    // A notice that lacks either dimension is dropped whole, before the resolution is touched or
    // the event triggered.
    if (!notice.Has("width") || !notice.Has("height")) return;
    const int width = notice.Int("width"), height = notice.Int("height");
    const Rect safe = Screen::SafeArea();
    Log::Info(
        "Fix screen resolution by NATIVE_SCREEN_SIZE_CHANGED : orientation={0} width={1} height={2} safeAreaX={3} "
        "safeAreaY={4} safeAreaWidth={5} safeAreaHeight={6}",
        notice.Int("orientation"), width, height, safe.min.x, safe.min.y, safe.Size().x, safe.Size().y);
    Screen::SetResolution(width, height, true);
    Log::Info("Record screen size : {0} X {1}", Prefs::GetInt("Screenmanager Resolution Width"),
              Prefs::GetInt("Screenmanager Resolution Height"));
    Log::Info("Vexa screen size : {0} X {1}", Screen::Width(), Screen::Height());
    EventCenter::Trigger(Events::DEVICE_ORIENTATION);
    // Position is initialised a second after the resolution request, not together with the event
    // above.
    CallAfter(kResizeSeconds, [] { Position::Init(); });
}

REEF_EXPOSE(UI, s) {
    s.Variable("canvas", &UI::canvas);
    s.Variable("view", &UI::view);
    s.Variable("perspectiveCamera", &UI::perspectiveCamera);
    s.Variable("leftSpace", &UI::leftSpace);
    s.Variable("rightSpace", &UI::rightSpace);
}

}  // namespace reef
