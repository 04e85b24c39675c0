/*
 * Runs clips as named states, one per layer. States are entered by name through CrossFade, by
 * parameters through Arm and Choose, or as the follower of an ended clip; all three end in Enter,
 * which begins the clip and reports the state it replaced. StartOver sets the initial states once
 * per activation, guarded by `atStart`.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/clip.h"

namespace reef {

REEF_COMPONENT(Animator);

void Animator::Describe(Members<Animator>& m) {
    m.Base<ClipPlayer>();
    m.Field("onStateExit", &Animator::onStateExit);
    m.Field("onStateEnd", &Animator::onStateEnd);
    // A member pointer does not carry default arguments, so the short form is registered as a
    // function of its own.
    m.Method(
        "Play", +[](Animator& self, std::string_view state) { self.Play(state); });
    m.Method("Play", &Animator::Play);
    m.Method(
        "CrossFade", +[](Animator& self, std::string_view state, float seconds) { self.CrossFade(state, seconds); });
    m.Method("Stop", &Animator::Stop);
    m.Method("SetInteger", &Animator::SetInteger);
    m.Method("GetInteger", &Animator::GetInteger);
    m.Method("SetBool", &Animator::SetBool);
    m.Method("GetBool", &Animator::GetBool);
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    StartOver();
}

void Animator::OnDisable() {
    // Disabling just the component leaves the object active, and the states then survive until it
    // is enabled again.
    if (!Object().ActiveInHierarchy()) atStart = true;
}

void Animator::StartOver() {
    // Clearing the flag first makes a second call do nothing: after a Play on an inactive object,
    // OnEnable leaves that state alone.
    if (!std::exchange(atStart, false)) return;
    Stop();
    const auto start = [this](const Clip* clip) {
        if (clip) Begin(clip->layer, {clip, clip->loop, StartFraction() * clip->length});
    };
    if (play.empty()) {
        const std::vector<const Clip*> clips = AllClips();
        // A first clip with a condition is not started by default; it waits for its parameter.
        if (!clips.empty() && !clips[0]->when) start(clips[0]);
    }
    for (const std::string& name : play) {
        if (name != "none") start(WantClip(name));
    }
    armed.clear();
    // Conditions are armed as if each parameter had just risen from 0, the value of an unset one.
    // A condition that already holds for 0 is therefore not armed.
    for (const auto& [parameter, value] : parameters) Arm(parameter, 0, value);
}

void Animator::Stop() {
    // This also cancels a pending start, so an animator stopped before its activation stays at
    // rest.
    atStart = false;
    for (int layer = 0; layer < LayerCount(); ++layer) Begin(layer, {});
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    const Clip* clip = WantClip(state);
    if (!clip) return;
    StartOver();  // so that a state played while the object is inactive is not lost when it is activated
    Enter(*clip, layer == kOwnLayer ? clip->layer : layer, normalizedTime, seconds);
}

void Animator::Enter(const Clip& clip, int layer, float normalizedTime, float fade) {
    // The old clip is read before Begin replaces it, and the signal goes out last, so that a
    // listener finds the new state in place.
    const Clip* left = Current(layer).clip;
    Begin(layer, {&clip, clip.loop, std::max(normalizedTime, 0.f) * clip.length, fade});
    if (left) onStateExit.Emit(left->name);
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const int before = GetInteger(parameter);
    if (value == before) return;
    parameters[std::string(parameter)] = value;
    Arm(parameter, before, value);
}

// Arming follows the change and not the value: a condition that was true and stays true adds
// nothing, and one that turns false withdraws its clip.
void Animator::Arm(std::string_view parameter, int before, int now) {
    for (const Clip* clip : AllClips()) {
        if (!clip->when || clip->when->parameter != parameter) continue;
        if (!clip->when->HoldsFor(now)) {
            std::erase(armed, clip);
        } else if (!clip->when->HoldsFor(before)) {
            armed.push_back(clip);
        }
    }
}

// At most one state is entered per call, the earliest armed whose `from` fits the current state of
// its layer. The others stay armed and can fire when a fitting state comes.
void Animator::Choose() {
    const auto ready = std::find_if(armed.begin(), armed.end(), [this](const Clip* clip) {
        const auto& from = clip->from;
        return from.empty() || std::find(from.begin(), from.end(), CurrentState(clip->layer)) != from.end();
    });
    if (ready == armed.end()) return;
    const Clip& clip = **ready;
    // The entry goes before Enter, whose listeners may set parameters and so change `armed` under
    // the iterator. It is used up even if the clip is already playing.
    armed.erase(ready);
    if (Current(clip.layer).clip != &clip) Enter(clip, clip.layer, 0, clip.fade);
}

void Animator::OnClipEnd(int layer) {
    // A listener to onStateExit, called within Enter, may destroy this animator, so the reference
    // is tested before the second signal.
    const Ref<Animator> self = this;
    // Fetched before Enter, after which Current gives the follower instead.
    const Clip& ended = *Current(layer).clip;
    const Clip* next = ended.next.empty() ? nullptr : WantClip(ended.next);
    if (next) Enter(*next, layer, 0, next->fade);
    if (self) onStateEnd.Emit(ended.name);
}

}  // namespace reef
