// The login sequence of the game link.

#include "standin/hall/member_card.h"
#include "standin/hall/profile.h"
#include "standin/hall/vip.h"

namespace reef::standin {
namespace {

/// The client takes this as the end of the login, whenever it comes.
void SendRoomList(Link& link) {
    Json rooms = Json::Array();
    for (const TsvRow& room : link.backend.catalogue.Rows("ct_scene")) {
        // The row's key serves twice, as a number and as text: key 12 gives rid 12 and the name
        // "string_room_12".
        rooms.Push(Json::Object({{"rid", room.IntKey()},
                                 {"sceneName", "string_room_" + room.Key()},
                                 {"gLv", room.Int("Min_Bet")},
                                 {"min_chip", room.Long("Min_Gold")}}));
    }
    link.Send("room_list", Json::Object({{"rooms", rooms}}));
}

// Each check returns before link.player is set, so a refused login runs no handlers and gets no
// player data. The room list has to stay last, because the client ends its login on it.
void BindUser(Link& link, const Json& params) {
    if (link.backend.faults.maintenance) return link.Close();
    const auto player = link.backend.accounts.OfToken(params.String("authorCode"));
    // A valid token isn't enough: it must belong to the very user id that the client names.
    if (!player || player->id != params.Long("userId")) return link.LogOut("登录已失效，请重新登录");
    // The earlier link is looked up and logged out before this one takes the player.
    if (Link* earlier = link.backend.LinkOf(player->id)) earlier->LogOut("您的账号已在其他设备登录");

    link.player = player;
    // Handlers run before the sends so that their changes are already in them. The high VIP
    // return, for one, starts its event here, and the fish game's data below then carries it.
    OnLogin::Run(link);
    SendUserInfo(link);
    SendGameData(link, kFishGameId);
    SendGameData(link, kHallGameId);
    SendRoomList(link);
}

const Request kRequests[] = {
    {"bind_user", &BindUser},
    {"heart_beat", [](Link&, const Json&) {}},  // being heard is all it is for
    {"user_info", [](Link& link, const Json&) { SendUserInfo(link); }},
    {"game/data", [](Link& link, const Json& params) { SendGameData(link, params.Int("gameId")); }},
};

}  // namespace

void SendUserInfo(Link& link) {
    const Player& player = *link.player;
    const Json udata = Json::Object({{"name", player.name},
                                     {"purl", player.HeadPicture()},
                                     {"sex", player.notes.Int("sex", 1)},
                                     {"chip", player.Count(kGold)},
                                     {"diamond", player.Count(kDiamonds)},
                                     {"coupon", player.Count(kMedals)},
                                     {"conch", player.Count(kConches)},
                                     {"charm", player.charm},
                                     {"vipInfo", Vip::Info(link.backend.catalogue, player)},
                                     {"memberInfo", MemberCards::Info(player)},
                                     {"weekMemberInfo", MemberCards::WeekInfo(player)}});
    link.Send("user_info", Json::Object({{"gameId", kHallGameId}, {"udata", udata}}));
}

// Any id other than the fish game's takes the hall's branch, and the answer repeats the id that
// was asked for.
void SendGameData(Link& link, int gameId) {
    const Player& player = *link.player;
    Json gdata = Json::Object({{"nowServerTime", ServerTime()}});
    if (gameId == kFishGameId) {
        gdata.Set("exp", player.exp).Set("level", player.level).Set("gunLevel", player.weapon);
        gdata.Set("isNewWeaponForgeOpen", 1).Set("show_chat", 1);
    } else {
        gdata.Set(
            "menuWords",
            Json::Object({{"communicate", "这是一台本地服务器，没有在线客服。\n遇到问题请联系服务器的管理员。"}}));
    }
    // Every game id reaches the handlers, which must pick out their own. A call can also change
    // the player: the high VIP handler clears its "first" mark once told, so a second request that
    // day reports is_login_first as 0.
    OnGameData::Run(link, gameId, gdata);
    link.Send("game_data", Json::Object({{"gameId", gameId}, {"gdata", gdata}}));
}

}  // namespace reef::standin
