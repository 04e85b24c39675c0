// Effects for a post-processing profile, and the components that feed profiles and shaders.

#include <algorithm>
#include <cmath>

#include "engine/render/post/bloom.h"

namespace reef {

/// Each is also the number of its shader pass.
enum class RadialBlurQuality {
    RadialBlur_4Tap_Fatest,
    RadialBlur_8Tap_Medium,
    RadialBlur_10Tap_High,
    RadialBlur_20Tap_VeryHigh
};
REEF_ENUM(RadialBlurQuality, "fastest", "medium", "high", "very-high");

namespace {

/// Smears the image towards a centre, which is given in fractions of the screen.
class RadialBlur final : public PostEffect {
public:
    static void Describe(Members<RadialBlur>& m) {
        m.Base<Component>();
        REEF_FIELDS(RadialBlur, QualityLevel, BlurRadius, RadialCenterX, RadialCenterY);
    }

    bool HasWork() const override { return BlurRadius != 0; }

    void Render(const RenderTexturePtr& source, const RenderTexturePtr& target) override {
        constexpr float kStepOfRadius = 0.02f;
        Material& sheet = Sheet("post_radial_blur");
        sheet.SetVector("_Params", {BlurRadius * kStepOfRadius, RadialCenterX, RadialCenterY, 0});
        Blit(*source, target, &sheet, static_cast<int>(QualityLevel));
    }

    RadialBlurQuality QualityLevel = RadialBlurQuality::RadialBlur_8Tap_Medium;
    float BlurRadius = 0.6f, RadialCenterX = 0.5f, RadialCenterY = 0.5f;
};

class Sharpen final : public PostEffect {
public:
    static void Describe(Members<Sharpen>& m) {
        m.Base<Component>();
        REEF_FIELDS(Sharpen, Sharpness);
    }

    bool HasWork() const override { return Sharpness != 0; }

    void Render(const RenderTexturePtr& source, const RenderTexturePtr& target) override {
        constexpr float kSideWeight = 0.8f, kSides = 4;
        Material& sheet = Sheet("post_sharpen");
        sheet.SetFloat("_CentralFactor", 1 + kSides * kSideWeight * Sharpness);
        sheet.SetFloat("_SideFactor", kSideWeight * Sharpness);
        Blit(*source, target, &sheet);
    }

private:
    float Sharpness = 0.5f;
};

/// The blur of a lens. The picture is flat, so all of it lies `subjectDistance` away and is equally out of focus.
class DepthOfField final : public PostEffect {
public:
    static void Describe(Members<DepthOfField>& m) {
        m.Base<Component>();
        REEF_FIELDS(DepthOfField, focusDistance, aperture, focalLength, subjectDistance);
    }

    bool HasWork() const override { return BlurRadius() > 0; }

    void Render(const RenderTexturePtr& source, const RenderTexturePtr& target) override {
        Material& sheet = Sheet("post_defocus");
        sheet.SetFloat("_Radius", BlurRadius());
        Blit(*source, target, &sheet);
    }

    float focusDistance = 10, subjectDistance = 10;  // metres
    float aperture = 5.6f;                           // the f-number
    float focalLength = 50;                          // millimetres

private:
    /// Of the circle of confusion, in image heights.
    float BlurRadius() const {
        constexpr float kFilmHeight = 0.024f, kLargest = 0.012f;
        const float focal = focalLength / 1000;
        const float divisor = aperture * (focusDistance - focal) * subjectDistance;
        if (divisor <= 0) return kLargest;
        const float diameter = focal * focal * std::abs(subjectDistance - focusDistance) / divisor;
        return std::min(diameter / 2 / kFilmHeight, kLargest);
    }
};

/// Lets one clip animate the settings of a profile. It switches none of its effects on or off.
class ArtPostProcessChange final : public Component {
public:
    static void Describe(Members<ArtPostProcessChange>& m) {
        REEF_FIELDS(ArtPostProcessChange, postProcessVolume, mBloom, mDepthOfField, mRadialBlur, BloomIntensity,
                    FocusDistance, Aperture, FocalLength, BlurRadius, RadialCenterX, RadialCenterY);
    }

private:
    template <class Effect>
    Ref<Effect> Driven(bool on) const {
        return on && postProcessVolume ? postProcessVolume->Settings<Effect>() : nullptr;
    }

    void Update() override {
        if (const auto bloom = Driven<Bloom>(mBloom)) bloom->intensity = BloomIntensity;
        if (const auto lens = Driven<DepthOfField>(mDepthOfField)) {
            lens->focusDistance = FocusDistance;
            lens->aperture = Aperture;
            lens->focalLength = FocalLength;
        }
        if (const auto blur = Driven<RadialBlur>(mRadialBlur)) {
            blur->BlurRadius = BlurRadius;
            blur->RadialCenterX = RadialCenterX;
            blur->RadialCenterY = RadialCenterY;
        }
    }

    Ref<PostProcessVolume> postProcessVolume;
    bool mBloom = false, mDepthOfField = false, mRadialBlur = false;
    float BloomIntensity = 0, FocusDistance = 0, Aperture = 0, FocalLength = 0;
    float BlurRadius = 0, RadialCenterX = 0, RadialCenterY = 0;
};

/// Publishes what shiny materials need to know: the main camera's bearing, and the table of highlights by roughness.
class SetCameraShaderVariants final : public CameraHook {
public:
    static void Describe(Members<SetCameraShaderVariants>& m) { m.Base<Component>(); }

    void OnPreRender() override {
        const Camera* main = Camera::Main();
        const Vec3 right = (main ? main->Object() : Object()).Right();
        const Mat4 rows{Vec4(right, 0), Vec4(0, 1, 0, 0), Vec4(right.x, 0, -right.x, 0), Vec4(0)};
        Shader::Globals().SetMatrix("_Wolrd2HV", glm::transpose(rows));
        Shader::Globals().SetTexture("_NHxRoughness", runghnessLUT);
    }

private:
    void OnWake() override { runghnessLUT = Texture::Find("textures/runghnessLUT"); }

    TexturePtr runghnessLUT;
};

}  // namespace

REEF_COMPONENT(RadialBlur);
REEF_COMPONENT(Sharpen);
REEF_COMPONENT(DepthOfField);
REEF_COMPONENT(ArtPostProcessChange);
REEF_COMPONENT(SetCameraShaderVariants);

}  // namespace reef
