#pragma once

#include "engine/scene/component.h"

namespace reef {

class Camera;

/// The anchors of the current scene, which each scene sets as it starts, and the screen's insets.
class UI final : public Component {
public:
    static inline ObjectRef canvas;
    /// The object tagged "View".
    static inline ObjectRef view;
    static inline Ref<Camera> perspectiveCamera;
    /// What a notch covers, in UI units.
    static inline float leftSpace = 0, rightSpace = 0;

private:
    void OnStart() override;
    void OnNativeScreenSizeChanged(const Args& args);
};

}  // namespace reef
