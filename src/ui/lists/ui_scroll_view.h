#pragma once

#include "ui/lists/item_list.h"

namespace reef {

class UIScrollRect;

/// On a scroll area's content: lines its items up one after another, each as long as the first child, gap included.
class UIScrollView final : public ItemList {
public:
    static void Describe(Members<UIScrollView>& m);

    /// Item 0 is the first child.
    ObjectRef GetItem(int index) const override;
    /// The first child itself for index 0 or while it is hidden, and else a copy of it. Nothing without a first child.
    ObjectRef Copy(int index);
    /// Slides the items of a vertical list in from `dist` to the right, one after another.
    void AnimListX(float dist);

    // For the scroll area, when there is one.
    void ListenScroll(Callback<void()> cb);
    void ListenEndDrag(Callback<void()> cb);

    bool horizontal = false;
    Ref<UIScrollRect> scrollRect;
    /// Room after the last item.
    float contentAddSize = 0;

private:
    void OnWake() override;
    void Place(int index, ObjectRef item) override;

    /// The first child's left and top edges, and its size.
    float originalX = 0, originalY = 0, originalWidth = 0, originalHeight = 0;
};

}  // namespace reef
