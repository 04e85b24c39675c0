#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// On a scene's canvas: the windows that its buttons open. While the scene is quiet (no touch, no window open) it
/// makes one a frame ready, its template compiled, its art read and the glyphs of its words drawn, so that the
/// window's first opening does not pay for them. Content that changes (a group of bundles arriving) empties the caches
/// that they were made ready in, so they are all made ready again after it. A glyph page that is nearly full is
/// replaced by a fresh one at the next quiet frame, before a window's opening would find it full, and the windows are
/// made ready again on it.
///
///     <WindowsAhead windows="ui_lobby/vip, ui_bag/bag"/>
class WindowsAhead final : public Component {
public:
    static void Describe(Members<WindowsAhead>& m);

    /// "bundle/template", in the order in which they are made ready.
    std::vector<std::string> windows;
    /// How long the scene stays quiet before the next is made ready.
    float quietSeconds = 0.5f;

    /// How many are ready so far.
    size_t Ready() const { return next; }

private:
    void Update() override;

    size_t next = 0;
    float quietFor = 0;
    /// The content's revision that they were made ready for.
    int madeFor = 0;
};

}  // namespace reef
