#include "engine/render/post/bloom.h"

namespace reef {
namespace {

enum Pass { kPickBright, kBlur, kCombine };

/// The glow is worked out this many pixels high, so its cost and its look do not depend on the screen.
constexpr int kGlowHeight = 160;

}  // namespace

REEF_COMPONENT(Bloom);

void Bloom::Describe(Members<Bloom>& m) {
    m.Base<Component>();
    m.Field("intensity", &Bloom::intensity);
    m.Field("threshold", &Bloom::threshold);
}

void Bloom::Render(const RenderTexturePtr& source, const RenderTexturePtr& target) {
    Material& material = Sheet("post_bloom");
    const int width = source->Width() * kGlowHeight / source->Height();
    const RenderTexturePtr glow = RenderTexture::Temporary(width, kGlowHeight);
    const RenderTexturePtr halfBlurred = RenderTexture::Temporary(width, kGlowHeight);

    material.SetFloat("_Threshold", threshold);
    Blit(*source, glow, &material, kPickBright);
    material.SetVector("_Direction", {1, 0, 0, 0});
    Blit(*glow, halfBlurred, &material, kBlur);
    material.SetVector("_Direction", {0, 1, 0, 0});
    Blit(*halfBlurred, glow, &material, kBlur);

    material.SetFloat("_Intensity", intensity);
    material.SetTexture("_Glow", glow);
    Blit(*source, target, &material, kCombine);
    material.SetTexture("_Glow", nullptr);  // back to the pool
}

}  // namespace reef
