/*
 * Loads dock bars from their prefabs, adds docks or picks out the bar's own, and checks which get
 * a button, where it stands and when it goes. Layout tests let time run so that DockManager can
 * place the buttons, which then appear as each dock's go. Rule tests switch DockManager off and
 * take one step of no length, so that they read only the pos and visible each dock chose from Game
 * and Hall. That state is global, so it must be set before the bar is loaded. The last test feeds
 * server replies to a red dot badge.
 */
#include "battle/protocol/game.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/io/prefs.h"
#include "engine/widgets/image.h"
#include "net/requests/account.h"
#include "player/hall.h"
#include "tests/support/shell_fixture.h"
#include "ui/docks/dock_manager.h"
#include "ui/lists/ui_grid.h"
#include "ui/lists/ui_scroll_rect.h"
#include "ui/red_dots/game_notify.h"
#include "ui/red_dots/game_red_dot.h"
#include "ui/screen/ui.h"

namespace reef {
namespace {

using testing::ElementsAre;
using Place = Dock::Position;

class Docks : public ShellFixture {
protected:
    // Tests that load several bars must keep an earlier one themselves, as bar holds just the
    // latest.
    void LoadBar(std::string_view name) { bar = Asset::LoadPrefab(World::Find("main_canvas"), "ui_dock", name); }

    /// Its button is a badge.
    Ref<Dock> AddDock(Place pos, int order) {
        // Docks are components of the bar itself; the button, go, is a separate object that comes
        // later, when the bar is laid out.
        const Ref<Dock> dock = bar->AddComponent<Dock>();
        dock->bundleName = "ui_common";
        dock->prefabName = "notice";
        dock->pos = pos;
        dock->order = order;
        dock->Show();
        return dock;
    }

    // The result is dereferenced unchecked, so the bar must have a dock of that class.
    Dock& Named(std::string_view className) { return *bar->GetComponent(className).As<Dock>(); }

    ObjectRef bar;
};

TEST_F(Docks, FillTheirSlotsByRankAndMoveUp) {
    LoadBar("dock_lobby");
    // Lower orders come first: -4 takes top01, -3 top02, -2 top03 and -1 top04. The dock of order
    // 0 finds no slot at first, which shows as an empty name.
    const std::vector<Ref<Dock>> docks{AddDock(Place::Top, -1), AddDock(Place::Top, -4), AddDock(Place::Top, -3),
                                       AddDock(Place::Top, -2), AddDock(Place::Top, 0)};
    const auto slots = [&] {
        std::vector<std::string> names;
        for (const auto& dock : docks) names.push_back(dock->go ? dock->go->Parent()->Name() : "");
        return names;
    };
    Hear({"dock_refresh"});
    Run(0.125f);
    EXPECT_THAT(slots(), ElementsAre("top04", "top01", "top02", "top03", ""));

    // What the first layout sent is dropped, so that only the two hides are counted below.
    heard.clear();
    docks[1]->Hide();
    docks[2]->Hide();
    Run(0.125f);
    // With -4 and -3 gone, -2 moves up to top01 and -1 to top02, and the waiting dock of order 0
    // gets top03.
    EXPECT_THAT(slots(), ElementsAre("top02", "", "", "top01", "top03"));
    // Two hides in a row are answered by a single refresh.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Docks, AColumnGrowsScrollsPointsAtHiddenDotsAndShrinks) {
    LoadBar("dock_lobby");
    // Only the docks below stand in the column, not the bar's own buttons that are always shown.
    for (const Ref<Dock>& dock : bar->GetComponents<Dock>()) dock->visible = false;
    std::vector<Ref<Dock>> docks;
    for (int i = 0; i < 6; ++i) docks.push_back(AddDock(Place::Right, i));
    Run(0.25f);
    const Ref<UIScrollRectSnap> column = DockManager::inst->rightScroll;
    const Ref<Image> moreBelow = column->Object().Find<Image>("moreBottom");
    // The column starts at its top: arrowSrc leads on to the docks below, and arrowDst has nothing
    // to lead back to.
    EXPECT_TRUE(column->arrowSrc->ActiveSelf());
    EXPECT_FALSE(column->arrowDst->ActiveSelf());
    EXPECT_FALSE(moreBelow->Enabled());
    // The last of the six docks is out of view, so its dot is announced by the moreBottom mark.
    docks[5]->go->GetComponent<GameRedDot>()->SetDotVisible(true);
    Run(1);
    EXPECT_TRUE(moreBelow->Enabled());

    column->OnBtnSrc();
    column->OnBtnSrc();
    Run(1);
    // Vertical position 0 is the bottom end, where the sixth dock and its own dot can be seen and
    // the mark is no longer needed.
    EXPECT_NEAR(column->VerticalPosition(), 0, 0.001f);
    EXPECT_FALSE(moreBelow->Enabled());

    // Three docks fit without scrolling. The content must come back from the end to 0, or the
    // remaining buttons would stand scrolled away.
    for (const int i : {0, 4, 5}) docks[i]->Hide();
    Run(1);
    EXPECT_EQ(DockManager::inst->rightDockGrid->itemCount(), 3);
    EXPECT_FALSE(column->arrowSrc->ActiveSelf() || column->arrowDst->ActiveSelf());
    EXPECT_NEAR(column->content->AnchoredPosition().y, 0, 0.1f);
}

TEST_F(Docks, EachStepOfAColumnScrollsOneWholeButton) {
    // The column's viewport leaves bands at its ends for the arrows, so it is shorter than the column itself.
    LoadBar("dock_lobby");
    for (const Ref<Dock>& dock : bar->GetComponents<Dock>()) dock->visible = false;
    for (int i = 0; i < 9; ++i) AddDock(Place::Left, i);
    Run(0.25f);
    const Ref<UIScrollRectSnap> column = DockManager::inst->leftScroll;
    const float cell = DockManager::inst->leftDockGrid->GetItem(0)->Size().y;
    // A step that took its length from the viewport or the column would drift from the buttons,
    // and the error would add up over five steps. Each step gets a second to come to rest before
    // the next.
    for (int steps = 1; steps <= 5; ++steps) {
        column->OnBtnSrc();
        Run(1);
        EXPECT_NEAR(column->content->AnchoredPosition().y, steps * cell, 0.5f) << steps << " steps down";
    }
}

TEST_F(Docks, TheSideColumnsStandClearOfTheNotch) {
    UI::leftSpace = 30;
    Game::playing = true;
    LoadBar("dock_game");
    for (const Ref<Dock>& dock : bar->GetComponents<Dock>()) dock->visible = false;
    Run(0.125f);
    const ObjectRef edge = bar->FindDeep("leftEdge01"), column = bar->FindDeep("left01");
    EXPECT_EQ(edge->AnchoredPosition().x, 30);
    // The column keeps 40 beyond the edge during play, 30 + 40, and 48 outside it, 10 + 48 below.
    EXPECT_EQ(column->AnchoredPosition().x, 70);

    Game::playing = false;
    UI::leftSpace = 10;
    // The event moves both at once; no time passes before they are read.
    EventCenter::Trigger(Events::DEVICE_ORIENTATION);
    EXPECT_EQ(edge->AnchoredPosition().x, 10);
    EXPECT_EQ(column->AnchoredPosition().x, 58);
}

TEST_F(Docks, AFixedDockTakesItsOwnPlaceAndNoRowBarPlacesOne) {
    LoadBar("dock_game_fixed");
    const ObjectRef fixedBar = bar, corner = bar->FindDeep("top-right");
    LoadBar("dock_game");
    // A fixed dock on a bar of rows gets no button, whatever its order.
    const Ref<Dock> onRow = AddDock(Place::Fixed, 0);
    bar = fixedBar;
    // AddDock shows a dock before its FixedParent can be set, so placed is shown once more below.
    // The one left without a parent stays without a button.
    const Ref<Dock> placed = AddDock(Place::Fixed, 0), unplaced = AddDock(Place::Fixed, 0);
    placed->FixedParent = corner;
    placed->Show();
    Run(0.125f);
    // An assertion that ends the test, because the next line reads through go.
    ASSERT_TRUE(placed->go);
    EXPECT_EQ(placed->go->Parent(), corner.Get());
    EXPECT_FALSE(unplaced->go || onRow->go);

    placed->Hide();
    Run(0.125f);
    EXPECT_FALSE(placed->go);
    placed->Show();
    Run(0.125f);
    // Showing it again makes a new button in the same corner, as hiding took the first one away.
    EXPECT_TRUE(placed->go && placed->go->Parent() == corner.Get());
}

TEST_F(Docks, TheBattleBarFollowsTheRoomAndTheSeat) {
    // In room 280100001 the seat mirrors the menu and the shop: seat 1 has them on the right, seat
    // 2 on the left. Room 280010001 keeps the menu on the left edge at seat 1 and is the one with
    // freeze and lottery.
    const struct {
        int room, seat;
        Place menu, shop, fury;
        bool freeze, lottery;
    } cases[] = {{280010001, 1, Place::LeftEdge, Place::Right, Place::Left, true, true},
                 {280100001, 1, Place::RightEdge, Place::Right, Place::Bottom, false, false},
                 {280100001, 2, Place::LeftEdge, Place::Left, Place::Bottom, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room + c.seat);
        Game::roomId = c.room;
        Game::seatId = c.seat;
        LoadBar("dock_game");
        // These two are added where the prefab lacks them, since Named needs them to exist.
        for (const auto name : {"DockGameUIShop", "DockGameUIForge"})
            if (!bar->GetComponent(name)) bar->AddComponent(name);
        // The layout is not needed, and the buttons would want a table.
        for (const Ref<Dock>& dock : bar->GetComponents<Dock>()) dock->visible = false;
        // Must come before the step, which would otherwise let the manager lay out buttons. The
        // step of 0 gives the docks their start without passing time.
        DockManager::inst->SetEnabled(false);
        World::Step(0);
        EXPECT_EQ(Named("DockGameUIMenu").pos, c.menu);
        EXPECT_EQ(Named("DockGameUIShop").pos, c.shop);
        EXPECT_EQ(Named("DockGameUIFury").pos, c.fury);
        EXPECT_EQ(Named("DockGameUIFreeze").visible, c.freeze);
        EXPECT_EQ(Named("DockGameUILottery").visible, c.lottery);
        EXPECT_EQ(Named("DockGameUIWeaponUpgrade").visible, c.freeze);
        // Where there is a weapon upgrade dock, the event swaps it for the forge; in the other
        // rooms both stay hidden.
        EventCenter::Trigger("show_forge_tip");
        EXPECT_FALSE(Named("DockGameUIWeaponUpgrade").visible);
        EXPECT_EQ(Named("DockGameUIForge").visible, c.freeze);
        // The old bar goes at once, so that its docks neither hear the next round's events nor
        // stand beside the new bar.
        DestroyNow(bar);
    }
}

TEST_F(Docks, TheActivityDocksFollowTheHallTheRoomAndTheTable) {
    // The boss's button needs bignian2018 in the hall, but bignian2018table and a room from
    // 280020000 up at a table, so the last room stays without it although both are open. Of the
    // live values 0, 1 and 2, only 1 shows the live dock. The theme is checked in the hall alone,
    // the season at a table alone.
    const struct {
        bool playing;
        int room, live;
        std::vector<std::string> activities;
        bool monster, liveShown, theme, season;
        Place monsterAt, liveAt;
    } cases[] = {
        {false, 0, 1, {"bignian2018", "theme_task"}, true, true, true, false, Place::Right, Place::Bottom},
        {false, 0, 2, {"bignian2018table", "battle_pass"}, false, false, false, false, Place::Right, Place::Bottom},
        {true,
         280020001,
         1,
         {"bignian2018table", "battle_pass"},
         true,
         true,
         false,
         true,
         Place::LeftNext,
         Place::Right},
        {true,
         280010001,
         0,
         {"bignian2018table", "bignian2018"},
         false,
         false,
         false,
         false,
         Place::LeftNext,
         Place::Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room + c.live);
        Game::playing = c.playing;
        Game::roomId = c.room;
        Hall::activities = c.activities;
        Hall::is_show_live = c.live;
        LoadBar(c.playing ? "dock_game" : "dock_lobby");
        for (const Ref<Dock>& dock : bar->GetComponents<Dock>()) dock->visible = false;
        DockManager::inst->SetEnabled(false);
        World::Step(0);
        EXPECT_EQ(Named("DockMonster").visible, c.monster);
        EXPECT_EQ(Named("DockMonster").pos, c.monsterAt);
        EXPECT_EQ(Named("DockLive").visible, c.liveShown);
        EXPECT_EQ(Named("DockLive").pos, c.liveAt);
        if (c.playing) {
            EXPECT_EQ(Named("DockFreeSeason").visible, c.season);
            EXPECT_FALSE(Named("DockShare").visible);
            EventCenter::Trigger("evt_show_share_dock");
            EXPECT_TRUE(Named("DockShare").visible);
        } else {
            EXPECT_EQ(Named("DockTheme").visible, c.theme);
            EXPECT_TRUE(Named("DockHelp").visible);
        }

        // Another open event does not take the boss's button away; only losing both does.
        Hall::activities = {"bignian2018", "bignian2018table"};
        EventCenter::Trigger("evt_new_activity_update");
        // With both events open the hall shows the button, and a table shows it only in a high
        // enough room: 280020001 does, 280010001 does not.
        EXPECT_EQ(Named("DockMonster").visible, c.playing ? c.room >= 280020000 : true);
        Hall::activities = {};
        EventCenter::Trigger("evt_new_activity_update");
        EXPECT_FALSE(Named("DockMonster").visible);
        DestroyNow(bar);
    }
    // A global flag outlasts the test, so it is put back.
    Game::playing = false;
}

// The help desk's button joined a row that was full.
TEST_F(Docks, TheLobbysTopRowHasRoomForEachOfItsButtons) {
    LoadBar("dock_lobby");
    Run(0.1f);
    for (const auto name : {"DockBallinko", "DockHelp", "DockMember"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Named(name).go);
    }
}

TEST_F(Docks, TheArenaHasTheAutoFireThatFollowsTheSeat) {
    Game::playing = true;
    // Both seats use the same room, so the side can come from the seat alone.
    for (const auto& [seat, side] : {std::pair{1, Place::Right}, {2, Place::Left}}) {
        Game::roomId = 280100001;
        Game::seatId = seat;
        LoadBar("dock_game_arena");
        for (const Ref<Dock>& dock : bar->GetComponents<Dock>()) dock->visible = false;
        DockManager::inst->SetEnabled(false);
        World::Step(0);
        EXPECT_FALSE(bar->GetComponent("DockFreeAutoFire"));
        EXPECT_EQ(Named("DockGameUIAuto").pos, side);
        EXPECT_TRUE(Named("DockGameUIAuto").visible);
        DestroyNow(bar);
    }
    // The ordinary battle bar has it the other way round: the free auto fire and no
    // DockGameUIAuto.
    LoadBar("dock_game");
    EXPECT_FALSE(bar->GetComponent("DockGameUIAuto"));
    EXPECT_TRUE(bar->GetComponent("DockFreeAutoFire"));
    Game::playing = false;
}

using RedDots = ShellFixture;

TEST_F(RedDots, FollowTheServersCounts) {
    const auto badge = Asset::LoadPrefab<GameRedDot>(World::Find("main_canvas"), "ui_common", "notice");
    // A badge can watch several names and is lit while one of them has something to tell.
    badge->SetDotName("charge");
    badge->AddDotName("lobby_menu");
    EXPECT_FALSE(badge->dot->ActiveSelf());

    net.Reply("module_tip_update",
              R"({"modules": [{"name": "message", "count": 2, "needReport": 1}, {"name": "charge"}]})");
    // The update gives charge no count, so it is message that lights the badge, through
    // lobby_menu.
    EXPECT_TRUE(badge->dot->ActiveSelf());
    NetSender::ReportNotify("charge");
    NetSender::ReportNotify("message");
    // Only message asked for a report with needReport, so the call for charge sends nothing.
    EXPECT_THAT(net.SentKeys(), ElementsAre("module_tip/report"));

    // The first reply names message twice and the badge stays lit; the second names it once and
    // the badge goes out. That is a count of 2 falling by one for each reply, not for each entry.
    net.Reply("module_tip_report", R"({"modules": [{"name": "message"}, {"name": "message"}]})");
    EXPECT_TRUE(badge->dot->ActiveSelf());
    net.Reply("module_tip_report", R"({"modules": [{"name": "message"}]})");
    EXPECT_FALSE(badge->dot->ActiveSelf());

    // A value kept in the preferences raises the notice too, without word from the server.
    Prefs::SetInt("charge", 1);
    EXPECT_TRUE(GameNotify::Inst().GetNotify("charge"));
}

}  // namespace
}  // namespace reef
