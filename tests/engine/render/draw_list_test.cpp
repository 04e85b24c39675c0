#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

/// The renderers that drawing meets under `object`, in tree order.
void RenderersInTreeOrder(const SceneObject& object, std::vector<const Renderer*>& found) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get()); renderer && renderer->Running())
            found.push_back(renderer);
    for (const SceneObject* child : object.Children()) RenderersInTreeOrder(*child, found);
}

// A sea of fish is wide enough to be walked by several threads at once; what they find must come out as one walk's.
TEST(DrawListWalk, AWideObjectsChildrenKeepTheirTreeOrderAndTheirScope) {
    const ObjectRef sea = SceneObject::Create("sea");
    sea->AddComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject::Create("before")->AddComponent<SpriteRenderer>();
    for (int i = 0; i < 300; ++i) {
        const ObjectRef fish = SceneObject::Create("fish", sea);
        if (i % 3 != 1) fish->AddComponent<SpriteRenderer>();
        if (i % 4 == 0) SceneObject::Create("fin", fish)->AddComponent<SpriteRenderer>();
        if (i % 7 == 3) fish->SetActive(false);
        // Wide in its turn, inside a stretch that a worker walks.
        if (i == 100) {
            for (int j = 0; j < 80; ++j) SceneObject::Create("scale", fish)->AddComponent<SpriteRenderer>();
        }
    }
    SceneObject::Create("after")->AddComponent<SpriteRenderer>();
    World::Step(0);

    std::vector<const Renderer*> wanted;
    for (const SceneObject* root : World::Roots()) RenderersInTreeOrder(*root, wanted);
    ASSERT_GT(wanted.size(), 300u);

    DrawList list;
    // Twice: the second walk reuses the first one's buffers.
    for (int walk = 0; walk < 2; ++walk) {
        list.Gather();
        std::vector<const Renderer*> drawn;
        for (const DrawList::Entry& entry : list.Ordered(nullptr, View::Default())) {
            drawn.push_back(entry.item->renderer);
            const bool underSea = entry.item->renderer->Object().IsInside(*sea);
            EXPECT_FLOAT_EQ(entry.item->scope.alpha, underSea ? 0.5f : 1.f);
            EXPECT_EQ(entry.object, &entry.item->renderer->Object());
        }
        EXPECT_EQ(drawn, wanted) << "walk " << walk;
    }
    World::Clear();
}

}  // namespace
}  // namespace reef
