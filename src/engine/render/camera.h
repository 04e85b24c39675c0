#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_order.h"
#include "engine/render/render_texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace reef {

class CommandBuffer;

/// Looks along its object's z axis and draws the layers of its mask. Cameras draw by rising `depth`.
class Camera final : public Component {
public:
    static void Describe(Members<Camera>& m);
    ~Camera() override;

    /// The enabled camera tagged "MainCamera", else the first that draws to the display, else null.
    static Camera* Main();
    /// The enabled cameras in drawing order.
    static std::span<Camera* const> All();

    /// Half the height of the view in world units. Until one is set it follows the screen, at 100 UI units to one.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { orthographicSize = size; }

    View CurrentView() const;
    /// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const { return CurrentView().WorldToScreen(world); }
    Vec3 ScreenToWorld(Vec3 screen) const { return CurrentView().ScreenToWorld(screen); }
    Ray ScreenToRay(Vec2 screen) const { return CurrentView().ScreenToRay(screen); }

    bool Sees(int layer) const { return (cullingMask >> (layer & 31)) & 1; }

    /// Buffers run after the camera has drawn, before its image effects.
    void AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer) { commandBuffers.push_back(std::move(buffer)); }
    void RemoveAllCommandBuffers() { commandBuffers.clear(); }
    std::span<const std::shared_ptr<CommandBuffer>> CommandBuffers() const { return commandBuffers; }

    bool orthographic = true;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// The range of a perspective camera. An orthographic one sees `farClip` both ways.
    float nearClip = 0.3f, farClip = View::kDefaultRange;
    float depth = 0;
    /// One bit for each object layer.
    int cullingMask = -1;
    /// The sorting layers that it draws. Two cameras can share them out, with image effects in between.
    SortingLayer firstSortingLayer = SortingLayer::Background, lastSortingLayer = SortingLayer::Popup;
    /// While it has nothing to draw, it is left out together with its image effects.
    bool restsWhenEmpty = false;
    /// Whether it starts from `background` or draws over the cameras before it. The first on the display always clears.
    bool clear = false;
    Color background{0, 0, 0, 1};
    RenderTexturePtr target;

private:
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize = 0;
    std::vector<std::shared_ptr<CommandBuffer>> commandBuffers;
};

/// A component beside a camera that is told just before that camera draws.
class CameraHook : public Component {
public:
    virtual void OnPreRender() = 0;
};

/// A component beside a camera that reworks its image, with all that earlier cameras drew. Effects run in component
/// order. While none is active, the cameras draw straight to the display.
class ImageEffect : public Component {
public:
    /// Must fill `target` (null is the display), usually with Blit.
    virtual void OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& target) = 0;
    /// False skips the effect and its cost for this frame.
    virtual bool HasWork() const { return true; }
};

}  // namespace reef
