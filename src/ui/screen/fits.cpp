/*
 * Fits cameras, sprites, pictures and the loading animation to the shape of the screen. The
 * components that cover an area share one helper, which scales a picture evenly until neither side
 * falls short. Adapter and FullScreenImage compare sizes on every update and fit again after a
 * change, while the others fit once at their start. The adapters at the end only describe their
 * fields.
 */
#include "ui/screen/fits.h"

#include <algorithm>

#include "engine/anim/skeleton_player.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

/// Height over width.
constexpr float kDesignRatio = 0.5633803f;
constexpr float kDesignCameraSize = 3.2f;

/// Width over height: the screens between these get the loading animation of the design's shape.
constexpr float kNarrowestUsual = 1.7f, kWidestUsual = 1.8f;

float ScreenRatio() { return Screen::Size().y / Screen::Size().x; }

// The larger factor wins, so the picture overhangs on one axis and leaves no gap. A 1000 x 500
// picture over a 1200 x 800 area has factors 1.2 and 1.6; it is scaled by 1.6 to 1600 x 800.
void Cover(SceneObject& picture, const SceneObject& area) {
    // An empty picture would make the division below meaningless, so its scale is left as it is.
    if (picture.Size().x <= 0 || picture.Size().y <= 0) return;
    const Vec2 factors = area.Size() / picture.Size();
    picture.SetLocalScale(Vec3(Vec2(std::max(factors.x, factors.y)), 1));
}

Canvas& CanvasOver(const SceneObject& object) { return *Ref<Canvas>(Canvas::Above(object)); }

}  // namespace

REEF_COMPONENT(Adapter);
REEF_COMPONENT(FullScreenImage);
REEF_COMPONENT(UIBg);
REEF_COMPONENT(UISkelvAdapt);
REEF_COMPONENT(UISkelvAdaptLoading);
REEF_COMPONENT(RuzodImageAdapter);
REEF_COMPONENT(RuzodTextAdapter);

void Adapter::Describe(Members<Adapter>& m) {
    m.Base<Component>();
    m.Method("ScaleCamera", &Adapter::ScaleCamera);
    m.Method("FitSprite", &Adapter::FitSprite);
    m.Method("MoveUIRect", &Adapter::MoveUIRect);
}

void Adapter::Update() {
    // The stored size starts at zero and the fit at start does not set it, so the first update on
    // a real screen fits once more.
    if (std::exchange(oldScreenSize, Screen::Size()) != Screen::Size()) Fit();
}

void Adapter::Fit() {
    // The camera comes first because FitSprite reads the main camera's size, which this step may
    // change.
    ScaleCamera();
    FitSprite();
    MoveUIRect();
}

void Adapter::ScaleCamera() {
    if (const auto camera = GetComponent<Camera>()) {
        // The orthographic size is half the visible height, hence the 2. A screen wider than the
        // design, such as one with ratio 0.46, keeps 3.2 and shows more at the sides. One with
        // ratio 0.75 gets a larger size, so that the full design width still fits.
        const float forFullWidth = ScreenRatio() * Screen::kDesignWidth / (2 * kUiUnitsPerWorldUnit);
        camera->SetOrthographicSize(kDesignRatio > ScreenRatio() ? kDesignCameraSize : forFullWidth);
    }
}

void Adapter::FitSprite() {
    const auto sprite = GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::Main();
    if (!sprite || !camera) return;
    const Vec2 size = sprite->Bounds().Size();
    const float height = 2 * camera->OrthographicSize();
    // Each axis has its own factor, so the sprite's shape may change. With a camera size of 3.2
    // and a screen ratio of 0.5 the view is 12.8 wide and 6.4 high.
    if (size.x > 0 && size.y > 0) Object().SetLocalScale(Vec3(Vec2(height / ScreenRatio(), height) / size, 1));
}

void Adapter::MoveUIRect() {
    const ObjectRef canvas = World::Find("/Canvas");
    if (canvas && Canvas::Above(Object())) Object().SetLocalPosition(Vec3(-canvas->Size() / 2.f, 0));
}

void FullScreenImage::Describe(Members<FullScreenImage>& m) {
    m.Base<Component>();
    m.Field("canvasRT", &FullScreenImage::canvasRT);
}

void FullScreenImage::Update() {
    // Only the area's size is watched; a change of the picture's own size alone causes no new fit.
    const SceneObject& area = canvasRT ? *canvasRT : CanvasOver(Object()).Root().Object();
    // The canvas follows the screen, but may not have been fitted yet when this wakes.
    if (std::exchange(coveredSize, area.Size()) != area.Size()) Cover(Object(), area);
}

void UIBg::Describe(Members<UIBg>& m) {
    m.Base<Component>();
    m.Method("Fill", &UIBg::Fill);
}

void UIBg::Fill() { Cover(Object(), CanvasOver(Object()).Object()); }

void UISkelvAdapt::Describe(Members<UISkelvAdapt>& m) {
    m.Base<Component>();
    m.Method("Adapt", &UISkelvAdapt::Adapt);
}

void UISkelvAdapt::Adapt() { Cover(Object(), World::FindComponent<Canvas>()->Object()); }

void UISkelvAdaptLoading::OnStart() {
    const Ref<SkeletonPlayer> skelv = GetComponent<SkeletonPlayer>();
    const float aspect = Screen::Size().x / Screen::Size().y;
    // An aspect of 1.78 plays the usual version, 2.16 the wide one and 1.33 the version below.
    // Both limits, 1.7 and 1.8, count as usual.
    if (aspect >= kNarrowestUsual)
        return skelv->SetAnimation(0, aspect > kWidestUsual ? "main_start_iPhoneX" : "main_start", true);
    skelv->SetAnimation(0, "main_start_ipad", true);
    Object().SetLocalScale(Vec3(Vec2(Screen::UiSize().y / Screen::kDesignHeight), 1));
}

void RuzodImageAdapter::Describe(Members<RuzodImageAdapter>& m) {
    m.Base<Component>();
    REEF_FIELDS(RuzodImageAdapter, SetNativeSize, SetLocalScale, LocalScale, SetAnchoredPosition, AnchoredPosition,
                SetAnchorMin, AnchorMin, SetAnchorMax, AnchorMax, SetDeltaSize, DeltaWidth, DeltaHeight);
}

void RuzodTextAdapter::Describe(Members<RuzodTextAdapter>& m) {
    m.Base<Component>();
    REEF_FIELDS(RuzodTextAdapter, SetContent, NewContent);
}

}  // namespace reef
