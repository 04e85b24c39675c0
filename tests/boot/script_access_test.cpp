// What the hot-update module may rely on. A patch can bring scripts to an old client, so none of it may go missing.

#include <gmock/gmock.h>

#include "activities/chance/lottery.h"
#include "activities/protocol/achievements.h"
#include "activities/protocol/pearl_gift.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/input/touch_engine.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/play.h"
#include "battle/protocol/big_monster_records.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/players.h"
#include "battle/protocol/seat_records.h"
#include "boot/patch/fsm_manager.h"
#include "config/table.h"
#include "engine/script/lua_host.h"
#include "engine/text/strings.h"
#include "net/net_sender.h"
#include "platform/login/role_data.h"
#include "player/me.h"
#include "player/records/game_data.h"
#include "player/records/login.h"
#include "player/records/marquee.h"
#include "player/records/vip.h"
#include "player/room_list.h"
#include "store/catalogue/shop_data.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_web_server.h"

namespace reef {
namespace {

// Names that scripts use as globals. The list is written out by hand, so a class renamed or
// dropped in C++ leaves a name here that FindNamespace no longer knows. Line breaks and
// indentation are free, because Words splits the text.
constexpr const char* kGlobals = R"(
    Achievement ActivityFreeCoin ActivityGrowthBigGift Arena Asset Audio AutoFire BI Bag BagItemInfo Ballinko
    Benefit Certificate ChannelUtil Config DockManager DoleData EventCenter FixedDockManager Framework4Vexa
    FreeGuideMgr FsmManager GAction GActionManager Game GameEffect GameEffectFakeCoin GameEffectItemCollect
    GameEffectSettleBox GameLauncher GameLogger GameNotify GameReward GameSound GameView GameWeaponUpgrade Global
    GoldenPig GrowthGiftData GuideManager Hall Handler HandlerPlayerProperty Hatch JsonUtility LobbyMenu
    LobbyPopNotice Logic LoginData Lottery Me MessageBox MessageTip MessageTip2 MiniGame MsgArtifactAddition
    MsgCommonItem MsgGiftItem MsgGiftItemDouble MsgGrowUpItemData MsgGrowUpRewardItemData NetCenter NetMonitor
    NetSender NianMonster NoticeFlapData Path PearlGiftData Position PropertyEvents QhxUtility Res
    RewardRefundedData RobotModel RoleData RollText RoomList SDK SceneExit SceneLoading SceneLobby SettingTest
    ShareMgr ShopData Sign SkillFire StoreEx ThreeDayGiftConst ThreeDayGiftModel TouchEngine TouchListener UI
    UIPopup UITouchEffect UnlockFishRoomBox Utils Weapon WeaponInfo WeaponUpgrade Wing)";

// Names that scripts pass to AddComponent. Some, such as GameView and NetMonitor, are in the list
// above as well, since scripts reach them both as a global and as a component.
constexpr const char* kComponents = R"(
    ArtifactItemTrailEffects CachedObjectList ChannelUtil CommonTipsPointer Dock DockManager DownloadView
    EffectDelay EffectRotate EventRelay FishAnchor FishController FishMask FishNode FishView FishView1115
    FishView1401 FishView1402 FishView1403 FishView1505 FishView1508 FishView1510 FishView1512 FishView1525
    FishView1530 FishView1532 FishView1533 FishView1535 FishView1536 FishView1542 FishViewGoldGod FishViewNormal
    FixedDockManager Framework4Vexa GameEffect GameEffectBigwin GameEffectBossPanelRoundGain GameEffectCounter
    GameEffectDiamondFly GameEffectDropLaser GameEffectItemCollect GameEffectItemFly GameEffectLaserDrop
    GameEffectObject GameEffectRollingNumber GameEffectSettleBox GameLauncher GameRedDot GameRewardView GameView
    GameWeaponUpgrade Loading LobbyMenu LoginButtons MediaViewControl MessageBox MessageTip MessageTip2 NetMonitor
    QhxBehaviour QhxDock Rating RollText SceneExit SceneLoading SceneLobby SettingTest ShareQRCode SkillFire
    TouchEngine UIAutoHide UIBubble UIGrid UIPopup UIRaycaster UIRollPool3D UISafeArea UIScrollRect UIScrollView
    UIToggleGroup UIToggleGroupFnt UITouchEffect UI_WeaponPanel UnlockFishRoomBox WindowBase)";

// Message names that Replies must know; the test looks them up and does not build the messages.
constexpr const char* kReplies = R"(
    MsgBallinkoProInfo MsgBallinkoProReward MsgBigMonsterInfo MsgBigMonsterRankInfo MsgCatchBoss MsgChg
    MsgDoleUpdate MsgFreeCoinReward MsgLeave MsgMiniGameStart MsgPearlBankruptGift MsgPearlGiftTaskInfo
    MsgPearlPresentReward MsgSigninCheckin MsgStoreFishBuy MsgTableChat)";

std::vector<std::string> Words(std::string_view text) {
    // Line breaks become spaces, and splitting at single spaces turns a run of them into empty
    // words: a line break and four spaces before a name give five. These must go, or the tests
    // would look up a class without a name.
    auto words = Strings::Split(Strings::Replace(text, "\n", " "), ' ');
    std::erase(words, "");
    return words;
}

template <class... T>
void ExpectDescribed() {
    // A type fails if it has neither fields nor methods; having one of the two is enough. The
    // printed name tells which type of the pack it was.
    for (const Class* type : {&ClassOf<T>()...})
        EXPECT_FALSE(type->fields.empty() && type->methods.empty()) << type->name;
}

class ScriptAccess : public ShellFixture {
protected:
    // Members are destroyed after this body, so the Lua host is still alive while the modules shut
    // down.
    ~ScriptAccess() override { Modules::Shutdown(); }

    // The source doubles as the name of the chunk, so an error can be traced to the script that
    // raised it. Globals set by one call are there for the next, as host and tycoon are below,
    // while locals end with their chunk.
    Value Lua(const std::string& source) { return lua.Run(source, source); }

    LuaHost lua;
};

TEST_F(ScriptAccess, EveryMemberOfEveryGlobalCanBeRead) {
    // FsmManager is among the names, and its fields belong to an instance, so one is created
    // before they are read.
    Modules::Create<FsmManager>(FsmManager::CreateParameters{});
    for (const std::string& name : Words(kGlobals)) {
        const Class* scope = Classes::FindNamespace(name);
        // An unknown name ends the test here, because the loop below goes through the class that
        // was found.
        ASSERT_TRUE(scope) << name;
        for (const FieldInfo& field : scope->fields)
            EXPECT_NO_THROW(Lua(fmt::format("return {}.{}", name, field.name)));
    }
}

TEST_F(ScriptAccess, ComponentsAreMadeAndRepliesReadByName) {
    Lua(R"(host = World.Create("host") host.active = false)");
    for (const std::string& name : Words(kComponents)) {
        // tostring gives the component's type name, which shows that the type asked for was made
        // and not another in its place.
        EXPECT_EQ(Lua(fmt::format("return tostring(host:AddComponent '{}')", name)).String(), name);
    }
    for (const std::string& name : Words(kReplies)) EXPECT_TRUE(Replies::FindByName(name)) << name;
}

TEST_F(ScriptAccess, RecordsAndRowsShowTheirFields) {
    // These types are not in the lists above, so their descriptions are checked from C++ by type.
    // Many are records nested in a message or a manager, which a script meets as the value of a
    // field.
    ExpectDescribed<BulletManager, FishManager, Play, PlayerInfo, PlayerInfo::WeaponInfo, Players, Table, NianReward,
                    MsgAchievementInfo::AchieveSub::AchieveDetail, MsgBigMonsterEnd::RankInfo,
                    MsgBigMonsterRankInfo::RankInfo, MsgBigMonsterRankInfo::RankInfo::RankData, HighVipBack,
                    MsgGameData::GData::NewRechargeGiftInfo, MsgHighVipBackReward::RewardItem,
                    MsgHighVipBackStatus::DayInfo, MsgLedData, MsgLotteryTask::Reward, MsgPearBankruptGiftInfo,
                    TaskInfo, NetSender::JObjectWrapper, RoleData::RoleInfo, RoomList::RoomInfo,
                    ShopData::CommonProduct>();
    // One getter of Config at a time, with a field that must not come back as nil. The ids have to
    // exist in the configuration tables, and the list from GetConfigWings is indexed from 1, as
    // usual in Lua.
    for (const char* field :
         {"GetBigMonsterReward(1).rank", "GetCannonEffect(1).id", "GetCannonMethod(1).id", "GetCannonSpeciality(1).id",
          "GetSeries(1).series", "GetConfigWings()[1].name", "GetFish(1101).score", "GetForge(2136).weapon_unlock",
          "GetItem(101).icon", "GetPaotai(1).item_id", "GetUserLvel(1).level", "GetWeapon(2101).multiple"}) {
        EXPECT_FALSE(Lua(fmt::format("return Config.{}", field)).IsNull()) << field;
    }
    EXPECT_TRUE(Lua("return MsgGiftItemDouble.New(101, 5, true).isDouble").Bool());
}

TEST_F(ScriptAccess, TheModuleReachesTheMembersThatItIsGiven) {
    Lua(R"(host = World.Create("host") host.active = false)");
    EXPECT_EQ(Lua("local item = host:AddComponent 'NewerShopGiftItem' item.nPrice = 60 return item.nPrice").Int(), 60);
    EXPECT_EQ(Lua("local item = host:AddComponent 'NewerShopItem' item.id = 'gold' return item.id").String(), "gold");

    // One static field is seen from both sides: Lua reads the 7 set in C++ through Lottery.inst,
    // and C++ reads the text that Lua assigned.
    Lottery::lotteryPool = 7;
    EXPECT_EQ(Lua("Lottery.inst.lotteryType = 'pirate' return Lottery.inst.lotteryPool").Int(), 7);
    EXPECT_EQ(Lottery::lotteryType, "pirate");

    for (const bool verified : {true, false}) {
        // fmt prints a bool as true or false, which is also its Lua literal. Me.verified is
        // assigned like a field in Lua and called as a function in C++.
        Lua(fmt::format("Me.verified = {}", verified));
        EXPECT_EQ(Me::verified(), verified);
    }

    // The button has skill 4, so the cooldown started for skill 5 leaves bCD false, and the one
    // for skill 4 sets it and puts 3 seconds on the timer. The text reads 3.0 because the timer is
    // a floating-point number.
    EXPECT_EQ(Lua(R"(local button = host:AddComponent 'SkillManagerSingleMode'
        button.skillId = 4
        button:StartCD(5, 3)
        local before = button.bCD
        button:StartCD(4, 3)
        return tostring(before) .. " " .. tostring(button.bCD) .. " " .. button.cdTimer)")
                  .String(),
              "false true 3.0");

    const int fish = Lua("return GameEffectFakeCoin.Inst():FakeFishInfo()").Int();
    EXPECT_TRUE(fish >= 1101 && fish <= 1307) << fish;

    // The first reply concerns seat 2, the player's own, and the second seat 3. Together they
    // raise three events in a fixed order. mini_spin_over is listened for as well, so its absence
    // is checked too.
    Game::seatId = 2;
    Hear({"mini_game_end", "mini_game_draw", "mini_spin_over"});
    Lua(R"(Handler.OnMsgMiniGameDraw(MsgBase.New("MsgMiniGameDraw", {result = {seatId = 2, isEnd = 1, totalWin = 9}}))
        Handler.OnMsgMiniGameSpin(MsgBase.New("MsgMiniGameSpin", {result = {seatId = 3, totalWin = 4}})))");
    EXPECT_THAT(heard, testing::ElementsAre("mini_game_end", "mini_game_draw", "mini_game_end"));
}

// A Lua table has no shape of its own: an empty one must read as whatever the record wants in its place.
TEST_F(ScriptAccess, AnEmptyTableReadsAsTheObjectOrListTheRecordWants) {
    // One message carries the different cases. The two empty tables in huanqu_list must read as
    // two elements whose stock is 0, so the sum checked below is 2 * 10 + 0 = 20; a list that lost
    // its elements would give another result or an error.
    Lua(R"(tycoon = MsgBase.New("MsgHappyTycoon", {result = {info = {
        mine_bonus = 7, random_reward = {cost = 50}, scratch_off = {}, aleatorycontract = {}, huanqu_list = {{}, {}},
    }}}))");
    EXPECT_EQ(Lua("return tycoon.info.mine_bonus").Int(), 7);
    EXPECT_EQ(Lua("return tycoon.info.random_reward.cost").Int(), 50);
    EXPECT_TRUE(
        Lua("return next(tycoon.info.scratch_off) == nil and next(tycoon.info.aleatorycontract) == nil").Bool());
    // An element whose keys are its own, given an empty table, keeps its defaults; the list around it stays a list.
    EXPECT_EQ(Lua("return #tycoon.info.huanqu_list * 10 + tycoon.info.huanqu_list[2].stock").Int(), 20);
    // An empty table lacks what a record requires, and a list where an object is wanted is still an error.
    EXPECT_ANY_THROW(Lua(R"(MsgBase.New("MsgHappyTycoon", {result = {info = {}}}))"));
    EXPECT_ANY_THROW(Lua(R"(MsgBase.New("MsgHappyTycoon", {result = {info = {
        random_reward = {}, scratch_off = {1, 2}, aleatorycontract = {}}}}))"));
}

TEST_F(ScriptAccess, AScriptsTouchListenerAnswersUntilItsObjectGoes) {
    const auto sea = SceneObject::Create("sea")->AddComponent<TouchEngine>();
    // Sends a whole tap, down and up, through the engine's handler interfaces and returns how many
    // touches the script has seen end.
    const auto touch = [&] {
        static_cast<PointerDownHandler&>(*sea).OnPointerDown({});
        static_cast<PointerUpHandler&>(*sea).OnPointerUp({});
        return Lua("return ended").Int();
    };
    // The listener is a local of this chunk, so once the chunk ends it lives on through its
    // registration with TouchEngine.
    Lua(R"(
        ended, takes, owner = 0, false, World.Create("owner")
        local listener = TouchListener.New(owner)
        listener.onTouchBegin = function() return takes end
        listener.onTouchEnd = function() ended = ended + 1 end
        TouchEngine.Add(listener))");
    // onTouchBegin returned false, so the touch was not taken and its end is not reported. From
    // here on it returns true, and the next tap raises the count to 1.
    EXPECT_EQ(touch(), 0);
    Lua("takes = true");
    EXPECT_EQ(touch(), 1);
    Lua("World.Destroy(owner)");
    // The destruction gets some frames to go through. The count then stays at 1, so the listener
    // went with its owner although the script did not remove it.
    Run(0.1f);
    EXPECT_EQ(touch(), 1);
}

// One call of each shape: overloads by count, tables back, a Lua function as the answer, objects and texts in.
TEST_F(ScriptAccess, TheSharedHelpersAnswerScripts) {
    TestWebServer server;
    server.SetBody("pong");
    lua.SetGlobal("url", server.Url("/ping"));
    // In the order of the answers: 1234567 is cut to whole units of 10000, which gives 123; 86400
    // seconds are one day after the epoch, still in 1970; a second argument turns the date from a
    // table into a text; the weighted digits of the id add up to 167, which leaves 2 on division
    // by 11, and that remainder calls for an X at the end.
    EXPECT_EQ(Lua(R"(
        local said = {}
        local function say(x) table.insert(said, tostring(x)) end
        say(Utils.FormatNumber(1234567))
        say(Utils.Timestamp2Date(86400).year)
        say(type(Utils.Timestamp2Date(0, 86400)))
        say(Utils.CheckIDCard18("11010519491231002X"))
        say(Utils.Tick > 0)
        local label = World.Create("label"):AddComponent "Text"
        Utils.RollNumber(0, label, 0, 10, 1)
        Utils.HttpGet(url, 5, function(code, text) answer = code .. " " .. text end)
        return table.concat(said, " "))")
                  .String(),
              "123万 1970 string true true");
    // The request is answered after its chunk has ended, so the callback stores the result in a
    // global that a second chunk reads. The 0 is the callback's own code for success, not an HTTP
    // status.
    FinishHttp();
    EXPECT_EQ(Lua("return answer").String(), "0 pong");
    // A list that mixes text and numbers is accepted, and the call returns nil.
    EXPECT_EQ(Lua(R"(return BI.ReportBi(120221, {"FreeSpace", 3}))").IsNull(), true);
}

TEST_F(ScriptAccess, AScriptRunsTimedActions) {
    // The sequence takes 1 second: 0.5 for moving and scaling side by side, then two turns of 0.25
    // seconds by 45 degrees, 90 in sum, and done is set after them. The two runs below last 1.5
    // seconds, which covers it.
    Lua(R"(
        mover = World.Create("mover")
        GActionManager.Run(mover, GAction.Sequence({
            GAction.Spawn({GAction.MoveBy(0.5, Vec2(10, 0)), GAction.ScaleTo(0.5, 2)}),
            GAction.Repeat(GAction.RotateBy(0.25, 45), 2),
            GAction.CallFunc(function() done = true end)}))
        held = World.Create("held")
        GActionManager.Run(held, GAction.RepeatForever(GAction.MoveBy(1, Vec2(0, 5)))))");
    Run(0.5f);
    // Stopping and reading share one chunk, so no frame moves the object in between. At 5 units a
    // second it has risen by some 2.5 after half a second, and the last check wants the same
    // height a second later.
    const double stoppedAt = Lua("GActionManager.StopAll(held) return held.localPosition.y").Double();
    Run(1);
    EXPECT_TRUE(Lua("return done").Bool());
    EXPECT_EQ(Lua("return mover.localPosition.x").Double(), 10);
    EXPECT_EQ(Lua("return mover.localScale.y").Double(), 2);
    EXPECT_NEAR(Lua("return mover.localEuler.z").Double(), 90, 1e-3);
    EXPECT_GT(stoppedAt, 0);
    EXPECT_EQ(Lua("return held.localPosition.y").Double(), stoppedAt);
}

TEST_F(ScriptAccess, EveryFormOfTheMessageBoxAnswersAScript) {
    // A read of MessageBox.Inst gives a new box, so seven are open side by side. note makes a
    // callback that records its word, followed by its argument if it gets one: the tick callback
    // of box 4 gets false and leaves tickfalse. Closing box 5 calls neither of its callbacks. The
    // result starts with the OK labels of boxes 5 and 6.
    EXPECT_EQ(Lua(R"(
        said = {}
        local function note(word) return function(on) table.insert(said, on == nil and word or word .. tostring(on)) end end
        local boxes = {}
        for i = 1, 7 do boxes[i] = MessageBox.Inst end
        boxes[1]:Show("only")
        boxes[2]:Show(note "ok2", "two")
        boxes[3]:Show(note "ok3", nil, "three")
        boxes[4]:Show(nil, note "cancel4", note "tick", "four")
        boxes[5]:Show(note "ok5", note "cancel5", "five", "是", "否", true)
        boxes[6]:ShowWithChangeBtnText(note "ok6", nil, "six", "好")
        boxes[7]:ShowWithDestroy(note "ok7", "seven", note "gone7")
        boxes[1]:OnbtnOk()
        boxes[2]:OnbtnOk()
        boxes[3]:OnbtnOk()
        boxes[4]:OnbtnCancel()
        boxes[5]:OnBtnClose()
        boxes[6]:OnbtnOk()
        boxes[7]:OnbtnOk()
        return boxes[5].btnOkText.text .. boxes[6].btnOkText.text .. " " .. table.concat(said, " "))")
                  .String(),
              "是好 ok2 ok3 cancel4 tickfalse ok6 ok7");
    // gone7 is absent from the text above: the last callback of ShowWithDestroy comes when the box
    // is destroyed, and that takes frames to happen.
    Run(0.1f);
    EXPECT_EQ(Lua("return said[#said]").String(), "gone7");
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
}

TEST_F(ScriptAccess, StatesMayBeWrittenInLua) {
    // A function that a state lacks is skipped: wait has no message function, so unheard is lost.
    // Update then moves on to play, where the exit of the old state runs before the enter of the
    // new one. heard reaches say directly, as the message function of play.
    EXPECT_EQ(Lua(R"(
        local runner, said = StateRunner.New(), {}
        local function say(word) table.insert(said, word) end
        runner:Add { name = "wait", update = function() runner:Transition "play" end, exit = function() say "left" end }
        runner:Add { name = "play", enter = function() say "entered" end, message = say }
        runner:Run "wait"
        runner:HandleMessage "unheard"
        runner:Update()
        runner:HandleMessage "heard"
        return runner.CurrentName .. ": " .. table.concat(said, " "))")
                  .String(),
              "play: left entered heard");
}

}  // namespace
}  // namespace reef
