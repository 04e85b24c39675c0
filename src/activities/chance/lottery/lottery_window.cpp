// The bonus lottery's window: a tab for each grade with its six prizes, the draw's six face-down cards, the pick
// and the reveal. The server decides the prize; the window only shows it under the card that was picked.

#include <array>

#include "activities/chance/lottery.h"
#include "activities/chance/lottery/lottery_card.h"
#include "battle/effects/settle_box.h"
#include "battle/protocol/seat_records.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "net/requests/table.h"
#include "player/wallet.h"
#include "ui/notices/message_box.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr int kCards = 6;
constexpr float kStartCount = 10;

// The main button's modes.
constexpr std::string_view kSeeFish = "查看奖金鱼", kGoDraw = "前往抽奖", kDraw = "点击抽奖";

constexpr std::array<const char*, Lottery::kTopGrade> lotteryNameStr{
    "string_putongchoujiang", "string_qingtongchoujiang", "string_baiyinchoujiang",  "string_huangjinchoujiang",
    "string_baijinchoujiang", "string_zhizunchoujiang",   "string_longgongchoujiang"};

std::string GradeName(int grade) {
    // Grades count from 1 and the array from 0, so grade 3 reads entry 2. A grade outside 1 to
    // kTopGrade gives an empty name instead of an exception from at().
    return grade >= 1 && grade <= Lottery::kTopGrade ? Config::Str(lotteryNameStr.at(static_cast<size_t>(grade - 1)))
                                                     : std::string();
}

std::string PrizeName(int n) { return "prize" + std::to_string(n); }

class LotteryWindow final : public WindowBase {
public:
    static void Describe(Members<LotteryWindow>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(LotteryWindow, poolText, mainButton, mainBtnText, textHigher, groupContinue, groupUnenough, cardArr,
                    toggles, toggleTextArr, tabScrollRect, curLotteryName, poolSlide, poolSlideText, fishSlide,
                    fishSlideText, lotteryCount, pickHint, btnContinue, cardBtnArr, animator);
        m.Method("OnBtnLottery", &LotteryWindow::OnBtnLottery);
        m.Method("OnBtnLotteryEnd", &LotteryWindow::OnBtnLotteryEnd);
        m.Method("OnBtnClose", &LotteryWindow::OnBtnClose);
    }

private:
    void OnStart() override {
        LotteryPrizes::FillNames();
        // Labels are matched to grades by position. The array has kTopGrade names, so a longer
        // list of labels would make at() throw.
        for (size_t i = 0; i < toggleTextArr.size(); ++i) toggleTextArr[i]->SetText(Config::Str(lotteryNameStr.at(i)));
        lotteryCount->Object().SetActive(false);
        btnContinue->SetActive(false);
        for (size_t i = 0; i < toggles.size(); ++i) {
            const int grade = static_cast<int>(i) + 1;
            // The grade is captured by value, because the handler outlives the loop. Handlers are
            // added before SelectTab below, which relies on them to draw the first pane.
            toggles[i]->onValueChanged.Add(this, [this, grade](bool on) { OnToggleValueChanged(grade, on); });
        }
        SelectTab(Lottery::GetCurLotteryGrade(Lottery::lotteryPool));
    }

    void OnEnable() override {
        Hear(Events::EVT_LOTTERY_RESULT, &LotteryWindow::OnResult);
        Hear(Events::EVT_LOTTERY_CARD_BTN, &LotteryWindow::OnCardTapped);
    }

    /// A prize that is still pending is credited at once.
    void OnDisable() override {
        // The id stays in evtId afterwards, since the flying card triggers the same one from its
        // own Fly.
        EventCenter::Trigger(PropertyEvents::event_add_property, {LotteryPrizes::evtId});
        WindowBase::OnDisable();
    }

    void SelectTab(int grade) {
        // The grade is clamped before it becomes an index: 0 selects the first tab and 9 the last.
        const auto tab = static_cast<size_t>(std::clamp(grade, 1, Lottery::kTopGrade) - 1);
        // Setting a toggle that is already on brings no change to report, so the pane is drawn
        // directly. Otherwise SetOn leads to OnToggleValueChanged, which draws it.
        if (toggles.at(tab)->IsOn()) return ShowPane(grade);
        toggles.at(tab)->SetOn(true);
    }

    // Runs both for the tab that goes off and for the one that comes on. Each gets its font, but
    // only the one coming on scrolls the strip and redraws the pane.
    void OnToggleValueChanged(int grade, bool on) {
        toggleTextArr.at(static_cast<size_t>(grade - 1))
            ->SetFont(Asset::LoadFnt(on ? "fnt_btn_yellow" : "fnt_tab_blue"));
        if (!on) return;
        constexpr int kRightHalfFrom = 5;
        constexpr float kScrollSeconds = 0.2f;
        // The strip has just two resting places: grades 1 to 4 scroll to its left end, 5 and up to
        // its right end.
        const float from = tabScrollRect->HorizontalPosition(), to = grade < kRightHalfFrom ? 0.f : 1.f;
        Tweens::Number(Object(), from, to, kScrollSeconds,
                       {this, [this](float share) { tabScrollRect->SetHorizontalPosition(share); }});
        ShowPane(grade);
    }

    // Redraws everything that depends on the chosen tab, reading the pool and the fish count
    // afresh. Too few fish rules out a draw on every tab; otherwise the tab's grade is compared
    // with the grade that the pool has reached.
    void ShowPane(int grade) {
        shownGrade = grade;
        const int64_t pool = Lottery::lotteryPool;
        const int reached = Lottery::GetCurLotteryGrade(pool);
        poolText->SetText(Utils::GetGainNumberString(pool));
        animator->Play("lottery_show_card");

        if (Lottery::lotteryFishNum < Lottery::lotteryNeedFish) {
            groupUnenough->SetActive(true);
            groupContinue->SetActive(false);
            textHigher->SetActive(false);
            // The cast makes this a division of floats; in integers 3 of 5 fish would give 0 and
            // not 0.6.
            fishSlide->SetValue(static_cast<float>(Lottery::lotteryFishNum) / Lottery::lotteryNeedFish);
            fishSlideText->SetText(fmt::format("{}/{}", Lottery::lotteryFishNum, Lottery::lotteryNeedFish));
            SetMode(kSeeFish, "string_chakanjiangjinyu");
        } else {
            groupUnenough->SetActive(false);
            mainButton->SetActive(true);
            // A tab below the reached grade shows the hint textHigher and a button that leads to
            // the right tab. The reached tab and those above it show the pool's progress instead,
            // and only the reached one offers the draw.
            groupContinue->SetActive(grade >= reached);
            textHigher->SetActive(grade < reached);
            if (grade < reached) {
                SetMode(kGoDraw, "string_qianwangchoujiang");
            } else {
                const bool here = grade == reached;
                here ? SetMode(kDraw, "string_dianjichoujiang") : SetMode(kSeeFish, "string_chakanjiangjinyu");
                curLotteryName->SetText(GradeName(grade));
                // The reached tab counts towards the next grade, a higher tab towards its own.
                // With 1,500,000 in the pool, grade 3 is reached; if grade 4 needs 2,000,000, the
                // bar stands at 0.75. On the top grade, "reached + 1" is held at the top, so the
                // goal is that grade's own threshold.
                const int64_t goal = Lottery::GetCurGradeThreshold(here ? reached + 1 : grade);
                poolSlideText->SetText(fmt::format("{}/{}", pool, goal));
                // A goal of 0 would be a division by zero, so it counts as full. A pool beyond the
                // goal is capped at 1.
                poolSlide->SetValue(goal > 0 ? std::min(static_cast<float>(pool) / static_cast<float>(goal), 1.f) : 1);
            }
        }

        for (int n = 1; n <= kCards; ++n) {
            // The preview cards go by position: the first shows "prize1", the sixth "prize6".
            // Fewer than six entries in cardArr would make at() throw.
            const ObjectRef card = cardArr.at(static_cast<size_t>(n - 1));
            LotteryPrizes::Show(*card->Find<Text>("num"), *card->Find<Text>("name"), *card->Find<Image>("icon"), grade,
                                PrizeName(n));
        }
    }

    // The mode is kept apart from the label: OnBtnLottery compares mainBtnTextStr with the
    // constants, while the player reads the text of the label's key. Rewording that text therefore
    // cannot change what the button does.
    void SetMode(std::string_view mode, std::string_view label) {
        mainButton->SetActive(true);
        mainBtnTextStr = mode;
        mainBtnText->SetText(Config::Str(label));
    }

    void OnBtnLottery() {
        if (mainBtnTextStr == kSeeFish) {
            // On the layer of windows, over this one, as the fish book is everywhere else.
            UIPopup::Load("ui_game", "fish_book", false);
        } else if (mainBtnTextStr == kGoDraw) {
            SelectTab(Lottery::GetCurLotteryGrade(Lottery::lotteryPool));
        } else if (mainBtnTextStr == kDraw) {
            const int64_t pool = Lottery::lotteryPool;
            // The grade is worked out again at the tap, as the pool may have changed since the
            // pane was drawn.
            const int reached = Lottery::GetCurLotteryGrade(pool);
            // At the top grade there is nothing to wait for, so the draw goes out at once. Below
            // it the player is first told the next grade and what is missing from the pool, and
            // only the box's first callback sends the request.
            if (reached >= Lottery::kTopGrade) {
                GameEffectSettleBox::GetAllSettleBox();
                return NetSender::LotteryTask();
            }
            const int64_t missing = Lottery::GetCurGradeThreshold(reached + 1) - pool;
            MessageBox::Inst()->Show({this, &LotteryWindow::SendDraw}, nullptr,
                                     Config::StrFormat("string_choujiangtishi", GradeName(reached + 1), missing));
        }
    }

    void SendDraw() { NetSender::LotteryTask(); }

    void OnResult(const Args& args) {
        const auto reward = args.Get<Shared<MsgLotteryTask::Reward>>(1);
        // Without a reward nothing is touched, and the window stays on the current tab.
        if (!reward) return;
        // The message counts levels one lower than the tabs and the config calls here: level 2 is
        // grade 3.
        luckyGrade = reward->level + 1;
        luckyPrize = reward->prize;
        constexpr float kCreditSeconds = 25, kDealSeconds = 1.75f;
        // The prize is registered as a pending credit before any card is shown. Whatever happens
        // during the pick, OnDisable releases it through evtId, so closing early does not depend
        // on the animation getting to its end.
        LotteryPrizes::evtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(
            kCreditSeconds, Config::GetLotteryPrizeNum(luckyGrade, luckyPrize),
            Config::GetLotterPrize(luckyGrade, luckyPrize));
        for (const ObjectRef& group : {mainButton, groupContinue, groupUnenough, textHigher}) group->SetActive(false);
        animator->Play("lottery_play2");
        Audio::PlayEffect("lottery_shuffle");
        // Locked while the cards are dealt; a tap in those 1.75 seconds would otherwise reach Pick
        // before StartPicking has begun the countdown.
        LockCards(true);
        CallAfter(kDealSeconds, &LotteryWindow::StartPicking);
    }

    void StartPicking() {
        countTime = kStartCount;
        lotteryCount->Object().SetActive(true);
        lotteryCount->SetText(fmt::format("{}", static_cast<int>(countTime)));
        pickHint->SetActive(true);
        LockCards(false);
        CallEvery(1, 1, &LotteryWindow::PickCountDown);
    }

    void PickCountDown() {
        // Counting from 10, eight calls show 9 down to 2. The ninth reaches 1, which is not shown,
        // and picks for the player.
        if (--countTime > 1) return lotteryCount->SetText(fmt::format("{}", static_cast<int>(countTime)));
        // Card indices run from 1 to kCards, hence the offset in the range.
        Pick(Random::Range(1, kCards + 1), false);
    }

    void OnCardTapped(const Args& args) { Pick(args.Int(0), true); }

    // Both a tap and the expired countdown end here. The cards are locked and the countdown is
    // cancelled first, so neither can bring a second pick while the first is being shown.
    void Pick(int index, bool tapped) {
        LockCards(true);
        CancelCall(&LotteryWindow::PickCountDown);
        lotteryCount->Object().SetActive(false);
        pickHint->SetActive(false);
        selectCardIndex = index;
        const Ref<LotteryCard> picked = CardAt(index);
        if (!picked) return;
        // The face is filled just before the flip, with the server's prize whichever card was
        // chosen.
        picked->SetCardButtonInfo(luckyGrade, luckyPrize);
        picked->ShowCardFlip(true);
        constexpr float kAfterTap = 1, kAfterAuto = 3;
        // The others follow 1 second after a tap, but 3 seconds after an automatic pick, which
        // leaves the player time to notice the card.
        CallAfter(tapped ? kAfterTap : kAfterAuto, &LotteryWindow::RevealOthers);
    }

    void RevealOthers() {
        countTime = kStartCount;
        lotteryCount->SetText(fmt::format("{}", static_cast<int>(countTime)));
        for (size_t i = 0; i < cardBtnArr.size(); ++i) {
            const Ref<LotteryCard>& card = cardBtnArr[i];
            if (card->cardIndex == selectCardIndex) continue;
            const std::string own = PrizeName(static_cast<int>(i) + 1);
            // The picked card's own prize changes places with the won one, so that all six appear
            // exactly once. If card 2 was picked and the prize is "prize4", card 2 shows prize4
            // and card 4 shows prize2, while the rest keep their own. This needs cardBtnArr to be
            // in the order of cardIndex, from 1.
            card->SetCardButtonInfo(luckyGrade, own == luckyPrize ? PrizeName(selectCardIndex) : own);
            card->ShowCardFlip(false);
        }
        lotteryCount->Object().SetActive(true);
        btnContinue->SetActive(true);
        CallEvery(2, 1, &LotteryWindow::EndCountDown);
    }

    void EndCountDown() {
        // Counts as PickCountDown does, and at 1 ends the window just as the continue button
        // would.
        if (--countTime > 1) return lotteryCount->SetText(fmt::format("{}", static_cast<int>(countTime)));
        OnBtnLotteryEnd();
    }

    void OnBtnLotteryEnd() {
        // The button may come before the countdown has run out; cancelling keeps the timer from
        // ending the window a second time.
        CancelCall(&LotteryWindow::EndCountDown);
        // The won card flies over the table, beneath the windows; the window's closing credits the prize anyway.
        if (const Ref<LotteryCard> flying =
                UI::view ? Asset::LoadPrefab<LotteryCard>(UI::view, "ui_lottery", "lottery_card") : nullptr)
            flying->SetCardData(luckyGrade, luckyPrize);
        // The flying card hangs under UI::view and not under this window, so it survives the
        // closing. Where there is no view, only the flight is left out.
        CloseWindow();
    }

    void OnBtnClose() { CloseWindow(); }

    Ref<LotteryCard> CardAt(int index) const {
        // Cards are found by their own cardIndex, not by position; an index that none has gives an
        // empty reference.
        for (const Ref<LotteryCard>& card : cardBtnArr)
            if (card && card->cardIndex == index) return card;
        return {};
    }

    void LockCards(bool locked) {
        for (const Ref<LotteryCard>& card : cardBtnArr) card->Lock(locked);
    }

    Ref<Text> poolText, mainBtnText, curLotteryName, poolSlideText, fishSlideText, lotteryCount;
    ObjectRef pickHint;  ///< over the face-down cards while one may be picked
    ObjectRef mainButton, textHigher, groupContinue, groupUnenough, btnContinue;
    // The tab's prize previews; the cards that are drawn from are in cardBtnArr.
    std::vector<ObjectRef> cardArr;
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<Text>> toggleTextArr;
    Ref<ScrollRect> tabScrollRect;
    Ref<Slider> poolSlide, fishSlide;
    std::vector<Ref<LotteryCard>> cardBtnArr;
    Ref<Animator> animator;
    std::string mainBtnTextStr;
    // Shared by the two countdowns. They run one after the other, and each is set back to
    // kStartCount before it starts.
    float countTime = kStartCount;
    // selectCardIndex holds a card's cardIndex, which counts from 1.
    int selectCardIndex = 0, shownGrade = 0;
    // OnResult overwrites both of these before a card can be picked.
    int luckyGrade = 2;
    std::string luckyPrize = "prize2";
};

}  // namespace

REEF_COMPONENT(LotteryWindow);

}  // namespace reef
