/*
 * Hands out drawing orders on the popup layer by position in the scene tree. Waking or starting
 * nodes only raise a shared flag; the manager's Sort sees it in the layout phase and renumbers
 * from 1 in one walk, so many requests in a frame cost a single pass.
 */
#include "battle/effects/sorting/sorting_node.h"

#include "battle/effects/sorting/render_sorting.h"
#include "engine/anim/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"

namespace reef {

REEF_COMPONENT(SortingNode);

void SortingNode::Describe(Members<SortingNode>& m) {
    m.Base<Component>();
    m.Field("needTouch", &SortingNode::needTouch);
}

// On waking too, or a window that opens late in a frame would be drawn behind the others once.
void SortingNode::OnWake() { SortingNodeManager::needSorting = true; }

void SortingNode::OnStart() { SortingNodeManager::needSorting = true; }

void SortingNodeManager::OnWake() { World::Join(World::Phase::Layout, {this, &SortingNodeManager::Sort}); }

void SortingNodeManager::Sort() {
    if (!needSorting) return;
    // Cleared before the walk, so a request raised during it holds for the next pass.
    needSorting = false;
    sortingOrder = 1;
    for (const char* name : {"main_canvas", "ui_popup"})
        if (const ObjectRef root = World::Find(name)) Walk(*root, false);
}

void SortingNodeManager::Walk(SceneObject& object, bool belowNode) {
    const bool isNode = Handle(object, belowNode);
    const int count = object.ChildCount();
    // An object is numbered before its children, which puts them over it: a node with one particle
    // system below it and a second node after it get 1, 2 and 3.
    for (int i = 0; i < count; ++i) Walk(*object.Child(i), belowNode || isNode);
}

bool SortingNodeManager::Handle(SceneObject& object, bool belowNode) {
    const auto number = [this](auto& sorted) {
        sorted.SetSortingLayer(SortingLayer::Popup);
        sorted.SetSortingOrder(sortingOrder++);
    };
    if (!object.GetComponent<SortingNode>()) {
        // Particles outside any sorting node keep the order they have.
        if (const auto particles = belowNode ? object.GetComponent<ParticleSystem>() : nullptr) number(*particles);
        return false;
    }
    if (const auto renderer = object.GetComponent<Renderer>(); renderer && CanSortItself(*renderer)) {
        number(*renderer);
    } else {
        const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
        canvas->overrideSorting = true;
        number(*canvas);
    }
    return true;
}

REEF_EXPOSE(SortingNodeManager, s) { s.Variable("needSorting", &SortingNodeManager::needSorting); }

}  // namespace reef
