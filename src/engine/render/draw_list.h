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
    };

    /// Walks the active objects.
    void Gather();

    /// What a camera draws, back to front; with no camera, everything. Good until the next call.
    std::span<const Entry> Ordered(const Camera* camera, const View& view);

    bool HasAnythingFor(const Camera& camera) const;

private:
    static bool IsSeenBy(const Camera& camera, const DrawItem& item);
    void Visit(const SceneObject& object, const DrawScope& outer);

    /// In tree order.
    std::vector<DrawItem> items;
    std::vector<Entry> entries;
};

}  // namespace reef
