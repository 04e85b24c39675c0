#pragma once

#include "battle/hud/skills/skill_cooldown.h"

namespace reef {

class Text;

/// The base of the skill buttons. A click only asks the server: the cooldown and the payment follow its answer.
class UI_Skill : public SkillCooldown {
public:
    static void Describe(Members<UI_Skill>& m);

    virtual void OnClick();
    void StartCD(float seconds) override;
    void StopCD() override;

    /// The items held, or the price in diamonds when there are none.
    Ref<Text> numText;
    /// The plate behind the number.
    Ref<Image> textMask;
    ObjectRef diamondIcon;
    /// Shown while the skill is at work.
    ObjectRef effectGo;
    int skillId = 0, itemID = 0;
    /// 0 for a skill that cannot be bought.
    int costDiamonds = 0;
    int count = 0;
    bool isUseDiamond = false;

protected:
    /// For OnEnable: reads the price and follows the count from then on.
    void Init();
    /// Takes one item, or the diamonds, out of the displayed wallet.
    void Deduct(bool paidWithDiamonds, int diamonds) const;
    void Deduct(bool paidWithDiamonds) const { Deduct(paidWithDiamonds, costDiamonds); }

private:
    void CheckItemCount();
    void FitTextMask();
    void OnEventCountChange();
    void UseSkillDiamond();
    void SetUseDiamondWarning(bool dontAskAgain);
};

}  // namespace reef
