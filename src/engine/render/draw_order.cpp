/*
 * Turns sorting layers into names and back, and lists what the display shows, camera after camera;
 * cameras with a target texture are left out.
 */
#include "engine/render/draw_order.h"

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace reef {
namespace {

constexpr std::string_view kLayerNames[] = {"Background", "Default", "Fish", "Bullet", "Effect", "UI", "Popup"};
constexpr int kFirstLayer = int(SortingLayer::Background);

}  // namespace

SortingLayer SortingLayerNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kLayerNames); ++i)
        if (kLayerNames[i] == name) return SortingLayer(int(i) + kFirstLayer);
    Fail("there is no sorting layer \"{}\"", name);
}

std::string_view SortingLayerName(SortingLayer layer) {
    // A layer below Background wraps round to a huge unsigned index, so the one check after this
    // catches both ends: -2 gives -2 + 1 = -1, far past the table.
    const size_t index = int(layer) - kFirstLayer;
    if (index >= std::size(kLayerNames)) Fail("there is no sorting layer {}", int(layer));
    return kLayerNames[index];
}

void CollectDrawOrder(std::vector<DrawItem>& items) {
    static DrawList list;
    list.Gather();
    items.clear();
    const auto append = [&](const Camera* camera, const View& view) {
        // Copied at once, because the next camera's call to Ordered ends this span.
        for (const DrawList::Entry& entry : list.Ordered(camera, view)) items.push_back(*entry.item);
    };
    if (!Camera::Main()) return append(nullptr, View::Default());
    for (const Camera* camera : Camera::All())
        if (!camera->target) append(camera, camera->CurrentView());
}

}  // namespace reef
