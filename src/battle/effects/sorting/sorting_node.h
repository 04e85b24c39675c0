#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Gives its object a place of its own on the layer "Popup", by its place in the tree.
class SortingNode final : public Component {
public:
    static void Describe(Members<SortingNode>& m);

    /// The object's canvas must receive touches, as every canvas of the engine does.
    bool needTouch = false;

private:
    void OnWake() override;
    void OnStart() override;
};

/// Numbers the sorting nodes under "main_canvas" and then "ui_popup", and the particle systems below them, in tree
/// order.
class SortingNodeManager final : public Component {
public:
    /// Set it after rearranging nodes: the walk happens at the end of the frame.
    static inline bool needSorting = false;

private:
    void OnWake() override;
    void Sort();
    void Walk(SceneObject& object, bool belowNode);
    /// True for a sorting node.
    bool Handle(SceneObject& object, bool belowNode);

    int sortingOrder = 0;
};

}  // namespace reef
