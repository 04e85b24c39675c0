/*
 * Works out the sizes of the screen, the canvas and the view, the factors between them, and the
 * places of the four seats. Init measures the scene and passes the result to Layout, which fills
 * the shared values that the other functions read, so a layout has to come first. UI and view
 * points have their origin in the centre, screen points in the bottom left corner. For a player in
 * seat 3 or 4 the table is turned by half a circle, so that the own seat lies at the bottom.
 */
#include "battle/engine/position.h"

#include <algorithm>

#include "battle/protocol/game.h"
#include "config/constants.h"
#include "core/utils/geometry.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace reef::Position {
namespace {

/// A seat's distance from the middle of its edge, as a fraction of the width.
constexpr float kSeatOffset = 0.2f;
// Distances from the seat's edge of the screen.
constexpr float kBatteryUI = 26, kFireUI = 40, kFireView = 0.4f, kCannonUI = 100, kWingUI = 200, kWaitingPanelUI = 40;
// Measured inwards from the corner of the canvas, not from the seat.
const Vec2 kPropertyInset{91, 45};
// Keeps clamped points just inside the view, because CheckInScreenView does not count the edge
// itself.
constexpr float kViewMargin = 0.001f;
// Far longer than the view, so that a ray along a unit direction ends outside it.
constexpr float kRayLength = 4'000'000;

Ref<Camera> perspectiveCamera;

/// A point of the top right quarter mirrored into all four, in the order of the relative seats.
FourPoints Mirrored(Vec2 point) { return {-point, Vec2(point.x, -point.y), point, Vec2(-point.x, point.y)}; }

// Relative seats count from 1: bottom left, bottom right, top right, top left. Any other number is
// an error.
Vec2 At(const FourPoints& points, int relativeSeat) {
    if (relativeSeat < 1 || relativeSeat > std::ssize(points)) Fail("there is no seat {}", relativeSeat);
    return points[relativeSeat - 1];
}

// Seats 3 and 4 are those on the upper edge.
bool IsTurned() { return Game::seatId > 2; }

Vec2 ClampToView(Vec2 point) { return glm::clamp(point, minViewPos, maxViewPos); }

void LayoutSeats() {
    // Both helpers place the top right seat and mirror it. On a canvas of 1280 by 720 an inset of
    // 40 gives (256, 320), so relative seat 1 lies at (-256, -320).
    const auto ui = [](float inwards) { return Mirrored({kSeatOffset * uiWidth, halfUIHeight - inwards}); };
    const auto view = [](float inwards) { return Mirrored({kSeatOffset * viewWidth, halfViewHeight - inwards}); };
    seatPosUI = ui(0);
    seatPosView = view(0);
    batteryPosUI = ui(kBatteryUI);
    firePosUI = ui(kFireUI);
    firePosView = view(kFireView);
    cannonPosUI = ui(kCannonUI);
    swingPosUI = ui(kWingUI);
    propertyPosUI = Mirrored(Vec2(halfUIWidth, halfUIHeight) - kPropertyInset);
    waittingPanelPosUI = ui(kWaitingPanelUI);
    bossScorePanelPosUI = {0, uiHeight * -0.25f};
}

}  // namespace

// Needs the canvas and the main camera of a loaded scene. Without them the former layout stays in
// force.
void Init() {
    const ObjectRef canvas = World::Find("/main_canvas");
    const Camera* camera = Camera::Main();
    if (!canvas || !camera) return;
    Layout(canvas->Size(), camera->OrthographicSize(), Screen::Size());

    const ObjectRef perspective = World::Find("Camera_PerspectiveEffect");
    // Looked up anew each time, so that no camera of an earlier scene is kept.
    perspectiveCamera = perspective ? perspective->GetComponent<Camera>() : nullptr;
}

void Layout(Vec2 canvasSize, float orthographicSize, Vec2 screenSize) {
    uiWidth = canvasSize.x;
    uiHeight = canvasSize.y;
    viewHeight = 2 * orthographicSize;
    // The orthographic size is half the view's height, and the width follows from the screen's
    // shape: size 3.6 on 1280 by 720 gives a view of 12.8 by 7.2.
    viewWidth = viewHeight / screenSize.y * screenSize.x;
    halfUIWidth = uiWidth * 0.5f;
    halfUIHeight = uiHeight * 0.5f;
    halfViewWidth = viewWidth * 0.5f;
    halfViewHeight = viewHeight * 0.5f;
    halfScreenWidth = screenSize.x * 0.5f;
    halfScreenHeight = screenSize.y * 0.5f;

    // The canvas scales uniformly, so the ratio of the widths serves both axes.
    uiWidthReciprocal = 1 / uiWidth;
    uiHeightReciprocal = 1 / uiHeight;
    screen2UI = uiWidth / screenSize.x;
    screen2View = viewWidth / screenSize.x;
    view2UI = uiWidth / viewWidth;
    ui2Screen = screenSize.x / uiWidth;
    ui2View = viewWidth / uiWidth;
    // Design units have a factor for each axis, so a design layout is stretched to fill a view of
    // another shape.
    design2ViewWidth = viewWidth / Const::DESIGN_WIDTH;
    design2ViewHeight = viewHeight / Const::DESIGN_HEIGHT;
    view2DesignWidth = Const::DESIGN_WIDTH / viewWidth;
    view2DesignHeight = Const::DESIGN_HEIGHT / viewHeight;

    maxViewPos = Vec2(halfViewWidth, halfViewHeight) - kViewMargin;
    minViewPos = -maxViewPos;
    // GetCollisionEdgePosView names its edges by indices into these corners, so their order
    // matters.
    viewCornerPos = Mirrored({halfViewWidth, halfViewHeight});
    // Comes last because the seats are placed with the sizes set above.
    LayoutSeats();
}

// The two seat getters take 0 or less as seat 1, where the getters below fail. A number above 4
// fails here too.
Vec2 GetSeatPositionUI(int relativeSeat) { return At(seatPosUI, std::max(relativeSeat, 1)); }
Vec2 GetSeatPositionView(int relativeSeat) { return At(seatPosView, std::max(relativeSeat, 1)); }
Vec2 GetBatteryPositionUI(int relativeSeat) { return At(batteryPosUI, relativeSeat); }
Vec2 GetFirePositionUI(int relativeSeat) { return At(firePosUI, relativeSeat); }
Vec2 GetFirePositionView(int relativeSeat) { return At(firePosView, relativeSeat); }
Vec2 GetCannonPositionUI(int relativeSeat) { return At(cannonPosUI, relativeSeat); }
Vec2 GetSwingPositionUI(int relativeSeat) { return At(swingPosUI, relativeSeat); }
Vec2 GetPropertyPositionUI(int relativeSeat) { return At(propertyPosUI, relativeSeat); }
Vec2 GetWaittiongPanelPositionUI(int relativeSeat) { return At(waittingPanelPosUI, relativeSeat); }
Vec2 GetBossScorePanelPositionUI() { return bossScorePanelPosUI; }

// Moves the origin to the centre before scaling: on a screen of 1280 by 720, the point (640, 360)
// becomes (0, 0). UI2Screen does the same steps backwards.
Vec2 Screen2UI(Vec2 point) { return (point - Vec2(halfScreenWidth, halfScreenHeight)) * screen2UI; }
Vec2 Screen2View(Vec2 point) { return (point - Vec2(halfScreenWidth, halfScreenHeight)) * screen2View; }
Vec2 View2UI(Vec2 point) { return point * view2UI; }
Vec2 View2Screen(Vec2 point) { return UI2Screen(View2UI(point)); }
Vec2 UI2Screen(Vec2 point) { return (point + Vec2(halfUIWidth, halfUIHeight)) * ui2Screen; }
Vec2 UI2View(Vec2 point) { return point * ui2View; }
// Scales without moving the origin, so a caller whose design points count from a corner has to
// shift them itself, as the fish paths do.
Vec2 Design2View(Vec2 point) { return point * Vec2(design2ViewWidth, design2ViewHeight); }
Vec2 View2Design(Vec2 point) { return point * Vec2(view2DesignWidth, view2DesignHeight); }

int GetRelativeSeat(int seatId) {
    if (!IsTurned()) return seatId;
    // For a turned table 3 becomes 1, 4 becomes 2 and 1 becomes 3. Seat 2 would come out as 0,
    // hence its own case. The sum is made in 64 bits so that a huge id cannot overflow.
    return seatId == 2 ? 4 : static_cast<int>((int64_t{seatId} + 2) % 4);
}

// The mapping swaps 1 with 3 and 2 with 4, or changes nothing, so it is its own inverse.
int GetSeatIdByRelativeSeat(int relativeSeat) { return GetRelativeSeat(relativeSeat); }

// Half a turn about the centre is a change of both signs. Applying it twice gives the point back,
// so it serves for both directions.
Vec2 ConvertPtUI(Vec2 point) { return IsTurned() ? -point : point; }
Vec2 ConvertPtView(Vec2 point) { return ConvertPtUI(point); }
// The fractions count from the centre, so the canvas spans -0.5 to 0.5 on each axis. They are in
// the table's shared orientation, and Percent2ValueUI turns them back for the own seat.
Vec2 Value2PercentUI(Vec2 point) { return ConvertPtUI(point) * Vec2(uiWidthReciprocal, uiHeightReciprocal); }
Vec2 Percent2ValueUI(float x, float y) { return ConvertPtUI({uiWidth * x, uiHeight * y}); }

bool CheckInScreenView(Vec2 point) { return std::abs(point.x) < halfViewWidth && std::abs(point.y) < halfViewHeight; }

// True as soon as one end is inside. Only the ends are tested, not the line between them.
bool CheckInScreenView(Vec2 head, Vec2 tail) { return CheckInScreenView(head) || CheckInScreenView(tail); }

// Projects a point of the plane z = 0 through the perspective camera, then measures it in the flat
// view. Init must have found that camera first.
bool CheckInScreenViewPerspective(Vec2 point) {
    return CheckInScreenView(Screen2View(perspectiveCamera->WorldToScreen({point, 0})));
}

// Follows a ray to the edge of the view. In a view of 12.8 by 7.2, a ray from the centre along (1,
// 0) meets the right edge at 6.4 and is clamped to 6.399.
Vec2 GetCollisionEdgePosView(Vec2 point, Vec2 direction) {
    constexpr std::pair<int, int> kEdges[] = {{0, 1}, {2, 3}, {0, 3}, {1, 2}};  // bottom, top, left, right
    // The start is pulled inside, so that a point on or just past an edge still has an edge to
    // cross.
    const Vec2 from = ClampToView(point);
    const Vec2 to = point + direction * kRayLength;
    // The first edge that is crossed wins, so in a corner the bottom or top goes before the sides.
    for (const auto& [first, second] : kEdges) {
        Vec2 crossing;
        if (Utils::GetIntersectPoint(from, to, viewCornerPos[first], viewCornerPos[second], crossing)) {
            return ClampToView(crossing);
        }
    }
    // The centre stands for a ray that crosses no edge, and callers cannot tell it from a real
    // point.
    return {0, 0};
}

REEF_EXPOSE(Position, s) {
    s.Variable("uiWidth", &uiWidth);
    s.Variable("uiHeight", &uiHeight);
    s.Variable("halfUIWidth", &halfUIWidth);
    s.Variable("halfUIHeight", &halfUIHeight);
    s.Function("GetSeatPositionUI", &GetSeatPositionUI);
    s.Function("GetSeatPositionView", &GetSeatPositionView);
    s.Function("GetBatteryPositionUI", &GetBatteryPositionUI);
    s.Function("GetFirePositionUI", &GetFirePositionUI);
    s.Function("GetFirePositionView", &GetFirePositionView);
    s.Function("GetCannonPositionUI", &GetCannonPositionUI);
    s.Function("GetSwingPositionUI", &GetSwingPositionUI);
    s.Function("GetPropertyPositionUI", &GetPropertyPositionUI);
    s.Function("GetWaittiongPanelPositionUI", &GetWaittiongPanelPositionUI);
    s.Function("GetBossScorePanelPositionUI", &GetBossScorePanelPositionUI);
    s.Function("Screen2UI", &Screen2UI);
    s.Function("Screen2View", &Screen2View);
    s.Function("View2UI", &View2UI);
    s.Function("View2Screen", &View2Screen);
    s.Function("UI2Screen", &UI2Screen);
    s.Function("UI2View", &UI2View);
    s.Function("Design2View", &Design2View);
    s.Function("View2Design", &View2Design);
    s.Function("GetRelativeSeat", &GetRelativeSeat);
    s.Function("GetSeatIdByRelativeSeat", &GetSeatIdByRelativeSeat);
    s.Function("ConvertPtUI", &ConvertPtUI);
    s.Function("ConvertPtView", &ConvertPtView);
    s.Function("Value2PercentUI", &Value2PercentUI);
    s.Function("Percent2ValueUI", &Percent2ValueUI);
    s.Function("GetCollisionEdgePosView", &GetCollisionEdgePosView);
    // The name is overloaded, so a cast has to pick each version. Both are registered under the
    // same name.
    s.Function("CheckInScreenView", static_cast<bool (*)(Vec2)>(&CheckInScreenView));
    s.Function("CheckInScreenView", static_cast<bool (*)(Vec2, Vec2)>(&CheckInScreenView));
}

}  // namespace reef::Position
