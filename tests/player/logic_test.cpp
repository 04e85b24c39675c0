/*
 * Checks the gates that Logic puts before entering a room, leaving a seat and firing a shot. The
 * tests set Me, the wallet's gold and Game directly, call Logic, and read the outcome from toasts,
 * boxes or the requests sent. Reading the sent requests takes them out, so each check sees what
 * came since the last one.
 */
#include "player/logic.h"

#include <gmock/gmock.h>

#include "activities/tasks/benefit.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "boot/scenes/game_launcher.h"
#include "boot/scenes/scene_loading.h"
#include "config/texts.h"
#include "net/net_monitor.h"
#include "player/me.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "tests/support/client_fixture.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Gates : public ClientFixture {
protected:
    Gates() { RoomList::dict[28002] = std::make_shared<RoomList::RoomInfo>(RoomList::RoomInfo{28002, 500, 2114}); }

    void GoOnline() {
        NetMonitor::Inst().Connect("127.0.0.1", net.server.Port());
        net.Greet();
        Run(0.25f);
        // Drops the requests that connecting caused, so later checks count those of the test.
        net.Sent();
    }

    static void SitDown(int weaponId, int unlockedWeaponId) {
        const auto me = std::make_shared<PlayerInfo>(
            MsgTableInfo::Player{.uid = kUserId, .sid = 1, .gLv = unlockedWeaponId, .gLvNow = weaponId});
        Game::players = std::make_shared<Players>(std::vector<Shared<PlayerInfo>>{me});
    }

    int64_t& gold = HandlerPlayerProperty::Inst().gold;
};

TEST_F(Gates, ARoomNeedsAConnectionItsCannonAndItsGold) {
    Logic::EnterRoom(28002);
    EXPECT_EQ(TakeToastText(), "none");
    GoOnline();
    Logic::EnterRoom(28007);
    EXPECT_THAT(errors, ElementsAre("Not found room info : 28007"));
    Logic::EnterRoom(28002);
    EXPECT_EQ(TakeToastText(), Config::StrFormat("string_fangjiantiaozhuan2", 300));
    Me::weaponId = 2114;
    gold = 499;
    Logic::EnterRoom(28002);
    EXPECT_EQ(TakeToastText(), Config::StrFormat("string_fangjiantiaozhuan1", 500));
    EXPECT_EQ(Logic::enterRoomId, 0);
    GameLauncher::StartInPlace();
    gold = 500;
    Logic::EnterRoom(28002);
    EXPECT_EQ(Logic::enterRoomId, 28002);
    EXPECT_EQ(SceneLoading::NextSceneName, "game");
}

TEST_F(Gates, ASeatedPlayerLeavesOnlyForAnotherRoomOrByForce) {
    GoOnline();
    Me::weaponId = 2114;
    gold = 500;
    // The first five digits are the room: 280021001 is a table of 28002, so entering 28002 again
    // is turned down, while from 280011001 the same target makes the player leave 28001 and keeps
    // 28002 as the next room.
    Game::roomId = 280021001;
    Logic::EnterRoom(28002);
    EXPECT_EQ(TakeToastText(), Config::Str("string_jinzhutiaozhuan5"));
    Logic::EnterGameRoom(0);
    EXPECT_EQ(TakeToastText(), Config::Str("string_jinzhutiaozhuan6"));
    EXPECT_THAT(net.Sent(), IsEmpty());

    Logic::EnterRoom(0, true);
    EXPECT_EQ(net.Sent().size(), 1u);
    EXPECT_FALSE(RoomList::autoQuickStart);
    Game::roomId = 280011001;
    Logic::EnterGameRoom(28002);
    EXPECT_EQ(net.Sent().size(), 1u);
    EXPECT_TRUE(RoomList::autoQuickStart);
    EXPECT_EQ(Logic::enterRoomId, 28002);
}

TEST_F(Gates, AShotNeedsItsGoldAndAnUnlockedMultiple) {
    SitDown(2102, 2102);
    gold = 19;
    EXPECT_FALSE(Logic::CanFire());
    gold = 20;
    EXPECT_TRUE(Logic::CanFire());
    // Bankruptcy blocks the shot although the 20 gold would pay for it.
    Benefit::isBankrupt = true;
    EXPECT_FALSE(Logic::CanFire());
    EXPECT_THAT(net.SentKeys(), testing::Contains("game/vx3_prod_list")) << "the shop opens";
    Benefit::isBankrupt = false;
    EXPECT_EQ(TakeBoxText(), "none");

    // The cannon in use, 2104, is above the unlocked 2103, so 40 gold does not help. With 25 gold,
    // OK then picks 2102, whose shot costs 20, rather than the highest unlocked one.
    SitDown(2104, 2103);
    gold = 40;
    EXPECT_FALSE(Logic::CanFire());
    gold = 25;
    MessageBox::_messageBox->OnbtnOk();
    EXPECT_THAT(net.SentParams().Dump(), testing::HasSubstr("2102"));
    // With 9 gold, and again with no seated player after Release, no request may go out.
    gold = 9;
    Logic::SetMaxWeapon();
    Game::Release();
    Logic::SetMaxWeapon();
    EXPECT_THAT(net.Sent(), IsEmpty());
}

}  // namespace
}  // namespace reef
