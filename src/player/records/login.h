#pragma once

#include <map>

#include "net/record.h"

namespace reef {

/// "room_list"
struct MsgRoomList : MsgBase {
    struct Room {
        int64_t min_chip = 0;
        int gLv = 0;  ///< the lowest weapon id that may enter
        int rid = 0;
        std::string sceneName;
        int ol = 0;
        static void Describe(Keys<Room>& k);
    };

    int gameId = 0;
    std::vector<Room> rooms;
    static void Describe(Keys<MsgRoomList>& k);
};

/// One line of the world boss's rewards, translated.
struct NianReward {
    std::string pic, desc;
    static void Describe(Keys<NianReward>& k);
};

/// "game_get_game_config": `configType` says which one of the four collections is filled.
struct MsgGameConfig : MsgBase {
    int userId = 0, gameId = 0, code = 0;
    std::string configType;
    std::map<int, std::string> configs;  ///< the VIP levels' descriptions
    std::optional<std::vector<int>> wings, guns;
    std::optional<std::map<std::string, std::vector<NianReward>>> nianRewards;
    static void Describe(Keys<MsgGameConfig>& k);
};

/// "update_notify": what the client should ask for again.
struct MsgUpdateNotify : MsgBase {
    std::vector<std::string> changes;
    static void Describe(Keys<MsgUpdateNotify>& k);
};

/// "user_hallNotice"
struct MsgLobbyNotice : MsgBase {
    std::string notice;
    static void Describe(Keys<MsgLobbyNotice>& k);
};

/// "game_update_auto_fire_end_ts"
struct MonthMemReward : MsgBase {
    int userId = 0, auto_fire_end_ts = 0;
    static void Describe(Keys<MonthMemReward>& k);
};

/// "artifact_conch_return", "artifact_lottery_return": reading one queues its rewards for display.
struct MsgRewardReturn : MsgBase {
    static MsgRewardReturn Read(const Json& message);
};

/// "game_commit_user_guide_mission"
struct MsgGuideStep : MsgBase {
    int reason = 0, userId = 0;
    int next_mission_id = 0;  ///< 0 ends the forced guide
    static void Describe(Keys<MsgGuideStep>& k);
};

/// The second level system. No key leads to it; reading one writes the levels into `Me`.
struct MsgVerifyClient : MsgBase {
    int gameId = 0, userId = 0;
    static void Describe(Keys<MsgVerifyClient>& k);
};

}  // namespace reef
