/*
 * Turns moments of an animation into events on the bus, through methods registered by name.
 * LuckyCardAnim raises a fixed event for some moments and a stored name for others; playAnimator
 * has to run before onAnimationPlayOver, because it composes the name which that method raises.
 * The smaller components play particles, share a curve and toggle a panel.
 */
#include "activities/chance/skill/cards/lucky_card.h"

#include <fmt/format.h>

#include "core/events/event_center.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/base/expose.h"
#include "engine/widgets/image.h"

namespace reef {
namespace {

/// How the end of a played state is named on the bus.
constexpr std::string_view kPlayOver = "{0}_play_over";

}  // namespace

void LuckyCardAnim::Describe(Members<LuckyCardAnim>& m) {
    REEF_FIELDS(LuckyCardAnim, cardAnimator, flipToFace, flipToBack, fuReward, cardIndex, animationOverName,
                customAnimationOverName);
    m.Method("playAnimator", &LuckyCardAnim::playAnimator);
    m.Method("onAnimationPlayOver", &LuckyCardAnim::onAnimationPlayOver);
    m.Method("playOverStateOne", &LuckyCardAnim::playOverStateOne);
    m.Method("playOverStateTwo", &LuckyCardAnim::playOverStateTwo);
    m.Method("playOverStateThree", &LuckyCardAnim::playOverStateThree);
    m.Method("flipToFaceOver", &LuckyCardAnim::flipToFaceOver);
    m.Method("flipToBackOver", &LuckyCardAnim::flipToBackOver);
    m.Method("CustomAnimationOver", &LuckyCardAnim::CustomAnimationOver);
}

// Keeps an animator that is already set and otherwise takes the one on its own object.
// playAnimator calls this too, so it does not depend on OnStart having run.
void LuckyCardAnim::FindAnimator() {
    if (!cardAnimator) cardAnimator = GetComponent<Animator>();
}

void LuckyCardAnim::playAnimator(const std::string& state) {
    FindAnimator();
    if (cardAnimator) cardAnimator->Play(state);
    // "open" gives "open_play_over". Only the latest state's name is kept. With fmt::runtime the
    // pattern is checked when it is used, so a malformed kPlayOver would compile and throw here.
    animationOverName = fmt::format(fmt::runtime(kPlayOver), state);
}

void LuckyCardAnim::onAnimationPlayOver() { EventCenter::Trigger(animationOverName); }
// Listeners must use these names letter for letter: "stateone" is all small, while "stateTwo" and
// "stateThree" have a capital.
void LuckyCardAnim::playOverStateOne() { EventCenter::Trigger("animation_play_stateone_over"); }
void LuckyCardAnim::playOverStateTwo() { EventCenter::Trigger("animation_play_stateTwo_over"); }
void LuckyCardAnim::playOverStateThree() { EventCenter::Trigger("animation_play_stateThree_over"); }
void LuckyCardAnim::flipToFaceOver() { EventCenter::Trigger("lucky_card_flip_to_face"); }
// The one event here with an argument: cardIndex lets a listener tell which card has turned.
void LuckyCardAnim::flipToBackOver() { EventCenter::Trigger("lucky_card_flip_to_back", {cardIndex}); }
void LuckyCardAnim::CustomAnimationOver() { EventCenter::Trigger(customAnimationOverName); }

void LuckyCardParticle::Describe(Members<LuckyCardParticle>& m) {
    REEF_FIELDS(LuckyCardParticle, particle);
    m.Method("Show", &LuckyCardParticle::Show);
}

// Replaces whatever the field held before. Without a particle system on the object, Show does
// nothing.
void LuckyCardParticle::OnWake() { particle = GetComponent<ParticleSystem>(); }

void LuckyCardParticle::Show() {
    if (particle) particle->Play();
}

void TwistPrefabMain::Describe(Members<TwistPrefabMain>& m) {
    REEF_FIELDS(TwistPrefabMain, curve);
    m.Method("Evaluate", &TwistPrefabMain::Evaluate);
}

void FastRacing::Describe(Members<FastRacing>& m) {
    REEF_FIELDS(FastRacing, bg, rules);
    m.Method("OnBtnDetail", &FastRacing::OnBtnDetail);
    m.Method("OnBtnCloseRules", &FastRacing::OnBtnCloseRules);
}

REEF_COMPONENT(LuckyCardAnim);
REEF_COMPONENT(LuckyCardParticle);
REEF_COMPONENT(TwistPrefabMain);
REEF_COMPONENT(FastRacing);

// Readers get the static reference, which is empty until a TwistPrefabMain has woken.
REEF_EXPOSE(TwistPrefabMain, s) { s.Variable("inst", &TwistPrefabMain::inst); }

}  // namespace reef
