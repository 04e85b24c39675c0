/*
 * Registers the members of two shared state holders, and exposes each holder through an "inst"
 * property whose getter returns the address of the one static object rather than a copy of it.
 */
#include "lobby/header/lobby_state.h"

namespace reef {

void LobbyPopNotice::Describe(Members<LobbyPopNotice>& m) {
    REEF_FIELDS(LobbyPopNotice, isShowVipAddStr);
    m.Method("Init", &LobbyPopNotice::Init);
    m.Method("ShowNotice", &LobbyPopNotice::ShowNotice);
}

REEF_EXPOSE(LobbyPopNotice, s) {
    s.Property(
        "inst", +[] { return &LobbyPopNotice::inst; });
}

void GameSound::Describe(Members<GameSound>& m) {
    REEF_FIELDS(GameSound, playGiftSound, playFirstChargeSound, playNoticeSound, playSigninSound,
                playThemeActivitySound);
}

REEF_EXPOSE(GameSound, s) {
    s.Property(
        "inst", +[] { return &GameSound::inst; });
}

}  // namespace reef
