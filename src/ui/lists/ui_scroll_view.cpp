/*
 * Lines items up at multiples of the first child's size, which is measured on waking. Copy yields
 * an item, SetItem stores it and calls Place, and placing the last child stretches the content to
 * the full length. Copy leaves item 0 out of the map, so GetItem answers for it with the first
 * child.
 */
#include "ui/lists/ui_scroll_view.h"

#include "engine/anim/tween.h"
#include "ui/lists/ui_scroll_rect.h"

namespace reef {
namespace {

constexpr float kSlideSeconds = 0.2f, kSlideLag = 0.1f;

}  // namespace

REEF_COMPONENT(UIScrollView);

void UIScrollView::Describe(Members<UIScrollView>& m) {
    m.Base<ItemList>();
    REEF_FIELDS(UIScrollView, horizontal, scrollRect, contentAddSize);
    m.Method("Copy", &UIScrollView::Copy);
    m.Method("AnimListX", &UIScrollView::AnimListX);
    m.Method("ListenScroll", &UIScrollView::ListenScroll);
    m.Method("ListenEndDrag", &UIScrollView::ListenEndDrag);
}

void UIScrollView::OnWake() {
    ItemList::OnWake();
    if (!original) return;
    originalX = original->OffsetMin().x;
    originalY = original->OffsetMax().y;
    originalWidth = original->Size().x;
    originalHeight = original->Size().y;
}

ObjectRef UIScrollView::GetItem(int index) const {
    return index == 0 && original ? original : ItemList::GetItem(index);
}

ObjectRef UIScrollView::Copy(int index) {
    if (!original) return nullptr;
    const ObjectRef item = index != 0 && original->ActiveSelf() ? Clone(*original, Object()) : original;
    item->SetActive(true);
    if (index != 0) SetItem(index, item);
    return item;
}

void UIScrollView::Place(int index, ObjectRef item) {
    if (!item) return;
    // Without a first child to measure, the first item placed sets the length for those that
    // follow.
    if (originalWidth == 0 && originalHeight == 0) {
        originalWidth = item->Size().x;
        originalHeight = item->Size().y;
    }
    const auto before = static_cast<float>(index);
    Vec2 min = item->OffsetMin(), max = item->OffsetMax();
    if (horizontal) {
        min.x = originalX + originalWidth * before;
        max.x = originalX + originalWidth * (before + 1);
    } else {
        // With the top at 0 and a height of 100, item 2 spans -200 to -300.
        max.y = originalY - originalHeight * before;
        min.y = originalY - originalHeight * (before + 1);
    }
    item->SetOffsets(min, max);

    // The last child's place gives the full length: with 5 children of 100 and 20 to add, item 4
    // puts the lower edge at -520.
    if (index < Object().ChildCount() - 1) return;
    if (horizontal) {
        Resize({0, 0}, {max.x + contentAddSize, 0});
    } else {
        Resize({0, min.y - contentAddSize}, {0, 0});
    }
}

void UIScrollView::AnimListX(float dist) {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const ObjectRef item = Object().Child(i);
        item->SetAnchoredPosition(item->AnchoredPosition() + Vec2(dist, 0));
        // The tweens all end at x = 0, so the items must have their resting place there. Item 3
        // sets off after 0.3 s and arrives at 0.5 s.
        Tweens::AnchorPosX(item, 0, kSlideSeconds).Delay(kSlideLag * static_cast<float>(i));
    }
}

// Without a scrollRect the callback is dropped, so link the area before listening.
void UIScrollView::ListenScroll(Callback<void()> cb) {
    if (scrollRect) scrollRect->ListenScroll(std::move(cb));
}

void UIScrollView::ListenEndDrag(Callback<void()> cb) {
    if (scrollRect) scrollRect->ListenEndDrag(std::move(cb));
}

}  // namespace reef
