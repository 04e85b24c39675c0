// A breathing glow around chosen models: they are drawn into a mask, which is blurred and added to the image.

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

// Each call takes a texture from the pool, which gets it back when the pointer is let go.
RenderTexturePtr ScreenSizedTexture() { return RenderTexture::Temporary(Screen::Width(), Screen::Height()); }

/// Marks its object's renderer for an outline, whose colour and pattern are "_OutlightColor" and "_OutlightMap" of
/// that renderer's material.
class OutlineBreath final : public Component {
public:
    static void Describe(Members<OutlineBreath>& m) {
        REEF_FIELDS(OutlineBreath, outlightBreathSpeed, breathMaxLight, breathMinLight, outLightStrengh);
    }

    // The model is drawn with the shared outline material instead of its own, so its own colour
    // and pattern have to travel as globals, set right before its draw. The breath fields are read
    // while recording: changing them later has no effect until the mask is recorded again.
    void Record(CommandBuffer& buffer, Ref<Renderer> renderer, const MaterialPtr& outlineMaterial) const {
        const Material& own = renderer->SharedMaterial() ? *renderer->SharedMaterial() : *Material::Find("default");
        const TexturePtr pattern = own.GetTexture("_OutlightMap");
        // White replaces a missing pattern; without it the pattern of the renderer recorded before
        // would still be set.
        buffer.SetGlobal("_OUTLIGHT_TEXTURE", pattern ? pattern : Texture::White());
        buffer.SetGlobalFloat("_OUTLIGHT_STRENGTH", outLightStrengh);
        buffer.SetGlobalFloat("_OUTLIGHT_SPEED", outlightBreathSpeed);
        buffer.SetGlobalColor("_OUTLIGHT_COLOR", own.GetColor("_OutlightColor"));
        buffer.SetGlobal("OUT_LIGHT_BREATH", Vec4(breathMinLight, breathMaxLight, 0, 0));
        buffer.DrawRenderer(renderer, outlineMaterial);
    }

private:
    float outlightBreathSpeed = 20, breathMaxLight = 1, breathMinLight = 0, outLightStrengh = 0;
};

/// The mask of the outlined models, and the material that works on it.
class PostEffectBase : public ImageEffect {
public:
    static void Describe(Members<PostEffectBase>& m) {
        REEF_FIELDS(PostEffectBase, shader, outlineShader, outlineMaterial, rendererList);
    }

protected:
    // Returns null for an empty name or an unknown shader, which callers have to expect.
    static MaterialPtr GenerateMaterial(const std::string& shaderName) {
        const ShaderPtr found = shaderName.empty() ? nullptr : Shader::Find(shaderName);
        return found ? std::make_shared<Material>(found) : nullptr;
    }

    /// Records the drawing of the mask, for the outlined renderers that are now active below `root`.
    void setCommandBuffer(ObjectRef root) {
        // Recording starts from nothing, so a repeated call does not draw the models twice. If
        // there is no outline shader or root, both the commands and the list stay empty.
        commandBuffer.Clear();
        rendererList.clear();
        if (outlineShader.empty() || !root) return;
        // The mask is created at the screen's size of that moment and reused by later recordings
        // until OnDisable lets it go.
        if (!renderTexture) renderTexture = ScreenSizedTexture();
        commandBuffer.SetRenderTarget(renderTexture);
        // The mask is wiped to transparent black before the models are drawn, so nothing remains
        // from the previous image.
        commandBuffer.ClearRenderTarget({0, 0, 0, 0});
        for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>()) {
            // The marker has to sit on the same object as the renderer; one on a parent does not
            // count.
            const Ref<OutlineBreath> breath = renderer->GetComponent<OutlineBreath>();
            if (!breath) continue;
            breath->Record(commandBuffer, renderer, outlineMaterial);
            rendererList.push_back(renderer);
        }
    }

    void OnDisable() override {
        // The recorded commands draw into the mask, so they are dropped before the texture is
        // released.
        commandBuffer.Clear();
        renderTexture = nullptr;
    }

    std::string shader, outlineShader;  // by name
    MaterialPtr _material, outlineMaterial;
    RenderTexturePtr renderTexture;
    CommandBuffer commandBuffer;
    std::vector<Ref<Renderer>> rendererList;
};

// Draws the glow in stages. Enabling it records how the marked models are drawn; for each image
// the recording then fills the mask, the mask is blurred at reduced size, the glow is cut out with
// the help of the sharp mask, and the result is added to the image.
class OutlinePostEffectCmdBuffer final : public PostEffectBase {
    using Self = OutlinePostEffectCmdBuffer;

public:
    static inline Ref<Self> _inst;

    static void Describe(Members<Self>& m) {
        m.Base<PostEffectBase>();
        REEF_FIELDS(Self, Orthographic_Camera, targetObject_Orthographic, samplerScale, downSample, iteration,
                    outLineColor, outLineStrength);
        m.Method("addOutLightFish", &Self::addOutLightFish);
    }

    // Renderers may have gone or stopped since the recording, so each is checked until one still
    // runs. OnRenderImage uses both materials and the mask without testing them and relies on this
    // answer.
    bool HasWork() const override {
        return _material && outlineMaterial &&
               std::ranges::any_of(rendererList, [](const auto& one) { return one && one->Running(); });
    }

    void OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& target) override {
        // The order has to match the order of the passes in the shader, as the values are used as
        // pass numbers.
        enum Pass { kBlur, kCutOut, kAdd };
        // The recording is run again for each image with the camera's current view, so the mask
        // follows moving models.
        commandBuffer.Execute(Orthographic_Camera->CurrentView());

        Material& material = *_material;
        // At least 1, which avoids a division by zero. With 4, an image of 1920 by 1080 is blurred
        // at 480 by 270, a sixteenth of the pixels.
        const int divisor = std::max(downSample, 1);
        const auto halfBlurred = RenderTexture::Temporary(source->Width() / divisor, source->Height() / divisor);
        const auto blurred = RenderTexture::Temporary(halfBlurred->Width(), halfBlurred->Height());
        // One blur is two passes, vertical into `halfBlurred` and then horizontal into `blurred`.
        // The texture between them allows `blurred` to be the input as well, since no pass reads
        // what it is writing.
        const auto blur = [&](const Texture& from) {
            material.SetVector("_offsets", {0, samplerScale, 0, 0});
            Blit(from, halfBlurred, &material, kBlur);
            material.SetVector("_offsets", {samplerScale, 0, 0, 0});
            Blit(*halfBlurred, blurred, &material, kBlur);
        };
        blur(*renderTexture);
        // The first blur reads the mask and these repeat it on the result, so an `iteration` of 1
        // makes two blurs in all and 0 still makes one.
        for (int i = 0; i < iteration; ++i) blur(*blurred);

        const RenderTexturePtr outline = ScreenSizedTexture();
        material.SetTexture("_BlurTex", blurred);
        // "_BlurTex" holds the blurred mask for this pass and the finished outline for the next,
        // so it must be set anew between them.
        Blit(*renderTexture, outline, &material, kCutOut);
        material.SetTexture("_BlurTex", outline);
        material.SetFloat("_OutlineStrength", outLineStrength);
        Blit(*source, target, &material, kAdd);
        material.SetTexture("_BlurTex", nullptr);  // back to the pool
    }

private:
    void OnEnable() override {
        _inst = this;
        if (!_material) _material = GenerateMaterial(shader);
        // The materials come before the recording, which takes `outlineMaterial` into its draws.
        // They survive a disable, so enabling again does not rebuild them.
        if (!outlineMaterial) outlineMaterial = GenerateMaterial(outlineShader);
        setCommandBuffer(targetObject_Orthographic);
    }

    /// For when outlined models have been added below the root.
    void addOutLightFish() {
        Orthographic_Camera->RemoveAllCommandBuffers();
        // While this is not running, nothing is recorded; OnEnable will do it and find the added
        // models then.
        if (Running()) setCommandBuffer(targetObject_Orthographic);
    }

    Ref<Camera> Orthographic_Camera;
    ObjectRef targetObject_Orthographic;
    float samplerScale = 1, outLineStrength = 3;
    int downSample = 4, iteration = 1;
    Color outLineColor{0, 1, 0, 1};
};

/// Records the mask's drawing and leaves the image alone.
class OutLightRTController final : public PostEffectBase {
public:
    static void Describe(Members<OutLightRTController>& m) {
        m.Base<PostEffectBase>();
        REEF_FIELDS(OutLightRTController, targetObject);
    }

    bool HasWork() const override { return false; }
    void OnRenderImage(const RenderTexturePtr& source, const RenderTexturePtr& target) override {
        Blit(*source, target);
    }

private:
    // The models are gathered here and nowhere else in this class, so one added later is not
    // picked up until the next enable.
    void OnEnable() override { setCommandBuffer(targetObject); }

    ObjectRef targetObject;
};

}  // namespace

REEF_COMPONENT(OutlineBreath);
REEF_COMPONENT(OutlinePostEffectCmdBuffer);
REEF_COMPONENT(OutLightRTController);

REEF_EXPOSE(OutlinePostEffectCmdBuffer, s) { s.Variable("_inst", &OutlinePostEffectCmdBuffer::_inst); }

}  // namespace reef
