#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Text;

/// The "+7" over the pearl button: counts that arrive close together show one after the other.
class PearlAddNum final : public Component {
public:
    static void Describe(Members<PearlAddNum>& m);

    /// Shows "+count" and then runs `shown`. A count of 0 or less only empties the label.
    void AddNum(int count, Callback<void()> shown);
    /// Empties the label and forgets what waits, whose actions then never run.
    void Clear();

    Ref<Text> _txt;
    Ref<Animator> _anim;

private:
    struct Entry {
        int num = 0;
        Callback<void()> shown;
    };

    void StartWhenActive();
    void PlayNext();
    void Linger();

    std::deque<Entry> listAdd;
    bool playing = false;
};

}  // namespace reef
