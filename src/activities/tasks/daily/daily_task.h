#pragma once

#include <array>

#include "activities/tasks/daily_task_model.h"
#include "core/events/listening_component.h"

namespace reef {

class Image;
class Text;
class Toggle;
class ToggleGroup;
class UIScrollView;
class DailyTaskLottery;

/// The daily-task tab of the activity centre: the day's tasks, the points bar and its five boxes.
class DailyTask final : public ListeningComponent {
public:
    static void Describe(Members<DailyTask>& m);

    /// How full the bar is for `value` points of `sum`: the bar's marks are not evenly spaced.
    static float CaclPercent(int value, int sum);

    Ref<UIScrollView> scrooView;
    Ref<Text> activeValue;
    Ref<Image> slider;
    Ref<ToggleGroup> toggleGroup;
    std::vector<Ref<Toggle>> toggles;
    std::vector<ObjectRef> bubbles, tips;
    std::vector<Ref<Image>> boxes;
    ObjectRef bigPrize;
    /// Says why the list is empty: not yet heard, not heard at all, or no tasks today.
    Ref<Text> empty;
    /// A box toggle changed since the last release of the pointer.
    bool anyTogglesClicked = false;

private:
    void OnWake() override;
    void OnEnable() override;
    void Update() override;

    void OnEvtShow();
    void Refresh();
    void OnEvtGetReward();
    void OnLateBigReward();
    void OnToggle(int box, bool on);
    void PlayPrizeIntro();
    void FillTips();
    void OnNoAnswer();

    Ref<DailyTaskLottery> lottery;
    bool heard = false;
};

}  // namespace reef
