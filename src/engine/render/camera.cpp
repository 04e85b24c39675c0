#include "engine/render/camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace reef {
namespace {

/// Never freed: a camera may be destroyed among the statics.
std::vector<Camera*>& enabledCameras = *new std::vector<Camera*>;

/// The mask of layer names between blanks, such as "Default UI".
int MaskOf(std::string_view names) {
    uint32_t mask = 0;
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(' '));
        names.remove_prefix(std::min(names.size(), name.size() + 1));
        if (!name.empty()) mask |= 1u << LayerNumber(name);
    }
    return int(mask);
}

}  // namespace

REEF_COMPONENT(Camera);

REEF_EXPOSE(Camera, s) {
    s.Property(
        "main", +[] { return Ref<Camera>(Camera::Main()); });
}

void Camera::Describe(Members<Camera>& m) {
    m.Base<Component>();
    m.Field("orthographic", &Camera::orthographic);
    m.Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize);
    m.Field("fieldOfView", &Camera::fieldOfView);
    m.Field("nearClip", &Camera::nearClip);
    m.Field("farClip", &Camera::farClip);
    m.Field("depth", &Camera::depth);
    m.Field("cullingMask", &Camera::cullingMask);
    // Two ways of writing the mask in a template; they read back as nothing.
    const auto noNames = +[](Camera&) { return std::string(); };
    m.Property(
         "layers", noNames, +[](Camera& self, std::string_view names) { self.cullingMask = MaskOf(names); })
        .NotCloned();
    m.Property(
         "exceptLayers", noNames, +[](Camera& self, std::string_view names) { self.cullingMask = ~MaskOf(names); })
        .NotCloned();
    m.Property(
        "firstSortingLayer", +[](Camera& self) { return std::string(SortingLayerName(self.firstSortingLayer)); },
        +[](Camera& self, std::string_view name) { self.firstSortingLayer = SortingLayerNamed(name); });
    m.Property(
        "lastSortingLayer", +[](Camera& self) { return std::string(SortingLayerName(self.lastSortingLayer)); },
        +[](Camera& self, std::string_view name) { self.lastSortingLayer = SortingLayerNamed(name); });
    m.Field("restsWhenEmpty", &Camera::restsWhenEmpty);
    m.Field("clear", &Camera::clear);
    m.Field("background", &Camera::background);
    m.Method("WorldToScreen", &Camera::WorldToScreen);
    m.Method("ScreenToWorld", &Camera::ScreenToWorld);
}

Camera::~Camera() { std::erase(enabledCameras, this); }

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

std::span<Camera* const> Camera::All() {
    // An insertion sort: stable, and without std::stable_sort's buffer on the heap.
    const auto before = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
    for (auto next = enabledCameras.begin(); next != enabledCameras.end(); ++next)
        std::rotate(std::upper_bound(enabledCameras.begin(), next, *next, before), next, next + 1);
    return enabledCameras;
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : All()) {
        if (camera->Object().Tag() == "MainCamera") return camera;
        if (!first && !camera->target) first = camera;
    }
    return first;
}

float Camera::OrthographicSize() const {
    return orthographicSize > 0 ? orthographicSize : Screen::UiSize().y / (2 * kUiUnitsPerWorldUnit);
}

View Camera::CurrentView() const {
    View view;
    view.size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    view.worldToView = glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
    const float aspect = view.size.x / view.size.y;
    const Mat4 projection = orthographic ? View::Orthographic(Vec2(aspect, 1) * OrthographicSize(), farClip)
                                         : glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
    view.worldToClip = projection * view.worldToView;
    return view;
}

}  // namespace reef
