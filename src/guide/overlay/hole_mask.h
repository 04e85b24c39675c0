#pragma once

#include "core/events/listening_component.h"

namespace reef {

class Image;

/// Darkens the screen but for a hole, which closes in from the whole screen onto a target. The image's material draws
/// it from "_Center" and one parameter for each of the hole's measures, in the canvas's units.
class GuideHoleMask : public ListeningComponent {
public:
    enum class Shape { Circle, Rect };

    static void Describe(Members<GuideHoleMask>& m);

    void SetTarget(ObjectRef element);
    void RefreshMask();

protected:
    explicit GuideHoleMask(Shape shape);

private:
    /// A radius, or half a side.
    struct Measure {
        std::string_view parameter;
        float current = 0, goal = 0, velocity = 0;
    };

    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    Ref<Image> bg;
    ObjectRef target;
    float _shrinkTime = 0.5f;
    Shape shape;
    std::vector<Measure> measures;
};

class GuideCircleMask final : public GuideHoleMask {
public:
    GuideCircleMask() : GuideHoleMask(Shape::Circle) {}
};

class GuideRectMask final : public GuideHoleMask {
public:
    GuideRectMask() : GuideHoleMask(Shape::Rect) {}
};

}  // namespace reef
