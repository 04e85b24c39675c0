// The lucky wheel's window: the offer, the three rings that turn to the server's stop, the result with its
// countdown, and the confirmation before the offer is given up.

#include <array>

#include "activities/chance/lucky_wheel_model.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/activities.h"
#include "net/requests/store.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "ui/notices/message_box.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {

namespace Model = ActivityLuckyWheelModel;

namespace {

constexpr int kGold = 101;
constexpr char kFeatureName[] = "幸运转转转";
constexpr char kWindowSound[] = "activity_free_coin_effect";
// A segment with this value carries an arrow in place of a percentage.
constexpr int kArrow = -1;

// The bonus is what comes on top of the full 100%: 0 reads "100%" and 150 reads "250%".
std::string Percent(int bonus) { return fmt::format("{}%", bonus + 100); }

}  // namespace

// The parts below call back into the window, whose class is complete only further down. Their
// methods that use it are therefore defined after it.
class LuckyWheelMain;

/// The three rings, turned to the server's stop.
class LuckyWheelWheel final : public Component {
public:
    static void Describe(Members<LuckyWheelWheel>& m) {
        REEF_FIELDS(LuckyWheelWheel, luckyWheelMain, centers, stopEffects, stopEffects2, bigRewardText, needleAni,
                    resultIndex, resultStep, rotateNum, rotateTime);
    }

    void StartSpin();

private:
    void OnStart() override;
    void SetSegment(int ring, int segment, int value);
    void RingStop(int ring);
    void RotationFinished();

    Ref<LuckyWheelMain> luckyWheelMain;
    std::vector<ObjectRef> centers, stopEffects, stopEffects2;
    Ref<Text> bigRewardText;
    Ref<Animator> needleAni;
    // resultIndex and resultStep are replaced from the model at each StartSpin.
    int resultIndex = 6, resultStep = 0, rotateNum = 5;
    // The innermost ring turns for this many seconds; the others take one and two seconds less.
    float rotateTime = 12;
    // Segments by ring, then by position, in the order of the ring's children in the scene. Ring 0
    // is the outside, 1 the middle and 2 the inside.
    std::vector<std::vector<ObjectRef>> rounds;
    // Where each ring has its arrow, noted while the segments are filled and needed for the
    // stopping angles. A ring without an arrow keeps 0.
    std::array<int, Model::kRings> arrowIndexs{};
};

class LuckyWheelResult final : public Component {
public:
    static void Describe(Members<LuckyWheelResult>& m) {
        REEF_FIELDS(LuckyWheelResult, buyGold, buyMultiple, totleGold, timeCounter, effectLow, effectHigh, timer,
                    luckyWheelMain);
        m.Method("GetReward", &LuckyWheelResult::GetReward);
    }

    // Reports the finished wheel to the server and starts the countdown, both for a spin just
    // watched and for one found already played when the window opens.
    void ShowResult(bool low) {
        effectLow->SetActive(low);
        effectHigh->SetActive(!low);
        NetSender::LuckyWheelFinish();
        CallAfter(1, &LuckyWheelResult::Tick);
    }

    void GetReward();

private:
    void OnStart() override {
        buyGold->SetText(Utils::GetGainNumberString(Model::purchaseGold));
        buyMultiple->SetText(Percent(Model::WonBonus()));
        totleGold->SetText(Utils::GetGainNumberString(Model::WonGold()));
    }

    // Shows the number first and lowers it afterwards. Starting at 10, the first tick comes after
    // 1 second and shows 10, the eleventh shows 0, and the twelfth finds -1 and collects for the
    // player.
    void Tick() {
        if (timer < 0) return GetReward();
        timeCounter->SetText(std::to_string(timer));
        --timer;
        CallAfter(1, &LuckyWheelResult::Tick);
    }

    Ref<Text> buyGold, buyMultiple, totleGold, timeCounter;
    ObjectRef effectLow, effectHigh;
    int timer = 10;
    Ref<LuckyWheelMain> luckyWheelMain;
    // Set by the first GetReward, which both the button and the countdown can call.
    bool collected = false;

    // Lets the window set the two effects itself when it opens on a wheel already played.
    friend class LuckyWheelMain;
};

class LuckyWheelReconfirm final : public Component {
public:
    static void Describe(Members<LuckyWheelReconfirm>& m) {
        REEF_FIELDS(LuckyWheelReconfirm, purchaseGoldText, totalGoldText, couponText, luckyWheelMain);
        m.Method("OnClickBuy", &LuckyWheelReconfirm::OnClickBuy);
        m.Method("OnClickClose", &LuckyWheelReconfirm::OnClickClose);
    }

private:
    // Done on enabling and not once at the start, so the figures are read again each time
    // Reconfirm shows the panel.
    void OnEnable() override {
        purchaseGoldText->SetText(Utils::FormatNumber(Model::purchaseGold));
        couponText->SetText(std::to_string(Model::coupon));
        totalGoldText->SetText(Utils::GetGainNumberString(Model::purchaseGold * Model::purchaseMultiple / 100));
    }
    void OnClickBuy();
    void OnClickClose();

    Ref<Text> purchaseGoldText, totalGoldText, couponText;
    Ref<LuckyWheelMain> luckyWheelMain;
};

class LuckyWheelMain final : public WindowBase {
public:
    static void Describe(Members<LuckyWheelMain>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(LuckyWheelMain, luckyWheelWheel, rightRoot, bottomRoot, luckyWheelResult, luckyWheelReconfirm,
                    startBtn, closeBtn, purchaseGoldText, multipleText, addGoldText2, purchaseCouponText, effectRoot,
                    firstStepTime);
        m.Method("Buy", &LuckyWheelMain::Buy);
        m.Method("OnClickClose", &LuckyWheelMain::OnClickClose);
        m.Method("OnClickStartPlay", &LuckyWheelMain::OnClickStartPlay);
    }

    // Only asks, quoting the price in coupons; BuyNow does the work once the box is confirmed.
    void Buy() {
        MessageBox::Inst()->Show([this] { BuyNow(); }, nullptr, Config::StrFormat("string_goumaixyzzz", Model::coupon));
    }

    // Gives up the offer for good as far as this window goes: the server is told first, then the
    // window closes. It is reached only through the confirmation panel.
    void Abandon() {
        NetSender::LuckyWheelAbondon();
        CloseWindow();
    }

    void Reconfirm(bool shown) { luckyWheelReconfirm->Object().SetActive(shown); }

    // The result starts hidden, so its object is switched on before its countdown is started.
    void ShowResult(bool low) {
        luckyWheelResult->Object().SetActive(true);
        luckyWheelResult->ShowResult(low);
        Audio::PlayEffect("activity_lucky_wheel_get_reward");
    }

private:
    // Resting places after the purchase, shared by the slide in OnBought and by PlacePlayed, so
    // both ways end in the same layout.
    static constexpr Vec3 kRightAway{1300, 0, 0}, kWheelPlayed{0, -100, 0}, kBottomShown{0, 0, 0};

    void OnStart() override {
        EventCenter::Listen(Events::LUCKY_WHEEL_BUY, this, &LuckyWheelMain::OnBought);
        EventCenter::Listen(Events::EVT_CONCH_SUCCESS, this, &LuckyWheelMain::OnConchBought);
        bottomRoot->SetActive(true);
        luckyWheelResult->Object().SetActive(false);
        luckyWheelReconfirm->Object().SetActive(false);
        purchaseGoldText->SetText(Utils::FormatNumber(Model::purchaseGold));
        purchaseCouponText->SetText(std::to_string(Model::coupon));
        multipleText->SetText(Percent(Model::purchaseMultiple));
        addGoldText2->SetText("x" + Utils::FormatNumber(Model::purchaseGold));
        Audio::PlayEffect(kWindowSound);
        // The wheel has turned already but its result is still open, for example after the window
        // was left. The offer and the spin are passed over and the result is shown at once.
        if (Model::activityStep == Model::kSpun) {
            PlacePlayed();
            luckyWheelResult->Object().SetActive(true);
            // The same test as after a live spin: round 0 or less is the low result.
            luckyWheelResult->ShowResult(Model::resultRound <= 0);
            luckyWheelResult->effectHigh->SetActive(true);
            luckyWheelResult->effectLow->SetActive(false);
            // As after a spin, whose start button has shrunk away: on a taller screen it would peek in at the bottom.
            bottomRoot->SetActive(false);
        }
    }

    void OnDestroy() override {
        // These pair with the two Listen calls in OnStart; a listener added there must be removed
        // here, or the event centre would keep a handler for a destroyed window.
        EventCenter::Ignore(Events::LUCKY_WHEEL_BUY, this, &LuckyWheelMain::OnBought);
        EventCenter::Ignore(Events::EVT_CONCH_SUCCESS, this, &LuckyWheelMain::OnConchBought);
        Audio::StopEffect(kWindowSound);
        WindowBase::OnDestroy();
    }

    // Puts everything where OnBought would have moved it, without the animation.
    void PlacePlayed() {
        rightRoot->SetLocalPosition(kRightAway);
        luckyWheelWheel->Object().SetLocalPosition(kWheelPlayed);
        luckyWheelWheel->Object().SetLocalScale(1);
        effectRoot->SetActive(false);
        closeBtn->SetActive(false);
    }

    void BuyNow() {
        if (HandlerPlayerProperty::Inst().conch < Model::coupon) {
            // Remembers that the purchase is unfinished, so that OnConchBought can complete it
            // once the coupons arrive. The top-up is chosen for the full price, not just for the
            // missing part.
            isWaitForConchBuy = true;
            return TopUp(Model::coupon);
        }
        isWaitForConchBuy = false;
        NetSender::LuckyWheelBuy();
    }

    void TopUp(int need) {
        const auto pack = ShopData::GetConponId(need);
        // With no pack for this amount, no box appears and nothing is ordered.
        if (!pack) return;
        MessageBox::Inst()->Show(
            [packId = *pack] { NetSender::OrderTransaction(packId); }, nullptr,
            Config::StrFormat("string_dianquanbuzuchongzhichenggonghouzhijiegoumai", need, "", kFeatureName));
    }

    void OnConchBought() {
        // Coupons bought for another purpose raise the same event, so it counts only while a
        // purchase is waiting. The flag is cleared in the same step, which keeps one top-up from
        // sending two purchases.
        if (!std::exchange(isWaitForConchBuy, false)) return;
        // The balance is checked again, and if it still falls short nothing is sent.
        if (HandlerPlayerProperty::Inst().conch >= Model::coupon) NetSender::LuckyWheelBuy();
    }

    // The purchase has gone through: the offer slides away, the wheel moves to its place at full
    // size, and the bottom part with the start button moves in. The close button goes too, as
    // there is no longer an offer to give up.
    void OnBought() {
        const float d = firstStepTime;
        RunAction(rightRoot, GAction::MoveTo(d, kRightAway)->Ease(EaseType::CubicInOut));
        RunAction(luckyWheelWheel->Object(),
                  GAction::Spawn(GAction::ScaleTo(d, 1)->Ease(EaseType::CubicInOut),
                                 GAction::MoveTo(d, kWheelPlayed)->Ease(EaseType::CubicInOut)));
        RunAction(bottomRoot, GAction::MoveTo(d, kBottomShown)->Ease(EaseType::BackIn));
        // The start button works only after the slide, which takes firstStepTime, 0.6 seconds by
        // default.
        CallAfter(d, &LuckyWheelMain::AllowClick);
        effectRoot->SetActive(false);
        closeBtn->SetActive(false);
    }

    void AllowClick() { allowClick = true; }

    void OnClickStartPlay() {
        // Taking the permission and clearing it in one step means a second tap, while the button
        // is still shrinking, starts no second spin.
        if (!std::exchange(allowClick, false)) return;
        // The button swells for 0.1 seconds and shrinks for 0.4, so the rings begin half a second
        // after the tap.
        RunAction(startBtn, GAction::Sequence(GAction::ScaleTo(0.1f, 1.1f), GAction::ScaleTo(0.4f, 0),
                                              GAction::CallFunc(this, &LuckyWheelMain::Spin)));
        Audio::PlayEffect("activity_lucky_wheel_spin_start");
    }

    void Spin() { luckyWheelWheel->StartSpin(); }

    // Does not close: it opens the confirmation panel, from which the player buys or gives up.
    void OnClickClose() { Reconfirm(true); }

    Ref<LuckyWheelWheel> luckyWheelWheel;
    ObjectRef rightRoot, bottomRoot, startBtn, closeBtn, effectRoot;
    Ref<LuckyWheelResult> luckyWheelResult;
    Ref<LuckyWheelReconfirm> luckyWheelReconfirm;
    Ref<Text> purchaseGoldText, multipleText, addGoldText2, purchaseCouponText;
    float firstStepTime = 0.6f;
    bool allowClick = false, isWaitForConchBuy = false;
};

void LuckyWheelWheel::OnStart() {
    rounds.clear();
    for (const ObjectRef& ring : centers) {
        std::vector<ObjectRef> segments;
        for (SceneObject* segment : ring->Children()) segments.emplace_back(*segment);
        rounds.push_back(std::move(segments));
    }
    const auto& lists = Model::wheelInfo;
    // The last list of wheelInfo is left out here: with four lists, rings 0 to 2 are filled. The
    // sizes are signed, so an empty wheelInfo simply ends the loop.
    for (int ring = 0; ring + 1 < std::ssize(lists) && ring < Model::kRings; ++ring) {
        // Where a list and its ring differ in length, the surplus values or segments are passed
        // over.
        for (int i = 0; i < std::ssize(lists[ring]) && i < std::ssize(rounds[ring]); ++i)
            SetSegment(ring, i, lists[ring][i]);
    }
    bigRewardText->SetText(Percent(Model::purchaseMultiple));
}

// A segment has up to three looks, of which the value selects one: the arrow, the plain
// percentage, or a special face for the ring's top reward.
void LuckyWheelWheel::SetSegment(int ring, int segment, int value) {
    const ObjectRef node = rounds[ring][segment];
    const Ref<Image> arrow = node->GetComponentInChildren<Image>(true);
    const Ref<Text> plain = node->GetComponentInChildren<Text>(true);
    // The special face is the third child and is looked for only on the middle and inside rings;
    // elsewhere the reference stays empty.
    const ObjectRef face = ring > 0 && node->Children().size() > 2 ? node->Child(2) : ObjectRef{};
    // The top reward differs by ring: smallReward on the middle one, bigReward on the inside one.
    const bool top = (ring == 1 && value == Model::smallReward) || (ring == 2 && value == Model::bigReward);
    // Noted here because StartSpin hands these positions to DestAngles; segments must be filled
    // before a spin.
    if (value == kArrow) arrowIndexs[ring] = segment;
    arrow->Object().SetActive(value == kArrow);
    plain->Object().SetActive(value != kArrow && !top);
    if (face) face->SetActive(value != kArrow && top);
    if (value == kArrow) return;
    if (top && face) {
        face->GetComponentInChildren<Text>(true)->SetText(Percent(value));
    } else {
        plain->SetText(Percent(value));
    }
}

void LuckyWheelWheel::StartSpin() {
    // Copied at the start, so that the effects at each stop match the angles computed below even
    // if the model changes during the spin.
    resultStep = Model::resultRound;
    resultIndex = Model::resultIndex;
    constexpr int kMiddleSegments = 12, kInnerHalf = 6;
    // The outcome is already fixed by the two values above; these random numbers are just further
    // input for the angles.
    const int a = Random::Range(0, kMiddleSegments), b = Random::Range(0, kInnerHalf);
    const auto angles = Model::DestAngles(resultStep, resultIndex, arrowIndexs, rotateNum, a, b);
    // Static, because the sound callbacks below read it after this method has returned.
    static constexpr std::array<std::string_view, Model::kRings> kSpinSounds{
        "activity_lucky_wheel_spin_outside", "activity_lucky_wheel_spin_middle", "activity_lucky_wheel_spin_inside"};
    constexpr float kStagger = 0.35f;
    for (int ring = 0; ring < Model::kRings; ++ring) {
        // With rotateTime at 12 the rings turn for 10, 11 and 12 seconds. Starting 0.35 seconds
        // apart, they stop after about 10, 11.35 and 12.7 seconds, from the outside in. RingStop
        // relies on the inside ring being the last.
        const float duration = rotateTime - 2 + ring;
        const auto stop = ring == 0   ? GAction::CallFunc([this] { RingStop(0); })
                          : ring == 1 ? GAction::CallFunc([this] { RingStop(1); })
                                      : GAction::CallFunc([this] { RingStop(2); });
        RunAction(centers[ring],
                  GAction::Sequence(GAction::DelayTime(kStagger * ring),
                                    GAction::CallFunc([ring] { Audio::PlayEffect(kSpinSounds[ring]); }),
                                    GAction::RotateBy(duration, angles[ring])->Ease(EaseType::QuadInOut), stop));
    }
    needleAni->Play("play");
    Audio::PlayEffect("activity_lucky_wheel_spin_start");
}

// Each ring lights up as it stops, up to the one that decided the result, and that one also
// twinkles. With resultStep 1, the outside ring lights, the middle one lights and twinkles, and
// the inside one stops without either.
void LuckyWheelWheel::RingStop(int ring) {
    static constexpr std::array<std::string_view, Model::kRings> kPoints{"activity_lucky_wheel_stop_outside_point",
                                                                         "activity_lucky_wheel_stop_middle_point",
                                                                         "activity_lucky_wheel_stop_inside_point"};
    static constexpr std::array<std::string_view, Model::kRings> kTwinkles{"activity_lucky_wheel_stop_outside_twinkle",
                                                                           "activity_lucky_wheel_stop_middle_twinkle",
                                                                           "activity_lucky_wheel_stop_inside_twinkle"};
    if (ring <= resultStep) {
        stopEffects.at(ring)->SetActive(true);
        Audio::PlayEffect(kPoints[ring]);
    }
    // The last ring ends the spin whatever the result, even if its own effects stay dark. The
    // pause leaves 3 seconds to look before the result covers the wheel.
    if (ring == Model::kRings - 1) {
        constexpr float kPause = 3;
        CallAfter(kPause, &LuckyWheelWheel::RotationFinished);
        // The top prize has its own entry, at index kTopPrize, in both effect lists; at() throws
        // if the scene does not supply one.
        if (resultStep == Model::kTopPrize) {
            stopEffects.at(Model::kTopPrize)->SetActive(true);
            stopEffects2.at(Model::kTopPrize)->SetActive(true);
            Audio::PlayEffect("activity_lucky_wheel_super_reward");
        }
    }
    if (ring == resultStep) {
        stopEffects2.at(ring)->SetActive(true);
        Audio::PlayEffect(kTwinkles[ring]);
    }
}

// Step 0 or below is the low result, anything above it the high one.
void LuckyWheelWheel::RotationFinished() { luckyWheelMain->ShowResult(resultStep <= 0); }

void LuckyWheelResult::GetReward() {
    // The button and the countdown may both arrive here; only the first call shows the reward and
    // closes the window.
    if (std::exchange(collected, true)) return;
    // The amount shown is the gold won together with otherAddGold, so it can exceed the total on
    // the result panel, which is WonGold alone.
    GameReward::ShowReward({MsgGiftItem(kGold, Model::WonGold() + Model::otherAddGold, MsgGiftItem::kNoCredit)},
                           MsgArtifactAddition{kGold, Model::BonusRatio()});
    luckyWheelMain->CloseWindow();
}

void LuckyWheelReconfirm::OnClickBuy() {
    // Buy puts up its question, then the panel is hidden. Declining the question sends nothing and
    // leaves the player at the offer.
    luckyWheelMain->Buy();
    luckyWheelMain->Reconfirm(false);
}

void LuckyWheelReconfirm::OnClickClose() { luckyWheelMain->Abandon(); }

/// A note that a purchase has brought a spin. Nothing opens it today; its button leads to the wheel.
class LuckyWheelMessageBox final : public WindowBase {
public:
    static void Describe(Members<LuckyWheelMessageBox>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(LuckyWheelMessageBox, text1, text2);
        m.Method("OnClick", &LuckyWheelMessageBox::OnClick);
    }

    static Ref<LuckyWheelMessageBox> Inst() {
        // Each call loads the box anew and replaces the stored reference; an earlier one is not
        // looked up.
        messageBox = UIPopup::Load<LuckyWheelMessageBox>("ui_lucky_wheel", "lucky_wheel_message_box", false);
        return messageBox;
    }

    void Show(const std::string& detail) {
        text1->SetText(detail);
        text2->SetText(Config::Str("string_chongzhichenggong_xyzzz"));
    }

    inline static Ref<LuckyWheelMessageBox> messageBox;

private:
    void OnClick() {
        // The wheel's window is requested before this one closes.
        UIPopup::Load("ui_lucky_wheel", "lucky_wheel_start", true);
        CloseWindow();
    }

    Ref<Text> text1, text2;
};

REEF_COMPONENT(LuckyWheelWheel);
REEF_COMPONENT(LuckyWheelResult);
REEF_COMPONENT(LuckyWheelReconfirm);
REEF_COMPONENT(LuckyWheelMain);
REEF_COMPONENT(LuckyWheelMessageBox);

}  // namespace reef
