// Masks that darken or clip a part of the picture.

#include "core/assets/asset.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"

namespace reef {
namespace {

/// Darkens the sea but for a pool of light that follows a part of its fish.
class OutLightFishMaks final : public Component {
public:
    static void Describe(Members<OutLightFishMaks>& m) {
        REEF_FIELDS(OutLightFishMaks, MaskPrefab, HammerBone);
        m.Method("FishDeadAnimator", &OutLightFishMaks::FishDeadAnimator);
    }

private:
    static constexpr float kDepth = 990, kDawnSeconds = 1.5f;

    void OnStart() override {
        Mask = Asset::LoadPrefab(nullptr, "effect", "LightFishMask");
        if (Mask) MaskMaterial = Mask->GetComponentInChildren<SpriteRenderer>();
    }

    void LateUpdate() override {
        if (Mask && HammerBone) Mask->SetPosition(Vec3(Vec2(HammerBone->Position()), kDepth));
    }

    void OnDisable() override {
        FishDeadAnimator();
        Destroy(Mask, kDawnSeconds);
    }

    void FishDeadAnimator() {
        if (Mask) Mask->GetComponent<Animator>()->Play("Dark2Day", 0, 0);
    }

    ObjectRef MaskPrefab, Mask, HammerBone;
    Ref<SpriteRenderer> MaskMaterial;
};

/// A clip that also holds for particles with a sorting of their own, if they use the masking shader.
class ParticleMask final : public RectClip {
public:
    static void Describe(Members<ParticleMask>& m) {
        m.Base<RectClip>();
        REEF_FIELDS(ParticleMask, minX, minY, maxX, maxY);
        m.Method("Change", &ParticleMask::Change);
    }

private:
    void OnStart() override { Change(); }
    void OnRectChanged() override { Change(); }

    void Change() {
        const Rect rect = Object().LocalRect();
        const Vec3 min = Object().ToWorld({rect.min, 0}), max = Object().ToWorld({rect.max, 0});
        minX = min.x;
        minY = min.y;
        maxX = max.x;
        maxY = max.y;
        const ShaderPtr masking = Shader::Find("Mobile/Particles/Additive Mask");
        for (const Ref<ParticleSystem>& particles : Object().GetComponentsInChildren<ParticleSystem>()) {
            if (!particles->SharedMaterial() || particles->SharedMaterial()->shader != masking) continue;
            Material& material = particles->OwnMaterial();
            material.SetFloat("_MinX", minX);
            material.SetFloat("_MinY", minY);
            material.SetFloat("_MaxX", maxX);
            material.SetFloat("_MaxY", maxY);
        }
    }

    float minX = 0, minY = 0, maxX = 0, maxY = 0;  // world units
};

/// Tells its renderer's material where two objects are.
class FishMask final : public Component {
public:
    static void Describe(Members<FishMask>& m) { REEF_FIELDS(FishMask, target1, target2); }

private:
    void OnStart() override { render = GetComponent<Renderer>(); }

    void Update() override {
        if (!target1 || !target2 || !render) return;
        // x is in the measure of the mask before it was stretched to the screen's width.
        const Vec3 stretch{Object().LocalScale().x, 1, 1};
        Material& mat = render->OwnMaterial();
        mat.SetVector("_Position", {target1->Position() / stretch, 0});
        mat.SetVector("_Position2", {target2->Position() / stretch, 0});
        // The veil is drawn in the world's measure, so its shader takes the stretch back.
        mat.SetFloat("_Stretch", stretch.x);
    }

    ObjectRef target1, target2;
    Ref<Renderer> render;
};

}  // namespace

REEF_COMPONENT(OutLightFishMaks);
REEF_COMPONENT(ParticleMask);
REEF_COMPONENT(FishMask);

}  // namespace reef
