#pragma once

#include <array>

#include "engine/base/math.h"

/// The coordinate spaces and the places of the four seats.
///
/// | space   | unit                     | origin      |
/// |---------|--------------------------|-------------|
/// | screen  | pixels                   | bottom left |
/// | UI      | canvas units             | centre      |
/// | view    | main camera's world unit | centre      |
/// | percent | fractions of the UI size | centre      |
/// | design  | 1136 x 640               | bottom left |
///
/// A player at seat 3 or 4 sees the table turned by half a turn, so that the own cannon is at the bottom. Relative
/// seats are places on the screen: 1 bottom left, 2 bottom right, 3 top right, 4 top left.
namespace reef::Position {

using FourPoints = std::array<Vec2, 4>;

inline float uiWidth = 0, uiHeight = 0, halfUIWidth = 0, halfUIHeight = 0;
inline float viewWidth = 0, viewHeight = 0, halfViewWidth = 0, halfViewHeight = 0;
inline float halfScreenWidth = 0, halfScreenHeight = 0;
inline float uiWidthReciprocal = 0, uiHeightReciprocal = 0;
inline float screen2UI = 0, screen2View = 0, view2UI = 0, ui2Screen = 0, ui2View = 0;
inline float design2ViewWidth = 0, design2ViewHeight = 0, view2DesignWidth = 0, view2DesignHeight = 0;

// Indexed by relative seat - 1.
inline FourPoints seatPosUI, seatPosView, batteryPosUI, firePosUI, firePosView, cannonPosUI, swingPosUI;
inline FourPoints propertyPosUI, waittingPanelPosUI;

inline Vec2 minViewPos, maxViewPos;  ///< just inside the view
inline FourPoints viewCornerPos;     ///< counter-clockwise from the bottom left
inline Vec2 bossScorePanelPosUI;

/// Measures "/main_canvas", the main camera and the screen. Without that canvas the values stay as they are.
void Init();
/// Derives every value above from the three measures.
void Layout(Vec2 canvasSize, float orthographicSize, Vec2 screenSize);

// The two seat getters take a seat of 0 or below as 1. Any other seat outside 1 to 4 fails.
Vec2 GetSeatPositionUI(int relativeSeat);
Vec2 GetSeatPositionView(int relativeSeat);
Vec2 GetBatteryPositionUI(int relativeSeat);
Vec2 GetFirePositionUI(int relativeSeat);
Vec2 GetFirePositionView(int relativeSeat);
Vec2 GetCannonPositionUI(int relativeSeat);
Vec2 GetSwingPositionUI(int relativeSeat);
Vec2 GetPropertyPositionUI(int relativeSeat);
Vec2 GetWaittiongPanelPositionUI(int relativeSeat);
Vec2 GetBossScorePanelPositionUI();

Vec2 Screen2UI(Vec2 point);
Vec2 Screen2View(Vec2 point);
Vec2 View2UI(Vec2 point);
Vec2 View2Screen(Vec2 point);
Vec2 UI2Screen(Vec2 point);
Vec2 UI2View(Vec2 point);
// These two only scale: they do not move the origin.
Vec2 Design2View(Vec2 point);
Vec2 View2Design(Vec2 point);

int GetRelativeSeat(int seatId);
int GetSeatIdByRelativeSeat(int relativeSeat);
// Between the screen's orientation and the table's, either way.
Vec2 ConvertPtUI(Vec2 point);
Vec2 ConvertPtView(Vec2 point);
// Between a UI point as seen and the wire's fractions, which are in the table's orientation.
Vec2 Value2PercentUI(Vec2 point);
Vec2 Percent2ValueUI(float x, float y);

/// A point on the border is outside.
bool CheckInScreenView(Vec2 point);
bool CheckInScreenView(Vec2 head, Vec2 tail);
/// For a world point that the perspective camera draws.
bool CheckInScreenViewPerspective(Vec2 point);

/// Where a ray leaves the view, pulled just inside it; the centre for a ray without a direction.
Vec2 GetCollisionEdgePosView(Vec2 point, Vec2 direction);

}  // namespace reef::Position
