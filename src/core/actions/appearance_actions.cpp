/*
 * Changes how an object looks over time: its opacity, its sprite colour or the sprite it shows.
 * Each action looks up its component in StartWithTarget, not in its constructor, so it works from
 * the state found when it starts, and a restart or a clone reads that state afresh. Update then
 * writes an absolute value worked out from the time alone, which overrides what other code wrote
 * to the same property in between. An object without a fitting component is left as it is while
 * the action runs its full time.
 */
#include <algorithm>

#include "core/actions/action.h"
#include "core/actions/frame_manager.h"
#include "engine/base/error.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

// These overloads let the one Fade template read and write the opacity of either component type
// through a reference.
float& AlphaOf(SpriteRenderer& renderer) { return renderer.color.a; }
float& AlphaOf(CanvasGroup& group) { return group.alpha; }

/// Fades the target's `Preferred` component, or else its graphic.
template <class Preferred>
class Fade final : public GActionInterval {
public:
    Fade(float seconds, float alpha) : GActionInterval(seconds), endOpacity(alpha) {}

    ActionPtr Clone() const override { return std::make_shared<Fade>(duration, endOpacity); }

    // The graphic is looked up only when the preferred component is missing, so Update has at most
    // one of the two to write. With neither, the start opacity of 0 is just a placeholder.
    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        preferred = object->GetComponent<Preferred>();
        graphic = preferred ? nullptr : object->GetComponent<Graphic>();
        startOpacity = preferred ? AlphaOf(*preferred) : graphic ? graphic->Alpha() : 0;
        deltaOpacity = endOpacity - startOpacity;
    }

    // A fade from 0.2 to 1 has a delta of 0.8, so an eased time of 0.5 gives 0.2 + 0.5 * 0.8 =
    // 0.6.
    void Update(float t) override {
        const float alpha = startOpacity + Eased(ease, t) * deltaOpacity;
        if (preferred) AlphaOf(*preferred) = alpha;
        if (graphic) graphic->SetAlpha(alpha);
    }

private:
    float startOpacity = 0, endOpacity, deltaOpacity = 0;
    Ref<Preferred> preferred;
    Ref<Graphic> graphic;
};

using GActionFadeTo = Fade<SpriteRenderer>;
using GActionCanvasGroupAlphaFadeTo = Fade<CanvasGroup>;

class GActionTintTo final : public GActionInterval {
public:
    GActionTintTo(float seconds, Color end) : GActionInterval(seconds), endColor(end) {}

    ActionPtr Clone() const override { return std::make_shared<GActionTintTo>(duration, endColor); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        sr = object->GetComponent<SpriteRenderer>();
        if (sr) startColor = sr->color;
    }

    void Update(float t) override {
        if (sr) sr->color = Lerp(startColor, endColor, t);
    }

private:
    Color startColor, endColor;
    Ref<SpriteRenderer> sr;
};

class GActionAnimate final : public GActionInterval {
public:
    // Four frames of 0.1 seconds last 0.4 seconds. The base is initialised before the body runs,
    // so the frames pointer itself must not be null. An empty list is refused because Update takes
    // count - 1 as its last index.
    explicit GActionAnimate(const AnimationParam& animation)
        : GActionInterval(animation.interval * static_cast<float>(animation.frames->size())), param(animation) {
        if (param.frames->empty()) Fail("a frame animation needs at least one frame");
    }

    // The clone shares the loaded frame list through its shared_ptr.
    ActionPtr Clone() const override { return std::make_shared<GActionAnimate>(param); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        sr = object->GetComponent<SpriteRenderer>();
        img = sr ? nullptr : object->GetComponent<Image>();
        // Shows the first frame at the start itself, without waiting for the first step.
        Update(0);
    }

    void Update(float t) override {
        const size_t count = param.frames->size();
        // Each frame gets an equal share of the time. With 4 frames, 0.5 gives index 2, while 1
        // gives index 4, which the min below brings back to 3, the last frame.
        const auto index = static_cast<size_t>(static_cast<float>(count) * Clamp01(t));
        const SpritePtr& frame = (*param.frames)[std::min(index, count - 1)];
        if (sr) sr->sprite = frame;
        if (img) img->SetSprite(frame);
    }

private:
    AnimationParam param;
    Ref<SpriteRenderer> sr;
    Ref<Image> img;
};

}  // namespace

ActionPtr GAction::FadeTo(float duration, float alpha) { return std::make_shared<GActionFadeTo>(duration, alpha); }

ActionPtr GAction::CanvasGroupAlphaFadeTo(float duration, float alpha) {
    return std::make_shared<GActionCanvasGroupAlphaFadeTo>(duration, alpha);
}

ActionPtr GAction::TintTo(float duration, float r, float g, float b) {
    return std::make_shared<GActionTintTo>(duration, Color{r, g, b, 1});
}

ActionPtr GAction::Animate(std::string_view name, std::string_view atlasName, std::string_view prefix,
                           const std::vector<int>& frameIds, float interval) {
    return std::make_shared<GActionAnimate>(FrameManager::GetParam(name, atlasName, prefix, frameIds, interval));
}

ActionPtr GAction::Animate(std::string_view name, std::string_view atlasName, std::string_view prefix, int frameCount,
                           float interval) {
    return std::make_shared<GActionAnimate>(FrameManager::GetParam(name, atlasName, prefix, frameCount, interval));
}

}  // namespace reef
