/*
 * Arranges the room tiles, marks which are locked or lack content, and takes the player into a
 * room. Level and weapon decide whether the first room gives way to the fourth, and the weapon
 * alone decides the locks. A tap on rooms two to four goes through EnterRoom, which downloads
 * missing groups and then enters by way of OnDownloaded. The first room needs no download and is
 * entered directly.
 */
#include "lobby/rooms/lobby_mode.h"

#include "boot/downloads/loading.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/logging.h"
#include "engine/anim/skeleton_player.h"
#include "engine/io/prefs.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/room_list.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr int kFirstRoom = 28001;
// A player beyond either of these no longer sees the first room.
constexpr int kLastBeginnerLevel = 12, kLastBeginnerWeapon = 2133;
constexpr float kShift = 350;
constexpr float kRetrySeconds = 0.5f;

constexpr int kLeastWeaponForTip = 2127;
constexpr std::string_view kTipShownKey = "lobby_mode_tips_showed";

}  // namespace

void LobbyMode::Describe(Members<LobbyMode>& m) {
    REEF_FIELDS(LobbyMode, room1, room2, room3, room4, download2, download3, download4);
    m.Method("OnBtnRoom1", &LobbyMode::OnBtnRoom1);
    m.Method("OnBtnRoom2", &LobbyMode::OnBtnRoom2);
    m.Method("OnBtnRoom3", &LobbyMode::OnBtnRoom3);
    m.Method("OnBtnRoom4", &LobbyMode::OnBtnRoom4);
}

// Content is cumulative: each room lists its own group and those of the rooms before it. The order
// matters, as the button handlers pick rooms by index.
std::array<LobbyMode::Room, 3> LobbyMode::Rooms() const {
    return {{{28002, room2, download2, {"game2"}, -kShift},
             {28003, room3, download3, {"game2", "game3"}, 0},
             {28005, room4, download4, {"game2", "game3", "game4"}, kShift}}};
}

void LobbyMode::OnStart() {
    OnGameData();
    CheckDownloads();
    LobbyModeTips::Offer();
}

void LobbyMode::OnEnable() {
    Hear(Events::EVT_GET_HALL_GAMEDATA_SUCESS, &LobbyMode::OnGameData);
    Hear(Events::EVT_GOLD_INFO_CHG, &LobbyMode::CheckLocks);
}

void LobbyMode::OnGameData() {
    // Either limit is enough: a player at level 13 has outgrown the first room whatever the
    // weapon.
    if (Me::level > kLastBeginnerLevel || Me::weaponId > kLastBeginnerWeapon) {
        room1->Object().SetActive(false);
        room4->Object().SetActive(true);
        for (const Room& room : Rooms()) {
            SceneObject& tile = room.tile->Object();
            // The event can call this again, so shiftedX is a floor. A tile at 0 with a floor of
            // -350 moves to -350; next time -700 is raised to -350, and it stays put.
            tile.SetLocalPosition(Vec3(std::max(tile.LocalPosition().x - kShift, room.shiftedX), 0, 0));
        }
    }
    CheckLocks();
}

void LobbyMode::CheckLocks() {
    for (const Room& room : Rooms()) {
        const auto rules = RoomList::GetRoomInfo(room.id);
        // Without rules for the room, its lock stays as it is.
        if (!rules) continue;
        const bool locked = Me::weaponId < rules->minWeapon;
        if (locked) room.tile->SetAnimation(0, "dark", true);
        room.tile->Object().Find("lock")->SetActive(locked);
    }
}

void LobbyMode::CheckDownloads() {
    for (const Room& room : Rooms()) {
        const bool lacking = Res::CheckGroups(room.groups) > 0;
        const ObjectRef badge = room.tile->Object().Find("download_waiting");
        badge->SetActive(lacking);
        if (lacking) room.download->ShowDownload();
    }
}

void LobbyMode::OnBtnRoom1() { Logic::EnterRoom(kFirstRoom, true); }

void LobbyMode::EnterRoom(const Room& room) {
    // One download runs at a time. Until it ends, taps on these three rooms are ignored, even for
    // a room whose content is complete.
    if (downloading) return;
    const int64_t bytes = Res::CheckGroups(room.groups);
    if (bytes <= 0) return Logic::EnterRoom(room.id, true);
    downloading = true;
    room.download->Object().SetActive(true);
    room.download->ShowWaiting(bytes);
    // The callback captures the room by value, because the array that Rooms() returned is gone
    // once the button handler ends.
    Res::SyncGroups({room.download.Get(), &DownloadView::SetProgress},
                    {this, [this, room](bool success) { OnDownloaded(room, success); }}, room.groups);
}

void LobbyMode::OnDownloaded(const Room& room, bool success) {
    // Cleared before the retry, which EnterRoom would otherwise ignore.
    downloading = false;
    if (!success) {
        GameLogger::LogWarningFormat("Enter room failed! room={0}", room.id);
        // Failure leads to another attempt half a second later, and the missing bytes are counted
        // afresh. If another room's download has begun by then, the retry gives way to it.
        return CallAfter(kRetrySeconds, [this, room] { EnterRoom(room); });
    }
    room.download->Object().SetActive(false);
    // The groups are shared, so a download for room 28005 can clear the badges of the other two.
    CheckDownloads();
    Logic::EnterRoom(room.id, true);
}

REEF_COMPONENT(LobbyMode);

void LobbyModeTips::Describe(Members<LobbyModeTips>& m) { m.Method("OnBtnOk", &LobbyModeTips::OnBtnOk); }

void LobbyModeTips::Offer() {
    const bool due = !showed && Me::weaponId >= kLeastWeaponForTip && enteredRoom;
    // Set even if the stored key then stops the tip, so the key is read once in a run.
    if (due) showed = true;
    if (!due || Prefs::GetInt(kTipShownKey) == 1) return;
    // Stored before the window opens, so the tip counts as shown however it is closed.
    Prefs::SetInt(kTipShownKey, 1);
    // Over the lobby's buttons, which come after the rooms, and dimming them, as every window does.
    UIPopup::Load("ui_lobby", "mode_tips");
}

REEF_COMPONENT(LobbyModeTips);

}  // namespace reef
