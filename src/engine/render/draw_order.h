#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace reef {

class Camera;
class Canvas;
class Renderer;

/// Back to front. The values are the layers' ids.
enum class SortingLayer { Background = -1, Default = 0, Fish, Bullet, Effect, UI, Popup };

/// Both throw for a layer that does not exist.
SortingLayer SortingLayerNamed(std::string_view name);
std::string_view SortingLayerName(SortingLayer layer);

/// What an object inherits from the canvases, groups and clips on and above it.
struct DrawScope {
    /// The nearest canvas, and the nearest that has a place of its own in the order (a root or an override).
    Canvas* canvas = nullptr;
    Canvas* sortingCanvas = nullptr;
    /// The one camera that draws the widgets here; null leaves it to the cameras' masks.
    const Camera* camera = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    /// In the world's x and y. It holds for what is sorted by its canvas, and ends at a sorting override.
    std::optional<Rect> clip;
};

struct DrawItem {
    Renderer* renderer = nullptr;
    DrawScope scope;
};

/// A component that takes part in drawing: a renderer, or something that changes the scope of those below it.
class DrawNode : public Component {
public:
    /// Changes the scope of its own object and of everything below.
    virtual void Narrow(DrawScope&) {}
    virtual Renderer* AsRenderer() { return nullptr; }
    DrawNode* AsDrawNode() final { return this; }
};

/// Fills `items` with every enabled renderer of the world as it is now, transparent ones too, back to front: by camera,
/// sorting layer, order, depth and place in the tree. A ray cast goes through them backwards. The pointers hold until
/// an object is destroyed.
void CollectDrawOrder(std::vector<DrawItem>& items);

}  // namespace reef
