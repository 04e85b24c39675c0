#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_order.h"
#include "engine/render/view.h"

namespace reef {

/// The world's renderers at one moment, and their order for each camera. It keeps its buffers from use to use.
class DrawList {
public:
    struct Entry {
        /// Sorting layer, order and depth.
        uint64_t key;
        const DrawItem* item;
        /// The renderer's, for fetching ahead.
        const SceneObject* object;
    };

    /// Walks the active objects.
    void Gather();

    /// What a camera draws, back to front; with no camera, everything. Good until the next call.
    std::span<const Entry> Ordered(const Camera* camera, const View& view);

    bool HasAnythingFor(const Camera& camera) const;

private:
    /// What choosing and ordering need of an item, taken while the walk has its object at hand.
    struct Place {
        const Camera* camera;  ///< the one that its canvas names, if any
        const SceneObject* object;
        Vec3 position;
        int layer, order;
        SortingLayer sortingLayer;
    };

    /// A stretch of the walk's findings, in tree order: what the main thread met between two wide objects, or what
    /// lies under a run of one wide object's children, which a worker walks.
    struct Stretch {
        std::vector<DrawItem> items;
        std::vector<std::optional<Place>> places;  // none for a widget outside every canvas
        /// What the walk has read, and what the same stretch read the last time; only ever prefetched.
        std::vector<const void*> trail, lastTrail;
        /// For a worker: the children whose subtrees it walks, and their scope.
        std::span<SceneObject* const> children;
        DrawScope scope;
    };

    static bool IsSeenBy(const Camera& camera, const Place& place);
    static void NotePlace(const DrawItem& item, std::optional<Place>& place);
    /// The next stretch, emptied; stretches keep their buffers from walk to walk.
    Stretch& Open();
    /// Leaves the children of a wide object to the workers, a run of them each.
    void Spread(const SceneObject& object, const DrawScope& scope);
    /// A worker's stretch is `own`; null is the main thread's, which moves on at each wide object.
    void Visit(Stretch* own, const SceneObject& object, const DrawScope& outer);
    void VisitChildren(Stretch* own, const SceneObject& object, const DrawScope& scope);

    std::vector<std::unique_ptr<Stretch>> stretches;
    size_t opened = 0;
    Stretch* open = nullptr;
    /// The stretches that the workers fill.
    std::vector<size_t> spread;
    std::vector<Entry> entries, spare;
};

}  // namespace reef
