// The small parts that effect templates are put together from. Each does one thing to its own object.

#include "battle/effects/game_effect.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/screen.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

/// Holds back its object's children, animators and particles for a while.
class EffectDelay final : public Component {
public:
    static void Describe(Members<EffectDelay>& m) { REEF_FIELDS(EffectDelay, delayTime); }

private:
    static constexpr float kShortestDelay = 0.001f;

    void OnEnable() override {
        if (delayTime <= kShortestDelay) return;
        SetShown(false);
        CallAfter(delayTime, [this] { SetShown(true); });
    }

    // A particle system that is enabled after this component has begun to play meanwhile.
    void OnStart() override {
        if (!shown) SetShown(false);
    }

    void OnDisable() override { CancelCalls(); }

    void SetShown(bool on) {
        shown = on;
        for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i)->SetActive(on);
        for (const Ref<Animator>& animator : Object().GetComponents<Animator>()) animator->SetEnabled(on);
        if (const auto particle = GetComponent<ParticleSystem>()) on ? particle->Play() : particle->Pause();
    }

    float delayTime = 0;
    bool shown = true;
};

class EffectRotate final : public Component {
public:
    static void Describe(Members<EffectRotate>& m) {
        REEF_FIELDS(EffectRotate, rotate, isPause);
        m.Method(
            "Pause", +[](EffectRotate& self) { self.isPause = true; });
        m.Method(
            "Resume", +[](EffectRotate& self) { self.isPause = false; });
    }

private:
    void Update() override {
        if (isPause || rotate == Vec3(0)) return;
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * QuatFromEuler(rotate)));
    }

    Vec3 rotate{0};  // degrees a frame, whatever the frame rate
    bool isPause = false;
};

/// Shakes the sea.
class EffectShake final : public Component {
public:
    static void Describe(Members<EffectShake>& m) { REEF_FIELDS(EffectShake, shakeTime, shakeStrength, delayTime); }

private:
    void OnEnable() override {
        CallAfter(delayTime, [this] {
            if (GameEffect::inst) GameEffect::inst->ScreenShakeCustomize(shakeTime, shakeStrength);
        });
    }

    float shakeTime = 1, shakeStrength = 1, delayTime = 0;
};

/// Stays upright however its parent turns.
class EffectInitRotation final : public Component {
public:
    static void Describe(Members<EffectInitRotation>& m) { m.Base<Component>(); }

private:
    void LateUpdate() override { Object().SetEuler(Vec3(0)); }
};

class AutoDestroy final : public Component {
public:
    static void Describe(Members<AutoDestroy>& m) { REEF_FIELDS(AutoDestroy, delay); }

private:
    void OnStart() override { Destroy(Object(), delay); }

    float delay = 0;
};

/// Stretches what covers a screen of the design's shape over this one.
void FitToScreen(SceneObject& object, int heightAxis) {
    const Vec2 relative = Screen::Size() / Screen::kDesignSize;
    const float ratio = relative.x / relative.y;
    Vec3 scale = object.LocalScale();
    if (ratio >= 1) {
        scale.x *= ratio;
    } else {
        scale[heightAxis] /= ratio;
    }
    object.SetLocalScale(scale);
}

class ParticleScreenAdapter final : public Component {
public:
    static void Describe(Members<ParticleScreenAdapter>& m) { m.Base<Component>(); }

private:
    void OnStart() override { FitToScreen(Object(), 1); }
};

/// For a plane that has been stood up, so that its height lies along z.
class PlaneScreenAdapter final : public Component {
public:
    static void Describe(Members<PlaneScreenAdapter>& m) { m.Base<Component>(); }

private:
    void OnStart() override { FitToScreen(Object(), 2); }
};

/// Sweeps a light across its object's image, again and again.
class ImageGlow final : public Component {
public:
    static void Describe(Members<ImageGlow>& m) { REEF_FIELDS(ImageGlow, glowImage, color, glowTime, intervalTime); }

private:
    void OnStart() override {
        image = GetComponent<Image>();
        if (!image) return;
        material = std::make_shared<Material>(Shader::Find("UI/Effect/LightBurst"));
        material->SetTexture("_GlowTex", glowImage);
        material->SetColor("_GlowColor", color);
        image->SetMaterial(material);
        CallEvery(0, glowTime + intervalTime, [this] { timer = 0; });
    }

    void Update() override {
        if (!material || !image || timer > glowTime) return;
        timer += Time::Delta();
        const float alpha = glowTime > 0 ? timer / glowTime : 1;
        material->SetVector("_GlowUV", {0.5f - alpha, 0, 0, 0});
        const SpritePtr& sprite = image->GetSprite();
        material->SetVector("_SpriteRect", sprite ? Vec4(sprite->uv.min, sprite->uv.Size()) : Vec4(0, 0, 1, 1));
    }

    Ref<Image> image;
    MaterialPtr material;
    TexturePtr glowImage;
    Color color;
    float glowTime = 1, intervalTime = 1, timer = 0;
};

/// Hands a flying item's trails to a script.
class ArtifactItemTrailEffects final : public Component {
public:
    static void Describe(Members<ArtifactItemTrailEffects>& m) { REEF_FIELDS(ArtifactItemTrailEffects, effects); }

private:
    std::vector<ObjectRef> effects;
};

}  // namespace

REEF_COMPONENT(EffectDelay);
REEF_COMPONENT(EffectRotate);
REEF_COMPONENT(EffectShake);
REEF_COMPONENT(EffectInitRotation);
REEF_COMPONENT(AutoDestroy);
REEF_COMPONENT(ParticleScreenAdapter);
REEF_COMPONENT(PlaneScreenAdapter);
REEF_COMPONENT(ImageGlow);
REEF_COMPONENT(ArtifactItemTrailEffects);

}  // namespace reef
