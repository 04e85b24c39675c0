/*
 * Drives the monthly sign-in window through the static Sign data and the events that make it
 * redraw, then checks its scrolling, its visible cells and the requests its buttons send. The
 * window is loaded once per test, so successive cases also show that nothing remains from the case
 * before.
 */
#include <algorithm>

#include "activities/tasks/sign.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "tests/support/shell_fixture.h"

namespace reef {
namespace {

class SignInWindow : public ShellFixture {
protected:
    SignInWindow() {
        window = UIPopup::Load("ui_lobby", "sign_in", true);
        Run(0.5f);
    }

    /// Shows a month of that many cells and returns the row that the list scrolled to, with the cells shown.
    std::pair<float, int> Show(int cells, int days, bool canSign) {
        // Rebuilds every cell, which also clears the received marks of an earlier case.
        Sign::data.assign(cells, SignInItemDate{.itemId = 101, .icon = "icon_gold", .count = 100});
        for (int day = 0; day < std::min(days, cells); ++day) Sign::data[day].received = true;
        Sign::days = days;
        Sign::canSign = canSign;
        EventCenter::Trigger(Events::EVT_SIGNIN_INOF);
        // Before the list has had a frame to spring back within its bounds.
        const float row = window->FindDeep("content")->AnchoredPosition().y / 174;
        int shown = 0;
        for (int day = 1; day <= 30; ++day) shown += window->FindDeep("day" + std::to_string(day))->ActiveSelf();
        return {row, shown};
    }

    // Emits the click directly, so a button is pressed even while it is hidden.
    void Press(std::string_view name) { window->FindDeep(name)->GetComponent<Button>()->onClick.Emit(); }

    // Reading the sent keys also empties them, so a second call counts just the requests made
    // since the first.
    int Signs() {
        int signs = 0;
        for (const std::string& key : net.SentKeys()) signs += key == "month_checkin_fish/checkin_new";
        return signs;
    }

    ObjectRef window;
};

TEST_F(SignInWindow, ScrollsToTodaysRowWithinTheMonthAndDrawsOnlyTheDaysThatCame) {
    struct Case {
        int cells, days;
        bool canSign;
        float row;
    };
    // Nine days lead to row 1 whether or not today is still open. A full month stays on row 4 even
    // with canSign set, and a month without cells gives row 0.
    for (const auto [cells, days, canSign, row] :
         {Case{30, 9, true, 1}, Case{30, 9, false, 1}, Case{30, 0, false, 0}, Case{30, 30, false, 4},
          Case{30, 30, true, 4}, Case{10, 9, true, 1}, Case{0, 0, true, 0}}) {
        const auto [scrolled, shown] = Show(cells, days, canSign);
        EXPECT_EQ(scrolled, row) << cells << " cells, " << days << " days";
        EXPECT_EQ(shown, cells);
    }
}

TEST_F(SignInWindow, SignsOnlyTodaysCellAndOnlyOnce) {
    Show(30, 3, true);
    // Called to discard requests sent before the presses.
    Signs();
    // Three days are done, so day2 is past, day5 is still to come and day4 is the one that sends.
    for (const char* day : {"day2", "day5", "day4"}) Press(day);
    EXPECT_EQ(Signs(), 1) << "the fourth day is today";
    EventCenter::Trigger(Events::EVT_REFRESH_SIGNIN);
    Run(0.1f);
    Press("day4");
    Press("btnSign");
    EXPECT_EQ(Signs(), 0);
    EXPECT_FALSE(window->FindDeep("btnSign")->ActiveSelf());
}

TEST_F(SignInWindow, TheFestivalButtonOpensItsScreenOnEveryPress) {
    const ObjectRef button = Asset::LoadPrefab(UIPopup::inst->Object().Parent(), "ui_lobby", "festival_checkIn_btn");
    for (int press = 0; press < 2; ++press) button->GetComponent<Button>()->onClick.Emit();
    Run(0.1f);
    // The second press opens a second window; the first one does not block it.
    EXPECT_EQ(std::ranges::count(OpenWindows(), "festival_main"), 2);
}

}  // namespace
}  // namespace reef
