/*
 * Supplies the actions that take effect at once: showing, hiding, removing or flipping the object,
 * and calling a function. Their Update ignores the time and acts at every call, so whoever drives
 * them must call it once for each wanted effect. On its own an instant action is done after its
 * first step.
 */
#include "core/actions/action.h"
#include "engine/render/sprite_renderer.h"

namespace reef {
namespace {

/// A parameterless change of the target.
template <void (*kApply)(SceneObject&)>
class SimpleInstant final : public GActionInstant {
public:
    ActionPtr Clone() const override { return std::make_shared<SimpleInstant>(); }
    // Dereferences the target unchecked, so the action must have been started and its object must
    // still exist.
    void Update(float) override { kApply(*target); }
};

template <bool kActive>
void Activate(SceneObject& object) {
    object.SetActive(kActive);
}

void Remove(SceneObject& object) { Destroy(object); }

// Toggles the flag, so a second run undoes the first. Without a sprite renderer nothing happens.
template <bool SpriteRenderer::*kFlag>
void Flip(SceneObject& object) {
    if (const auto renderer = object.GetComponent<SpriteRenderer>()) (*renderer).*kFlag = !((*renderer).*kFlag);
}

using GActionShow = SimpleInstant<Activate<true>>;
using GActionHide = SimpleInstant<Activate<false>>;
using GActionRemoveSelf = SimpleInstant<Remove>;
using GActionFlipX = SimpleInstant<Flip<&SpriteRenderer::flipX>>;
using GActionFlipY = SimpleInstant<Flip<&SpriteRenderer::flipY>>;

class GActionCallFunc final : public GActionInstant {
public:
    explicit GActionCallFunc(CallBack cb) : function(std::move(cb)) {}

    ActionPtr Clone() const override { return CallFunc(function); }
    // Does not look at the target; the callback alone decides what happens.
    void Update(float) override { function(); }

private:
    CallBack function;
};

}  // namespace

ActionPtr GAction::Show() { return std::make_shared<GActionShow>(); }
ActionPtr GAction::Hide() { return std::make_shared<GActionHide>(); }
ActionPtr GAction::RemoveSelf() { return std::make_shared<GActionRemoveSelf>(); }
ActionPtr GAction::FlipX() { return std::make_shared<GActionFlipX>(); }
ActionPtr GAction::FlipY() { return std::make_shared<GActionFlipY>(); }
ActionPtr GAction::CallFunc(CallBack cb) { return std::make_shared<GActionCallFunc>(std::move(cb)); }

}  // namespace reef
