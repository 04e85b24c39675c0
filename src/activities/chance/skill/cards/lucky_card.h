#pragma once

#include <string>

#include "engine/anim/curve.h"
#include "engine/scene/component.h"

namespace reef {

class Animator;
class ParticleSystem;
class Image;

/// Tells the card screen, over the bus, when a card's animator has reached the points that its clips mark.
class LuckyCardAnim final : public Component {
public:
    static void Describe(Members<LuckyCardAnim>& m);

    /// Plays the state; its end is heard as the state's name followed by "_play_over".
    void playAnimator(const std::string& state);
    void onAnimationPlayOver();
    void playOverStateOne();
    void playOverStateTwo();
    void playOverStateThree();
    void flipToFaceOver();
    /// Carries the card's place.
    void flipToBackOver();
    void CustomAnimationOver();

    Ref<Animator> cardAnimator;
    std::string flipToFace = "lucky_card_normalreward", flipToBack = "lucky_card_normalreward01",
                fuReward = "lucky_card_fureward";
    int cardIndex = 0;
    std::string animationOverName, customAnimationOverName = "customAnimationOverName";

private:
    void OnStart() override { FindAnimator(); }
    void FindAnimator();
};

/// Bursts its object's particles when the card screen says so.
class LuckyCardParticle final : public Component {
public:
    static void Describe(Members<LuckyCardParticle>& m);
    void Show();

    Ref<ParticleSystem> particle;

private:
    void OnWake() override;
};

/// Holds the easing curve that the module's screens move by; the last one that woke is the one they read.
class TwistPrefabMain final : public Component {
public:
    static void Describe(Members<TwistPrefabMain>& m);
    float Evaluate(float time) const { return curve.Evaluate(time); }

    static inline Ref<TwistPrefabMain> inst;
    Curve curve;

private:
    void OnWake() override { inst = Ref<TwistPrefabMain>(this); }
};

/// The racing screen's background and its rules panel, opened and closed by the screen's buttons.
class FastRacing final : public Component {
public:
    static void Describe(Members<FastRacing>& m);
    void OnBtnDetail() { ShowRules(true); }
    void OnBtnCloseRules() { ShowRules(false); }

    Ref<Image> bg;
    ObjectRef rules;

private:
    void ShowRules(bool shown) {
        if (rules) rules->SetActive(shown);
    }
};

}  // namespace reef
