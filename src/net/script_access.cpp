// What the hot-update module may use of the network layer.

#include "engine/base/expose.h"
#include "engine/io/json_value.h"
#include "net/net_center.h"
#include "net/net_sender.h"
#include "net/record.h"
#include "net/requests/account.h"
#include "net/requests/activities.h"
#include "net/requests/arena.h"
#include "net/requests/bag.h"
#include "net/requests/battle_events.h"
#include "net/requests/cannon.h"
#include "net/requests/rewards.h"
#include "net/requests/skills.h"
#include "net/requests/store.h"
#include "net/requests/table.h"

namespace reef {
namespace NetSender {
namespace {

/// Scripts give a request's keys as a list of alternating keys and values, or not at all.
void SendWithPairs(JObjectWrapper request, const Value& pairs) { Send(request.SetPairs(ToJson(pairs))); }

}  // namespace

// Gives scripts the setters of a request. "SetParam" is bound twice and the arguments decide
// between the two: a key with a value, or one list of pairs. Script values become Json on the way
// in.
void JObjectWrapper::Describe(Members<JObjectWrapper>& m) {
    m.Method(
        "SetParam", +[](JObjectWrapper& self, std::string_view key, const Value& value) {
            self.SetParam(key, reef::ToJson(value));
        });
    m.Method(
        "SetParam", +[](JObjectWrapper& self, const Value& pairs) { self.SetPairs(reef::ToJson(pairs)); });
    m.Method(
        "SetParamInt", +[](JObjectWrapper& self, std::string_view key, int value) { self.SetParamInt(key, value); });
}

// The quoted names are what scripts call, so a C++ function can be renamed freely but a changed
// string breaks the scripts that use it. Functions whose parameters suit scripts as they are get
// bound by address; the others go through a lambda without captures, which the unary plus turns
// into a plain function pointer.
REEF_EXPOSE(NetSender, s) {
    s.Function(
        "JObjectWrapper", +[](std::string_view cmd, Action action) { return JObjectWrapper(cmd, action); });
    // Together with Send this lets a script build a request in steps: take the wrapped request,
    // add to it with SetParam, then send it. The three functions below do the same in one call.
    s.Function("WrapFishMsg", &WrapFishMsg);
    s.Function("Send", &Send);
    // The hall, fish and table variants take the same arguments and differ only in the Wrap
    // function that starts the request. A list such as "smileId", 3, "toSeatId", 1 becomes two
    // keys with the values 3 and 1.
    s.Function(
        "SendHallMsg", +[](std::string_view cmd, Action action, const Value& pairs) {
            SendWithPairs(WrapHallMsg(cmd, action), pairs);
        });
    s.Function(
        "SendFishMsg", +[](std::string_view cmd, Action action, const Value& pairs) {
            SendWithPairs(WrapFishMsg(cmd, action), pairs);
        });
    s.Function(
        "SendTableMsg", +[](std::string_view cmd, Action action, const Value& pairs) {
            SendWithPairs(WrapTableMsg(cmd, action), pairs);
        });

    // From here on most names are bound with a bare `&`, which works only while the function has a
    // single overload. A second one in its header would make the line ambiguous and call for a
    // lambda that picks one.
    s.Function("GetMenuList", &GetMenuList);
    s.Function("GetGameConfig", &GetGameConfig);
    s.Function("UpdateNotify", &UpdateNotify);
    s.Function("ChangeSex", &ChangeSex);
    s.Function("FreeSetName", &FreeSetName);
    s.Function("SendShareInfo", &SendShareInfo);
    s.Function("SendShareReward", &SendShareReward);

    s.Function("UpdateLotteryTypes", &UpdateLotteryTypes);
    s.Function("SendBallInkoHeatProInfo", &SendBallInkoHeatProInfo);

    s.Function("SendMsgMatchList", &SendMsgMatchList);
    // The table tournament's schedule is shown by the module, which asks for it.
    s.Function("SendCmtbMatchInfo", &SendCmtbMatchInfo);

    s.Function("RequestMailInfo", &RequestMailInfo);

    s.Function("FinishPearlTask", &FinishPearlTask);
    s.Function("FinishPearlBkrpFreeGift", &FinishPearlBkrpFreeGift);
    REEF_FUNCTIONS(GetHatchStaticInfo, GetHatchTotalInfo, GetHatchUnclockPosition, GetStartHatch, GetHatchRewards,
                   GetHatchRewardsGame, GetDelHatchPosition, GetHatchEggSynthesize, GetHatchTaskRewards);
    s.Function("SendWarcraftInfo", &SendWarcraftInfo);
    s.Function("SendWarcraftFreeLottery", &SendWarcraftFreeLottery);
    s.Function("SendWarcraftExtendCardTime", &SendWarcraftExtendCardTime);
    s.Function("SendWarcraftCardUpgrade", &SendWarcraftCardUpgrade);
    s.Function("SendWarcraftRankList", &SendWarcraftRankList);
    s.Function("SendWarcraftGetReward", &SendWarcraftGetReward);

    s.Function("WeaponForge", &WeaponForge);
    s.Function("WeaponForgeFish", &WeaponForgeFish);
    s.Function("ChangeWeapon", &ChangeWeapon);
    s.Function("ChangeWeaponNew", &ChangeWeaponNew);
    s.Function("ChangeMultiple", &ChangeMultiple);
    s.Function("SendDressWingMsg", &SendDressWingMsg);

    s.Function("SignInInfo", &SignInInfo);
    // The festival check-in window is the module's own, so the module sends its two requests.
    s.Function("SendFestivalCheckIn", &SendFestivalCheckIn);
    s.Function("SendFestivalCheckInReward", &SendFestivalCheckInReward);
    s.Function("SendLoginBenefit", &SendLoginBenefit);
    s.Function("FreeCoinInfo", &FreeCoinInfo);
    s.Function("FreeCoinGet", &FreeCoinGet);
    s.Function("DoleUpdate", &DoleUpdate);
    s.Function("SendGetAchievementInfo", &SendGetAchievementInfo);
    // The request takes Json, so the script's list has to be converted before the call; binding
    // the address would skip that step.
    s.Function(
        "GetKSTaskReward", +[](const Value& list) { GetKSTaskReward(ToJson(list)); });

    s.Function("UseSkill", &UseSkill);
    s.Function("LockFish", &LockFish);
    s.Function("NbombFire", &NbombFire);
    s.Function("NbombExplode", &NbombExplode);
    s.Function("BossExplode", &BossExplode);
    s.Function("PloenixExplode", &PloenixExplode);
    s.Function("RequestHistoryRankingInfo", &RequestHistoryRankingInfo);
    s.Function("RequestMonsterIntro", &RequestMonsterIntro);
    s.Function("RequestMonsterReward", &RequestMonsterReward);

    s.Function("SendNewShopData", &SendNewShopData);
    s.Function("OrderTransaction", &OrderTransaction);
    s.Function("StoreFishBuy", &StoreFishBuy);
    s.Function("GrowthBigGiftGet", &GrowthBigGiftGet);
    s.Function("GrowthBigGiftGetAll", &GrowthBigGiftGetAll);

    // The thunder jelly's strike and the shots at the ice dragon's pitons are the module's own, so it sends them.
    s.Function("SpecialFishDie", &SpecialFishDie);
    // The arguments are the piton and then the weapon, both plain ints, so a script that swaps
    // them gets no error here.
    s.Function("BulletHitPiton", &BulletHitPiton);
    s.Function("LeaveGame", &LeaveGame);
    s.Function("SendInteractive", &SendInteractive);
    s.Function("LotteryTask", &LotteryTask);
    s.Function("StartMiniGame", &StartMiniGame);
    // Of the four test requests that table.h declares, this one and TestGroup are bound here.
    s.Function("TestCloseCrackShot", &TestCloseCrackShot);
    s.Function("TestGroup", &TestGroup);
}

}  // namespace NetSender

// Scripts can hear a message in two forms: Listen hands over the typed reply, ListenHot the whole
// message. The key is the one that Utils::GetCmdAction builds, for example "table_call_smile", and
// not the bare command when the message carries an action.
REEF_EXPOSE(NetCenter, s) {
    using namespace NetCenter;
    s.Function(
        "Listen", +[](std::string_view key, Listener listener) { Listen(key, std::move(listener)); });
    // The table finds the entry to drop by comparing listeners, so a script has to pass the one it
    // registered; a new function with the same body is a different listener.
    s.Function(
        "Ignore", +[](std::string_view key, Listener listener) { Ignore(key, listener); });
    s.Function("ListenHot", &ListenHot);
    s.Function("IgnoreHot", &IgnoreHot);
    // The script supplies the complete request, its "cmd" included, since no Wrap function runs on
    // this path.
    s.Function(
        "Send", +[](const Value& request) { Send(ToJson(request)); });
}

REEF_EXPOSE(MsgBase, s) {
    // A record's constructor: MsgBase.New("MsgBallinkoProInfo", message).
    s.Function(
        "New", +[](std::string_view className, const Value& message) {
            const Replies::RecordClass* record = Replies::FindByName(className);
            // An unknown name fails at once, so a misspelled class shows up at the call and not
            // later as an empty record.
            if (!record) Fail("there is no record class {}", className);
            // Nothing refers to this object again, so its effect lies in its lifetime. It must
            // stay a named local declared before the return, because both ToJson and the record's
            // reader run while it exists.
            const Json::ScriptTables shapeless;
            return record->read(ToJson(message));
        });
}

}  // namespace reef
