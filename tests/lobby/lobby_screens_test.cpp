/*
 * Opens lobby screens from their prefabs and drives them as the running client would, with events,
 * server replies, button calls and passing time. What a screen does is then read from its objects,
 * from the requests that the fixture's net has collected, or from static state such as Me,
 * RoomList and Logic. That static state is set before a screen loads or an event is sent, because
 * the screens read it at those moments.
 */
#include <gmock/gmock.h>

#include "boot/downloads/loading.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/anim/calm.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_menu.h"
#include "lobby/notices/led_view.h"
#include "lobby/notices/notice.h"
#include "lobby/rooms/lobby_mode.h"
#include "lobby/rooms/unlock_fish_room_box.h"
#include "net/requests/sources.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/room_list.h"
#include "store/shop/shop.h"
#include "tests/support/client_fixture.h"
#include "ui/red_dots/game_red_dot.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

class LobbyScreens : public ClientFixture {
protected:
    // The short run after the load gives the new screen's components time to start before a test
    // looks at them.
    static ObjectRef Show(std::string_view bundle, std::string_view name) {
        const ObjectRef screen = Asset::LoadPrefab(World::Find("/main_canvas"), bundle, name);
        Run(0.1f);
        return screen;
    }
};

TEST_F(LobbyScreens, AVeteransTilesShiftOnceAndOpenWithTheCannon) {
    // The room's last value, 2134, is the cannon that opens it: with 2133 the lock and veil show,
    // and with 2134 the lock goes.
    RoomList::dict[28005] = std::make_shared<RoomList::RoomInfo>(RoomList::RoomInfo{28005, 0, 2134});
    Me::level = 12;
    Me::weaponId = 2133;
    const ObjectRef tiles = Show("ui_lobby", "lobby_mode_new");
    EXPECT_TRUE(tiles->Find("room_28001")->ActiveSelf());
    EXPECT_TRUE(tiles->Find("room_28005/lock")->ActiveSelf());
    EXPECT_TRUE(tiles->Find("room_28005/veil")->ActiveSelf()) << "a locked room's card goes dark";
    EXPECT_FALSE(tiles->Find("room_28001/veil")->ActiveSelf());

    Me::weaponId = 2134;
    // The second round sends the same event again. A shift made relative to the present position
    // would move the tiles twice, so equal positions after both rounds show that it happens once.
    // With 28001 hidden, the other three stand 350 apart around the centre.
    for (int round = 0; round < 2; ++round) {
        EventCenter::Trigger("evt_get_hall_gamedata_sucess");
        EXPECT_FALSE(tiles->Find("room_28001")->ActiveSelf());
        EXPECT_EQ(tiles->Find("room_28002")->LocalPosition().x, -350);
        EXPECT_EQ(tiles->Find("room_28003")->LocalPosition().x, 0);
        EXPECT_EQ(tiles->Find("room_28005")->LocalPosition().x, 350);
    }
    EXPECT_FALSE(tiles->Find("room_28005/lock")->ActiveSelf());
}

TEST_F(LobbyScreens, TheTipComesAfterABattleAndOnceOnADevice) {
    // The tip is a window of its own, over the lobby's buttons and under its own shade.
    const auto tipShows = [] {
        // Each call loads the lobby screen afresh, since the tip is decided when the screen opens.
        Show("ui_lobby", "lobby_mode");
        const ObjectRef tip = UIPopup::inst->canvas->Find("mode_tips");
        const bool shows = tip && tip->Find<Image>("mask");
        // The tip is removed so that the next call cannot find this one and count it as its own.
        if (tip) Destroy(tip);
        Run(0.1f);
        return shows;
    };
    Me::weaponId = 2127;
    EXPECT_FALSE(tipShows());
    LobbyModeTips::enteredRoom = true;
    EXPECT_TRUE(tipShows());
    // Clearing showed does not bring the tip back, so the third answer does not hang on that flag
    // alone.
    LobbyModeTips::showed = false;
    EXPECT_FALSE(tipShows());
}

TEST_F(LobbyScreens, TheFirstNewRoomOfferCannotBeDeclined) {
    // Goes through the offer's own close handler, so what follows is the effect of closing and not
    // of accepting.
    const auto offerAndClose = [](int weapon) {
        const auto offer = UIPopup::Load<UnlockFishRoomBox>("ui_game_ui", "unlock_fishroom");
        offer->Init(weapon);
        offer->CloseBtnEvent();
        Run(0.1f);
    };
    // The order matters: closing the offer for 2127 must leave enterRoomId at 0, and this can be
    // seen only before the offer for 2114 sets it to 28002.
    offerAndClose(2127);
    EXPECT_EQ(Logic::enterRoomId, 0);
    offerAndClose(2114);
    EXPECT_EQ(Logic::enterRoomId, 28002);
    EXPECT_TRUE(RoomList::autoQuickStart);
    EXPECT_TRUE(NetSender::Sources::TakeNewRoomFlag());
    // Taking the flag also clears it, so the second call finds nothing.
    EXPECT_FALSE(NetSender::Sources::TakeNewRoomFlag());
}

TEST_F(LobbyScreens, ALongMenuDressesTheButtonsWhoseWindowsExistAndNeverDoublesABadge) {
    const ObjectRef lobby = Show("ui_lobby", "lobby");
    const auto menu = lobby->GetComponentInChildren<LobbyMenu>(true);
    // The sprite of an entry tells whether the menu has dressed that slot.
    const auto look = [&](int slot) {
        return lobby->Find(fmt::format("menu/board/entries/entry{}", slot))->GetComponent<Image>()->GetSprite();
    };
    LobbyMenu::menuLists = {"btn_notice", "btn_help"};
    EventCenter::Trigger("lobby_menu_list");
    EXPECT_TRUE(look(0));

    // Eight names fill slots 0 to 7, with an unknown one in slot 1 and mail named twice. The event
    // goes out twice as well, so a badge added per event or per name would push the count above
    // three.
    LobbyMenu::menuLists = {"btn_mail",   "btn_unknown", "btn_code",  "btn_checkin",
                            "btn_huanqu", "btn_help",    "btn_music", "btn_mail"};
    EventCenter::Trigger("lobby_menu_list");
    EventCenter::Trigger("lobby_menu_list");
    Run(0.1f);
    EXPECT_EQ(menu->Object().GetComponentsInChildren<GameRedDot>(true).size(), 3) << "mail's, help's and check-in's";
    EXPECT_FALSE(look(1)) << "no window answers to it";
    for (const int slot : {0, 2, 3, 4, 5, 6}) EXPECT_TRUE(look(slot)) << slot;
    // Reading the requests also empties the list, so the check below sees only what the clicks
    // send.
    net.Sent();
    // Slot -1 lies before the list, 8 just past its end, and 1 holds the name without a window.
    // All three clicks must pass without a request.
    for (const int slot : {-1, 1, 8}) menu->OnClickButton(slot);
    EXPECT_THAT(net.Sent(), testing::IsEmpty());
    menu->OnClickButton(0);
    EXPECT_THAT(net.SentKeys(), testing::ElementsAre("message/list"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LobbyScreens, TheLuckyWheelsTitleShowsWhileItRunsAndLeadsToTheGoldPacks) {
    const ObjectRef lobby = Show("ui_lobby", "lobby");
    const auto shown = [&] { return lobby->FindDeep("luckyWheelTitle")->ActiveInHierarchy(); };
    // The title starts hidden, appears and goes again, so both changes are seen, not only the
    // first state.
    for (const auto& [pids, runs] : {std::pair{R"([])", false}, {R"(["gold_6"])", true}, {R"([])", false}}) {
        net.Reply("game_luck_roulette_pids", fmt::format(R"({{"pids": {}}})", pids));
        EXPECT_EQ(shown(), runs) << pids;
    }
    // The loop ended with an empty list, which hides the title; the wheel needs it shown again.
    net.Reply("game_luck_roulette_pids", R"({"pids": ["gold_6"]})");

    // The wheel turns while the lobby is awake, and holds still with its decoration once it rests, or the resting
    // lobby would be drawn again every frame.
    const ObjectRef wheel = lobby->FindDeep("luckyWheelTitle/wheel");
    const float awake = wheel->LocalAngle();
    Run(0.5f);
    EXPECT_NE(wheel->LocalAngle(), awake);
    // Waits out the time until rest begins and the easing into it, with a second to spare, so that
    // the angle read next is a settled one.
    Run(Calm::kRestAfter + Calm::kEaseToRest + 1);
    ASSERT_TRUE(Calm::Resting());
    const float resting = wheel->LocalAngle();
    Run(1);
    EXPECT_EQ(wheel->LocalAngle(), resting);

    lobby->FindDeep("btnLuckyWheel")->GetComponent<Button>()->onClick.Emit();
    Run(0.1f);
    const Ref<Shop> shop = World::FindComponent<Shop>();
    ASSERT_TRUE(shop) << "the shop opens";
    EXPECT_EQ(shop->shopType, "chip") << "on the gold tab";
}

TEST_F(LobbyScreens, TheMarqueeShowsEveryTextInTurn) {
    const ObjectRef view = SceneObject::Create("view", World::Find("/main_canvas"));
    view->AddComponent<LedView>();
    const std::vector<std::string> texts{"first", "财神来敲门！{7}捕获金猪后抽中奖池大奖，瓜分了奖池5000金币", "third"};
    // All three texts arrive before any time passes, so they have to queue. The second holds
    // braces, {7}, which must reach the label unchanged.
    for (const std::string& text : texts) EventCenter::Trigger("red_led", {text});
    std::vector<std::string> shown;
    // Looks every half second until the strip hides. The limit of 60 s keeps a strip that stays up
    // from looping for ever, and the last check tells that case apart from a normal end.
    for (const ObjectRef strip = view->Find("led/bg"); strip->ActiveSelf() && Time::Now() < 60; Run(0.5f)) {
        const std::string text = strip->Find<Text>("mask/label")->GetText();
        // A text stays up for several looks, so it is noted only when it differs from the one
        // before.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, texts);
    EXPECT_LT(Time::Now(), 60);
}

TEST_F(LobbyScreens, ANoticeAddressIsAWebAddressOrAPlainPath) {
    // With the clock at zero and no offset from UTC, the stamp added to a web address is fixed:
    // 19700101000000. A plain path gets no stamp, and one that climbs out of its folder or starts
    // at the root gives an empty address.
    Clock::Simulate(0);
    Clock::SetUtcOffset(0);
    EXPECT_EQ(Notice::PageAddress("https://host/n?a=1"), "https://host/n?a=1?t=19700101000000");
    EXPECT_EQ(Notice::PageAddress("pages/notice.html"), "pages/notice.html");
    EXPECT_EQ(Notice::PageAddress("../prefs.json"), "");
    EXPECT_EQ(Notice::PageAddress("/etc/passwd"), "");
}

TEST_F(LobbyScreens, TheLoadingBarNeverMovesBackAndThePictureSuitsTheWay) {
    const auto loading = Show("ui_base", "loading")->GetComponent<Loading>();
    loading->OnProgress(0.4f);
    loading->OnProgress(0.3f);
    EXPECT_FLOAT_EQ(loading->slider1->GetValue(), 0.4f);
    // Both ends of the way decide the picture: login leads to the title picture on the way to the
    // lobby, but not on the way to newbie. Exactly one of the two pictures is active each time.
    for (const auto& [from, to, title] : {std::tuple{"login", "", true},
                                          {"login", "lobby", true},
                                          {"boot", "login", true},
                                          {"lobby", "game", false},
                                          {"login", "newbie", false}}) {
        loading->LoadBg(from, to);
        EXPECT_EQ(loading->bg1->ActiveSelf(), title) << from << " " << to;
        EXPECT_NE(loading->bg2->ActiveSelf(), title);
    }
}

TEST_F(LobbyScreens, BothOpeningScenesAskForTheHallNoticeAsAFishMessage) {
    Me::exp = 1;
    for (const char* scene : {"lobby", "newbie"}) {
        // Drops the requests sent before this scene, or the second pass would count those of the
        // first.
        net.Sent();
        World::LoadScene(scene);
        Run(0.1f);
        std::vector<Json> notices;
        for (const Json& request : net.Sent())
            if (request.String("cmd") == "user" && request.At("params").String("action") == "hallNotice")
                notices.push_back(request);
        // Stops the test here unless there is exactly one, because the next line reads the first
        // element.
        ASSERT_EQ(notices.size(), 1u) << scene;
        EXPECT_EQ(notices[0].At("params").Int("gameId"), Global::fishGameId) << scene;
    }
}

}  // namespace
}  // namespace reef
