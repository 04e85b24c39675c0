#pragma once

#include <string>
#include <string_view>

#include "core/events/listening_component.h"

namespace reef {

/// Decides whether one feature's button exists. The manager on the same object decides where it stands. What a dock
/// hears while it is enabled it stops hearing when it is disabled.
class Dock : public ListeningComponent {
public:
    /// The slot families. Inside a dock, the coordinate spaces are `reef::Position`.
    enum class Position { LeftEdge, Left, LeftNext, RightEdge, Right, RightNext, Top, Bottom, BottomBig, Fixed };

    static void Describe(Members<Dock>& m);

    Dock() = default;
    Dock(std::string_view bundleName, std::string_view prefabName, Position pos, int order, bool visible)
        : bundleName(bundleName), prefabName(prefabName), pos(pos), order(order), visible(visible) {}

    /// The bar follows at the end of the frame. Hiding destroys the button.
    void Show();
    void Hide();
    void SetVisible(bool shown) { shown ? Show() : Hide(); }

    virtual int CompareTo(const Dock& other) const;
    /// For the manager: puts the button under a slot, making it when there is none.
    virtual void Show(ObjectRef parent);

    ObjectRef GetCloneObject() const { return go; }

    /// Of the button's template.
    std::string bundleName, prefabName;
    Position pos = Position::LeftEdge;
    /// The rank in the family, lowest first.
    int order = 0;
    bool visible = false;
    /// Where the button of a Fixed dock goes.
    ObjectRef FixedParent;
    ObjectRef go;

private:
    void RequestRefresh() const;
};

REEF_ENUM(Dock::Position, "LeftEdge", "Left", "LeftNext", "RightEdge", "Right", "RightNext", "Top", "Bottom",
          "BottomBig", "Fixed");

}  // namespace reef
