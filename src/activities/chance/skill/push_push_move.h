#pragma once

#include <cmath>
#include <vector>

#include "core/events/listening_component.h"
#include "engine/widgets/pointer.h"

namespace reef {

class Animator;

/// Where one flick leaves the penguin: the cell it stops on, and whether it reached the mountain on the way.
struct PushOutcome {
    int cell = 0;
    int touchMountain = 0;
    bool operator==(const PushOutcome&) const = default;
};

/// The slide's speed law and its bounces, one fixed step at a time. The view and the forecast both step it.
struct PushSlide {
    static constexpr float kStep = 0.02f;
    static constexpr float kSpeedFactor = 2.1f, kSpeedTime = 0.8f, kFriction = 12, kBounceDrag = 10, kUnitsPerZ = 30;
    static constexpr float kCellOffset = 0.2f;

    float power = 1, maxDistance = 6.932f;
    float z = 0, time = 0, drag = 0, speed = 0;
    int dir = 1;

    float SpeedAt(float t) const { return power / (t + kSpeedTime) * kSpeedFactor - kFriction - drag; }
    /// Advances by one step; true when the slide bounced off the mountain going forward on it.
    bool Step(float step);
    static int CellAt(float z, float stoneWidth) {
        return static_cast<int>(std::floor((z + kCellOffset) / stoneWidth));
    }
    /// Steps a fresh slide from `z` until it stops.
    static PushOutcome Predict(float power, float z, float maxDistance, float stoneWidth);
};

/// The penguin on its track of reward cells: a flick up the track sets the power of a slide that bounces off the
/// mountain at the far end and off the start, and comes to rest on a cell. The module starts rounds, pays the cell
/// and decides when flicks are allowed.
class PushPushMove final : public ListeningComponent, public DragHandler {
public:
    static void Describe(Members<PushPushMove>& m);

    void InitGame();
    void SetTest(bool test) { isTest = test; }
    void OnClick() {}

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override { OnEndPoint(event); }
    bool DragsAtOnce() const override { return true; }
    void OnEndPoint(const PointerEvent& event);

    int rolePosCounter = 0, preRolePosCounter = 0;
    float maxDistance = 6.932f, progressMaxDistance = 318;
    int stoneNum = 15;
    float stoneWidth = 0.5f;
    std::vector<ObjectRef> stones;
    float roleStoneRotateZ = 0;
    float minTime = 0.5f, dragTimer = 0;
    bool isDragging = false, isEnding = true, errorPush = false;
    int isTouchMountain = 0;
    bool allowGame = false;
    Vec2 startClickPos{0}, endClickPos{0};
    bool isMoveing = false;
    float power = 1;
    int dir = 1;
    float moveTimer = 0, speed = 0, collideDrag = 0;
    ObjectRef canvas, role, rewardFrame, roleStone, penguinGo, stoneRoot, progressIcon, rewardFraneCost,
        rewardFrameCost1, rewardFrameCost3, button;
    Ref<Animator> roleAnimator;
    ObjectRef speedLineEffect;
    bool isTest = false, isSkipVip = false;

private:
    static constexpr float kTestPower = 74.5f, kFastSpeed = 80, kPowerDivisor = 45, kSpinRate = 3, kSpinTime = 0.2f;
    static constexpr float kDipDepth = 0.5f, kDipTime = 10, kDipSeconds = 0.4f, kTurnBackSeconds = 0.7f;
    static constexpr int kLastCell = 14;
    static constexpr float kTimerSlack = 1e-4f;

    void OnStart() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Slide();
    void ShowCell();
    void MoveEnd();
    void PlayRole(std::string_view state);
    float RoleZ() const;
};

}  // namespace reef
