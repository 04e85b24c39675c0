// The red packets' window with its five cards and the light that runs over them to the drawn one, the result that
// follows a draw, and the rules.

#include <array>

#include "activities/board/board_panels.h"
#include "activities/tasks/newbie_reward.h"
#include "activities/tasks/newbie_reward/red_packet_bar.h"
#include "activities/tasks/newbie_task_model.h"
#include "config/constants.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/global.h"
#include "core/utils/server_clock.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/requests/rewards.h"
#include "player/logic.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr char kAtlas[] = "atlas_newbie_reward";
constexpr int64_t kMsPerSecond = 1000;
constexpr int kCards = 5;

/// The draw animation's steps: quick at first, then slowing down to the drawn card.
constexpr float commonT = 0.1f;
constexpr std::array<float, 29> kOffsets{0.10f, 0.09f, 0.07f, 0.04f, 0.02f, 0.02f, 0.01f, 0.01f, 0.01f, 0.01f,
                                         0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f,
                                         0.05f, 0.07f, 0.10f, 0.14f, 0.19f, 0.25f, 0.25f, 0.25f, 0.25f};

// The length of one fade in the run of the light: 0.1 + 0.10 = 0.2 for step 0, 0.11 for step 6. A
// step outside the table gives 0.
float StepInterval(int step) {
    return step >= 0 && step < std::ssize(kOffsets) ? commonT + kOffsets[static_cast<size_t>(step)] : 0;
}

/// Where the draw button leads once a room's draws are used up; 0 for nowhere.
int NextRoom(std::string_view room) {
    if (room == "28001") return 28002;
    if (room == "28002") return 28003;
    if (room == "28003") return 28005;
    if (room == "28005") return 0;
    // A room kind outside the chain is sent to its start.
    return 28001;
}

// A room added to NextRoom's chain needs its caption here too, or it gets the last one.
std::string NextRoomCaption(std::string_view room) {
    if (room == "28001") return "前往冰寒禁域";
    if (room == "28002") return "前往深海迷城";
    return "前往龙宫寻宝";
}

// RestData redraws the window from the shared state on each change event. A draw runs instead as a
// chain of action callbacks: OnDrawn finds the card, Step and Decide take turns moving the light,
// Finish marks the card, and ShowResult opens the popup. Between callbacks the run lives in
// curPos, stage, delayTime and lastIndex. The popup asks the server for new info, which leads back
// to RestData and the higher sum.
class NewbieRewardMain final : public WindowBase {
public:
    static void Describe(Members<NewbieRewardMain>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(NewbieRewardMain, endTime, textReward, textLeftCount, textRewards, cards, lights, btn, textBtn,
                    obj1, titleImg, rewardImg, curPos, sparkle);
        m.Method("OnBtnRule", &NewbieRewardMain::OnBtnRule);
        m.Method("OnBtnLottery", &NewbieRewardMain::OnBtnLottery);
        m.Method("OnBtnHuanqu", &NewbieRewardMain::OnBtnHuanqu);
    }

    void OnBtnRule() { Asset::LoadPrefab(Object(), NewbieReward::kBundle, "newbie_rule"); }

    // One button with three uses: on to the next room when no draws are left, a draw when the
    // threshold is met, and otherwise just closing the window.
    void OnBtnLottery() {
        using namespace NewbieReward;
        if (leftLotteryCount <= 0) {
            // A refused entry tells why and leaves the window; an entry that goes ahead takes the table down.
            if (const int room = NextRoom(roomId)) return Logic::EnterRoom(room);
            return CloseWindow();
        }
        // The window stays open here, because the answer arrives as the lottery event that OnDrawn
        // hears.
        if (needFireNum <= 0) return NetSender::NewbieRewardLottery();
        CloseWindow();
    }

    /// The server knows whether fifty yuan have been collected.
    void OnBtnHuanqu() { NetSender::NewbieRewardHuanqu(); }

    Ref<Text> endTime, textReward, textLeftCount, textBtn;
    std::vector<Ref<Text>> textRewards;
    std::vector<Ref<Image>> cards, lights;
    ObjectRef btn, obj1;
    Ref<Image> titleImg, rewardImg;
    int curPos = 0;               ///< the lit card, which stays lit from one draw to the next
    Ref<ParticleSystem> sparkle;  ///< over the sum, when a draw has added to it

private:
    void OnWake() override {
        WindowBase::OnWake();
        using namespace NewbieReward;
        if (rewardType == 1 || rewardType == 2) {
            titleImg->SetSprite(Asset::LoadSprite(GetAtlasPlatform(), "newbie_reward_title"));
            rewardImg->SetSprite(Asset::LoadSprite(GetAtlasPlatform(), "newbie_reward_icon1"));
        } else if (rewardType == 3 && Global::platform != "ios") {
            titleImg->SetSprite(Asset::LoadSprite(kAtlas, "newbie_reward_title1"));
            titleImg->SetNativeSize();
        }
        // Must come before the timer: it sets localEndTime, and a tick that found it still at 0
        // would close the window at once.
        RestData();
        CallEvery(1, 1, &NewbieRewardMain::CountDown);
    }

    void OnEnable() override {
        Hear(Events::EVT_NEWBIE_REWARD_CHANGE, &NewbieRewardMain::RestData);
        // A draw does not run RestData, so the sum on show waits for the next change event,
        // although rewardNum has already grown.
        Hear(Events::EVT_NEWBIE_REWARD_CHANGE_LOTTERY, &NewbieRewardMain::OnDrawn);
    }

    void OnDisable() override {
        WindowBase::OnDisable();
        // The battle's top slot turns to a claimable newbie task.
        if (NewbieTaskModel::taskInfo.isFinish && NewbieReward::needCostChip > 0)
            EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_FINISH,
                                 {"ui_game", GameTaskConst::TITLE_NAME_NEWBIE_TASK});
    }

    /// The popup that would have asked for the counts after the draw never comes.
    void OnDestroy() override {
        // isLottery is set from OnDrawn to ShowResult, so this asks only when the window goes
        // while the light is running or the won card is being marked.
        if (isLottery) NetSender::NewbieRewardInfo();
        WindowBase::OnDestroy();
    }

    void RestData() {
        using namespace NewbieReward;
        if (isLotteryFinish) btn->SetActive(false);
        // Compared before shownSum is overwritten. Opening at 12 yuan is no gain, since shownSum
        // is still -1; 12 to 15 is celebrated; an exchange that takes 60 to 10 is not.
        if (rewardNum > shownSum && shownSum >= 0) CelebrateSum();
        shownSum = rewardNum;
        textReward->SetText(YuanText(rewardNum));
        // Each info brings a new start and time left, so the end is taken again on every refresh.
        localEndTime = EndTick();
        // Held at 0, since LeftTimeText has no form for a time already past.
        endTime->SetText(LeftTimeText(std::max<int64_t>((localEndTime - Utils::Tick()) / kMsPerSecond, 0)));
        // Stops at the shorter list, so extra labels keep their text and extra amounts are not
        // shown.
        for (size_t i = 0; i < textRewards.size() && i < rewardConfig.size(); ++i)
            textRewards[i]->SetText(YuanText(rewardConfig[i]));
        if (leftLotteryCount < 1) {
            textLeftCount->SetText("0");
            textBtn->SetText(NextRoomCaption(roomId));
        } else {
            textLeftCount->SetText(fmt::format("{}", leftLotteryCount));
            const auto shots = static_cast<int64_t>(needFireNum);
            // The same test as in OnBtnLottery, so the caption and what a tap does agree.
            textBtn->SetText(shots <= 0 ? "抽取话费红包" : fmt::format("还需{}发", shots));
        }
    }

    void CelebrateSum() {
        constexpr float kSwell = 1.35f, kUp = 0.12f, kDown = 0.25f;
        RunAction(textReward->Object(), GAction::Sequence(GAction::ScaleTo(kUp, kSwell),
                                                          GAction::ScaleTo(kDown, 1)->Ease(EaseType::BackOut)));
        if (sparkle) sparkle->Play();
        Audio::PlayEffect("drop_diamond");
    }

    // The model's time left stays as the info gave it: the end is reckoned from the info's arrival.
    void CountDown() {
        const int64_t left = localEndTime - Utils::Tick();
        // Ends within the last second: 1500 ms left still shows one second, 999 ms closes the
        // window. The bars, by contrast, wait until a whole second has passed beyond the end.
        if (left >= kMsPerSecond) return endTime->SetText(NewbieReward::LeftTimeText(left / kMsPerSecond));
        NewbieReward::isShowNewbieTask = false;
        endTime->SetText("0秒");
        CancelCalls();
        Destroy(Object());
    }

    void OnDrawn(const Args& args) {
        rwdNum = args.Float(0);
        const auto& amounts = NewbieReward::rewardConfig;
        // Looks for exactly the same float. Of equal amounts the first card is taken, and an
        // amount on no card falls back to card 0.
        const auto drawn = std::ranges::find(amounts, rwdNum);
        lastIndex = drawn == amounts.end() ? 0 : static_cast<int>(drawn - amounts.begin());
        isLottery = true;
        obj1->SetActive(false);
        // curPos is still the card won last time, so its light has to be dimmed before Step moves
        // on.
        if (const ObjectRef won = LightOf(curPos)) RunAction(won, GAction::FadeTo(kWonFade, 0));
        Step();
    }

    /// The light of a card, or none.
    ObjectRef LightOf(int card) const {
        // A negative card turns into a huge index, so the one size check covers both ends.
        const auto at = static_cast<size_t>(card);
        return at < lights.size() && lights[at] ? ObjectRef(lights[at]->Object()) : ObjectRef();
    }

    void Step() {
        // Each return to card 0 counts as one wrap in stage, which Decide uses to tell when the
        // light may stop.
        if (++curPos >= kCards) {
            curPos = 0;
            ++stage;
        }
        const float interval = StepInterval(delayTime++);
        if (static_cast<size_t>(curPos) >= lights.size() || !lights[static_cast<size_t>(curPos)]) return;
        const ObjectRef card = cards.at(static_cast<size_t>(curPos))->Object();
        const ObjectRef light = lights[static_cast<size_t>(curPos)]->Object();
        RunAction(card, GAction::Sequence(GAction::ScaleTo(interval, 1.1f), GAction::ScaleTo(interval, 1)));
        // The light itself drives the run. Decide starts beside the fade-out and not after it, so
        // the next card lights up while this one is still dimming.
        RunAction(light,
                  GAction::Sequence(
                      GAction::FadeTo(interval, 1),
                      GAction::CallFunc(this, [] { Audio::PlayEffect("newcomer_telcharge_flash"); }),
                      GAction::Spawn(GAction::FadeTo(0.4f, 0), GAction::CallFunc(this, &NewbieRewardMain::Decide))));
    }

    void Decide() {
        constexpr int kLeastWraps = 2;
        // With the light on card 0 and card 3 drawn, steps 5, 10 and 15 wrap and bring stage to 3;
        // step 18 then lands on card 3 and ends the run.
        if (stage > kLeastWraps && curPos == lastIndex) return Finish();
        Step();
    }

    void Finish() {
        constexpr float kBeat = 0.12f, kPause = 0.5f;
        Audio::PlayEffect("lucky_strike_get");
        stage = 0;
        const ObjectRef card = cards.at(static_cast<size_t>(lastIndex))->Object();
        // Decide comes while the card is still shrinking and its light fading out. Both are
        // stopped, or they would work against the actions started here.
        StopAllActions(card);
        // The won card stays lit until the next draw, so that the player sees which it was.
        if (const ObjectRef won = LightOf(lastIndex)) {
            StopAllActions(won);
            RunAction(won, GAction::FadeTo(kWonFade, 1));
        }
        // One beat lasts 0.36, so three beats and the pause take 1.58 before the result opens.
        const ActionPtr beat = GAction::Sequence(GAction::ScaleTo(kBeat, 1.15f), GAction::ScaleTo(kBeat, 0.8f),
                                                 GAction::ScaleTo(kBeat, 1));
        RunAction(card, GAction::Sequence(GAction::Repeat(beat, 3), GAction::DelayTime(kPause),
                                          GAction::CallFunc(this, &NewbieRewardMain::ShowResult)));
    }

    void ShowResult() {
        // Cleared before the popup opens, because from here on the popup asks for the new counts.
        // delayTime goes back to 0 so that the next draw starts from the table's first entry;
        // Finish has already reset stage.
        isLottery = false;
        delayTime = 0;
        obj1->SetActive(true);
        LoadUnderView(NewbieReward::kBundle, "newbie_reward_pop2");
    }

    static constexpr float kWonFade = 0.15f;

    int64_t localEndTime = 0;
    float shownSum = -1;  ///< below 0 until the first refresh
    int delayTime = 0, stage = 0, lastIndex = 0;
    float rwdNum = 0;
    bool isLottery = false;
};

/// The amount just drawn, which flies into the sum after five seconds or a tap.
class NewbieRewardPoP final : public Component {
public:
    static void Describe(Members<NewbieRewardPoP>& m) {
        REEF_FIELDS(NewbieRewardPoP, ani, rewardNum, rewardNum2, textText, rewardImg, mask);
        m.Method("OnBtnPanel", &NewbieRewardPoP::OnBtnPanel);
        m.Method("OnBtnEffectEnd", &NewbieRewardPoP::OnBtnEffectEnd);
    }

    void OnBtnPanel() {
        constexpr float kFlySoundDelay = 0.75f;
        // A tap and the end of the countdown both lead here; without the cancel, a later tick
        // would start the flight a second time.
        CancelCall(&NewbieRewardPoP::Tick);
        ani->SetInteger("state", 1);
        CallAfter(kFlySoundDelay, [] { Audio::PlayEffect("newcomer_telcharge_card_fly"); });
    }

    void OnBtnEffectEnd() {
        constexpr float kLinger = 3;
        // Asked for only now, so that the window's sum rises after the amount has flown: the
        // answer raises the change event that RestData hears.
        NetSender::NewbieRewardInfo();
        // The mask goes at once, while the amount stays until the delayed removal.
        mask->Object().SetActive(false);
        rewardNum2->SetText(NewbieReward::YuanText(NewbieReward::rwd));
        Destroy(Object(), kLinger);
    }

    Ref<Animator> ani;
    Ref<Text> rewardNum, rewardNum2, textText;
    Ref<Image> rewardImg, mask;

private:
    void OnWake() override {
        Audio::PlayEffect("reward");
        rewardNum->SetText(NewbieReward::YuanText(NewbieReward::rwd));
        textText->SetText(fmt::format("{}", leftTime));
        CallEvery(1, 1, &NewbieRewardPoP::Tick);
    }

    void Tick() {
        // The label goes from 5 down to 1; the fifth tick reaches 0 and acts as a tap.
        if (--leftTime > 0) return textText->SetText(fmt::format("{}", leftTime));
        OnBtnPanel();
    }

    int leftTime = 5;
};

class NewbieRewardRule final : public WindowBase {
public:
    static void Describe(Members<NewbieRewardRule>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(NewbieRewardRule, detail);
        m.Method("OnBtnPanel", &NewbieRewardRule::OnBtnPanel);
    }

    void OnBtnPanel() { CloseWindow(); }

    Ref<Image> detail;

private:
    void OnWake() override {
        WindowBase::OnWake();
        // Only type 3 outside iOS has its own rules picture; in all other cases the template's
        // image stays.
        if (NewbieReward::rewardType == 3 && Global::platform != "ios")
            detail->SetSprite(Asset::LoadSprite(kAtlas, "newbie_reward_rule1"));
    }
};

}  // namespace

REEF_COMPONENT(NewbieRewardMain);
REEF_COMPONENT(NewbieRewardPoP);
REEF_COMPONENT(NewbieRewardRule);

}  // namespace reef
