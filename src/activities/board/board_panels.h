#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace reef {

/// Where a reward panel's three slots stand for one, two and three entries.
struct SlotLayout {
    std::array<std::array<float, 3>, 3> x;
    float y;
};

/// Shows as many slots as there are entries, three at most, in their places; gives how many show.
int ArrangeSlots(const std::array<ObjectRef, 3>& slots, int entries, const SlotLayout& layout);

/// Hours, minutes and seconds, each of two digits or more, joined by the separator: 90061 is "25:01:01".
std::string Clock(int seconds, std::string_view separator = ":");
/// Whole days ("1天") from the threshold upwards, and else the clock.
std::string Countdown(int seconds, int daysFrom, std::string_view separator);

/// A level of a list, by the level that the player is on.
enum class LevelState { locking, enterable, finished };
LevelState StateOf(int level, int current);

/// The bar of a daily treasure, its count, its state and the time until it resets.
struct DailyTreasureView {
    Ref<Image> dailyRewardSlider;
    Ref<Text> dailyRewardtext, timerText;
    ObjectRef getRewardImage, tomorrowImage, goonChanllageImage;
    float timer = 0;

    template <class T>
    static void DescribeFields(Members<T>& m);

    void Show(int used, int total, bool claimed) const;
    void ShowClaimed() const { ShowState(tomorrowImage); }
    /// Counts the frame's time off and shows what is left.
    void Tick();

private:
    void ShowState(ObjectRef state) const;
};

template <class T>
void DailyTreasureView::DescribeFields(Members<T>& m) {
    REEF_FIELDS(T, dailyRewardSlider, dailyRewardtext, timerText, getRewardImage, tomorrowImage, goonChanllageImage);
}

/// Loads a board game's window into the view over the battle, or into the main canvas where there is no view. The
/// window's own sorting node keeps the battle's coins beneath it, and the table's small notices wait while it is open.
ObjectRef LoadUnderView(std::string_view bundle, std::string_view window);

/// Offers an activity's window with the player's count of its item, and keeps whether to offer it again.
class ActivityStartPanel : public Component {
public:
    void OnClickEnter();
    void OnClickClose();
    void DealToggle();

    Ref<Toggle> toggle;
    Ref<Text> counterText;

protected:
    ActivityStartPanel(std::string_view bundle, std::string_view window, int itemId, bool& offerAgain)
        : bundle(bundle), window(window), itemId(itemId), offerAgain(offerAgain) {}
    template <class T>
    static void DescribePanel(Members<T>& m);

private:
    void OnStart() override;

    std::string_view bundle, window;
    int itemId;
    bool& offerAgain;
};

template <class T>
void ActivityStartPanel::DescribePanel(Members<T>& m) {
    m.template Base<Component>();
    REEF_FIELDS(T, toggle, counterText);
    m.Method("OnClickEnter", &T::OnClickEnter);
    m.Method("OnClickClose", &T::OnClickClose);
    m.Method("DealToggle", &T::DealToggle);
}

}  // namespace reef
