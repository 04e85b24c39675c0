/*
 * Opens real window prefabs, message boxes, toasts and reward popups, and closes them by the back
 * key, by touch or by time. Checks then read OpenWindows, the heard events and the collected
 * warnings and errors. UIPopup keeps the stack that these share. A closed window may leave only
 * with the next World::Step, which is why many checks follow a step of 0. Other tests cover what
 * hangs on windows: making them ready ahead, rewards credited as their cells go, and purchases
 * that wait for a confirming box.
 */
#include "activities/chance/lucky_wheel_model.h"
#include "battle/effects/sorting/sorting_node.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/events/ui_events.h"
#include "core/global.h"
#include "core/utils/errands.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/error.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/resources/content.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/glyph_page.h"
#include "engine/widgets/toggle.h"
#include "platform/bridge/sdk_events.h"
#include "player/wallet.h"
#include "store/purchase/coupon_purchases.h"
#include "store/purchase/reward_refunded.h"
#include "store/shop/shop.h"
#include "tests/support/shell_fixture.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"
#include "ui/rewards/game_reward_item.h"
#include "ui/rewards/game_reward_view.h"
#include "ui/windows/windows_ahead.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Windows = ShellFixture;
using Rewards = ShellFixture;
using Errands = ShellFixture;

// With false the same window may be open several times; with true a second load of an open one
// returns null, as the stacking test shows.
ObjectRef OpenWindow() { return UIPopup::Load("ui_dev", "window", false); }

TEST_F(Windows, StackByOrderThenArrivalAndAreDrawnSo) {
    // The box opens first and the touch effect last, yet they end at the top and at the bottom:
    // order outranks arrival, which decides only between the two equal windows.
    const ObjectRef box = MessageBox::Inst()->Object();
    const ObjectRef first = OpenWindow(), second = OpenWindow();
    const auto sparks = SceneObject::Create("sparks", first)->AddComponent<ParticleSystem>();
    UIPopup::Load("ui_base", "touch_effect");
    World::Step(0);

    EXPECT_THAT(OpenWindows(), ElementsAre("touch_effect", "window", "window", "message_box"));
    EXPECT_EQ(second->LocalPosition().z, -2);
    const auto orderOf = [](const ObjectRef& window) { return window->GetComponent<Canvas>()->SortingOrder(); };
    // A window's particles must draw above that window but below the next one, so each window
    // needs a span of sorting orders, not a single number.
    EXPECT_LT(orderOf(first), sparks->SortingOrder());
    EXPECT_LT(sparks->SortingOrder(), orderOf(second));
    EXPECT_LT(orderOf(second), orderOf(box));

    Hear({Events::UI_POPUP_WINDOW});
    EXPECT_FALSE(UIPopup::Load("ui_dev", "window", true));
    // A refused load is silent: listeners must not take it for a window that opened.
    EXPECT_THAT(heard, IsEmpty());
    UIPopup::Clear();
    World::Step(0);
    EXPECT_THAT(OpenWindows(), ElementsAre("touch_effect"));
    // A window opened after a clear goes above the touch effect, and the next clear takes it.
    OpenWindow();
    UIPopup::Clear();
    World::Step(0);
    EXPECT_THAT(OpenWindows(), ElementsAre("touch_effect"));
}

TEST_F(Windows, PostsAreTakenOneAtATimeHighestFirst) {
    std::vector<int> taken;
    // order is captured by copy because the callback runs after the loop's variable has gone;
    // taken outlives the run and can be a reference.
    for (const int order : {1, 3, 2}) UIPopup::Post("", "", float(order), [&, order] { taken.push_back(order); });
    Run(0.5f);
    EXPECT_THAT(taken, ElementsAre(3));
    // A post holds back the others until this flag lets the next one through, so half a second
    // alone brings no second post.
    UIPopup::PostNext = true;
    Run(0.5f);
    EXPECT_THAT(taken, ElementsAre(3, 2));
}

TEST_F(Windows, TheBackKeyReachesTheTopWindowHoweverTheOthersWent) {
    const ObjectRef lowest = OpenWindow(), middle = OpenWindow(), top = OpenWindow();
    // The box leaves by its own button and the middle window by plain destruction. Neither may
    // leave an entry behind that would swallow the back key meant for the top window.
    MessageBox::Inst()->OnbtnOk();
    Destroy(middle);
    World::Step(0);

    PressBack();
    EXPECT_FALSE(top);
    ASSERT_TRUE(lowest);
    // A window that has given up its back key stays open when the key is pressed.
    lowest->GetComponent<WindowBase>()->DelBackKey();
    PressBack();
    EXPECT_TRUE(lowest);
}

// The discount offer, the fish book and the settings open as their templates stand; Escape closes them all the same.
TEST_F(Windows, SomeOpenWithoutMaskAnimationOrSoundAndEscapeStillClosesThem) {
    struct Still {
        std::string_view bundle, name;
        int maskAlpha;  ///< its template's
    };
    // The alphas are out of 255, so 0xb4 is 180 / 255, about 0.71.
    for (const auto& [bundle, name, maskAlpha] :
         {Still{"ui_dole", "dole_main", 0xc0}, Still{"ui_game", "fish_book", 0xb4},
          Still{"ui_common", "setting", 0xb4}}) {
        SCOPED_TRACE(name);
        // The sound is judged by how far this count moves, as earlier windows may already have
        // raised it.
        const int shown = AudioEngine::TimesStarted("window_show");
        const ObjectRef window = UIPopup::Load(bundle, name, false);
        ASSERT_TRUE(window);
        // No time passes, so an opening animation would be caught at its start, with the anchor
        // still small.
        World::Step(0);
        EXPECT_FLOAT_EQ(window->Find<Image>("mask")->GetColor().a, maskAlpha / 255.f);
        EXPECT_EQ(window->Find("anchor")->LocalScale(), Vec3(1, 1, 1));
        EXPECT_EQ(AudioEngine::TimesStarted("window_show"), shown);
        EXPECT_TRUE(window->GetComponent<SortingNode>());
        PressBack();
        EXPECT_FALSE(window);
    }
    const ObjectRef window = OpenWindow();
    World::Step(0);
    EXPECT_FLOAT_EQ(window->Find<Image>("mask")->GetColor().a, 240.f / 255);
    // The pop begins at a fifth of the full size, the very state that the windows above must not
    // show.
    EXPECT_EQ(window->Find("anchor")->LocalScale().x, 0.2f) << "an ordinary window pops open";
}

TEST_F(Windows, EachWayOutOfAMessageBoxRunsItsOwnCallbacksOnce) {
    using Way = void (MessageBox::*)();
    // Ok and cancel report the toggle after their own callback. The two plain ways out report
    // neither, but all four end with the callback for the box's going.
    const std::pair<Way, std::string> ways[] = {{&MessageBox::OnbtnOk, "ok ticked gone "},
                                                {&MessageBox::OnbtnCancel, "cancel ticked gone "},
                                                {&MessageBox::OnBtnClose, "gone "},
                                                {&MessageBox::CloseWindow, "gone "}};
    for (const auto& [way, expected] : ways) {
        std::string calls;
        const auto box = MessageBox::Inst();
        // The callback given here must survive the Show that follows, which brings its own set of
        // callbacks and none for the going.
        box->ShowWithDestroy(nullptr, nullptr, "?", [&] { calls += "gone "; });
        box->Show([&] { calls += "ok "; }, [&] { calls += "cancel "; },
                  [&](bool on) { calls += on ? "ticked " : "unticked "; }, "?");
        // The state is set by hand before the box closes; left alone, the callback could say
        // "unticked".
        box->toggle->SetOn(true);
        ((*box).*way)();
        ((*box).*way)();
        // Both calls come before this step, while the box still exists, so the second one meets a
        // box that has already given its answer.
        World::Step(0);
        EXPECT_EQ(calls, expected);
    }

    const auto box = MessageBox::Inst();
    box->Show([] { Fail("the answer was not understood"); }, nullptr, nullptr, "?");
    // The exception reaches the caller, but the box must close all the same, or a failed answer
    // would leave it standing in the way.
    EXPECT_ANY_THROW(box->OnbtnOk());
    World::Step(0);
    EXPECT_FALSE(box);
}

TEST_F(Windows, TheSharedToastGoesAtItsEarliestTime) {
    // At 0 s the toast is due to go at 5. The second text, shown at 1 s for 2, is due at 3, and
    // the earlier time wins: at 2.75 s it still stands, at 3.25 s it is gone.
    const auto toast = MessageTip::Inst();
    toast->Show("first", 5);
    Run(1);
    // Inst gives the toast already on show, so the text changes in place and no second toast
    // appears.
    MessageTip::Inst()->Show("second", 2);
    Run(1.75f);
    EXPECT_EQ(toast->textTips->GetText(), "second");
    Run(0.5f);
    EXPECT_FALSE(toast);
}

TEST_F(Windows, TheNativeSidesNewScreenSizeIsTakenAndTheSpacesFollowASecondLater) {
    Position::Init();
    Hear({Events::DEVICE_ORIENTATION});
    // The height is missing, so the message is passed over whole and nobody hears of a change.
    EventCenter::Trigger(SdkEvents::NATIVE_SCREEN_SIZE_CHANGED, {Json::Parse(R"({"orientation": 3, "width": 2000})")});
    EXPECT_THAT(heard, IsEmpty());

    EventCenter::Trigger(SdkEvents::NATIVE_SCREEN_SIZE_CHANGED,
                         {Json::Parse(R"({"orientation": 3, "width": 2340, "height": 1080})")});
    EXPECT_EQ(Screen::Size(), Vec2(2340, 1080));
    EXPECT_THAT(heard, ElementsAre(Events::DEVICE_ORIENTATION));
    Run(0.5f);
    // The screen's size is new at once, but the positions still follow the old one; between 0.5
    // and 1.25 s the half width becomes 2340 / 2 = 1170.
    EXPECT_NE(Position::halfScreenWidth, 1170);
    Run(0.75f);
    EXPECT_EQ(Position::halfScreenWidth, 1170);
    EXPECT_THAT(errors, IsEmpty());
}

// The shop gives way to the wheel's offer while it opens: it is a window all the same, and it closes.
TEST_F(Windows, AWindowThatOpensAnotherAsItOpensIsStackedAsAWindow) {
    ActivityLuckyWheelModel::activityStep = ActivityLuckyWheelModel::kOffered;
    // The load still returns the shop, which is gone after the step with the offer in its place.
    EXPECT_TRUE(UIPopup::Load<Shop>("ui_shop", "shop", true));
    World::Step(0);
    EXPECT_THAT(OpenWindows(), ElementsAre("lucky_wheel_start"));
    EXPECT_THAT(warnings, IsEmpty());
    // The step is global, and a shop opened by a later test would give way as well.
    ActivityLuckyWheelModel::activityStep = ActivityLuckyWheelModel::kNoOffer;
}

// A hidden window hears nothing, hears each event once again when shown, and leaves no listener behind when it closes.
TEST_F(Windows, HearWhileShownAndOnlyOnce) {
    const Ref<Shop> shop = UIPopup::Load<Shop>("ui_shop", "shop", true);
    ASSERT_TRUE(shop);
    World::Step(0);
    const size_t shown = EventCenter::ListenerCount();

    shop->Object().SetActive(false);
    // This is the count without the shop's listeners, and so also the number that must remain once
    // it has closed.
    const size_t hidden = EventCenter::ListenerCount();
    EXPECT_LT(hidden, shown);
    EventCenter::Trigger(Events::EVT_SHOP_CLOSE);
    World::Step(0);
    EXPECT_TRUE(shop);

    // Activating an active object must not subscribe it a second time, or each event would reach
    // it twice.
    shop->Object().SetActive(true);
    shop->Object().SetActive(true);
    EXPECT_EQ(EventCenter::ListenerCount(), shown);
    EventCenter::Trigger(Events::EVT_SHOP_CLOSE);
    World::Step(0);
    EXPECT_FALSE(shop);
    EXPECT_EQ(EventCenter::ListenerCount(), hidden);
    EXPECT_THAT(errors, IsEmpty());
}

// A scene's windows are made ready one a frame, only while no finger is down and no window is open, and none of them
// wakes or stays.
TEST_F(Windows, AreMadeReadyAheadOneAFrameWhileTheSceneIsQuiet) {
    // On a fresh page, any glyph found later was drawn by the windows made ready.
    GlyphPage::StartNew();
    const auto ahead = SceneObject::Create("lobby")->AddComponent<WindowsAhead>();
    // The middle name has no prefab. It must still count as done, or the list would never reach
    // its end.
    ahead->windows = {"ui_dev/window", "ui_dev/no_such_window", "ui_dev/kit"};
    OpenWindow();
    Run(1);
    EXPECT_EQ(ahead->Ready(), 0u);
    UIPopup::Clear();
    World::Step(0);
    const std::vector<std::string> before = OpenWindows();
    Send({InputEvent::Kind::PointerDown, {5, 5}});
    Run(1);
    EXPECT_EQ(ahead->Ready(), 0u);
    Send({InputEvent::Kind::PointerUp, {5, 5}});
    // Lifting the finger starts the wait afresh; half of it is not enough.
    Run(ahead->quietSeconds / 2);
    EXPECT_EQ(ahead->Ready(), 0u);

    while (ahead->Ready() == 0) World::Step(0.1f);
    EXPECT_GT(GlyphPage::Current()->Filled(), 0);
    // After the first, each step makes one more ready, and at 3 the list is through.
    for (const size_t ready : {2u, 3u, 3u}) {
        World::Step(0.1f);
        EXPECT_EQ(ahead->Ready(), ready);
    }
    EXPECT_EQ(OpenWindows(), before);
    // Windows made ready must not enter the popup stack either, so its nodes match the touch
    // effects that were open before.
    EXPECT_EQ(UIPopup::nodes.size(), size_t(std::count(before.begin(), before.end(), "touch_effect")));

    // Content that arrives empties the caches that they were made ready in.
    Content::NoteChange();
    // The count starts over, but the scene is already quiet, so the first window is ready on the
    // very next step.
    for (const size_t ready : {1u, 2u, 3u, 3u}) {
        World::Step(0.1f);
        EXPECT_EQ(ahead->Ready(), ready);
    }
}

// A nearly full glyph page is replaced while the scene is quiet, so that the next window's opening finds room.
TEST_F(Windows, ANearlyFullGlyphPageMakesWayForAFreshOneWhileTheSceneIsQuiet) {
    GlyphPage::StartNew();
    const auto ahead = SceneObject::Create("lobby")->AddComponent<WindowsAhead>();
    ahead->windows = {"ui_dev/window"};
    while (ahead->Ready() == 0) World::Step(0.1f);
    // Draws large characters one after another until the page is filled to the given share.
    // ASSERT_TRUE leaves just this lambda when a glyph finds no room, which ends the loop; it also
    // requires the lambda to return nothing.
    const auto fill = [](float share) {
        for (char32_t code = U'一'; GlyphPage::Current()->Filled() < share; ++code)
            ASSERT_TRUE(GlyphPage::Current()->Get({Typeface::Body, code, 200}));
    };
    fill(0.7f);
    // Holding the page keeps it alive, so a new page cannot turn up at the same address and pass
    // for this one.
    const std::shared_ptr<GlyphPage> roomy = GlyphPage::Current();
    World::Step(0.1f);
    EXPECT_EQ(GlyphPage::Current(), roomy) << "a page with room for a window or two stays";

    // The limit lies between the 0.7 that stayed and the 0.8 that is replaced here, once nothing
    // stands in the way.
    fill(0.8f);
    const std::shared_ptr<GlyphPage> full = GlyphPage::Current();
    OpenWindow();
    Run(1);
    EXPECT_EQ(GlyphPage::Current(), full) << "an open window's texts keep their page";
    UIPopup::Clear();
    Send({InputEvent::Kind::PointerDown, {5, 5}});
    Run(0.1f);
    EXPECT_EQ(GlyphPage::Current(), full) << "nor does a finger's tap find a new page";
    Send({InputEvent::Kind::PointerUp, {5, 5}});
    Run(0.1f);
    EXPECT_NE(GlyphPage::Current(), full);
    // The words of the windows are drawn again on the fresh page.
    EXPECT_GT(GlyphPage::Current()->Filled(), 0);
}

TEST_F(Rewards, ALongListComesInTensAndEachCellHoldsItsCreditBack) {
    std::vector<MsgGiftItem> gifts;
    // 23 gifts make popups of 10, 10 and 3, each gift worth 100 gold.
    for (int i = 0; i < 23; ++i) gifts.emplace_back(101, 100);
    Hear({Events::LOTTERY_REWARD_ANI_FINISH});
    GameReward::ShowReward(gifts);

    Run(4.75f);
    // The countdown still shows 1 and nothing is credited: the gold waits until its cell goes.
    EXPECT_EQ(HandlerPlayerProperty::Inst().gold, 0);
    EXPECT_EQ(World::FindComponent<GameRewardView>()->timeText->GetText(), "1");
    Run(0.375f);
    // The first ten cells have paid 10 * 100, and the second popup has opened by itself.
    EXPECT_EQ(HandlerPlayerProperty::Inst().gold, 1000);
    EXPECT_THAT(OpenWindows(), ElementsAre("reward"));
    PressBack();
    EXPECT_THAT(OpenWindows(), ElementsAre("reward_5"));
    // The finishing event belongs to the whole list, so it must wait for the last popup; closing
    // that one also brings the gold to 23 * 100.
    EXPECT_THAT(heard, IsEmpty());
    PressBack();
    EXPECT_EQ(HandlerPlayerProperty::Inst().gold, 2300);
    EXPECT_THAT(heard, ElementsAre("lottery_reward_ani_finish"));
    EXPECT_THAT(errors, IsEmpty());
}

// The popup's button lies over the buttons of the page under it. A touch that begins on the popup, or while it goes,
// must not press what it leaves bare; the first touch after it has gone presses what it touches.
TEST_F(Rewards, ATouchOnThePopupOrAsItGoesPressesNothingUnderIt) {
    const Ref<Button> under = OpenWindow()->FindDeep("btnMail")->GetComponent<Button>();
    int pressed = 0;
    under->onClick.Add([&] { ++pressed; });
    // Asked anew for every touch, as the button's place on the screen is what counts, not what
    // lies over it.
    const auto point = [&] { return Pointer::LocalToScreen(under->Object(), under->Object().LocalRect().Centre()); };
    const auto popup = [] { return World::FindComponent<GameRewardView>(); };
    enum class Touch { TapAsItGoes, HeldUntilItWent, ItsButton };
    struct Case {
        Touch touch;
        float seconds;  ///< after the countdown's end, or before it for a press held
    };
    // Seconds from the popup's opening to the countdown's end; half a second of it has already run
    // before each kind of touch.
    constexpr float kEnd = 4.25f;
    for (const auto& [touch, seconds] :
         {Case{Touch::TapAsItGoes, 0}, Case{Touch::TapAsItGoes, 0.3f}, Case{Touch::TapAsItGoes, 0.6f},
          Case{Touch::HeldUntilItWent, 0.5f}, Case{Touch::ItsButton, 0}}) {
        GameReward::ShowReward({{101, 5, MsgGiftItem::kNoCredit}});
        Run(0.5f);
        if (touch == Touch::TapAsItGoes) {
            Run(kEnd - 0.5f + seconds);
            // The popup must still be there at up to 0.6 s after the end, or the tap would prove
            // nothing.
            ASSERT_TRUE(popup());
            Send({InputEvent::Kind::PointerDown, point()});
            Send({InputEvent::Kind::PointerUp, point()});
            EXPECT_FALSE(popup()) << seconds << " s after the end: the tap collects";
        } else if (touch == Touch::HeldUntilItWent) {
            Run(kEnd - 0.5f - seconds);
            // The press begins on the popup at 3.75 s and is lifted over the bare button after it
            // has gone. A press counts for what it began on, so the button must stay unpressed.
            Send({InputEvent::Kind::PointerDown, point()});
            while (popup()) World::Step(1 / 16.f);
            Send({InputEvent::Kind::PointerUp, point()});
        } else {
            const SceneObject& button = *popup()->Object().FindDeep("btnClose");
            const Vec2 on = Pointer::LocalToScreen(button, button.LocalRect().Centre());
            Send({InputEvent::Kind::PointerDown, on});
            Send({InputEvent::Kind::PointerUp, on});
        }
        World::Step(0);
        ASSERT_FALSE(popup());
        EXPECT_EQ(pressed, 0) << int(touch) << " " << seconds;
        // The guard may not outlast the popup: this tap has to count, and exactly once.
        Send({InputEvent::Kind::PointerDown, point()});
        Send({InputEvent::Kind::PointerUp, point()});
        EXPECT_EQ(pressed, 1) << int(touch) << " " << seconds << ": the first tap after it went";
        pressed = 0;
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Rewards, InABattleMoneyFliesToTheWalletAndTheRestToTheCannon) {
    Position::Init();
    Game::seatId = 2;
    Global::currentScene = "game";
    // 72 hours read as 3 days, and 999999 stands for good. The first gift is money and flies to
    // the wallet, the second to the cannon.
    GameReward::ShowReward({{101, 5, MsgGiftItem::kNoCredit}, {3901, 72, MsgGiftItem::kNoCredit}, {3901, 999999, -2}});
    const auto cells = UIPopup::inst->canvas->GetComponentsInChildren<GameRewardItem>();
    EXPECT_EQ(cells.at(1)->num->GetText(), "3天");
    EXPECT_EQ(cells.at(2)->num->GetText(), "永久");

    const auto placeOf = [&](int i) {
        // Cells and targets are compared in the canvas's own coordinates, so the world position is
        // converted first.
        return Vec2(UIPopup::inst->canvas->ToLocal(cells[i]->icon->Object().Position()));
    };
    Vec2 gold, wing;
    // Runs until the first cell is gone, so both variables keep the last places seen before
    // landing. The second cell is read in the same pass and must last as long as the first.
    for (; cells[0]; World::Step(0.01f)) gold = placeOf(0), wing = placeOf(1);
    EXPECT_LT(glm::distance(gold, Position::GetPropertyPositionUI(2)), 5);
    EXPECT_LT(glm::distance(wing, Position::GetCannonPositionUI(2)), 5);
    // A gift marked kNoCredit flies like the others but leaves the wallet's number alone.
    EXPECT_EQ(HandlerPlayerProperty::Inst().gold, 0);

    // Closed by hand, the popup goes at once, and its cells have nowhere to fly.
    GameReward::ShowReward({{101, 5, MsgGiftItem::kNoCredit}});
    PressBack();
    World::Step(0.01f);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Rewards, LeavingTheSceneOpensNoFurtherPopup) {
    // Twelve gifts need a second popup, which would open once the first had gone; leaving the
    // scene must drop that one too.
    GameReward::ShowReward(std::vector<MsgGiftItem>(12, {101, 1, MsgGiftItem::kNoCredit}));
    World::LoadScene("stage");
    World::Step(0);
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Rewards, OnlyAReturnClosedInTheLobbyEndsTheMagicDraw) {
    struct Case {
        std::string_view scene;
        bool returned, ends;
    };
    Hear({Events::MAGIC_RESULT_FINISH});
    // In the lobby an ordinary reward ends nothing and a return does; in the other scene both do.
    for (const auto& [scene, returned, ends] :
         {Case{"lobby", false, false}, {"lobby", true, true}, {"preload", false, true}, {"preload", true, true}}) {
        Global::currentScene = scene;
        heard.clear();
        const std::vector<MsgGiftItem> gifts{{101, 1, MsgGiftItem::kNoCredit}};
        // A single gift fills one popup, so one press of the back key closes everything.
        returned ? RewardRefunded::ShowReward(gifts, "conch_return") : GameReward::ShowReward(gifts);
        PressBack();
        EXPECT_THAT(OpenWindows(), IsEmpty()) << scene << returned;
        EXPECT_EQ(heard.size(), ends ? 1u : 0u) << scene << returned;
    }
    EXPECT_THAT(errors, IsEmpty());
}

// The toast that tells of a share and the popup that pays for it come together, in either order: the toast keeps
// off the popup's ribbon.
TEST_F(Rewards, AToastKeepsOffTheRibbon) {
    for (const bool toastFirst : {true, false}) {
        if (toastFirst) MessageTip::Inst()->Show("shared");
        GameReward::ShowReward({{101, 5, MsgGiftItem::kNoCredit}});
        Run(0.1f);
        if (!toastFirst) MessageTip::Inst()->Show("shared");
        Run(0.5f);
        const Rect toast = WorldRect(MessageTip::Shown()->bg->Object());
        const Rect ribbon = WorldRect(*World::FindComponent<GameRewardView>()->Object().FindDeep("title/Text"));
        // Lying wholly above or wholly below the ribbon both count, and touching edges are
        // allowed.
        EXPECT_TRUE(toast.min.y >= ribbon.max.y || toast.max.y <= ribbon.min.y)
            << (toastFirst ? "toast first: " : "popup first: ") << toast.min.y << ".." << toast.max.y << " over "
            << ribbon.min.y << ".." << ribbon.max.y;
        EXPECT_LE(toast.max.y, WorldRect(*UIPopup::inst->canvas).max.y) << "the toast stays on the screen";
        // Clears the toast and the popup away, so that the second order starts on an empty screen.
        Run(3);
        PressBack();
        Run(1);
    }
}

TEST_F(Errands, APurchaseIsSentOnlyWhenAffordableAndConfirmed) {
    // One short of the price leads to the offer to top up, while exactly 100 is enough.
    HandlerPlayerProperty::Inst().conch = 99;
    Utils::Buy("炮台", 100, "game", "buy_it", "id", 7);
    EXPECT_EQ(TakeBoxText(), "您的点券不足，是否前往充值？");

    HandlerPlayerProperty::Inst().conch = 100;
    Utils::Buy("炮台", 100, "game", "buy_it", "id", 7);
    EXPECT_EQ(MessageBox::_messageBox->tips->GetText(), "您确定消耗100点券购买炮台吗？");
    // Asking is not buying: the request leaves only with the ok below, carrying the id given to
    // Buy.
    EXPECT_THAT(net.SentKeys(), IsEmpty());
    MessageBox::_messageBox->OnbtnOk();
    EXPECT_EQ(net.SentParams().Int("id"), 7);
}

TEST_F(Errands, DrawsAreThrottledAndAJumpBackHappensOnce) {
    // The draws fall at 0, 1 and 2.125 s. The second comes too soon and is dropped, so two
    // requests go out.
    for (const float pause : {1.f, 1.125f, 0.f}) {
        Utils::LuckyStrikeDraw(1);
        Run(pause);
    }
    EXPECT_EQ(net.SentKeys().size(), 2u);

    Hear({"reopen"});
    Utils::InitUIJump();
    Utils::Register("reopen");
    // The first closing event brings the registered one back and uses it up; the second finds
    // nothing to reopen.
    EventCenter::Trigger("close_shop");
    EventCenter::Trigger("evt_close_activity");
    EXPECT_THAT(heard, ElementsAre("reopen"));
}

}  // namespace
}  // namespace reef
