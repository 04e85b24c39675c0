#pragma once

#include <vector>

#include "ui/docks/dock.h"

namespace reef {

class UIGrid;
class UIScrollRectSnap;

/// Lays the buttons of the visible docks of its own object into the slots of their families, by rank.
class DockManager : public Component {
public:
    using Anchors = std::vector<ObjectRef>;

    static void Describe(Members<DockManager>& m);

    /// The manager that woke last.
    static Ref<DockManager> inst;

    virtual void Refresh();

    Anchors leftEdge, left, leftNext, rightEdge, right, rightNext, top, bottom, bottomBig;
    Ref<UIScrollRectSnap> leftScroll, leftNextScroll, rightScroll, rightNextScroll;
    /// A family with a grid uses that instead of its anchors.
    Ref<UIGrid> leftDockGrid, leftNextDockGrid, rightDockGrid, rightNextDockGrid;
    /// A rebuild is due at the end of the frame.
    bool refresh = false;

protected:
    virtual void Init();
    virtual void Release();

private:
    void OnWake() override { inst = this; }
    void OnStart() override { Init(); }
    void LateUpdate() override;
    void OnDestroy() override { Release(); }
    void OnEventDeviceOrientation();
    void Place(Dock& dock, int index);
    void Clear(UIGrid& grid);
};

/// Puts the button of each visible Fixed dock of its own object under that dock's `FixedParent`.
class FixedDockManager final : public Component {
public:
    static void Describe(Members<FixedDockManager>& m);

    static Ref<FixedDockManager> inst;

    void Refresh();

    bool refresh = false;

private:
    void OnWake() override { inst = this; }
    void OnStart() override { Refresh(); }
    void LateUpdate() override;
};

}  // namespace reef
