#pragma once

#include <string>
#include <string_view>

#include "engine/base/members.h"

namespace reef {

struct MsgGameData;

/// Where the program meets the lobby's chain of popups. The chain is the hot-update module's
/// (hot/behaviours/lobby/popups.lua), and it watches the windows itself, so these calls have nothing to do.
class LobbyPopNotice {
public:
    static void Describe(Members<LobbyPopNotice>& m);

    void Init() {}
    void Release() {}
    void ShowNotice() {}
    void InitGameData(const MsgGameData&) {}
    void UpdateNotificationParam(std::string_view) {}

    static LobbyPopNotice inst;

    /// The message about a VIP's gold top-up, until it has been shown.
    std::string isShowVipAddStr;
};

inline LobbyPopNotice LobbyPopNotice::inst;

/// Which of the voices that play once for each login have played.
class GameSound {
public:
    static void Describe(Members<GameSound>& m);

    void ReSetData() { *this = {}; }

    static GameSound inst;

    bool playGiftSound = false, playFirstChargeSound = false, playNoticeSound = false, playSigninSound = false,
         playThemeActivitySound = false;
};

inline GameSound GameSound::inst;

}  // namespace reef
