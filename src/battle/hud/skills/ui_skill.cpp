/*
 * Drives the cooldown sweep and the choice between held items and diamonds behind a skill button.
 * While bCD is set, Update drains cdTimer and ends through the virtual StopCD, so a UI_Skill
 * recounts its items when the sweep ends. Init, the item event and both ends of a cooldown lead to
 * CheckItemCount, which refreshes count and the number shown. OnClick decides on that stored count
 * and sends a request without touching the wallet; Deduct is a separate step for subclasses.
 */
#include "battle/hud/skills/ui_skill.h"

#include "config/items.h"
#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/events/player_events.h"
#include "core/events/skill_events.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/skills.h"
#include "player/me.h"
#include "player/wallet.h"
#include "store/shop/shop.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

constexpr int kLackedDiamondsReport = 120078;
constexpr int kPayWithItem = 0, kPayWithDiamonds = 1;
constexpr float kPlateHeight = 19, kCountMargin = 10, kPriceMargin = 25;

}  // namespace

void SkillCooldown::Describe(Members<SkillCooldown>& m) {
    m.Base<Component>();
    REEF_FIELDS(SkillCooldown, maskImage, bCD, cdTotal, cdTimer);
}

void SkillCooldown::StartCD(float seconds) {
    bCD = true;
    cdTotal = cdTimer = seconds;
}

void SkillCooldown::StopCD() {
    maskImage->SetFillAmount(0);
    bCD = false;
}

bool SkillCooldown::RefuseWhileCooling() const {
    if (bCD) MessageTip2::Inst()->Show(Config::Str("string_jinengzhengzailengquezhong"));
    return bCD;
}

void SkillCooldown::Update() {
    if (!bCD) return;
    // Testing cdTimer first also keeps a zero cdTotal out of the division: StartCD(0) goes
    // straight to StopCD on the next Update. The fill is set before the time is taken off, so a
    // cooldown of 3 seconds starts at 3 / 3, a full mask.
    if (cdTimer > 0) {
        maskImage->SetFillAmount(cdTimer / cdTotal);
    } else {
        StopCD();
    }
    cdTimer -= Time::Delta();
}

void UI_Skill::Describe(Members<UI_Skill>& m) {
    m.Base<SkillCooldown>();
    REEF_FIELDS(UI_Skill, numText, textMask, diamondIcon, effectGo, skillId, itemID, costDiamonds, count, isUseDiamond);
    m.Method("OnClick", &UI_Skill::OnClick);
}

void UI_Skill::Init() {
    // The price has to be known before the first count, because CheckItemCount compares it with 0
    // to choose what to show.
    costDiamonds = Config::GetItem(itemID)->price;
    cdTotal = cdTimer = 0;
    OnEventCountChange();
    Hear(Events::EVT_ITEM_INFO_CHG, &UI_Skill::OnEventCountChange);
}

void UI_Skill::StartCD(float seconds) {
    SkillCooldown::StartCD(seconds);
    CheckItemCount();
}

void UI_Skill::StopCD() {
    SkillCooldown::StopCD();
    CheckItemCount();
}

void UI_Skill::CheckItemCount() {
    count = HandlerPlayerProperty::Inst().GetItemCount(itemID);
    // With a price of 5 and no items the icon is on and the text reads 5; with 3 items the icon is
    // off and it reads 3.
    if (costDiamonds != 0 && diamondIcon) {
        isUseDiamond = count <= 0;
        diamondIcon->SetActive(isUseDiamond);
    }
    numText->SetText(std::to_string(isUseDiamond ? costDiamonds : count));
}

void UI_Skill::FitTextMask() {
    if (!textMask) return;
    const float margin = isUseDiamond ? kPriceMargin : kCountMargin;
    textMask->Object().SetSize({numText->PreferredWidth() + margin, kPlateHeight});
}

void UI_Skill::OnEventCountChange() {
    CheckItemCount();
    FitTextMask();
}

void UI_Skill::OnClick() {
    // Sent for every click, even one that the cooldown then refuses.
    EventCenter::Trigger(Events::EVT_CKLICK_GAMING_SKILL_BTN, {skillId});
    if (skillId == 0) Log::Warning("{}   Error : UI_Skill.skillId == 0", Object().Name());
    if (RefuseWhileCooling()) return;
    if (count > 0) {
        NetSender::UseSkill(skillId, kPayWithItem);
        isUseDiamond = false;
    } else if (costDiamonds != 0) {
        if (!Me::isShowSkillUseDiamond) return UseSkillDiamond();
        MessageBox::Inst()->Show({this, &UI_Skill::UseSkillDiamond}, nullptr, {this, &UI_Skill::SetUseDiamondWarning},
                                 Config::Str("string_zuanshigoumai"));
    }
}

void UI_Skill::UseSkillDiamond() {
    // Checked here rather than in OnClick, as the balance can change while the message box is
    // open. A balance equal to the price is enough.
    if (HandlerPlayerProperty::Inst().diamond < costDiamonds) {
        Shop::ShowWindow("diamond", true);
        BI::Inst().ReportBi(kLackedDiamondsReport, {});
        return;
    }
    NetSender::UseSkill(skillId, kPayWithDiamonds);
    isUseDiamond = true;
}

void UI_Skill::SetUseDiamondWarning(bool dontAskAgain) {
    if (dontAskAgain) Me::isShowSkillUseDiamond = false;
}

void UI_Skill::Deduct(bool paidWithDiamonds, int diamonds) const {
    if (paidWithDiamonds) {
        HandlerPlayerProperty::Inst().SubtractDiamond(diamonds);
    } else {
        HandlerPlayerProperty::Inst().SubtractItem(itemID, 1);
    }
}

}  // namespace reef
