// The button of each skill. Only their templates name them.

#include "battle/engine/play.h"
#include "battle/hud/skills/auto_fire_button.h"
#include "battle/hud/skills/ui_skill.h"
#include "battle/hud/wings/wing_tip.h"
#include "battle/protocol/game.h"
#include "config/battle_ids.h"
#include "config/item_id.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/guide_events.h"
#include "core/events/player_events.h"
#include "core/events/skill_events.h"
#include "engine/widgets/image.h"
#include "lobby/wings/wing.h"
#include "player/me.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

// Cooldowns, in seconds.
constexpr float kHoming = 18, kFreeze = 10, kSummon = 2, kSuperWeapon = 18, kWingBonus = 3;

// The events tested with this carry the acting seat first. Other players' skills must neither
// cover the own buttons nor use up items.
bool IsOwnSeat(const Args& args) { return args.Int(0) == Game::seatId; }

// With the wing, homing's 18 seconds become 21 and freeze's 10 become 13.
float Prolonged(float seconds) { return Wing::prolong() ? seconds + kWingBonus : seconds; }

void ShowWingTip(WingTip::Types kind) {
    if (const auto tip = WingTip::Inst()) tip->Show(kind);
}

/// A skill that the wing makes last longer says so.
void AnnounceProlonged() {
    if (Wing::prolong()) ShowWingTip(WingTip::Types::proLong);
}

/// Whoever has no item may buy the skill only from a VIP level on.
bool RefuseBelowVip(const UI_Skill& button, int leastLevel, std::string_view textKey) {
    // An item in stock passes at any level. With none, level 2 against a least level of 3 is
    // refused; the message has then been shown, and the caller must not go on with the click.
    const bool refused = button.count <= 0 && Me::vipLevel < leastLevel;
    if (refused) MessageBox::Inst()->Show(Config::Str(textKey));
    return refused;
}

/// Lock and fury, which the auto-fire plans press too.
class HomingButton : public UI_Skill {
public:
    static void Describe(Members<HomingButton>& m) {
        m.Base<UI_Skill>();
        m.Method("OnShowAutoFile", &HomingButton::OnShowAutoFile);
    }

protected:
    /// For the own start of this very skill; a trial is free.
    void Begin(bool paidWithDiamonds, int64_t trialSeconds) {
        // A trial spends nothing but still gets the full cooldown, the effect and the wing's tip.
        if (trialSeconds <= 0) Deduct(paidWithDiamonds);
        StartCD(Prolonged(kHoming));
        // The effect is optional in these buttons, so it is tested here and in End.
        if (effectGo) effectGo->SetActive(true);
        AnnounceProlonged();
    }

    void End() {
        StopCD();
        if (effectGo) effectGo->SetActive(false);
    }

private:
    void OnShowAutoFile() { OpenAutoFireWindow(); }
};

/// Fury locks as well, so this one stays covered until both have ended.
class UI_Lock final : public HomingButton {
    void OnEnable() override {
        skillId = SkillId::LOCK;
        itemID = ItemId::LOCK;
        Init();
        Hear(Events::SET_LOCK_STAT, &UI_Lock::OnEventSetLock);
        Hear(Events::SET_FURY_STAT, &UI_Lock::OnEventSetFury);
        Hear(Events::EVT_ON_START_AUTO_LOCK, &UI_Lock::OnEventAutoLock);
    }

    // Goes through OnClick, so an automatic start meets the same checks as a press.
    void OnEventAutoLock() { OnClick(); }

    void OnEventSetLock(const Args& args) {
        if (!IsOwnSeat(args)) return;
        if (args.Bool(1)) return Begin(args.Bool(2), Me::TryLockSeconds);
        // If lock ends while fury still runs, the cover stays, and the end of fury takes it off in
        // OnEventSetFury. The same holds the other way round.
        if (!Game::play->isSkillFury) End();
    }

    void OnEventSetFury(const Args& args) {
        if (!IsOwnSeat(args)) return;
        // Only the sweep starts afresh: the price of fury is the fury button's to deduct, so Begin
        // would charge for the wrong skill here.
        if (args.Bool(1)) return StartCD(Prolonged(kHoming));
        if (!Game::play->isSkillLock) End();
    }
};

class UI_Fury final : public HomingButton {
public:
    static void Describe(Members<UI_Fury>& m) {
        m.Base<HomingButton>();
        REEF_FIELDS(UI_Fury, iconImage);
    }

    void OnClick() override {
        if (!RefuseBelowVip(*this, kVipToBuy, "string_xuyaoVIP3cainenggoumaikuangbaojinengo")) UI_Skill::OnClick();
    }

private:
    static constexpr int kVipToBuy = 3, kVipOfStrongerFury = 5;

    void OnEnable() override {
        skillId = SkillId::FURY;
        itemID = ItemId::FURY;
        Init();
        SetIcon();
        Hear(Events::SET_FURY_STAT, &UI_Fury::OnEventSetFury);
        Hear(Events::EVT_VIP_INFO_CHANGE, &UI_Fury::SetIcon);
        Hear(Events::EVT_ON_START_AUTO_FURY, &UI_Fury::OnEventAutoFury);
    }

    // Since OnClick is overridden here, an automatic start below the VIP level is refused with the
    // message as well.
    void OnEventAutoFury() { OnClick(); }

    void OnEventSetFury(const Args& args) {
        if (!IsOwnSeat(args)) return;
        // Unlike UI_Lock, this button doesn't look at the other skill, because lock never covers
        // it.
        if (!args.Bool(1)) return End();
        if (Wing::furyUp()) ShowWingTip(WingTip::Types::furyUp);
        Begin(args.Bool(2), Me::TryFurySeconds);
    }

    void SetIcon() {
        // This sets the shared fury level as well as the picture, so it runs both on enabling and
        // at each VIP change. The comparison counts as 0 or 1: VIP level 5 without the wing's
        // furyUp gives 1 + 1 + 0 = 2 and "icon_fury2".
        Me::furyLevel = 1 + (Me::vipLevel >= kVipOfStrongerFury) + Wing::furyUp();
        iconImage->SetSprite(Asset::LoadSprite("atlas_icon", "icon_fury" + std::to_string(Me::furyLevel)));
    }

    Ref<Image> iconImage;
};

class UI_Freeze final : public UI_Skill {
    void OnEnable() override {
        skillId = SkillId::FREEZE;
        itemID = ItemId::FREEZE;
        Init();
        Hear(Events::EVT_FREEZE, &UI_Freeze::OnEventFreeze);
        Hear(Events::EVT_UNFREEZE, &UI_Freeze::OnEventUnfreeze);
    }

    void OnEventFreeze(const Args& args) {
        if (!IsOwnSeat(args)) return;
        Deduct(args.Bool(2));
        StartCD(Prolonged(kFreeze));
        AnnounceProlonged();
    }

    // Has no seat to check: the sweep stops whoever had started the freeze.
    void OnEventUnfreeze() { StopCD(); }
};

class UI_Summon final : public UI_Skill {
public:
    void OnClick() override {
        // Summoning is refused with a message while a freeze is on, which a start time above 0
        // marks.
        if (Game::play->frozenBgnTime <= 0) return UI_Skill::OnClick();
        MessageTip2::Inst()->Show(Config::Str("string_qingbingdongjieshuzaishiyongba"));
    }

private:
    void OnEnable() override {
        skillId = SkillId::SUMMON;
        itemID = ItemId::SUMMON;
        Init();
        Hear(Events::SKILL_SUMMON, &UI_Summon::OnEventSummon);
    }

    void OnEventSummon(const Args& args) {
        if (!IsOwnSeat(args)) return;
        // A fixed cooldown, which the wing doesn't lengthen.
        StartCD(kSummon);
        Deduct(args.Bool(2));
    }
};

/// Taking up any laser covers all four; their sweep starts with the shot.
class UI_Laser final : public UI_Skill {
public:
    void OnClick() override {
        // Without the item there is no purchase, only a message for the laser in question. Its key
        // relies on consecutive item ids: the third laser gives 3 at the end.
        if (count > 0) return UI_Skill::OnClick();
        MessageBox::Inst()->Show(Config::Str("string_meiyoujiguang" + std::to_string(itemID - ItemId::LASER1 + 1)));
    }

private:
    // Relies on the four skill ids being consecutive.
    static bool IsLaser(int skill) { return skill >= SkillId::LASER1 && skill <= SkillId::LASER4; }

    void OnEnable() override {
        // One class serves all four lasers, so it fixes no skillId or itemID as UI_Freeze does.
        Init();
        Hear(Events::LASER_BEGIN, &UI_Laser::OnEventLaserBegin);
        Hear(Events::LASER_FIRE, &UI_Laser::OnEventLaserFire);
    }

    void OnEventLaserBegin(const Args& args) {
        if (!IsOwnSeat(args) || !IsLaser(args.Int(1))) return;
        // Each laser button hears this, but only the one taken up pays, and with the item, not
        // diamonds. The mask is filled on all of them and stands still until LASER_FIRE starts the
        // sweep.
        if (args.Int(1) == skillId) Deduct(false);
        maskImage->SetFillAmount(1);
    }

    void OnEventLaserFire(const Args& args) {
        // The count is tested before the third argument is read, since the event may come without
        // it; then no sweep starts.
        if (IsOwnSeat(args) && args.Count() > 2 && IsLaser(args.Int(2))) StartCD(kSuperWeapon);
    }
};

/// Taking up either bomb covers both; their sweep starts with the shot.
class BombButton : public UI_Skill {
public:
    void OnClick() override {
        if (!RefuseBelowVip(*this, kind.vipToBuy, kind.refusal)) UI_Skill::OnClick();
    }

protected:
    struct Kind {
        int skill, diamonds, vipToBuy;
        std::string_view refusal;
    };

    explicit BombButton(const Kind& kind) : kind(kind) {}

private:
    void OnEnable() override {
        Init();
        Hear(Events::NBOMB_BEGIN, &BombButton::OnEventNbombBegin);
        Hear(Events::NBOMB_FIRE, &BombButton::OnEventNbombFire);
    }

    void OnEventNbombBegin(const Args& args) {
        const int skill = args.Int(1);
        if (!IsOwnSeat(args) || (skill != SkillId::NBOMB && skill != SkillId::SUPER_NBOMB)) return;
        // The paid flag is the fourth argument here, not the third as for freeze and summon. Only
        // the bomb taken up deducts, at its own diamond price, while the mask below is filled on
        // both.
        if (skill == kind.skill) Deduct(args.Bool(3), kind.diamonds);
        if (maskImage) maskImage->SetFillAmount(1);
    }

    void OnEventNbombFire(const Args& args) {
        // The kind is not asked, so a shot of either bomb starts the sweep on both buttons.
        if (IsOwnSeat(args)) StartCD(kSuperWeapon);
    }

    Kind kind;
};

struct UI_Nbomb final : BombButton {
    // In the order of Kind: this bomb costs 200 diamonds and can be bought from VIP level 2 on.
    UI_Nbomb() : BombButton({SkillId::NBOMB, 200, 2, "string_xuyaoVIP2cainenggoumaihedanjinengo"}) {}
};

struct UI_SuperNbomb final : BombButton {
    UI_SuperNbomb() : BombButton({SkillId::SUPER_NBOMB, 2000, 5, "string_xuyaoVIP5cainenggoumaichaojihedanjinengo"}) {}
};

}  // namespace

// HomingButton and BombButton are only bases, so they are not registered.
REEF_COMPONENT(UI_Lock);
REEF_COMPONENT(UI_Fury);
REEF_COMPONENT(UI_Freeze);
REEF_COMPONENT(UI_Summon);
REEF_COMPONENT(UI_Laser);
REEF_COMPONENT(UI_Nbomb);
REEF_COMPONENT(UI_SuperNbomb);

}  // namespace reef
