/*
 * Plays queued counts one at a time on one label, as a chain of delayed calls. AddNum queues an
 * entry and starts the chain unless `playing` says that one is running. StartWhenActive waits
 * until the object is active in the scene, then PlayNext takes an entry per 0.83 seconds. Once the
 * queue is empty, Linger either resumes the chain or ends it.
 */
#include "activities/battle_events/pearl/pearl_add_num.h"

#include "engine/anim/animator.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kRetrySeconds = 0.02f, kEntrySeconds = 0.83f, kLingerSeconds = 1.2f;

}  // namespace

void PearlAddNum::Describe(Members<PearlAddNum>& m) {
    REEF_FIELDS(PearlAddNum, _txt, _anim);
    m.Method("AddNum", &PearlAddNum::AddNum);
    m.Method("Clear", &PearlAddNum::Clear);
}

void PearlAddNum::AddNum(int count, Callback<void()> shown) {
    if (count <= 0) return _txt->SetText("");
    listAdd.push_back({count, std::move(shown)});
    if (playing) return;
    playing = true;
    CallAfter(kRetrySeconds, [this] { StartWhenActive(); });
}

// Leaves `playing` and the pending call alone, so a count added right after is picked up by the
// chain that still runs.
void PearlAddNum::Clear() {
    _txt->SetText("");
    listAdd.clear();
}

void PearlAddNum::StartWhenActive() {
    if (!Object().ActiveInHierarchy()) return CallAfter(kRetrySeconds, [this] { StartWhenActive(); });
    PlayNext();
}

void PearlAddNum::PlayNext() {
    // The last number stays for 1.2 seconds. `playing` is still true then, so a late AddNum starts
    // no second chain and Linger finds its entry.
    if (listAdd.empty()) return CallAfter(kLingerSeconds, [this] { Linger(); });
    Entry entry = std::move(listAdd.front());
    listAdd.pop_front();
    _anim->SetEnabled(true);
    _txt->SetText("+" + std::to_string(entry.num));
    if (entry.shown) entry.shown();
    _anim->Play("pearl_add_num");
    CallAfter(kEntrySeconds, [this] { PlayNext(); });
}

void PearlAddNum::Linger() {
    if (!listAdd.empty()) return PlayNext();
    playing = false;
    _txt->SetText("");
    _anim->SetEnabled(false);
}

REEF_COMPONENT(PearlAddNum);

}  // namespace reef
