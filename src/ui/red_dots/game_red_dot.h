#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

/// Shows `dot` while GameNotify has something under `dotName`: one name, or several joined by "|".
class GameRedDot final : public Component {
public:
    static void Describe(Members<GameRedDot>& m);

    void SetDotName(const std::string& name);
    void AddDotName(const std::string& name);
    /// Asks the store again.
    void SetDotVisibleDefault();
    /// Holds until the store is next asked.
    void SetDotVisible(bool visible);
    /// A badge listens from the moment it wakes.
    void ListenNotify();
    void IgnoreNotify();

    ObjectRef dot;
    std::string dotName;

private:
    void OnWake() override;
};

}  // namespace reef
