// The forge tab: the crystals that the next multiple takes against those held, the raw-crystal option, and the show
// that plays while the server forges.

#include <fmt/format.h>

#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "config/texts.h"
#include "config/weapons.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/equipment/equipment_cannon.h"
#include "lobby/equipment/weapon_privilege.h"
#include "net/requests/cannon.h"
#include "platform/bridge/framework.h"
#include "player/bag.h"
#include "player/me.h"
#include "player/records/battery.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "store/shop/shop.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

constexpr int kPurple = 3111, kBlue = 3112, kYellow = 3113, kRed = 3114, kRawCrystal = 3115;
constexpr int kForgeDiamonds = 20;
constexpr float kPrivilegeDelay = 0.4f;
constexpr int kArenaRoom = 28010, kFirstForged = 2136;
// Reasons in the forge's answer: 0 raises the weapon, 1 still takes the diamonds, and 2 takes none
// here but switches the raw-crystal option off.
constexpr int kForged = 0, kFailedWithSpar = 1, kCrystalsShort = 2;
// The forge label sits higher, at 15, while forgeFailText is shown with it, and at 4 when it
// stands without it.
constexpr Vec3 kLabelWithRaw{0, 4, 0}, kLabelPlain{0, 15, 0};
constexpr std::string_view kShort = "<color=#ea3232>", kEnough = "<color=white>";

std::string Held(int item) { return std::to_string(Bag::GetItemCount(item)); }

}  // namespace

// A forge runs through several methods. OnBtnForge checks the crystals, locks the button and sends
// the request; OnForged takes the answer, stores the outcome and starts the timed show. Two
// seconds in, a failure is reported and the button freed, while a success hands over to the
// animator and ends in OnForgeSuccess or SkipEffect. InitData redraws the numbers from the bag and
// Me::weaponId, so those must be up to date before it runs.
class ForgeView final : public ListeningComponent {
public:
    static void Describe(Members<ForgeView>& m) {
        REEF_FIELDS(ForgeView, btnForge, forgeText, forgeFailText, selected, curWeapon, curForgeWeapon, redNum, blueNum,
                    yellowNum, purpleNum, bub1, bub2, bub3, bub4, labRawCrystalNum, textRawNum, needDiamondText,
                    weaponFunction1, battery, ani, bg, btn1, btn2, btn3, btn4, manji, manjiSp);
        REEF_FIELDS(ForgeView, privilege, isUseRawCrystal, isSuccess, isShow);
        m.Method("OnBtnForge", &ForgeView::OnBtnForge);
        m.Method("OnBtnUseRawCrystal", &ForgeView::OnBtnUseRawCrystal);
        m.Method("SkipEffect", &ForgeView::SkipEffect);
        m.Method("OnForgeSuccess", &ForgeView::OnForgeSuccess);
    }

    Ref<Control> btnForge;
    Ref<Text> forgeText, forgeFailText, curWeapon, curForgeWeapon, redNum, blueNum, yellowNum, purpleNum;
    Ref<Text> labRawCrystalNum, textRawNum, needDiamondText, weaponFunction1;
    ObjectRef selected, bub1, bub2, bub3, bub4, battery, bg, btn1, btn2, btn3, btn4, manji, manjiSp;
    Ref<Animator> ani;
    Ref<WeaponBase> weapon;
    Ref<WeaponPrivilege> privilege;
    // Kept as 0 or 1 because it goes into the request as it stands.
    int isUseRawCrystal = 0;
    bool isSuccess = false;
    // True until the first fill that reaches the crystal counts, so the shortage bubbles pop up
    // once and not at every refill.
    bool isShow = true;

private:
    struct Colour {
        int item;
        int Config::Forge::*cost;
        Ref<Text> ForgeView::*text;
        ObjectRef ForgeView::*bubble;
    };
    // Ties each crystal to its cost column, its text and its bubble through member pointers, so
    // that filling, the top display and the check before forging share one list.
    static constexpr Colour kColours[] = {
        {kRed, &Config::Forge::redcrystal, &ForgeView::redNum, &ForgeView::bub1},
        {kBlue, &Config::Forge::bluecrystal, &ForgeView::blueNum, &ForgeView::bub2},
        {kYellow, &Config::Forge::yellowcrystal, &ForgeView::yellowNum, &ForgeView::bub3},
        {kPurple, &Config::Forge::purplecrystal, &ForgeView::purpleNum, &ForgeView::bub4}};

    void OnEnable() override {
        info = Config::Str("string_duanzaoshibai");
        InitData();
        textRawNum->SetText(Held(kRawCrystal));
        ShowCannon();
        Hear(Events::EVT_WEAPON_FORGE, &ForgeView::OnForged);
        Hear(Events::EVT_GET_GIFT_STORE, &ForgeView::InitData);
        Hear(Events::EVT_GET_NEW_GIFT_STORE, &ForgeView::InitData);
    }

    void OnDisable() override {
        ListeningComponent::OnDisable();
        // Each enabling loads a new cannon under battery, so the old one has to go here or they
        // would pile up.
        if (weapon) Destroy(weapon->Object());
    }

    bool AtTheTop() const { return Me::weaponId >= PlayerInfo::WeaponInfo::maxWeaponId; }

    void ShowCannon() {
        // The skin's own template comes first, then the one for its level, then the basic cannon:
        // skin 7 at level 3 tries cannon_7, cannon_7_3 and cannon_1.
        ObjectRef cannon = Asset::LoadPrefab(battery, "cannon", fmt::format("cannon_{}", Weapon::gunCrgId), false);
        if (!cannon)
            cannon = Asset::LoadPrefab(battery, "cannon",
                                       fmt::format("cannon_{0}_{1}", Weapon::gunCrgId, Weapon::gunLevel), false);
        if (!cannon) cannon = Asset::LoadPrefab(battery, "cannon", "cannon_1");
        if (!cannon) return;
        cannon->AddComponent<EquipmentCannon>()->cannonId = Weapon::gunCrgId;
        // Added where the template has none, so that Shake and OnDisable can reach the cannon
        // through it.
        weapon = cannon->GetOrAddComponent<WeaponBase>();
    }

    void InitData() {
        if (AtTheTop()) return ShowTheTop();
        const auto step = Config::GetForge(Me::weaponId);
        const auto next = step ? Config::GetWeapon(step->weapon_unlock) : nullptr;
        // Without a forge row or the weapon it unlocks, the view keeps what it last showed.
        if (!step || !next) return;
        // The mark follows the option, which a refill keeps: a hidden mark would spend raw crystals unannounced.
        selected->SetActive(isUseRawCrystal != 0);
        curWeapon->SetText(
            std::to_string(Config::GetWeapon(Me::weaponId) ? Config::GetWeapon(Me::weaponId)->multiple : 0));
        curForgeWeapon->SetText(std::to_string(next->multiple));
        labRawCrystalNum->SetText(std::to_string(step->eldstone));
        manji->SetActive(true);
        manjiSp->SetActive(false);
        for (const Colour& colour : kColours) {
            // Only the held count changes colour: 3 held against a cost of 5 gives a red 3 and a
            // white /5, and 5 held gives white throughout.
            const int held = Bag::GetItemCount(colour.item), cost = (*step).*colour.cost;
            (this->*colour.text)
                ->SetText(
                    fmt::format("{0}{1}</color><color=white>/{2}</color>", held < cost ? kShort : kEnough, held, cost));
            if (held < cost && isShow) Bubble(this->*colour.bubble);
        }
        isShow = false;
        // The price turns red below 20 diamonds; exactly 20 stays white.
        const bool poor = HandlerPlayerProperty::Inst().diamond < kForgeDiamonds;
        needDiamondText->SetColor(poor ? Color(0.92f, 0.2f, 0.2f, 1) : Color(1, 1, 1, 1));
        ShowArenaLine(*step);
    }

    // No next step exists here, so costs and the next multiple become dashes, as in "12/--", and
    // the special node takes the place of the usual one.
    void ShowTheTop() {
        for (const Colour& colour : kColours)
            (this->*colour.text)->SetText(fmt::format("{0}/--", Bag::GetItemCount(colour.item)));
        curForgeWeapon->SetText("--");
        if (const auto top = Config::GetWeapon(Me::weaponId)) curWeapon->SetText(std::to_string(top->multiple));
        needDiamondText->SetText("0");
        weaponFunction1->Object().SetActive(false);
        manji->SetActive(false);
        manjiSp->SetActive(true);
    }

    void ShowArenaLine(const Config::Forge& step) {
        // The line makes sense only while the arena is in the room list; otherwise it is hidden
        // and its text left alone.
        weaponFunction1->Object().SetActive(RoomList::GetRoomInfo(kArenaRoom) != nullptr);
        if (!RoomList::GetRoomInfo(kArenaRoom)) return;
        std::string now = "0";
        // This weapon counts as 0% without a look at the table; a weapon whose row is missing also
        // shows 0.
        if (Me::weaponId != kFirstForged) {
            const auto current = Config::GetWeaponForge(Me::weaponId);
            now = std::to_string(current ? current->scoreMultiple : 0);
        }
        weaponFunction1->SetText(
            fmt::format("<color=#F3E51D>炮台能力:</color><color=#46FFFFFF>竞技场结算加成提升{0}%</color>  "
                        "<color=#77EF52FF>(当前提升{1}%)</color>",
                        step.score_multiple, now));
    }

    void Bubble(ObjectRef bubble) {
        // Hide at the end of the sequence switches the bubble off, so it must be switched on
        // before each run. It fades in over 1 s, stays for 5 and fades out in 0.5.
        bubble->SetActive(true);
        RunAction(bubble, GAction::Sequence(GAction::CanvasGroupAlphaFadeTo(1, 1), GAction::DelayTime(5),
                                            GAction::CanvasGroupAlphaFadeTo(0.5f, 0), GAction::Hide()));
    }

    // Flag, mark and labels change together here; setting the flag alone would leave the screen
    // showing the other choice until a refill, and then only the mark would follow.
    void SetOption(int use) {
        isUseRawCrystal = use;
        forgeFailText->Object().SetActive(use == 0);
        selected->SetActive(use != 0);
        forgeText->Object().SetLocalPosition(use != 0 ? kLabelWithRaw : kLabelPlain);
    }

    /// Counts decide, not the texts that show them.
    void OnBtnUseRawCrystal() {
        // Switching off needs no check. Switching on needs the whole amount: for a step that takes
        // 10, holding 9 brings the message and holding 10 sets the option.
        if (isUseRawCrystal != 0) return SetOption(0);
        const auto step = Config::GetForge(Me::weaponId);
        if (!step || Bag::GetItemCount(kRawCrystal) < step->eldstone)
            return MessageBox::Inst()->Show(Config::Str("string_yuanjingshibuzu"));
        SetOption(1);
    }

    void OnBtnForge() {
        if (AtTheTop()) return MessageTip::Inst()->Show(Config::Str("string_zuigaobeilvwufaduanzao"), 2);
        const auto step = Config::GetForge(Me::weaponId);
        if (!step) return;
        for (const Colour& colour : kColours) {
            // The first colour that falls short ends the attempt with an offer to go to the shop,
            // and no request is sent.
            if (Bag::GetItemCount(colour.item) >= (*step).*colour.cost) continue;
            MessageBox::Inst()->Show([] { Shop::ShowWindowWithScrollGift("gift", true, true); }, nullptr,
                                     Config::Str("string_shuijingbuzu2"), Config::Str("string_qianwangshangcheng"),
                                     Config::Str("string_box_cancel"));
            return;
        }
        Audio::PlayEffect("forge_battery");
        // Locked before sending, so that a second press cannot send another forge while the answer
        // and the show are pending.
        SetBusy(true);
        Game::roomId > 0 ? NetSender::WeaponForgeFish(isUseRawCrystal) : NetSender::WeaponForge(isUseRawCrystal);
    }

    void SetBusy(bool busy) {
        btnForge->SetInteractable(!busy);
        forgeText->grey = busy;
        forgeFailText->grey = busy;
    }

    void OnForged(const Args& args) {
        const auto& msg = args.Get<MsgWeaponForge>(0);
        if (msg.reason == kForged) {
            // Raised before any redraw, because InitData looks up the next step from it.
            Me::weaponId = msg.level;
            isSuccess = true;
            SetOption(0);
            // The cost is taken from the local balance here, so the refill at the end of the show
            // colours the price by the new amount.
            HandlerPlayerProperty::Inst().SubtractDiamond(kForgeDiamonds);
            StartEffect();
            if (const auto weaponRow = Config::GetWeapon(msg.level)) Sdk().ReportGunUp(weaponRow->multiple);
            EventCenter::Trigger(Events::EVT_WEAPON_FORGE_SUCCESS);
            return;
        }
        if (msg.reason == kCrystalsShort) SetOption(0);
        // The outcome is set after this call yet in time: the show's callbacks run later, and the
        // one that reads isSuccess and info waits 2 s.
        StartEffect();
        const auto text = msg.errorInfo.find(msg.reason);
        // A reason without a text in the message gives an empty tip.
        info = text == msg.errorInfo.end() ? "" : text->second;
        isSuccess = false;
        if (msg.reason == kFailedWithSpar) HandlerPlayerProperty::Inst().SubtractDiamond(kForgeDiamonds);
    }

    // Four timed steps: the gems and their flight at 0.1 s, the burst and the shaking at 0.53 s,
    // the outcome at 2 s, and the burst's removal at 2.5 s. The times depend on each other, since
    // a later step destroys what an earlier one loaded.
    void StartEffect() {
        CallAfter(0.1f, [this] {
            fly = Asset::LoadPrefab(bg, "ui_effect", "paotai_juli_eff_fly");
            gems = {Asset::LoadPrefab(btn1, "ui_effect", "baoshi_1"), Asset::LoadPrefab(btn2, "ui_effect", "baoshi_2"),
                    Asset::LoadPrefab(btn3, "ui_effect", "baoshi_3"), Asset::LoadPrefab(btn4, "ui_effect", "baoshi_4")};
        });
        CallAfter(0.53f, [this] {
            Shake();
            main = Asset::LoadPrefab(bg, "ui_effect", "paotai_juli_eff_main");
            for (const ObjectRef& gem : gems) Destroy(gem);
            Destroy(fly);
        });
        CallAfter(2, [this] {
            // On success the button stays locked and the numbers stay old until OnForgeSuccess
            // runs.
            if (isSuccess) return ani->SetInteger("aniType", 1);
            SetBusy(false);
            MessageTip::Inst()->Show(info, 2);
            textRawNum->SetText(Held(kRawCrystal));
            InitData();
        });
        CallAfter(2.5f, [this] { Destroy(main); });
    }

    /// Nine rattles to one side or the other, then back to rest.
    void Shake() {
        if (!weapon) return;
        const ObjectRef cannon = weapon->Object();
        // Taken before the first move, since the rattles do not cancel out. With a = 1 and c = -1
        // a round moves (1,-1), (-2,0), (1,2), (1,0), a drift of (1,1); after nine rounds the
        // cannon is off by (9,9), and the closing MoveTo brings it back.
        const Vec3 rest = cannon->LocalPosition();
        const float a = Random::Range(-1, 1) == -1 ? 1.f : -1.f, c = -a;
        const auto move = [](float x, float y) { return GAction::MoveBy(0.04f, Vec2(x, y))->Ease(EaseType::BounceIn); };
        // Nine rounds of four 0.04 s moves and the 0.03 s return take 1.47 s; begun at 0.53 s, the
        // shaking ends as the outcome is shown at 2 s.
        RunAction(cannon,
                  GAction::Sequence(
                      GAction::Repeat(GAction::Sequence(move(a, c), move(2 * c, 0), move(a, -2 * c), move(a, 0)), 9),
                      GAction::MoveTo(0.03f, Vec2(rest))->Ease(EaseType::BackInOut)));
    }

    void SkipEffect() { OnForgeSuccess(); }

    void OnForgeSuccess() {
        SetBusy(false);
        // Back to 0, so that the next success changes the value to 1 again.
        ani->SetInteger("aniType", 0);
        InitData();
        textRawNum->SetText(Held(kRawCrystal));
        CallAfter(kPrivilegeDelay, [this] {
            // The refill picks up a privilege record that came in since the panel's first fill.
            if (privilege) privilege->Refresh();
        });
    }

    std::string info;
    // Held between the callbacks of StartEffect, because one loads these objects and another
    // destroys them.
    ObjectRef fly, main;
    std::array<ObjectRef, 4> gems;
};

REEF_COMPONENT(ForgeView);

}  // namespace reef
