#pragma once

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

    static bool IsSeenBy(const Camera& camera, const Place& place);
    void NotePlace(const DrawItem& item);
    void Trace(const void* address);
    void Visit(const SceneObject& object, const DrawScope& outer);
    void VisitChildren(const SceneObject& object, const DrawScope& scope);

    /// In tree order.
    std::vector<DrawItem> items;
    std::vector<std::optional<Place>> places;  // none for a widget outside every canvas
    std::vector<Entry> entries, spare;
    /// What the walk has read, and what the last one read; only ever prefetched.
    std::vector<const void*> trail, lastTrail;
};

}  // namespace reef
