#pragma once

#include "engine/render/camera.h"

namespace reef {

/// An image effect that works through one shader. Without that shader it switches itself off.
class CameraEffect : public ImageEffect {
public:
    void OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& target) final;

protected:
    explicit CameraEffect(std::string_view shaderName) : shaderName(shaderName) {}

    virtual void Render(Material& material, const RenderTexturePtr& source, const RenderTexturePtr& target) = 0;

private:
    void OnDisable() override { _material = nullptr; }

    std::string_view shaderName;
    MaterialPtr _material;
};

/// The battle's bloom: what is bright is spread through a pyramid of ever smaller images and added back.
class CameraBloom final : public CameraEffect {
public:
    static constexpr int MaxIterations = 6;

    struct Pyramid {
        int levels;
        float sampleScale;  ///< widens the blur by what is left over from a whole number of levels
    };

    static void Describe(Members<CameraBloom>& m);

    CameraBloom() : CameraEffect("Custom/CustomBloom") {}

    Pyramid PyramidFor(int imageHeight) const;

    bool highQuality = false, antiFlicker = true;
    float intensity = 0.25f, threshold = 0.7f, blurSize = 4.5f, softKnee = 0.5f;

private:
    int WorkingSize(int imageSize) const { return highQuality ? imageSize : imageSize / 2; }
    void Render(Material& material, const RenderTexturePtr& source, const RenderTexturePtr& target) override;
};

/// A cheaper bloom, blurred at one size.
class CameraBloom1 final : public CameraEffect {
public:
    enum class Resolution { Low, High };
    enum class BlurType { Standard, Sgx };

    static void Describe(Members<CameraBloom1>& m);

    CameraBloom1() : CameraEffect("Custom/CustomBloom1") {}

    int downsample = 0, blurIterations = 1;
    float threshold = 0.25f, intensity = 0.75f, blurSize = 1;
    bool antiFlicker = false;
    Resolution resolution = Resolution::Low;
    BlurType blurType = BlurType::Standard;

private:
    void Render(Material& material, const RenderTexturePtr& source, const RenderTexturePtr& target) override;
};

}  // namespace reef
