#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Image;

/// Insets a full-screen panel to the screen's safe area, once, and stretches its backgrounds back out.
class UISafeArea final : public Component {
public:
    static void Describe(Members<UISafeArea>& m);

    /// In pixels: the safe area of the usual notched phone, on a screen of this size.
    static Rect GetIPhoneXSafeRect();

    /// Makes one more child of the panel cover the whole screen.
    void FixedBackground(ObjectRef background);

    std::vector<Ref<Image>> Backgrounds;

private:
    void OnWake() override;

    Vec2 backgroundMin{0}, backgroundMax{0};
};

}  // namespace reef
