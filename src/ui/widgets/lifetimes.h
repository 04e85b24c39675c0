#pragma once

#include "engine/scene/component.h"

namespace reef {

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

}  // namespace reef
