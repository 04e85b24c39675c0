#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/text/font.h"

namespace reef {

/// Colours and sizes the caption of each child toggle by its state.
class UIToggleGroup final : public Component {
public:
    static void Describe(Members<UIToggleGroup>& m);

    /// Takes on the children that are there now.
    void Refresh();

    Color normal, select;
    /// 0 leaves the size alone.
    int normalFontSize = 0, selectFontSize = 0;
};

/// Switches the font of each child toggle's "Text" objects, from the next change of its state on.
class UIToggleGroupFnt final : public Component {
public:
    static void Describe(Members<UIToggleGroupFnt>& m);

    void Refresh();

    FontPtr normal, select;
};

}  // namespace reef
