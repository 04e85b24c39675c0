#pragma once

#include "core/events/listening_component.h"

namespace reef {

/// The base of the dialogs: the back key closes one, its child "mask" darkens the screen and its "anchor" pops open.
/// A subclass that overrides OnWake calls this one, or WakeStill to open as its template stands. What a window hears in
/// its OnEnable it stops hearing when disabled; one that overrides OnDisable calls this one first.
class WindowBase : public ListeningComponent {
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
    /// The wake of a window that shows as its template stands: no mask, opening animation or sound, only the back key
    /// and its place among the windows.
    void WakeStill();
};

}  // namespace reef
