#pragma once

#include <vector>

#include "engine/widgets/pointer.h"

namespace reef {

class ParticleSystem;

/// The sparkle under every press that does not begin on the battle field. Its first child has the particles.
class UITouchEffect final : public Component {
public:
    static inline Ref<UITouchEffect> inst;
    /// Both hold for one frame. The battle sets `colliderTouched` for a touch that it takes.
    static inline bool mouseButtonDown = false, colliderTouched = false;

private:
    void OnWake() override { inst = this; }
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

    Ref<ParticleSystem> particle;
};

/// Destroys its object at the next press anywhere.
class UITouchClose final : public Component {
    void Update() override;
};

/// Reports a press that misses all of the watched elements.
class UIRaycaster final : public Component {
public:
    static void Describe(Members<UIRaycaster>& m);

    void AddMonitorElement(ObjectRef element) { _monitorElements.push_back(element); }

    std::vector<ObjectRef> _monitorElements;
    Callback<void()> BreakEvent;

private:
    void Update() override;
};

/// Lies over the button of a module that is still locked: the first click reaches the button, and starts the guide
/// too. It removes itself when the module, which `_moduleObj` is named after, is open.
class UIEventPost final : public Component, public PointerClickHandler {
public:
    static void Describe(Members<UIEventPost>& m);

    void OnPointerClick(const PointerEvent& event) override;

    ObjectRef _moduleObj;

private:
    void OnStart() override;
};

}  // namespace reef
