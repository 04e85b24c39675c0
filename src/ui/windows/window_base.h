#pragma once

#include "engine/scene/component.h"

namespace reef {

/// The base of the dialogs: the back key closes one, its child "mask" darkens the screen and its "anchor" pops open.
/// A subclass that overrides OnWake calls this one, unless it wants none of that.
class WindowBase : public Component {
public:
    static void Describe(Members<WindowBase>& m);

    /// Destroys the window, with the closing sound.
    void CloseWindow();
    /// The back key no longer closes this window.
    void DelBackKey();
    /// The opening animation has ended.
    virtual void OnShown() {}

    ObjectRef anchor;

protected:
    void OnWake() override;
    void OnDestroy() override;
};

}  // namespace reef
