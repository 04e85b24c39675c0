#pragma once

#include "core/events/guide_events.h"
#include "ui/docks/dock.h"

namespace reef {

/// A dock that shows its button when the free guide names it. A dock that hears more calls this `OnEnable` first.
class FreeGuideDock : public Dock {
protected:
    using Dock::Dock;

    void OnEnable() override { Hear(Events::EVT_SHOW_FREE_GUIDE, &FreeGuideDock::OnFreeGuide); }

    /// When the guide names the dock.
    virtual void OnNamed() { Show(); }

private:
    void OnFreeGuide(const Args& args) {
        if (args.String(0) == GetClass().name) OnNamed();
    }
};

}  // namespace reef
