/*
 * Turns the screen's safe area into offsets in design units, insets the panel by them and gives
 * its backgrounds the opposite offsets. This happens once, on waking; FixedBackground reuses the
 * stored offsets, so it has to be called after that.
 */
#include "ui/screen/ui_safe_area.h"

#include "engine/render/screen.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

constexpr int ReferenceResolutionWidth = Screen::kDesignWidth, ReferenceResolutionHeight = Screen::kDesignHeight;

}  // namespace

REEF_COMPONENT(UISafeArea);

void UISafeArea::Describe(Members<UISafeArea>& m) {
    m.Base<Component>();
    m.Field("Backgrounds", &UISafeArea::Backgrounds);
    m.Method("FixedBackground", &UISafeArea::FixedBackground);
}

Rect UISafeArea::GetIPhoneXSafeRect() {
    const Vec2 screen = Screen::Size();
    const bool landscape = screen.x >= screen.y;
    const Vec2 corner = screen * (landscape ? Vec2(0.054187194f, 0.056f) : Vec2(0, 0.04187192f));
    return {corner, corner + screen * (landscape ? Vec2(0.89162564f, 0.944f) : Vec2(1, 0.9039409f))};
}

void UISafeArea::OnWake() {
    const Vec2 reference{ReferenceResolutionWidth, ReferenceResolutionHeight};
    const Rect safe = Screen::SafeArea();
    const Vec2 leftBottom = glm::trunc(reference * safe.min / Screen::Size());
    // What is left after the safe size and the left or bottom inset. With a reference width of
    // 1000, a screen of 2000 pixels and a safe area from 100 to 1900, both side insets are 50.
    const Vec2 rightTop = reference - glm::trunc(reference * safe.Size() / Screen::Size()) - leftBottom;
    Object().SetOffsets(leftBottom, -rightTop);
    backgroundMin = -leftBottom;
    backgroundMax = rightTop;
    for (const Ref<Image>& background : Backgrounds)
        if (background) FixedBackground(background->Object());
}

void UISafeArea::FixedBackground(ObjectRef background) {
    if (background) background->SetOffsets(backgroundMin, backgroundMax);
}

}  // namespace reef
