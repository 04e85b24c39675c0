/*
 * Adds a glow around the bright parts of a camera's image, in two variants. CameraEffect prepares
 * the material and hands each image to Render. CameraBloom shrinks the bright parts through a
 * chain of textures and joins them again on the way up; CameraBloom1 shrinks them once and blurs
 * the result repeatedly. Both take their textures from the pool and unbind the last one when done.
 */
#include "battle/effects/post/camera_bloom.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/log.h"

namespace reef {

void CameraEffect::OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& target) {
    if (!_material) {
        const ShaderPtr shader = Shader::Find(shaderName);
        if (!shader) {
            Log::Warning("The image effect of {} is switched off: there is no shader \"{}\"", Object().Name(),
                         shaderName);
            // Without a shader the effect disables itself, so the warning is not repeated for each
            // image, and copies this image through so that the target is still filled.
            SetEnabled(false);
            return Blit(*source, target);
        }
        _material = std::make_shared<Material>(shader);
    }
    Render(*_material, source, target);
}

void CameraBloom::Describe(Members<CameraBloom>& m) {
    m.Base<Component>();
    REEF_FIELDS(CameraBloom, highQuality, antiFlicker, intensity, threshold, blurSize, softKnee);
}

CameraBloom::Pyramid CameraBloom::PyramidFor(int imageHeight) const {
    // A working height of 512 and a `blurSize` of 4 give 9 + 4 - 8 = 5 levels and a sample scale
    // of 0.5; at 720 there are still 5 levels, but the scale is about 0.99. The fraction thus
    // widens the blur smoothly between whole levels. The lower bound of 1 keeps the logarithm
    // defined.
    const float levels = std::log2(static_cast<float>(std::max(WorkingSize(imageHeight), 1))) + blurSize - 8;
    const float whole = std::trunc(levels);
    return {static_cast<int>(std::clamp<float>(whole, 1, MaxIterations)), 0.5f + levels - whole};
}

void CameraBloom::Render(Material& material, const RenderTexturePtr& source, const RenderTexturePtr& target) {
    // The pass after each of these is its anti-flicker or high-quality form; kDown has none.
    constexpr int kPrefilter = 0, kFirstDown = 2, kDown = 4, kUp = 5, kCombine = 7;
    const Pyramid pyramid = PyramidFor(source->Height());
    // The small addend keeps `0.25f / knee` finite when the threshold or the soft knee is 0. A
    // threshold of 0.8 and a soft knee of 0.5 give a knee of 0.4 and a curve of about 0.4, 0.8 and
    // 0.625.
    const float knee = threshold * softKnee + 0.00001f;
    material.SetFloat("_SampleScale", pyramid.sampleScale);
    material.SetFloat("_Threshold", threshold);
    material.SetVector("_Curve", {threshold - knee, 2 * knee, 0.25f / knee, 0});
    material.SetFloat("_PrefilterOffs", !highQuality && antiFlicker ? -0.5f : 0);
    material.SetFloat("_Intensity", intensity);

    // Half floats keep the faint tails of the blur that eight bits would cut off; the display must draw into them.
    const RenderTexture::Format format =
        RenderTexture::HdrDrawable() ? RenderTexture::Format::Hdr : RenderTexture::Format::Color;
    RenderTexturePtr last =
        RenderTexture::Temporary(WorkingSize(source->Width()), WorkingSize(source->Height()), format);
    // The flag counts as 0 or 1 and so picks the pass or its neighbour.
    Blit(*source, last, &material, kPrefilter + antiFlicker);

    std::array<RenderTexturePtr, MaxIterations> down;
    for (int level = 0; level < pyramid.levels; ++level) {
        down[level] = RenderTexture::Temporary(last->Width() / 2, last->Height() / 2, format);
        Blit(*last, down[level], &material, level == 0 ? kFirstDown + antiFlicker : kDown);
        last = down[level];
    }
    // `last` already holds the smallest level, so the way up begins one above it. With three
    // levels it is joined with `down[1]`, then `down[0]`; with one level the loop is skipped.
    for (int level = pyramid.levels - 2; level >= 0; --level) {
        const RenderTexturePtr up = RenderTexture::Temporary(down[level]->Width(), down[level]->Height(), format);
        material.SetTexture("_BloomTex", down[level]);
        Blit(*last, up, &material, kUp + highQuality);
        last = up;
    }

    // The roles change for the last pass: the glow is the input, and the untouched image is bound
    // beside it.
    material.SetTexture("_BloomTex", source);
    Blit(*last, target, &material, kCombine + highQuality);
    material.SetTexture("_BloomTex", nullptr);  // back to the pool
}

REEF_ENUM(CameraBloom1::Resolution, "Low", "High");
REEF_ENUM(CameraBloom1::BlurType, "Standard", "Sgx");

void CameraBloom1::Describe(Members<CameraBloom1>& m) {
    m.Base<Component>();
    REEF_FIELDS(CameraBloom1, downsample, threshold, intensity, blurSize, resolution, blurIterations, antiFlicker,
                blurType);
}

void CameraBloom1::Render(Material& material, const RenderTexturePtr& source, const RenderTexturePtr& target) {
    enum Pass { kCombine, kDown, kBlurY, kBlurX, kSgxBlurY, kSgxBlurX, kPrefilter, kSteadyPrefilter, kSteadyDown };
    constexpr int kMostHalvings = 16;
    const int divisor = resolution == Resolution::High ? 1 : 2;
    // The clamp keeps the shifts below valid for any setting. An image 1920 wide at low resolution
    // with 2 halvings gives a `bright` of 960 and a `glow` of 240.
    const int halvings = std::clamp(downsample, 0, kMostHalvings);
    const float spread = blurSize / divisor;
    const auto setSpread = [&](float texels) { material.SetVector("_Parameter", {texels, 0, threshold, intensity}); };

    // The threshold travels in the same vector as the spread, so this must be set before the
    // prefilter runs.
    setSpread(spread);
    const auto bright = RenderTexture::Temporary(source->Width() / divisor, source->Height() / divisor);
    Blit(*source, bright, &material, antiFlicker ? kSteadyPrefilter : kPrefilter);
    const auto glow = RenderTexture::Temporary(bright->Width() >> halvings, bright->Height() >> halvings);
    Blit(*bright, glow, &material, antiFlicker ? kSteadyDown : kDown);

    const bool sgx = blurType == BlurType::Sgx;
    for (int i = 0; i < blurIterations; ++i) {
        // Each round reaches one texel further: a `blurSize` of 4 at low resolution with one
        // halving gives 1, 2, 3 and so on. Dividing by the shrinkage keeps the starting width in
        // proportion to the image.
        setSpread(spread / (1 << halvings) + i);
        // The intermediate texture lets the second pass write back into `glow` without reading
        // from it.
        const auto halfBlurred = RenderTexture::Temporary(glow->Width(), glow->Height());
        Blit(*glow, halfBlurred, &material, sgx ? kSgxBlurY : kBlurY);
        Blit(*halfBlurred, glow, &material, sgx ? kSgxBlurX : kBlurX);
    }

    material.SetTexture("_Bloom", glow);
    Blit(*source, target, &material, kCombine);
    material.SetTexture("_Bloom", nullptr);
}

REEF_COMPONENT(CameraBloom);
REEF_COMPONENT(CameraBloom1);

}  // namespace reef
