// The replies that the server pushes after every connect, from the account to "login_finish".

#include "player/records/login.h"

#include "activities/chance/golden_pig.h"
#include "activities/chance/lottery.h"
#include "activities/chance/lucky_wheel_model.h"
#include "activities/tasks/achievement.h"
#include "activities/tasks/sign.h"
#include "activities/tasks/three_day_gift_model.h"
#include "battle/engine/nian_monster.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "config/cannons.h"
#include "config/game_config.h"
#include "config/items.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/socket_events.h"
#include "core/utils/server_clock.h"
#include "guide/free_guide.h"
#include "guide/guide_manager.h"
#include "lobby/header/lobby_state.h"
#include "lobby/wings/wing.h"
#include "net/handler.h"
#include "net/requests/account.h"
#include "net/requests/cannon.h"
#include "platform/certification/certificate.h"
#include "player/bag.h"
#include "player/hall.h"
#include "player/handler_state.h"
#include "player/me.h"
#include "player/records/game_data.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "player/weapon.h"
#include "store/catalogue/shop_data.h"
#include "store/catalogue/store.h"
#include "store/offers/shop_gift_data.h"

namespace reef::Handler {
namespace {

// The data pushed after a connect is spread over the modules that keep it: the account, the game
// data, the room list and the configurations. Order matters, because the game data sets the new
// cannon switch, by which the room list's handler picks the configurations to request before it
// posts the end of the login. Their replies come back to a handler that applies only the parts
// present. Two listeners share the game data key: one stores the data, the other sets the
// marquee's scopes.
constexpr int kTopWeapon = 2149;
constexpr int kTopWeaponWithNewForge = 2157;

void OnMsgUserInfo(const MsgUserInfo& msg) {
    BI::Inst().ReportBi(BIEvents::RECV_USER_INFO);
    Me::SetUserInfo(msg);
    HandlerPlayerProperty::Inst().SetPlayerData(msg);
    EventCenter::Trigger(Events::EVT_RECR_USER_INFO);
}

/// Opens the marquee.
void OnMsgGameData() {
    // try_emplace leaves an existing scope alone, so a further push after a reconnect changes
    // nothing. The marquee drops its broadcasts until both scopes are set.
    gameType.try_emplace("scope", "hall28");
    gameType.try_emplace("scope2", "hall");
}

void TakeFishSwitches(const MsgGameData::GData& data) {
    ThreeDayGiftModel::ReqActInfo();
    Achievement::isShowAchievement = data.achievement_open;
    // The higher limit, 2157, applies only when the switch is exactly 1; any other value gives
    // 2149.
    PlayerInfo::WeaponInfo::maxWeaponId = data.isNewWeaponForgeOpen == 1 ? kTopWeaponWithNewForge : kTopWeapon;
    Game::isMrxAudioOpen = data.mrx_audio;
    Hall::is_new_cannon = data.is_new_cannon;
    Hall::is_show_live = data.is_show_live;
    // Reads the switch stored two lines above, so it has to stay below that assignment.
    if (Hall::is_new_cannon) Config::ReplaceItemDescAction();
    ShopGiftData::month_card_open = data.month_card_open;
    ShopGiftData::remain_days_big = data.month_card_big;
    ShopGiftData::remain_days_small = data.month_card_small;
}

void OnMsgFishGameData(const MsgGameData& msg) {
    Me::SetGameData(msg);
    Lottery::SetLotteryData(msg);
    Weapon::SetWeaponData(msg);
    Wing::SetDressWingId(msg);
    Bag::SetGameData(msg);
    Store::SetGameData(msg);
    GoldenPig::InitGameData(msg);
    Sign::InitGameData(msg);
    LobbyPopNotice::inst.InitGameData(msg);
    Certificate::inst.SetGameData(msg);
    GuideManager::SetGameData(msg);
    FreeGuideMgr::SetGameData(msg);
    ActivityLuckyWheelModel::SetGameData(msg);
    // The same key brings data of more than one kind. Without these tests, a reply of another kind
    // would overwrite the switches with whatever its record holds for them.
    if (msg.IsFishGame()) TakeFishSwitches(msg.gdata);
    if (msg.IsHall()) {
        Hall::show_troy = msg.gdata.show_troy;
        ShopData::SetGameData(msg);
    }
    // A time of 0 or less counts as absent, and the clock keeps its earlier setting.
    if (msg.gdata.nowServerTime > 0) Utils::SetServerTime(msg.gdata.nowServerTime);
}

void OnMsgGameRoomList(const MsgRoomList& msg) {
    BI::Inst().ReportBi(BIEvents::RECV_ROOM_LIST);
    RoomList::Init(msg);
    NetSender::GetGameConfig("vip_desc");
    // Relies on the game data having been handled first; otherwise the choice would follow the
    // switch's previous value.
    NetSender::GetGameConfig(Hall::is_new_cannon ? "display_gun_crg_new" : "display_gun_crg");
    NetSender::GetGameConfig(Hall::is_new_cannon ? "display_wing_new" : "display_wing");
    NetSender::GetGameConfig("big_nian");
    NetSender::GetWingInfo();
    NetSender::GetPushNoticeInfo();
    // The configurations asked for above come in replies of their own, so a listener can't count
    // on having them yet.
    EventCenter::Post(Events::LOGIN_FINISH);
}

void OnMsgGameConfig(const MsgGameConfig& msg) {
    // The VIP texts are recognised by the type's name, the other parts by their presence. Each of
    // those is dereferenced only after its test, so a reply without guns or wings leaves the
    // stored ones as they are.
    if (msg.configType == "vip_desc") GameConfig::SetGameVipConfig(msg.configs);
    if (msg.guns) {
        GameConfig::SetGameGunConfig(*msg.guns);
        Config::RefreshCannon(*msg.guns);
    }
    if (msg.wings) Wing::SetAvailableWingIds(*msg.wings);
    if (msg.nianRewards) NianMonster::InitNianRewards(*msg.nianRewards);
}

}  // namespace

REEF_HANDLERS(InitLed) { NetCenter::Listen("game_data", &OnMsgGameData); }

REEF_HANDLERS(InitLobby) {
    NetCenter::Listen("room_list", &OnMsgGameRoomList);
    NetCenter::Listen("game_get_game_config", &OnMsgGameConfig);
}

REEF_HANDLERS(InitMain) {
    NetCenter::Listen("user_info", &OnMsgUserInfo);
    NetCenter::Listen("game_data", &OnMsgFishGameData);
}

}  // namespace reef::Handler
