#pragma once

#include "core/events/listening_component.h"
#include "engine/widgets/text.h"

namespace reef {

class StackUpModel;

/// The stacking window: the stage with its stack, the play panel, the rules shown first, and the shop panel.
class StackUpMain final : public Component {
public:
    static void Describe(Members<StackUpMain>& m);

    /// Leaves the rules for the play panel.
    void OnBtnstart();
    void OnBtnClose() { Destroy(Object()); }

    Ref<StackUpModel> model;
    ObjectRef view, play, rule, buy;

private:
    /// The game has a tune of its own in place of the lobby's.
    void OnEnable() override;
    void OnDisable() override;
};

/// The panels whose own buttons are inert: the window's buttons start and close the game.
class StackUpPanel : public Component {
public:
    void OnBtnstart() {}
    void OnBtnClose() {}

protected:
    template <class T>
    static void DescribeButtons(Members<T>& m) {
        m.Method("OnBtnstart", &T::OnBtnstart);
        m.Method("OnBtnClose", &T::OnBtnClose);
    }
};

/// The stage that the stack scrolls in.
class StackUpView final : public StackUpPanel {
public:
    static void Describe(Members<StackUpView>& m);
    ObjectRef scrollView;
};

/// What the game is and how it is played, before the first drop.
class StackUpRuleView final : public StackUpPanel {
public:
    static void Describe(Members<StackUpRuleView>& m) { DescribeButtons(m); }
};

/// The panel for buying more plays, which this game never charges for.
class StackUpBuyView final : public StackUpPanel {
public:
    static void Describe(Members<StackUpBuyView>& m) { DescribeButtons(m); }
};

/// One mark of the height ruler: the reward of its threshold over a blinking line.
class StackUpScoreItem final : public Component {
public:
    static void Describe(Members<StackUpScoreItem>& m);
    void PlayLineAnimation();

    Ref<Text> labReward;
    ObjectRef line;
};

/// The score, the ruler of thresholds beside the stack, and the drop button.
class StackUpPlayView final : public ListeningComponent {
public:
    static void Describe(Members<StackUpPlayView>& m);

    void OnBtnStart();
    /// The ruler back at the base and the score at nothing, for a new game.
    void ResetRuler();

    Ref<Text> labTotalScore;
    ObjectRef scoreItem, scoretrans;
    /// The ruler's scroll for each box placed, in its own units.
    static constexpr float kRulerStep = 100, kRulerSeconds = 1;

private:
    void OnStart() override;
    void OnEnable() override;
    void ShowScore();
    void Scroll();

    Vec3 rulerStart{0};
};

}  // namespace reef
