// The pearl event's window at a table: the task, its reward and the event's time left.

#include "activities/battle_events/pearl/pearl_reward.h"
#include "activities/battle_events/pearl_gift_data.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/notices/common_tips.h"
#include "ui/windows/window_base.h"

namespace reef {

// Draws from the shared task info on each Refresh, and between refreshes follows the count that
// the pearl button sends while its bar grows.
class ActivityPearlGiftBoxGame final : public WindowBase {
    using Self = ActivityPearlGiftBoxGame;

public:
    static void Describe(Members<Self>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(Self, gzItemName, _slider, sliderEffect, sliderText, rewardIcon, rewardTip, countDownText,
                    numRemain, currentNum, requireNum);
    }

    std::string gzItemName{PearlReward::gzItemName};
    Ref<Slider> _slider;
    ObjectRef sliderEffect;
    Ref<Text> sliderText, countDownText;
    Ref<Image> rewardIcon;
    Ref<ActivityTipsPointer> rewardTip;
    int numRemain = 0;  ///< seconds
    float currentNum = 0, requireNum = 0;

private:
    /// The fill's sheen covers about half the bar's width at a full bar.
    static constexpr float kSheenWidth = 0.52f;

    void OnEnable() override {
        if (!sliderEffect) sliderEffect = Object().Find("Fill Area/Fill/activity_pearlgift_game_jdt");
        Refresh();
        Hear(Events::ZHENZHU_UPDATE_TASK, &Self::Refresh);
        Hear(Events::ZHENZHU_UPDATE_SLIDER, &Self::OnUpdateSlider);
    }

    void OnDisable() override {
        WindowBase::OnDisable();
        CancelCall(&Self::CountDown);
    }

    // Without task info the window stays as it is and no countdown starts.
    void Refresh() {
        const Shared<MsgPearlGiftTaskInfo>& info = PearlGiftData::msgPearlGiftTaskInfo;
        if (!info) return;
        currentNum = info->taskInfo.current_peal_count;
        requireNum = info->taskInfo.require_peal_count;
        const float value = PearlReward::Fill(currentNum, requireNum);
        _slider->SetValue(value);
        // A half-full bar scales the sheen to 0.5 * 0.52 = 0.26.
        if (sliderEffect) sliderEffect->SetLocalScale(Vec3(value * kSheenWidth, 1, 1));
        sliderText->SetText(PearlReward::ExactProgress(currentNum, requireNum));
        PearlReward::Show(info->taskInfo, *rewardIcon, rewardTip.Get(), {.countFrom = 1, .hideBallCount = true});
        numRemain = info->countdown_sec;
        // The old timer has to go first: two of them would take two seconds off `numRemain` per
        // second.
        CancelCall(&Self::CountDown);
        CallEvery(0, 1, &Self::CountDown);
    }

    // Counts down the window's own copy of the time, which the next Refresh sets anew. 93784
    // seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. At 0 it returns early and the
    // last text stays.
    void CountDown() {
        if (numRemain <= 0) return;
        --numRemain;
        countDownText->SetText(Config::StrFormat("string_shengyushijiang3", numRemain / 86400, numRemain / 3600 % 24,
                                                 numRemain / 60 % 60, numRemain % 60));
    }

    // The argument is the count as a whole number. The requirement is not sent along, so the one
    // from the last Refresh is used, and `currentNum` keeps its value.
    void OnUpdateSlider(const Args& args) {
        if (args.Empty()) return;
        const auto count = static_cast<float>(args.Int(0));
        sliderText->SetText(PearlReward::Progress(count, requireNum));
        _slider->SetValue(PearlReward::Fill(count, requireNum));
    }
};

REEF_COMPONENT(ActivityPearlGiftBoxGame);

}  // namespace reef
