/*
 * Switches the sparkle objects beside a number on or off by its size and asks for a new sorting
 * when that changed something. OnWake puts them all out, SetEffect compares each with the wanted
 * state, and UpdateSortNode follows after a delay.
 */
#include "battle/effects/numbers/show_effect_number.h"

#include "battle/effects/sorting/sorting_node.h"
#include "battle/protocol/game.h"
#include "engine/anim/animator.h"

namespace reef {

REEF_COMPONENT(ShowEffectNumber);

void ShowEffectNumber::Describe(Members<ShowEffectNumber>& m) {
    m.Base<Component>();
    REEF_FIELDS(ShowEffectNumber, scale, effectGos, ani);
    m.Method("SetEffect", &ShowEffectNumber::SetEffect);
    m.Method("ShowBigEffect", &ShowEffectNumber::ShowBigEffect);
    m.Method("UpdateSortNode", &ShowEffectNumber::UpdateSortNode);
}

void ShowEffectNumber::OnWake() {
    if (!ani) ani = GetComponent<Animator>();
    for (const ObjectRef& sparkle : effectGos) {
        if (sparkle) sparkle->SetActive(false);
    }
}

void ShowEffectNumber::SetEffect(int64_t num) {
    constexpr float kSortDelay = 0.3f;
    if (!Game::chipMultipleColorOpen) return;
    // The limit itself counts as big.
    const bool big = num >= Game::chipMultipleColorLimit;
    bool changed = false;
    for (const ObjectRef& sparkle : effectGos) {
        // Empty references and sparkles already in the wanted state are passed over, so a steady
        // amount leaves `changed` false.
        if (!sparkle || sparkle->ActiveSelf() == big) continue;
        sparkle->SetActive(big);
        changed = true;
    }
    // A counting label calls this in every frame, and sorting walks the whole canvas.
    if (changed) CallAfter(kSortDelay, &ShowEffectNumber::UpdateSortNode);
}

void ShowEffectNumber::ShowBigEffect() {
    if (Game::chipMultipleColorOpen && ani) ani->Play("big");
}

// This just raises a shared flag, so several requests before the next sorting cost no more than
// one.
void ShowEffectNumber::UpdateSortNode() { SortingNodeManager::needSorting = true; }

}  // namespace reef
