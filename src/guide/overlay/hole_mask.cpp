/*
 * Turns the target's corners into a centre and goal sizes in canvas space and hands them to the
 * image's material. RefreshMask sets the goals and throws the hole open over the whole canvas,
 * then Update eases each measure down to its goal. The target is measured only at start, in
 * SetTarget and when the screen size changes, so call RefreshMask after moving it.
 */
#include "guide/overlay/hole_mask.h"

#include "core/events/ui_events.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

constexpr float kLeastChange = 1e-4f;

/// One frame of a critically damped spring, which never passes its goal.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float seconds) {
    const float omega = 2 / smoothTime, x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float push = (velocity + omega * (current - goal)) * seconds;
    velocity = (velocity - omega * push) * decay;
    const float next = goal + (current - goal + push) * decay;
    // Holds while next is still short of the goal. Going from 100 down to 50, a next of 49 makes
    // both sides false, so the result snaps to 50 and the velocity is dropped.
    if ((goal > current) != (next > goal)) return next;
    velocity = 0;
    return goal;
}

/// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> CornersIn(const SceneObject& canvas, const SceneObject& object) {
    const Rect rect = object.LocalRect();
    std::array corners{rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
    for (Vec2& corner : corners) corner = canvas.ToLocal(object.ToWorld(Vec3(corner, 0)));
    return corners;
}

}  // namespace

GuideHoleMask::GuideHoleMask(Shape shape) : shape(shape) {
    measures =
        shape == Shape::Circle ? std::vector<Measure>{{"_Slider"}} : std::vector<Measure>{{"_SliderX"}, {"_SliderY"}};
}

void GuideHoleMask::Describe(Members<GuideHoleMask>& m) {
    REEF_FIELDS(GuideHoleMask, bg, target, _shrinkTime);
    m.Method("SetTarget", &GuideHoleMask::SetTarget);
}

void GuideHoleMask::OnEnable() { Hear(Events::SCREEN_SIZE_CHANGED, &GuideHoleMask::RefreshMask); }
void GuideHoleMask::OnStart() { RefreshMask(); }

void GuideHoleMask::SetTarget(ObjectRef element) {
    target = element;
    RefreshMask();
}

void GuideHoleMask::RefreshMask() {
    if (!target) return;
    const ObjectRef canvas = World::FindWithTag("UICanvas");
    const auto [bottomLeft, topLeft, topRight, bottomRight] = CornersIn(*canvas, *target);
    if (shape == Shape::Circle) {
        // Half the diagonal, so the circle passes through the target's corners: 60 by 80 gives 50,
        // where the rectangle gets 30 and 40.
        measures[0].goal = glm::distance(bottomLeft, topRight) / 2;
    } else {
        measures[0].goal = glm::distance(bottomLeft, bottomRight) / 2;
        measures[1].goal = glm::distance(bottomLeft, topLeft) / 2;
    }
    const Vec2 centre = Vec2(bottomLeft.x + bottomRight.x, bottomLeft.y + topLeft.y) / 2.f;
    bg->Overrides().SetVector("_Center", Vec4(centre, 0, 0));

    size_t turn = 0;
    for (const Vec2& corner : CornersIn(*canvas, *canvas)) {
        // A circle takes all four distances and so reaches the farthest corner. For a rectangle
        // the turns alternate: bottom left and top right set the half width, the other two the
        // half height, which together cover every edge.
        float& current = measures[turn++ % measures.size()].current;
        current = std::max(current, glm::distance(centre, corner));
    }
    for (const Measure& measure : measures) bg->Overrides().SetFloat(measure.parameter, measure.current);
}

void GuideHoleMask::Update() {
    for (auto& [parameter, current, goal, velocity] : measures) {
        const float next = SmoothDamp(current, goal, velocity, _shrinkTime, Time::Delta());
        // current moves only together with the material, so the two stay equal when a tiny change
        // is skipped.
        if (std::abs(next - current) > kLeastChange) bg->Overrides().SetFloat(parameter, current = next);
    }
}

REEF_COMPONENT(GuideCircleMask);
REEF_COMPONENT(GuideRectMask);

}  // namespace reef
