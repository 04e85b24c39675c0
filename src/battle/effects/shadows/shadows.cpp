// Flat shadows at an offset that the scene sets, and the slowly turning light of the shiny materials.

#include "core/components/manual_update.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace reef {
namespace {

/// Keeps a ready-made shadow beside its caster, on the same side however the caster turns.
class ShadowAdapt final : public Component {
public:
    static inline Vec4 shadowOffsetSign{1};

    static void Describe(Members<ShadowAdapt>& m) { REEF_FIELDS(ShadowAdapt, shadowOffset, transCaster); }

private:
    void LateUpdate() override {
        if (!transCaster) return;
        Object().SetPosition(transCaster->Position() + Vec3(Vec2(shadowOffset) * Vec2(shadowOffsetSign), 1));
        const float scale = shadowOffset.z * shadowOffsetSign.w;
        if (Object().LocalScale().x != scale) Object().SetLocalScale(scale);
    }

    Vec3 shadowOffset{0.5f, 0.5f, 1};  // z is the scale
    ObjectRef transCaster;
};

class SetGlobalShadowOffset final : public Component {
public:
    static void Describe(Members<SetGlobalShadowOffset>& m) { REEF_FIELDS(SetGlobalShadowOffset, SceneShadowOffset); }

private:
    void OnWake() override {
        Shader::Globals().SetVector("_ShadowOffsetSign", SceneShadowOffset);
        ShadowAdapt::shadowOffsetSign = SceneShadowOffset * Vec4(1, 2, 1, 1);
    }

    Vec4 SceneShadowOffset{1};
};

/// Shows or hides the shadows below its object. They are parts of their own here, not a pass of a material.
class ShadowPassOnOff final : public Component {
public:
    static void Describe(Members<ShadowPassOnOff>& m) { REEF_FIELDS(ShadowPassOnOff, useShadow); }

private:
    void OnStart() override {
        for (const auto& shadow : Object().GetComponentsInChildren<ShadowAdapt>(true))
            shadow->Object().SetActive(useShadow);
    }

    bool useShadow = false;
};

/// Makes a shadow from whatever sprite its object shows.
class SpriteShadow final : public Component {
public:
    static void Describe(Members<SpriteShadow>& m) {
        REEF_FIELDS(SpriteShadow, shadowMaterial, shadowColor, shadowOffset);
    }

private:
    void OnStart() override {
        renderCaster = GetComponent<SpriteRenderer>();
        const ObjectRef shadow = SceneObject::Create("shadow", Object().Parent());
        shadow->SetLocalRotation(Object().LocalRotation());
        shadow->SetLocalScale(Object().LocalScale());
        renderShadow = shadow->AddComponent<SpriteRenderer>();
        renderShadow->SetMaterial(shadowMaterial);
        renderShadow->color = shadowColor;
        renderShadow->SetSortingLayer(renderCaster->GetSortingLayer());
        renderShadow->SetSortingOrder(renderCaster->SortingOrder() - 1);
    }

    void LateUpdate() override {
        if (!renderShadow) return;
        renderShadow->Object().SetPosition(Object().Position() + Vec3(shadowOffset, 1));
        renderShadow->sprite = renderCaster->sprite;
    }

    // A shadow left behind would stay where its caster was last seen.
    void OnDestroy() override {
        if (renderShadow) Destroy(renderShadow->Object());
    }

    MaterialPtr shadowMaterial;
    Color shadowColor{0, 0, 0, 1};
    Vec2 shadowOffset{0.5f};
    Ref<SpriteRenderer> renderCaster, renderShadow;
};

class CharacterRenderManager final : public ManualUpdateBehaviour {
public:
    static void Describe(Members<CharacterRenderManager>& m) { REEF_FIELDS(CharacterRenderManager, rotMatSpeed); }

private:
    void ManualUpdate() override {
        const float angle = static_cast<float>(Time::Now()) * rotMatSpeed;
        Shader::Globals().SetMatrix("_RotateMatrix", glm::mat4_cast(glm::angleAxis(-angle, Vec3(0, 1, 0))));
    }

    float rotMatSpeed = 0.5f;  // radians a second
};

}  // namespace

REEF_COMPONENT(ShadowAdapt);
REEF_COMPONENT(SetGlobalShadowOffset);
REEF_COMPONENT(ShadowPassOnOff);
REEF_COMPONENT(SpriteShadow);
REEF_COMPONENT(CharacterRenderManager);

}  // namespace reef
