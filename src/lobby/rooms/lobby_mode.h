#pragma once

#include "boot/downloads/res.h"
#include "core/events/listening_component.h"

namespace reef {

class DownloadView;
class SkeletonPlayer;

/// The room tiles with their locks and downloads. Each tile has the children "lock" and "download_waiting".
class LobbyMode final : public ListeningComponent {
public:
    static void Describe(Members<LobbyMode>& m);

    void OnBtnRoom1();
    void OnBtnRoom2() { EnterRoom(Rooms()[0]); }
    void OnBtnRoom3() { EnterRoom(Rooms()[1]); }
    void OnBtnRoom4() { EnterRoom(Rooms()[2]); }

    Ref<SkeletonPlayer> room1, room2, room3, room4;
    Ref<DownloadView> download2, download3, download4;

private:
    /// One of the rooms that have a lock and content of their own.
    struct Room {
        int id;
        Ref<SkeletonPlayer> tile;
        Ref<DownloadView> download;
        GroupNames groups;
        /// Where the tile comes to rest once the first room has been outgrown.
        float shiftedX;
    };

    void OnStart() override;
    void OnEnable() override;

    std::array<Room, 3> Rooms() const;
    void OnGameData();
    void CheckLocks();
    void CheckDownloads();
    /// Downloads what the room lacks first.
    void EnterRoom(const Room& room);
    void OnDownloaded(const Room& room, bool success);

    bool downloading = false;
};

/// A tip about the higher rooms, shown once on a device, after a battle: a window of its own, which the rooms' view
/// opens when it starts.
class LobbyModeTips final : public Component {
public:
    static void Describe(Members<LobbyModeTips>& m);

    /// Opens the tip when it is due, and counts it as shown.
    static void Offer();

    void OnBtnOk() { Destroy(Object()); }

    /// The battle scene sets the first when the player has sat down.
    static inline bool enteredRoom = false, showed = false;
};

}  // namespace reef
