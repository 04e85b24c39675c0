/*
 * Runs a camera's image through the effects of a profile, one after the other. NextEffect walks
 * the profile's components and serves both HasWork, which asks whether there is any effect to run,
 * and OnRenderImage, which chains them.
 */
#include "engine/render/post/post_process.h"

#include "engine/base/error.h"

namespace reef {

REEF_COMPONENT(PostProcessVolume);
REEF_COMPONENT(PostProcessLayer);

Material& PostEffect::Sheet(std::string_view shaderName) {
    if (sheet) return *sheet;
    ShaderPtr shader = Shader::Find(shaderName);
    if (!shader) {
        // Must precede Fail, which throws.
        SetEnabled(false);  // or the error would come again in every frame
        Fail("there is no shader \"{}\"", shaderName);
    }
    // Kept from here on: later calls return this material whatever name they pass.
    sheet = std::make_shared<Material>(std::move(shader));
    return *sheet;
}

void PostProcessVolume::Describe(Members<PostProcessVolume>& m) { m.Base<Component>(); }

void PostProcessLayer::Describe(Members<PostProcessLayer>& m) {
    m.Base<Component>();
    m.Field("volume", &PostProcessLayer::volume);
}

// Passes over components that are no effects, are not running or have no work. Null means the end,
// or a profile that is absent or not running.
PostEffect* PostProcessLayer::NextEffect(size_t& index) const {
    const Ref<PostProcessVolume> profile = volume ? volume : GetComponent<PostProcessVolume>();
    if (!profile || !profile->Running()) return nullptr;
    const auto components = profile->Object().Components();
    while (index < components.size()) {
        auto* effect = dynamic_cast<PostEffect*>(components[index++].get());
        if (effect && effect->Running() && effect->HasWork()) return effect;
    }
    return nullptr;
}

bool PostProcessLayer::HasWork() const {
    size_t index = 0;
    return NextEffect(index) != nullptr;
}

void PostProcessLayer::OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& target) {
    size_t index = 0;
    RenderTexturePtr image = source;
    for (PostEffect* effect = NextEffect(index); effect;) {
        // Looking one ahead tells whether this effect is the last and must write to `target`.
        // Three effects go source, temporary, temporary, target. With none, nothing is written.
        PostEffect* next = NextEffect(index);
        RenderTexturePtr result = next ? RenderTexture::Temporary(image->Width(), image->Height()) : target;
        effect->Render(image, result);
        image = std::move(result);
        effect = next;
    }
}

}  // namespace reef
