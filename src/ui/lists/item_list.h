#pragma once

#include <map>
#include <string_view>

#include "engine/scene/component.h"

namespace reef {

/// What UIGrid and UIScrollView share: numbered items, made from the object's first child or from named templates.
class ItemList : public Component {
public:
    /// In place of an index: the new child's place among its siblings.
    static constexpr int kLastChild = -1;

    static void Describe(Members<ItemList>& m);

    /// Gaps count too.
    int itemCount() const { return static_cast<int>(items.size()); }
    virtual ObjectRef GetItem(int index) const;
    /// Destroys the items at once. The first child is only hidden, to be copied again, unless `clearAll` is set.
    void Clear(bool clearAll = false);
    /// A template that is missing leaves a gap.
    ObjectRef Load(std::string_view bundleName, std::string_view prefabName, int index = kLastChild);
    void SetItem(int index, ObjectRef item);

protected:
    void OnWake() override;
    /// Follows SetItem.
    virtual void Place(int index, ObjectRef item) = 0;
    /// Changes the own rectangle without letting the content jump.
    void Resize(Vec2 offsetMin, Vec2 offsetMax);

    /// The first child, as it was on waking.
    ObjectRef original;
    std::map<int, ObjectRef> items;
};

}  // namespace reef
