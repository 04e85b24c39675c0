/*
 * Loads the battle's panels as prefabs under the main canvas and drives them with the events that
 * the battle raises, with button clicks and with time. Tests read the widgets, the wallet and the
 * messages sent. The wallet, the lottery and the task state are static or single objects that
 * outlive a panel, so a test sets the values it depends on before it loads or raises anything that
 * reads them.
 */
#include <gmock/gmock.h>

#include "activities/chance/lottery.h"
#include "activities/tasks/newbie_task_model.h"
#include "battle/engine/nian_monster.h"
#include "battle/engine/play.h"
#include "battle/hud/panels/task_title.h"
#include "battle/hud/skills/ui_skill.h"
#include "battle/protocol/game.h"
#include "config/constants.h"
#include "core/assets/asset.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/me.h"
#include "player/wallet.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;

constexpr int kOwnSeat = 1, kOtherSeat = 2;

class Hud : public ClientFixture {
protected:
    Hud() {
        Game::seatId = kOwnSeat;
        Game::play = std::make_shared<Play>();
    }

    static ObjectRef Load(std::string_view bundle, std::string_view name) {
        return Asset::LoadPrefab(World::Find("/main_canvas"), bundle, name);
    }

    static void Raise(std::string_view event, const Args& args = {}) { EventCenter::Trigger(event, args); }

    // The one wallet of the program, not a copy: what a panel spends shows up here at once.
    HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
};

TEST_F(Hud, TheLockStaysCoveredUntilLockAndFuryHaveBothEnded) {
    const auto lock = Load("ui_game_ui", "skill_lock")->GetComponent<UI_Skill>();
    wallet.diamond = 10;
    // Another seat's lock must neither cover the own button nor cost anything.
    Raise("set_lock_stat", {kOtherSeat, true, true});
    EXPECT_FALSE(lock->bCD);

    Raise("set_lock_stat", {kOwnSeat, true, true});
    // A lock costs 2 diamonds.
    EXPECT_EQ(wallet.diamond, 8);
    // Set before the lock ends, so that the end of the lock finds fury still running and leaves
    // the button covered.
    Game::play->isSkillFury = true;
    Raise("set_lock_stat", {kOwnSeat, false, false});
    EXPECT_TRUE(lock->bCD);
    Raise("set_fury_stat", {kOwnSeat, false, false});
    EXPECT_FALSE(lock->bCD);

    Me::TryLockSeconds = 60;
    Raise("set_lock_stat", {kOwnSeat, true, true});
    EXPECT_TRUE(lock->bCD);
    EXPECT_EQ(wallet.diamond, 8) << "a trial is free";
}

TEST_F(Hud, AWeaponCoversItsKindAndIsPaidForOnce) {
    const ObjectRef rack = Load("ui_player", "player_skill_weapon");
    // Searches the rack at any depth, as the buttons sit at different places in the prefab.
    const auto button = [&](std::string_view name) { return rack->FindDeep(name)->GetComponent<UI_Skill>(); };
    wallet.diamond = 5000;
    wallet.ItemDict = {{3106, 2}, {3107, 2}};

    Raise("nbomb_begin", {kOwnSeat, 5111, 0, true});
    Raise("laser_begin", {kOwnSeat, 5107});
    // The laser is paid for with one of its two items, so the 2000 diamonds that are gone are the
    // bomb's.
    EXPECT_EQ(wallet.diamond, 3000);
    EXPECT_EQ(button("laser1")->count, 2);
    EXPECT_EQ(button("laser2")->count, 1);
    // A weapon that has begun but not fired covers the buttons of its kind in full, without a
    // cooldown yet. laser1 is covered too, though laser2 was the one used.
    for (const auto name : {"laser1", "nbomb"}) {
        EXPECT_EQ(button(name)->maskImage->FillAmount(), 1) << name;
        EXPECT_FALSE(button(name)->bCD) << name;
    }

    // Only firing starts the cooldown, for the whole kind and only for the own seat: laser4 cools
    // down, the bomb fired by seat 2 does not count.
    Raise("laser_fire", {kOwnSeat, Vec2(0), 5107});
    Raise("nbomb_fire", {kOtherSeat, Vec2(0)});
    EXPECT_TRUE(button("laser4")->bCD);
    EXPECT_FALSE(button("nbomb")->bCD);

    button("laser3")->OnClick();
    EXPECT_THAT(TakeBoxText(), testing::HasSubstr("黄金激光"));
    button("superNbomb")->OnClick();
    EXPECT_THAT(TakeBoxText(), testing::HasSubstr("VIP5"));
    // A refused click shows its box and sends nothing to the server.
    EXPECT_THAT(net.SentKeys(), ElementsAre());
}

TEST_F(Hud, OnlyTheOwnDrawEmptiesTheCounterWhateverTheSizeOfTheId) {
    // The low 32 bits of this id are 7, so after narrowing it would equal the id of the other
    // player, whose draw comes first.
    Me::userId = (int64_t{1} << 32) + 7;
    Lottery::lotteryFishNum = 5;
    Lottery::lotteryPool = 900;
    const ObjectRef counter = Load("ui_lottery", "game_ui_lottery");

    Raise("lottery_result", {kOtherSeat, nullptr, 7});
    EXPECT_EQ(Lottery::lotteryPool, 900);
    // Long enough for the number to be rolling when the own draw arrives. The roll must not write
    // its old target over the 0.
    Run(0.3f);
    Raise("lottery_result", {kOwnSeat, nullptr, Me::userId});
    Run(1);
    EXPECT_EQ(Lottery::lotteryFishNum, 0);
    EXPECT_EQ(counter->FindDeep("pool")->GetComponent<Text>()->GetText(), "0") << "the roll under way must stop";
}

// The counter stays up behind the window that it opens, and pops up afresh at news while it is up.
TEST_F(Hud, TheLotteryCounterOpensTheWindowAsItStandsAndPopsAgainAtNews) {
    // Enough fish for a draw, the state in which the counter is kept up.
    Lottery::lotteryFishNum = Lottery::lotteryNeedFish;
    const ObjectRef counter = Load("ui_lottery", "game_ui_lottery");
    const ObjectRef panel = counter->Find("counter");
    // Emits the click on the button itself, without a pointer, so what lies on top does not
    // matter.
    const auto press = [&](std::string_view path) { counter->Find(path)->GetComponent<Button>()->onClick.Emit(); };
    press("btnBonus");
    Run(0.3f);
    EXPECT_EQ(panel->LocalScale().x, 1);
    Raise("bankrupt", {kOwnSeat});
    // Early enough to catch the panel while it is still growing.
    Run(0.05f);
    EXPECT_LT(panel->LocalScale().x, 1) << "the show is played again";
    // Longer than the show, so a hiding timer left from an earlier one would have struck by now.
    Run(4);
    EXPECT_EQ(panel->LocalScale().x, 1) << "kept up for the draw, whatever was timed before";

    press("counter");
    Run(0.3f);
    EXPECT_TRUE(World::Find("lottery_window")) << "the window opens";
    EXPECT_EQ(panel->LocalScale().x, 1) << "and the counter is not hidden";
}

TEST_F(Hud, TheForgeTipCannotBeClosedAtFirstAndThenBringsTheButton) {
    Hear({"show_forge_tip"});
    const ObjectRef tip = Load("ui_game_ui", "forge_tip");
    const auto close = tip->FindDeep("btnClose")->GetComponent<Button>();
    Run(1);
    // One second in, the button does not work yet. The next click, at 2.3 s, is the one that
    // counts.
    close->onClick.Emit();
    Run(1.3f);
    EXPECT_THAT(heard, ElementsAre());
    close->onClick.Emit();
    Run(2);
    EXPECT_THAT(heard, ElementsAre("show_forge_tip"));
    Run(3.5f);
    // The reference turns false once its object is destroyed; the event came before that.
    EXPECT_FALSE(tip);
}

TEST_F(Hud, TheTaskBarChoosesCyclesAndWithdrawsItsPanels) {
    const auto bar = Load("ui_game", "task_title")->GetComponent<GameTaskController>();
    const auto tell = [](std::string_view event, const char* panel) { Raise(event, {"ui_game", panel}); };

    // An unknown panel name is passed over.
    tell("EVT_TASK_TITLE_SHOW", "unheard_of");
    tell("EVT_TASK_TITLE_SHOW", "title_panel");
    EXPECT_EQ(bar->curTask, "title_panel");
    // With a single panel there is nothing to page through, so the arrow is hidden until the
    // second one comes, which also takes the front.
    EXPECT_FALSE(bar->btnRight->ActiveSelf());

    tell("EVT_TASK_TITLE_SHOW", "pig_title");
    EXPECT_EQ(bar->curTask, "pig_title");
    EXPECT_TRUE(bar->btnRight->ActiveSelf());
    for (const auto next : {"title_panel", "pig_title"}) {
        bar->OnBtnRight();
        // Waits for the change of panels to end before the next click. Two clicks go once around
        // the two panels.
        Run(0.6f);
        EXPECT_EQ(bar->curTask, next);
    }

    NewbieTaskModel::taskInfo.isFinish = true;
    tell("EVT_TASK_TITLE_SHOW", "newbie_task_title");
    tell("EVT_TASK_TITLE_FINISH", "pig_title");
    EXPECT_EQ(bar->curTask, "newbie_task_title") << "a finished panel keeps the front";
    tell("EVT_TASK_TITLE_HIDE", "newbie_task_title");
    EXPECT_EQ(bar->curTask, "title_panel");

    // While this is set the bar stays empty, but the panel announced meanwhile is remembered and
    // comes to the front at the reset.
    NianMonster::bigNianStat = 1;
    Raise("EVT_TASK_TITLE_ALL_HIDE");
    tell("EVT_TASK_TITLE_SHOW", "newbie_reward_title");
    EXPECT_EQ(bar->curTask, "");
    NianMonster::bigNianStat = 0;
    Raise("EVT_TASK_TITLE_ALL_RESET");
    EXPECT_EQ(bar->curTask, "newbie_reward_title");
}

// The light runs 104 units for a full bar: the pane's count is limited to its target, the bar's is not. The pane
// slides out at an even pace, without passing its place.
TEST_F(Hud, TheNewbieTaskBarsRunTheirProgressLightAlongTheFill) {
    auto& task = NewbieTaskModel::taskInfo;
    task.taskName = "捕获任意鱼5条";
    task.total = 10;
    task.current = 5;
    const ObjectRef pane = Load("ui_dock", "btnFreeNewbieTask");
    const ObjectRef root = pane->FindDeep("Root");
    std::vector<float> slide;  // from -188 to 188, a frame of a sixteenth of a second at a time
    for (int frame = 0; frame < 10; ++frame) {
        // A sixteenth is exact in binary, so the steps add up without rounding errors.
        World::Step(1 / 16.f);
        slide.push_back(root->AnchoredPosition().x);
    }
    EXPECT_NEAR(slide.back(), 188, 0.01f);
    for (const float x : slide) EXPECT_LE(x, 188.01f) << "no overshoot";
    // The way of 376 units takes half a second, 47 a frame. The first step only starts the slide,
    // so entry 4 has moved four times: -188 + 4 * 47 = 0. The tolerance is about half a frame's
    // travel.
    EXPECT_NEAR(slide[4], 0, 24) << "an even pace: half way after a quarter second";

    // The lamp must be lit when asked and out 0.4 s later; its position is read after that, when
    // it has come to rest at the end of its run.
    const auto light = [](const ObjectRef& lamp) {
        EXPECT_TRUE(lamp->ActiveSelf()) << lamp->Name();
        Run(0.4f);
        EXPECT_FALSE(lamp->ActiveSelf()) << lamp->Name();
        return Vec2(lamp->LocalPosition());
    };
    Raise(NewbieTaskConst::EVT_NEWBIE_TASK_SYNC);
    // 5 of 10 is half of 104.
    EXPECT_EQ(light(pane->FindDeep("Root/track/start/sparkle")), Vec2(52, 3));
    task.current = 12;
    Raise(NewbieTaskConst::EVT_NEWBIE_TASK_SYNC);
    EXPECT_EQ(light(pane->FindDeep("Root/track/start/sparkle")), Vec2(104, 3)) << "limited to the target";

    const ObjectRef bar = Load("ui_game", "newbie_task_title");
    // Gives the new bar a moment to start its light before the lamp is checked.
    Run(0.05f);
    // 12 of 10 without a limit: 1.2 * 104 = 124.8.
    EXPECT_EQ(light(bar->FindDeep("track/start/light")), Vec2(124.8f, 3)) << "past the bar's end";
}

}  // namespace
}  // namespace reef
