/*
 * Shows what a seat holds and swaps it as players come and go. Fill and Clear both empty the
 * object first, so a seat carries either the waiting panel or one player's battery and panels.
 * Enter and leave events drive the swap, and OnStart covers a player who was seated before the
 * component listened.
 */
#include "battle/engine/seats/player.h"

#include "activities/battle_events/arena.h"
#include "activities/battle_events/arena/arena_hud.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/position.h"
#include "battle/engine/seats/player_battery.h"
#include "battle/hud/seats/player_properties.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/ui_events.h"
#include "player/me.h"

namespace reef {

void Player::Describe(Members<Player>& m) { REEF_FIELDS(Player, seatId); }

void Player::OnEnable() {
    Hear(Events::PLAYER_ENTER, [this](const Args& args) {
        const Shared<PlayerInfo> player = args.Get<Shared<PlayerInfo>>(0);
        if (player->seatId == seatId) Fill(player);
    });
    Hear(Events::PLAYER_LEAVE, [this](const Args& args) {
        if (args.Int(1) == seatId) Clear();
    });
    Hear(Events::SCREEN_SIZE_CHANGED, &Player::PlaceWaitingPanel);
}

void Player::OnStart() {
    // An enter event may already have filled the seat, and a waiting panel must not be laid over
    // it.
    if (battery) return;
    if (const Shared<PlayerInfo> player = Game::players ? Game::players->Get(seatId) : nullptr) {
        Fill(player);
    } else {
        ShowWaitingPanel();
    }
}

void Player::Fill(const Shared<PlayerInfo>& player) {
    Object().DestroyChildren();
    battery = Asset::LoadPrefab<PlayerBattery>(Object(), "ui_player", "player_battery");
    battery->Init(player);
    const bool isMine = player->userId == Me::userId;
    // In the arena only the other seats get the arena panel; the own seat keeps the ordinary one
    // but goes without the extra controls.
    if (Arena::inArena && !isMine) {
        Asset::LoadPrefab<ArenaPlayerProperties>(Object(), "ui_arena", "arena_property")->Init(player);
    } else {
        Asset::LoadPrefab<PlayerProperties>(Object(), "ui_player", "player_property")->Init(player);
    }
    if (isMine && !Arena::inArena) LoadOwnControls();
}

void Player::LoadOwnControls() {
    Asset::LoadPrefab(Object(), "ui_player", "player_skill_weapon");
    Asset::LoadPrefab(Object(), "ui_player", "player_multiple");
}

void Player::Clear() {
    Object().DestroyChildren();
    battery = nullptr;
    ShowWaitingPanel();
    // Bullets still queued for the player who left must not pass to the next one at this seat.
    if (Game::bulletManager) Game::bulletManager->Reset(seatId);
}

void Player::ShowWaitingPanel() {
    wattingPanelGo = Asset::LoadPrefab(Object(), "ui_player", "player_waitting_panel");
    PlaceWaitingPanel();
}

// Runs on loading and on each change of screen size. SeaLayout raises that event after Position is
// recomputed, so the place read here is current.
void Player::PlaceWaitingPanel() {
    if (wattingPanelGo)
        wattingPanelGo->SetLocalPosition(Position::GetWaittiongPanelPositionUI(Position::GetRelativeSeat(seatId)));
}

REEF_COMPONENT(Player);

}  // namespace reef
