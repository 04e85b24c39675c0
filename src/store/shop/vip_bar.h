#pragma once

#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

/// The VIP strip along the foot of both shops: the level, the next one, the progress towards it and what it still
/// costs.
struct VipBar {
    ObjectRef top, info;  ///< the top level's line, and the strip that the other levels show
    Ref<Text> current, next, nextAgain, progress, missing;
    Ref<Image> slider;

    void Show() const;
};

}  // namespace reef
