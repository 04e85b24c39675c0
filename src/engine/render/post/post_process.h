#pragma once

#include "engine/render/camera.h"

namespace reef {

/// One effect of a profile: its fields are the settings, and disabling the component switches it off.
class PostEffect : public Component {
public:
    /// Must fill `target` (null is the display).
    virtual void Render(const RenderTexturePtr& source, const RenderTexturePtr& target) = 0;
    /// False when its settings would leave the image as it is.
    virtual bool HasWork() const { return true; }

protected:
    /// This effect's material of the named shader, made on first use. Throws when there is no such shader.
    Material& Sheet(std::string_view shaderName);

private:
    MaterialPtr sheet;
};

/// A profile: the PostEffect components of its object, in their order.
class PostProcessVolume final : public Component {
public:
    static void Describe(Members<PostProcessVolume>& m);

    template <class Effect>
    Ref<Effect> Settings() const {
        return GetComponent<Effect>();
    }
};

/// Beside a camera, applies a profile to its image.
class PostProcessLayer final : public ImageEffect {
public:
    static void Describe(Members<PostProcessLayer>& m);

    bool HasWork() const override;
    void OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& target) override;

    /// By default the one on the same object.
    Ref<PostProcessVolume> volume;

private:
    /// The profile's next effect with work to do, from `index` on; `index` moves past it.
    PostEffect* NextEffect(size_t& index) const;
};

}  // namespace reef
