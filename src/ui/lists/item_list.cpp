/*
 * Keeps items in a map by number and lets the derived lists arrange them. Load makes an item and
 * passes it to SetItem, which stores it and then calls Place. Waking remembers the first child,
 * which Clear spares by default so that it can serve as the model again.
 */
#include "ui/lists/item_list.h"

#include "core/assets/asset.h"

namespace reef {

void ItemList::Describe(Members<ItemList>& m) {
    m.Base<Component>();
    m.Property("itemCount", &ItemList::itemCount);
    m.Method("GetItem", &ItemList::GetItem);
    m.Method("SetItem", &ItemList::SetItem);
    m.Method("Clear", &ItemList::Clear);
    // A member pointer loses its default arguments, so the shorter call needs its own entry.
    m.Method(
        "Clear", +[](ItemList& list) { list.Clear(); });
    m.Method("Load", &ItemList::Load);
    m.Method(
        "Load",
        +[](ItemList& list, std::string_view bundle, std::string_view name) { return list.Load(bundle, name); });
}

void ItemList::OnWake() {
    if (Object().ChildCount() > 0) original = Object().Child(0);
}

ObjectRef ItemList::GetItem(int index) const {
    const auto found = items.find(index);
    return found == items.end() ? nullptr : found->second;
}

void ItemList::Clear(bool clearAll) {
    // Backwards, since destroying a child at once moves the later ones down a place.
    for (int i = Object().ChildCount() - 1; i >= (clearAll ? 0 : 1); --i) {
        DestroyNow(Object().Child(i));
        items.erase(i);
    }
    if (original) original->SetActive(false);
}

ObjectRef ItemList::Load(std::string_view bundleName, std::string_view prefabName, int index) {
    // Counted before the load adds a child: with 3 children, the new item gets place 3.
    const int place = index == kLastChild ? Object().ChildCount() : index;
    const ObjectRef item = Asset::LoadPrefab(Object(), bundleName, prefabName, true);
    SetItem(place, item);
    return item;
}

void ItemList::SetItem(int index, ObjectRef item) {
    // With 2 items, index 5 first enters 2, 3 and 4 as empty, so that itemCount() becomes 6.
    for (int gap = itemCount(); gap < index; ++gap) items.try_emplace(gap);
    items[index] = item;
    Place(index, item);
}

void ItemList::Resize(Vec2 offsetMin, Vec2 offsetMax) {
    const Vec2 position = Object().AnchoredPosition();
    Object().SetOffsets(offsetMin, offsetMax);
    Object().SetAnchoredPosition(position);
}

}  // namespace reef
