// The small pieces of a match's screen: the cup, the title, and the panels of the other seats.

#include "activities/battle_events/arena/arena_hud.h"
#include "battle/engine/position.h"
#include "core/events/contest_events.h"
#include "core/events/ui_events.h"
#include "engine/anim/animator.h"
#include "engine/widgets/text.h"

namespace reef {

void ArenaTrophy::Describe(Members<ArenaTrophy>& m) { REEF_FIELDS(ArenaTrophy, ani, textReward); }

void ArenaTrophy::ShowTrophyAnimation(int type) {
    // The parameter must change for the rule to fire again, so a flash starts from rest.
    ani->SetInteger("aniType", 0);
    ani->SetInteger("aniType", type);
}

// The plus sign is fixed, so 50 reads "+50"; TrophyFly calls this for a positive score.
void ArenaTrophy::SetTextString(int number) { textReward->SetText("+" + std::to_string(number)); }

void ArenaGame::Describe(Members<ArenaGame>& m) { REEF_FIELDS(ArenaGame, ani); }

void ArenaGame::Play(std::string_view state) { ani->Play(state); }

// The handler takes no arguments, so the trigger that carries a score and the bare one both start
// the same clip.
void ArenaGame::OnEnable() {
    Hear(Events::EVT_ARENA_SHOW_TITLE, [this] { Play("treasure_title_show"); });
}

void ArenaPlayerProperties::Describe(Members<ArenaPlayerProperties>& m) {
    REEF_FIELDS(ArenaPlayerProperties, Text_Score, Text_Bullet);
}

void ArenaPlayerProperties::OnEnable() {
    Hear(Events::ARENA_SYNC_SCORE, [this](const Args& args) {
        // The comma keeps both the store and the redraw under the condition; as two statements
        // without braces, Show would run for events that are not this seat's.
        if (IsMine(args)) curScore = args.Int(1), Show();
    });
    Hear(Events::ARENA_SYNC_BULLET, [this](const Args& args) {
        if (IsMine(args)) curBullet = args.Int(1), Show();
    });
    // Unlike the two syncs, which replace the stored value, this counts down by one and stops at
    // zero. The next ARENA_SYNC_BULLET overwrites whatever was counted here.
    Hear(Events::EVT_ARENA_SUB_BULLET, [this](const Args& args) {
        if (IsMine(args) && curBullet > 0) --curBullet, Show();
    });
    Hear(Events::SCREEN_SIZE_CHANGED, &ArenaPlayerProperties::Place);
}

// The player must not be null. Both playerInfo and relativeSeat have to be set before Place, which
// reads them.
void ArenaPlayerProperties::Init(const Shared<PlayerInfo>& player) {
    playerInfo = player;
    relativeSeat = Position::GetRelativeSeat(player->seatId);
    Place();
    curScore = player->score;
    curBullet = player->leftBullet;
    Show();
}

void ArenaPlayerProperties::Place() {
    // A change of screen size can arrive before Init, when there is no seat to place yet.
    if (!playerInfo) return;
    panelPos = Position::GetPropertyPositionUI(relativeSeat);
    Object().SetLocalPosition(panelPos);
}

void ArenaPlayerProperties::Show() {
    Text_Score->SetText(std::to_string(curScore));
    Text_Bullet->SetText(std::to_string(curBullet));
}

REEF_COMPONENT(ArenaTrophy);
REEF_COMPONENT(ArenaGame);
REEF_COMPONENT(ArenaPlayerProperties);

}  // namespace reef
