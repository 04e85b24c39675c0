/*
 * Fades an object's renderers to an alpha, or flashes a hit colour on a single renderer. Both
 * actions record the starting look in StartWithTarget, and Update works from those stored values
 * and t, so StartWithTarget has to run first. The fade sets the colour of sprites directly and
 * changes other renderers through property overrides, while the flash writes to the renderer's own
 * material.
 */
#include "core/actions/action.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/graphic.h"

namespace reef {
namespace {

constexpr std::string_view kAlpha = "_Alpha", kColor = "_Color", kTintColor = "_TintColor";

class GActionBlendTo final : public GActionInterval {
public:
    GActionBlendTo(float seconds, float alpha) : GActionInterval(seconds), endAlpha(alpha) {}

    ActionPtr Clone() const override { return BlendTo(duration, endAlpha); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        // Emptied first, so that starting the same action again neither doubles an entry nor fades
        // from the values of the earlier run.
        spriteTargets.clear();
        meshTargets.clear();
        for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
            // Renderers are chosen once, at the start: one that is disabled now gets no entry and
            // is not faded even if it is enabled midway.
            if (!renderer->Enabled() || (renderer->SortsByCanvas() && renderer.As<Graphic>())) continue;
            if (const auto sprite = renderer.As<SpriteRenderer>()) {
                spriteTargets.emplace_back(sprite, sprite->color);
            } else {
                Record(*renderer);
            }
        }
    }

    void Update(float t) override {
        for (const auto& [renderer, property, startAlpha, color] : meshTargets) {
            if (!renderer) continue;
            const float alpha = Lerp(startAlpha, endAlpha, t);
            if (property == kAlpha) {
                renderer->Overrides().SetFloat(property, alpha);
            } else {
                renderer->Overrides().SetColor(property, color.WithAlpha(alpha));
            }
        }
        for (const auto& [sprite, color] : spriteTargets) {
            if (sprite) sprite->color = color.WithAlpha(Lerp(color.a, endAlpha, t));
        }
    }

private:
    struct PropertiesValue {
        Ref<Renderer> renderer;
        std::string_view property;
        float startAlpha;
        Color color;
    };

    // Adds at most one entry, for the first property the material has in the order _Alpha, _Color,
    // _TintColor. A material with none of them is not faded. The entry can hold a string_view
    // because the names it stores are literals.
    void Record(Renderer& renderer) {
        const MaterialPtr material = renderer.SharedMaterial();
        if (!material) {  // the default material has a white colour
            meshTargets.push_back({renderer, kColor, 1, {}});
            return;
        }
        for (const std::string_view property : {kAlpha, kColor, kTintColor}) {
            if (!material->Has(property)) continue;
            const Color color = material->GetColor(property);
            meshTargets.push_back(
                {renderer, property, property == kAlpha ? material->GetFloat(kAlpha) : color.a, color});
            // Alpha does not show with an opaque blend, so the mode is switched before the fade
            // begins. This goes through OwnMaterial, not the shared material read above.
            if (material->blend == Blend::Opaque) renderer.OwnMaterial().blend = Blend::Alpha;
            return;
        }
    }

    std::vector<PropertiesValue> meshTargets;
    std::vector<std::pair<Ref<SpriteRenderer>, Color>> spriteTargets;
    float endAlpha;
};

class GActionFlash final : public GActionInterval {
public:
    static constexpr float kSeconds = 0.4f;

    GActionFlash() : GActionInterval(kSeconds) {}

    ActionPtr Clone() const override { return Flash(); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        renderer = object->GetComponent<Renderer>();
        const Material* material = renderer ? renderer->SharedMaterial().get() : nullptr;
        // Without both hit properties the renderer is dropped, and the empty reference makes
        // Update do nothing.
        if (!material || !material->Has("_HitColor") || !material->Has("_HitMultiple")) {
            renderer = nullptr;
            return;
        }
        hitColor = material->GetColor("_HitColor");
        hitMultiple = material->GetFloat("_HitMultiple");
        srcMultipleValue = material->GetFloat("_HitColorChannel") != 0 ? 1 : 0;
        srcColor = material->GetColor("_OverlayColor");
    }

    void Update(float t) override {
        if (!renderer) return;
        // t = 0.25 gives half = 0.5 on the way up, t = 0.75 gives half = 0.5 on the way down. At t
        // = 0.5 the second branch begins with half = 0, which is the full hitColor and
        // hitMultiple, so there is no jump.
        const bool rising = t < 0.5f;
        const float half = Clamp01(2 * (rising ? t : t - 0.5f));
        Material& material = renderer->OwnMaterial();
        material.SetColor("_OverlayColor", rising ? Lerp(srcColor, hitColor, half) : Lerp(hitColor, Color{}, half));
        material.SetFloat("_OverlayMultiple", Lerp(srcMultipleValue, hitMultiple, rising ? half : 1 - half));
    }

private:
    Ref<Renderer> renderer;
    Color hitColor, srcColor;
    float hitMultiple = 0, srcMultipleValue = 0;
};

}  // namespace

ActionPtr GAction::BlendTo(float duration, float a) { return std::make_shared<GActionBlendTo>(duration, a); }
ActionPtr GAction::Flash() { return std::make_shared<GActionFlash>(); }

}  // namespace reef
