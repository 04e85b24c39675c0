#include "ui/widgets/lifetimes.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kBubbleMargins = 36;

}  // namespace

REEF_COMPONENT(UIAutoDestroyParent);
REEF_COMPONENT(UIAutoHide);
REEF_COMPONENT(DontDestroy);
REEF_COMPONENT(UIBubble);
REEF_COMPONENT(CachedObjectList);

void UIAutoDestroyParent::Describe(Members<UIAutoDestroyParent>& m) {
    m.Base<Component>();
    m.Field("root", &UIAutoDestroyParent::root);
    m.Method("SetRoot", &UIAutoDestroyParent::SetRoot);
}

void UIAutoHide::Describe(Members<UIAutoHide>& m) {
    m.Base<Component>();
    m.Field("delay", &UIAutoHide::delay);
    m.Method("Hide", &UIAutoHide::Hide);
}

void UIAutoHide::Hide(float seconds) {
    delay = seconds;
    CancelCall(&UIAutoHide::HideNow);
    if (delay > 0) CallAfter(delay, &UIAutoHide::HideNow);
}

void UIAutoHide::HideNow() {
    Destroy(*this);
    Object().SetActive(false);
}

void DontDestroy::OnWake() { World::KeepAcrossScenes(Object()); }

void UIBubble::Describe(Members<UIBubble>& m) {
    m.Base<Component>();
    m.Property("text", &UIBubble::GetText, &UIBubble::SetText).NotCloned();
    m.Method("Show", &UIBubble::Show);
}

Text& UIBubble::Label() const { return *Bubble()->Child(0)->GetComponent<Text>(); }

const std::string& UIBubble::GetText() const { return Label().GetText(); }

void UIBubble::SetText(const std::string& text) {
    Label().SetText(text);
    Bubble()->SetSize({Label().PreferredWidth() + kBubbleMargins, Bubble()->Size().y});
}

void UIBubble::Show(const std::string& text, float delay, bool destroy) {
    Bubble()->SetActive(true);
    SetText(text);
    if (destroy) return Destroy(Object(), delay);
    CancelCall(&UIBubble::Hide);
    CallAfter(delay, &UIBubble::Hide);
}

void CachedObjectList::Describe(Members<CachedObjectList>& m) {
    m.Base<Component>();
    m.Field("CacheObjects", &CachedObjectList::CacheObjects);
    m.Method(
        "GetCacheObject", +[](CachedObjectList& list, const Value& key) {
            return key.GetKind() == Value::Kind::Text ? list.GetCacheObject(key.String())
                                                      : list.GetCacheObject(key.Int());
        });
}

ObjectRef CachedObjectList::GetCacheObject(std::string_view name) const {
    for (const ObjectRef& object : CacheObjects)
        if (object && object->Name() == name) return object;
    Log::Warning("Not found cached game object by name: {}", name);
    return nullptr;
}

ObjectRef CachedObjectList::GetCacheObject(int index) const {
    if (index >= 0 && index < std::ssize(CacheObjects)) return CacheObjects[index];
    Log::Warning("Not found cached game object by index: {0}", index);
    return nullptr;
}

}  // namespace reef
