// Sitting down at a table, who comes and goes there, and its schedule of fish.

#include <cmath>
#include <utility>

#include "battle/engine/game_view.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "battle/protocol/seat_records.h"
#include "battle/protocol/seats.h"
#include "boot/scenes/scene_loading.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/events/ui_events.h"
#include "core/logging.h"
#include "core/utils/server_clock.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "net/requests/skills.h"
#include "player/me.h"
#include "player/room_list.h"
#include "player/wallet.h"

namespace reef::Handler {
namespace {

/// The seconds by which the clocks may differ before the schedule is rebuilt.
constexpr float kToleratedDrift = 5;
constexpr int kEveryBullet = 0;

void LeaveTableFor(std::string_view scene) {
    Game::Release();
    SceneLoading::LoadScene(scene, scene);
}

void OnMsgQuickStart(const MsgQuickStart& msg) {
    if (msg.reason == 0) return;
    BI::Inst().ReportBi(BIEvents::QUICK_START_FAILED, {"ErrorCode", msg.reason});
    LeaveTableFor("lobby");
}

void OnMsgTableInfo(const MsgTableInfo& msg) {
    // A table that puts us at no seat would leave every own-seat view without a place; the state stays as it was.
    if (!Seats::IsValid(msg.seatId)) Fail("the table has no seat {}", msg.seatId);
    Utils::SetServerTime(msg.nowServerTime, msg.tStartTime);
    Game::Init(msg);
    HandlerPlayerProperty::Inst().ClearEvtList();
    EventCenter::Trigger(Events::EVT_TABLE_INFO);
}

void OnMsgFishSync(const MsgFishSync& msg) {
    // The tutorial's table is playing too, but its schedule is its own and takes no resync.
    if (!Game::playing || !Game::fishManager) return;
    const float gap =
        static_cast<float>(std::abs(static_cast<double>(Utils::GetServerNowTime()) / 1000 - msg.nowServerTime));
    if (gap <= kToleratedDrift) return;

    GameLogger::LogWarningFormat("Sync Time Diff:{0}", gap);
    BI::Inst().ReportBi(BIEvents::SYNC_TIME_DIFF, {"diff", Format("{0}", gap)});
    // The clock first: the schedule judges by it which fish have already left.
    Utils::SetServerTime(msg.nowServerTime);
    Game::fishManager->SyncFish(msg);
    if (GameView::inst) GameView::inst->SyncFish(msg);
}

void OnMsgPlayerEnter(const MsgSit& msg) {
    if (!Game::players) return;
    EventCenter::Trigger(Events::PLAYER_ENTER, {Game::players->PlayerEnter(msg)});
    // The newcomer has not heard which fish is locked.
    if (const Shared<PlayerInfo> me = Game::players->me(); me && me->lockFishId > 0)
        NetSender::LockFish(me->lockFishId);
}

void OnMsgPlayerLeave(const MsgLeave& msg) {
    if (!Game::playing) return;
    if (msg.userId == Me::userId && msg.isForce) {
        EventCenter::Trigger(Events::AUDRIX_STOP_ALLEFFECT);
        LeaveTableFor(std::exchange(RoomList::autoQuickStart, false) ? "game" : "lobby");
        return;
    }

    // A leave that names no real seat is placed by the user's record; with neither, no seat view could act on it.
    int seatId = msg.seatId;
    if (!Seats::IsValid(seatId)) {
        const Shared<PlayerInfo> player = Seats::OfUser(msg.userId);
        if (!player) return;
        seatId = player->seatId;
    }
    if (const Ref<BattleWorld> world = BattleWorld::Current()) world->BulletDie(seatId, kEveryBullet);
    if (Game::players) Game::players->PlayerLeave(msg);
    EventCenter::Trigger(Events::PLAYER_LEAVE, {int64_t{msg.userId}, seatId});
}

void OnMsgLevelUp(const MsgLevelUp& msg) {
    if (msg.userId == Me::userId) {
        Me::level = msg.uLv;
        const MsgLevelUp::Gain gain = msg.gain ? *msg.gain : MsgLevelUp::Gain();
        EventCenter::Trigger(Events::EVT_LEVEL_UP, {msg.uLv, gain.chip, gain.dmd, gain.items});
    } else if (const Shared<PlayerInfo> player = Seats::OfUser(msg.userId)) {
        player->level = msg.uLv;
    }
}

bool IsSpecialTrack(std::string_view track) {
    return track.find("boss") != track.npos || track.find("special") != track.npos;
}

void OnMsgAddFishGroup(const MsgAddGroup& msg) {
    const Shared<FishManager> schedule = Game::fishManager;
    if (!schedule) return;
    std::optional<FishWave> special;
    for (const MsgAddGroup::Group& group : msg.groups) {
        schedule->Cache(group.grpId, group.fStartId, group.enT);
        if (special || !IsSpecialTrack(group.grpId)) continue;
        special = schedule->GetByFishId(group.fStartId);
        if (!special) GameLogger::LogWarning("specialFish is null : " + group.grpId);
    }
    if (special) EventCenter::Trigger(Events::SPECIAL_FISH_COMING, {special->fishId, special->fishResId});
}

/// The shows of bosses and tides belong to the hot-update module, which listens by itself.
void OnMsgAlert() {}

}  // namespace

REEF_HANDLERS(InitGame) {
    NetCenter::Listen("quick_start", &OnMsgQuickStart);
    NetCenter::Listen("table_info", &OnMsgTableInfo);
    NetCenter::Listen("game_fish_sync", &OnMsgFishSync);
    NetCenter::Listen("sit", &OnMsgPlayerEnter);
    NetCenter::Listen("leave", &OnMsgPlayerLeave);
    NetCenter::Listen("lvup", &OnMsgLevelUp);
}

REEF_HANDLERS(InitPlay) { NetCenter::Listen("add_group", &OnMsgAddFishGroup); }

REEF_HANDLERS(InitPlayLanternFish) {
    for (const char* key : {"boss_warning", "boss_clear", "boss_start", "tide_warning", "tide_clear", "tide_start"})
        NetCenter::Listen(key, &OnMsgAlert);
}

}  // namespace reef::Handler
