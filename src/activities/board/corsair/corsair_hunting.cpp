// The pirate hunt: stop the swinging needle on the mark and fire. It is decided here; ten shots make a round, and a
// round that leaves the pirate standing starts over at his full blood.

#include <array>
#include <cmath>

#include "activities/board/corsair/corsair_panels.h"
#include "activities/board/corsair_data.h"
#include "config/item_id.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_player.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"

namespace reef {
namespace {

namespace Data = GameCorsairData;
constexpr std::string_view kBundle = "ui_activity_corsair";

/// What a shot does by how near the mark the needle stopped: within 10 degrees, within 25, or wide.
struct ShotClass {
    // The largest distance from the mark's centre, in degrees, that still counts; the limit itself
    // is included.
    float within;
    int damage;
};
// The index is the shot class, from widest to narrowest. ClassOf tries the narrow ones first, so
// the order must stay, and class 0 takes whatever is left.
constexpr std::array<ShotClass, 3> kClasses{{{360, 800}, {25, 1200}, {10, 1500}}};
constexpr int kPerfect = 2;
// Drawn anew for each shot, whatever its class: about three in ten do double damage.
constexpr float kDoubleChance = 0.3f;
// In degrees. The needle swings around 180, and the mark's centre lies between 140 and 220, so the
// whole 25-degree zone stays within the needle's reach.
constexpr float kSwingLow = 110, kSwingHigh = 250, kMarkSpread = 40;
// The share of the bar lost in one fixed step: a full bar would take about 286 steps to empty.
constexpr float kBarDrain = 0.0035f;

/// The needle's turn from pointing up, from 0 to 360 degrees.
float AngleOf(const SceneObject& needle) {
    // fmod keeps the sign, so -90 stays negative and becomes 270 below; the limits of the swing
    // are compared with values from 0 up.
    const float z = std::fmod(needle.LocalEuler().z, 360.f);
    return z < 0 ? z + 360 : z;
}

int ClassOf(float needle, float mark) {
    // The mark's own angle is counted from the opposite side, hence the half turn. With the mark
    // at 20 the centre is 200: a needle at 208 is 8 off and perfect, 222 is 22 off and class 1,
    // and 230 is 30 off and wide. The swing stays far from 0 and 360, so the plain difference
    // needs no wrapping.
    const float off = std::abs(needle - (mark + 180));
    for (int c = kPerfect; c > 0; --c)
        if (off <= kClasses[c].within) return c;
    return 0;
}

// An index that fits no object, such as -1, hides them all.
void ShowOnly(const std::vector<ObjectRef>& objects, int shown) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == shown);
}

}  // namespace

// A shot passes through shared data: PointUp has Attack write the outcome into GameCorsairData and
// then raises the attack event, and OnEventHuntingAttack plays whatever stands there. The handler
// takes no arguments, so the data must be complete before the event.
class CorsairHuntingGame final : public ListeningComponent {
public:
    static void Describe(Members<CorsairHuntingGame>& m) {
        m.Base<Component>();
        REEF_FIELDS(CorsairHuntingGame, bloodText, attackBtn, needleTran, centerAni, centerRoot, prompting_images,
                    effectAni, needlePrefactEffect, huntResultTitleAni, attackBloodAni, attackBloodText,
                    attackCounterText, bloodSliderTopImage, bloodSliderBottomImage, cannonSkelv, cannonEffectGo,
                    targetGo, bullets, explodeEffects, double_challenge_img, double_challenge_faild_img,
                    reward_item_image1, reward_item_image2, reward_item_text1, reward_item_text2, challengeTimerText,
                    compass_text, sharkSkelv);
        m.Method("OnClick", &CorsairHuntingGame::OnClick);
        m.Method("PointDown", &CorsairHuntingGame::PointDown);
        m.Method("PointUp", &CorsairHuntingGame::PointUp);
        m.Method("OnClickPanelAppare", &CorsairHuntingGame::OnClickPanelAppare);
        m.Method("OnClickPanelDisappare", &CorsairHuntingGame::OnClickPanelDisappare);
        m.Method("OnClickGameDisappare", &CorsairHuntingGame::OnClickGameDisappare);
        m.Method("OnClickRolePanel", &CorsairHuntingGame::OnClickRolePanel);
        m.Method("OnClickMessageFaildPanel", &CorsairHuntingGame::OnClickMessageFaildPanel);
        m.Method("OnClickMessageItemPanel", &CorsairHuntingGame::OnClickMessageItemPanel);
    }

    /// One button: the first press aims, the second fires.
    void OnClick() { shotState == 0 ? PointDown() : PointUp(); }

    void PointDown() {
        // False from a shot until its two seconds are over, and for good once the pirate is
        // beaten.
        if (!canAttack) return;
        shotState = 1;
        isRotate = true;
        centerRoot->SetActive(true);
        // Each aim starts at the upper limit, where the first Sweep sets the direction downwards,
        // whatever the last aim left behind.
        needleTran->SetLocalEuler(Vec3(0, 0, kSwingHigh));
        perfectAngle = Random::Range(-kMarkSpread, kMarkSpread);
        targetGo->SetLocalEuler(Vec3(0, 0, perfectAngle));
    }

    void PointUp() {
        if (!canAttack) return;
        shotState = 0;
        // The needle has to stop before its angle is read, since that reading decides the shot.
        isRotate = false;
        const int shotClass = ClassOf(AngleOf(*needleTran), perfectAngle);
        // Must come before the event below: its handler shows the damage, the class and the
        // remaining blood that this call writes.
        Attack(shotClass);
        needlePrefactEffect->SetActive(shotClass == kPerfect);
        EventCenter::Trigger(Events::EVT_CORSAIR_HUNTING_ATTACK);
        attackBtn->Object().SetActive(false);
        canAttack = false;
        centerAni->Play("corsair_huntinggame_center_disappare");
        CallAfter(2.f, [this] {
            needlePrefactEffect->SetActive(false);
            // A beaten pirate leaves the button hidden. DeadDie refills his blood only at 4.5
            // seconds, so at 2 seconds the kill can still be seen here.
            if (Data::leftBlood <= 0) return;
            attackBtn->Object().SetActive(true);
            canAttack = true;
        });
        Audio::PlayEffect("corsair_kaipao");
    }

    /// Shows the hunt's panel at that path.
    void OnClickPanelAppare(const std::string& path) {
        if (const ObjectRef panel = Object().FindDeep(path)) panel->SetActive(true);
        Audio::PlayEffect("window_show");
    }

    /// Folds the hunt's panel at that path away, and removes it once folded.
    void OnClickPanelDisappare(const std::string& path) {
        const ObjectRef panel = Object().FindDeep(path);
        if (!panel) return;
        if (const Ref<Animator> animator = panel->GetComponent<Animator>())
            animator->Play("corcair_huntinggame_panel_disappare");
        // The second's delay lets the folding animation play; destroyed at once, the panel would
        // just vanish.
        Destroy(panel, 1);
        Audio::PlayEffect("window_hide");
    }

    void OnClickGameDisappare() {
        Audio::PlayEffect("window_hide");
        Destroy(Object().Parent());
    }

    void OnClickRolePanel() { OpenClosable("corsair_rule_hunting"); }
    void OnClickMessageFaildPanel() { OpenClosable("corsair_message_faild"); }

    void OnClickMessageItemPanel() {
        // OpenClosable has already made each button close the notice; the second one gets a
        // further callback that leaves the hunt as well.
        const ObjectRef panel = OpenClosable("corsair_message_lessitem");
        const auto buttons = panel->GetComponentsInChildren<Button>(true);
        if (buttons.size() >= 2) buttons[1]->onClick.Add(Callback<void()>(this, [this] { OnClickGameDisappare(); }));
    }

    Ref<Text> bloodText, attackBloodText, attackCounterText, reward_item_text1, reward_item_text2, challengeTimerText,
        compass_text;
    Ref<Button> attackBtn;
    ObjectRef needleTran, centerRoot, needlePrefactEffect, cannonEffectGo, targetGo, double_challenge_img,
        double_challenge_faild_img;
    Ref<Animator> centerAni, effectAni, huntResultTitleAni, attackBloodAni;
    // The prompts and the bullets are indexed by shot class. The explosions have their own order:
    // 0 plain, 1 perfect, 2 double damage.
    std::vector<ObjectRef> prompting_images, bullets, explodeEffects;
    // The top bar jumps to the new blood, and the bottom one drains after it to show what the shot
    // took.
    Ref<Image> bloodSliderTopImage, bloodSliderBottomImage, reward_item_image1, reward_item_image2;
    Ref<SkeletonPlayer> cannonSkelv, sharkSkelv;

    // Also the modulus of Data::hitTimes, so the count kept in the data and the count on screen
    // start over together.
    static constexpr int maxAttchCount = 10;

private:
    void OnEnable() override {
        Hear(Events::EVT_CORSAIR_HUNTING_ATTACK, &CorsairHuntingGame::OnEventHuntingAttack);
        Hear(Events::EVT_ITEM_INFO_CHG, &CorsairHuntingGame::ShowCompasses);
    }

    void OnStart() override {
        bloodSliderBottomImage->SetFillAmount(BloodShare());
        ShowCompasses();
        InitRewardPanel();
        CallAfter(0.1f, [this] { ShowBlood(); });
        sharkSkelv->SetAnimation(0, "da_shayu", true);
        cannonSkelv->SetAnimation(0, "Stand", true);
    }

    /// The pirate's prize and the attacks left. The challenge to beat him in time for double stays at 0, over from the
    /// first step: what the kill pays is the server's, which hears nothing of the hunt and pays no double.
    void InitRewardPanel() {
        // The hunt can be reopened in the middle of a round: with 3 shots already counted, 7 are
        // left.
        attackLeftCount = maxAttchCount - Data::hitTimes;
        attackCounterText->SetText(std::to_string(attackLeftCount));
        const std::array<std::pair<Ref<Image>, Ref<Text>>, 2> slots{
            {{reward_item_image1, reward_item_text1}, {reward_item_image2, reward_item_text2}}};
        for (int i = 0; i < 2; ++i) {
            // There is room for two prizes: an empty list hides both slots, and a third item would
            // not be shown.
            const bool shown = i < std::ssize(Data::pirateRewardItems);
            slots[i].first->Object().SetActive(shown);
            if (!shown) continue;
            const Data::Icon icon = Data::GetRewardIcon(Data::pirateRewardItems[i]);
            slots[i].first->SetSprite(Asset::LoadSprite(icon.atlas, icon.sprite));
            slots[i].second->SetText(Utils::GetGainNumberString(Data::pirateRewardItems[i].itemCount));
        }
    }

    void FixedUpdate() override {
        if (isRotate) Sweep();
        // The bar is only ever lowered here, so a refill has to set it directly, as RoundFailed
        // does.
        if (bloodSliderBottomImage->FillAmount() > bloodSliderTopImage->FillAmount())
            bloodSliderBottomImage->SetFillAmount(bloodSliderBottomImage->FillAmount() - kBarDrain);
        Challenge();
    }

    void Sweep() {
        const float z = AngleOf(*needleTran);
        if (z <= kSwingLow) needleMoveLeft = true;
        // At the upper limit the comma expression turns the direction and gives the step at once;
        // between the limits the last direction holds. From 250 the needle goes 247, 244 and on to
        // 109, which is past 110, so it turns there and comes back through 112.
        const float step = z >= kSwingHigh ? (needleMoveLeft = false, -1.f) : needleMoveLeft ? 1.f : -1.f;
        // The speed is in degrees per fixed step and isn't scaled by time, so a different fixed
        // rate would change how hard the game is.
        needleTran->SetLocalEuler(Vec3(0, 0, z + step * needleSpeed));
    }

    void Challenge() {
        if (!challengeTimerText) return;  // its panel has been folded away
        if (challengeTimer > 0) {
            challengeTimer -= Time::Delta();
            challengeTimerText->SetText(Clock(static_cast<int>(std::max(challengeTimer, 0.f))));
            return;
        }
        // The exchange lets the images be switched just once, although this runs in every fixed
        // step.
        if (std::exchange(ischallengeFaild, true)) return;
        double_challenge_img->SetActive(false);
        double_challenge_faild_img->SetActive(true);
    }

    /// The pirate keeps the blood that the server gave him; each shot takes its damage from it.
    void Attack(int shotClass) {
        Data::hitValue = kClasses[shotClass].damage;
        Data::isDouble = Random::Value() < kDoubleChance;
        // A perfect shot takes 1500, or 3000 when doubled.
        if (Data::isDouble) Data::hitValue *= 2;
        Data::attackType = shotClass;
        // The tenth shot turns 9 into 0, which makes a reopened hunt start with ten attacks, as
        // RoundFailed shows them.
        Data::hitTimes = (Data::hitTimes + 1) % maxAttchCount;
        // This may go below zero; the checks for a kill therefore use <= 0, and ShowBlood writes
        // 0.
        Data::leftBlood -= Data::hitValue;
    }

    /// The same for a shot of this hunt and for one that a server decided. Only the server spends compasses.
    void OnEventHuntingAttack() {
        // The screen's own count goes down here, apart from Data::hitTimes, so the event must be
        // raised exactly once per shot.
        attackCounterText->SetText(std::to_string(--attackLeftCount));
        ShowCompasses();
        effectAni->Play("Play");
        huntResultTitleAni->Play("show");
        ShowOnly(prompting_images, Data::attackType);
        cannonSkelv->SetAnimation(0, "launch", false);
        // Queued behind the launch, so the cannon returns to its idle loop when the shot has
        // played.
        cannonSkelv->AddAnimation(0, "Stand", true);
        cannonEffectGo->SetActive(true);
        // Settled now and copied into the delayed steps, since the blood may have been refilled
        // before they run.
        const bool dying = Data::leftBlood <= 0;
        ShowOnly(bullets, Data::attackType);
        // Double damage goes before a perfect hit: a shot that is both shows explosion 2.
        ShowOnly(explodeEffects, Data::isDouble ? 2 : Data::attackType == kPerfect ? 1 : 0);
        // The steps follow the shot's flight: the damage number at 1 second, the pirate's reaction
        // and the bar at 1.1, the clearing up at 2 and the prize at 4.5. PointUp's two-second lock
        // is timed to match.
        CallAfter(1.f, [this] {
            attackBloodText->SetText(fmt::format("-{}", Data::hitValue));
            attackBloodAni->Play(Data::isDouble ? "corsair_huntinggame_attack_blood_double"
                                                : "corsair_huntinggame_attack_blood");
            Audio::PlayEffect("corsair_dazhong");
        });
        CallAfter(1.1f, [this, dying] {
            if (dying) {
                sharkSkelv->SetAnimation(0, "shoushang_2", false);
                const ObjectRef pirate = sharkSkelv->Object();
                // The spin and the shrinking end at about 3.1 seconds, well before the prize panel
                // opens.
                Tweens::LocalRotate(pirate, Vec3(0, 0, 760), 2, RotateMode::Add);
                Tweens::Scale(pirate, Vec3(0, 0, 1), 2);
            } else {
                sharkSkelv->SetAnimation(0, "shoushang_1", false);
                sharkSkelv->AddAnimation(0, "da_shayu", true);
            }
            ShowBlood();
        });
        CallAfter(2.f, [this] {
            ShowOnly(prompting_images, -1);
            cannonEffectGo->SetActive(false);
            // A tenth shot that kills is a win, so the blood is checked along with the count.
            if (attackLeftCount == 0 && Data::leftBlood > 0) RoundFailed();
        });
        if (dying) CallAfter(4.5f, [this] { DeadDie(); });
    }

    void RoundFailed() {
        attackLeftCount = maxAttchCount;
        attackCounterText->SetText(std::to_string(attackLeftCount));
        Data::leftBlood = Data::totalBlood;
        ShowBlood();
        OnClickMessageFaildPanel();
        // The drain in FixedUpdate can't raise this bar, so without this line it would stay short
        // beneath the refilled top bar.
        bloodSliderBottomImage->SetFillAmount(1);
    }

    void DeadDie() {
        const auto panel = Asset::LoadPrefab<CorsairReward>(Object(), kBundle, "corsair_reward");
        panel->InitItem(Data::rewardItems);
        // The prize's button closes the whole hunt, and the prize panel goes with it as its child.
        if (const Ref<Button> button = panel->Object().GetComponentInChildren<Button>(true))
            button->onClick.Add(Callback<void()>(this, [this] { Destroy(Object()); }));
        Data::leftBlood = Data::totalBlood;  // his full blood is the server's figure, as in every shot
    }

    float BloodShare() const {
        // Before the pirate's figures are known the total may be 0; the bar is then empty and
        // nothing is divided by zero.
        return Data::totalBlood > 0 ? static_cast<float>(Data::leftBlood) / static_cast<float>(Data::totalBlood) : 0.f;
    }

    void ShowBlood() {
        bloodText->SetText(fmt::format("{}/{}", std::max(Data::leftBlood, 0), Data::totalBlood));
        bloodSliderTopImage->SetFillAmount(BloodShare());
    }

    void ShowCompasses() {
        // Read from the player's items and not worked out from the shots, so firing alone leaves
        // it unchanged.
        compass_text->SetText(std::to_string(HandlerPlayerProperty::Inst().GetItemCount(Data::itemId)));
    }

    ObjectRef OpenClosable(std::string_view prefab) {
        Audio::PlayEffect("window_show");
        const ObjectRef panel = Asset::LoadPrefab(Object(), kBundle, prefab);
        // Each button in the prefab closes the panel. Callers may add further callbacks to the
        // same buttons, as the notice about missing items does.
        for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>(true)) {
            button->onClick.Add(Callback<void()>(this, [panel] {
                Audio::PlayEffect("window_hide");
                Destroy(panel);
            }));
        }
        return panel;
    }

    bool isRotate = false, needleMoveLeft = false, canAttack = true, ischallengeFaild = false;
    // The needle's speed in degrees per fixed step, the mark's turn drawn in PointDown, and the
    // challenge's seconds left.
    float needleSpeed = 3, perfectAngle = 0, challengeTimer = 0;
    // 0 while waiting and 1 while aiming; OnClick picks between PointDown and PointUp by it.
    int shotState = 0;
    int attackLeftCount = maxAttchCount;
};

REEF_COMPONENT(CorsairHuntingGame);

}  // namespace reef
