#pragma once

#include "engine/scene/component.h"

namespace reef {

/// The unseen window "rating": after a pause it opens the rating prompt in its place.
class Rating final : public Component {
public:
    /// What made the server ask for the prompt.
    enum class Source { None, CatchCrocodile, CatchMermaid, CatchTurtle, Lottery, MiniGame };

    static void Describe(Members<Rating>& m);

    void PopupMain();
    void PopupMainAndroid();

    static inline Source source = Source::None;
    /// A suggestion was sent, and its thanks are pending.
    static inline bool showMessageBox = false;

private:
    void OnStart() override;
};

}  // namespace reef
