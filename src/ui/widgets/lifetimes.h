#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Text;

/// Takes `root`, or else the parent, with it when it is destroyed.
class UIAutoDestroyParent final : public Component {
public:
    static void Describe(Members<UIAutoDestroyParent>& m);

    void SetRoot(ObjectRef object) { root = object; }

    ObjectRef root;

private:
    void OnDestroy() override { Destroy(root ? root : Object().Parent()); }
};

/// Hides its object once, after a delay, and removes itself.
class UIAutoHide final : public Component {
public:
    static void Describe(Members<UIAutoHide>& m);

    /// Replaces a pending hide; no delay only cancels it.
    void Hide(float seconds);

    float delay = 0;

private:
    void HideNow();
};

/// Its object survives scene changes.
class DontDestroy final : public Component {
    void OnWake() override;
};

/// A speech bubble as wide as its text. Its first child is the bubble, and that one's first child the label.
class UIBubble final : public Component {
public:
    static void Describe(Members<UIBubble>& m);

    const std::string& GetText() const;
    void SetText(const std::string& text);
    /// After the delay the bubble hides, or with `destroy` the whole object goes.
    void Show(const std::string& text, float delay, bool destroy = false);

private:
    ObjectRef Bubble() const { return Object().Child(0); }
    Text& Label() const;
    void Hide() { Bubble()->SetActive(false); }
};

/// Objects of a template that a script wants at hand. A miss is a warning, and gives nothing.
class CachedObjectList final : public Component {
public:
    static void Describe(Members<CachedObjectList>& m);

    ObjectRef GetCacheObject(std::string_view name) const;
    ObjectRef GetCacheObject(int index) const;

    std::vector<ObjectRef> CacheObjects;
};

}  // namespace reef
