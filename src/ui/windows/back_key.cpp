#include "ui/windows/back_key.h"

#include <algorithm>

#include "engine/render/input.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

Ref<BackKey> instance;

}  // namespace

void BackKey::Describe(Members<BackKey>& m) { m.Base<Component>(); }

Ref<BackKey> BackKey::inst() {
    if (!instance) {
        const ObjectRef object = SceneObject::Create("BackKey");
        World::KeepAcrossScenes(*object);
        instance = object->AddComponent<BackKey>();
    }
    return instance;
}

void BackKey::RegisterBackKey(Callback callback) {
    std::vector<Callback>& stack = inst()->callbacks;
    std::erase_if(stack, [](const Callback& entry) { return !entry; });
    if (std::find(stack.begin(), stack.end(), callback) == stack.end()) stack.push_back(std::move(callback));
}

void BackKey::DelBackKey(const Callback& callback) {
    // The window's own entry goes, not the top one: popping the top would leave a gone window's entry blocking the key.
    if (instance) std::erase(instance->callbacks, callback);
}

void BackKey::Update() {
    if (!Input::KeyWentDown(Key::Escape)) return;
    // A window destroyed without taking its entry out would otherwise hold the key dead for good.
    std::erase_if(callbacks, [](const Callback& entry) { return !entry; });
    if (callbacks.empty()) return;
    const Callback top = callbacks.back();  // the call may change the stack
    top();
}

REEF_EXPOSE(BackKey, s) {
    s.Function("RegisterBackKey", &BackKey::RegisterBackKey);
    s.Function("DelBackKey", &BackKey::DelBackKey);
}

}  // namespace reef
