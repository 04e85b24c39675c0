#pragma once

#include "ui/lists/item_list.h"

namespace reef {

/// Fills the GridLayout of its object, and grows the object to hold all cells.
class UIGrid final : public ItemList {
public:
    static void Describe(Members<UIGrid>& m);

    /// Item 0 is the first child itself; any other is a copy of it. Nothing without a first child.
    ObjectRef Copy(int index, bool setItem = true);
    /// Destroys the item at the end of the frame. Throws for an index without an entry.
    void RemoveAt(int index);

private:
    void Place(int index, ObjectRef item) override;
};

}  // namespace reef
