/*
 * Writes a player's two balances on the panel and animates the own user's gains. Init has to
 * supply the player first: until then Place and OnChange do nothing. After that, each balance
 * event passes through OnChange, which shows the new amount, compares it with the remembered one
 * and hands a gain to ShowGain. Gold and diamonds share this path through a Row, which gathers the
 * widgets of one balance and a reference to its remembered amount.
 */
#include "battle/hud/seats/player_properties.h"

#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/events/player_events.h"
#include "core/events/ui_events.h"
#include "core/utils/number_format.h"
#include "engine/widgets/text.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef {
namespace {

constexpr int kAbbreviatedFrom = 9;  // digits
const Vec2 kGoldGainStart{13.5f, 30}, kDiamondGainStart{13.5f, -6}, kGainRise{0, 20};

void ShowAmount(Text& label, int64_t amount) { label.SetText(Utils::MoneyFormat(amount, kAbbreviatedFrom)); }

// Clears what an unfinished pop left behind, so that quick gains neither overlap nor start from an
// enlarged icon.
void Pop(const ObjectRef& object) {
    object->SetLocalScale(1);
    StopAllActions(object);
    RunAction(object, GAction::Sequence(GAction::ScaleTo(0.1f, 1.2f), GAction::ScaleTo(0.1f, 1)));
}

}  // namespace

void PlayerProperties::Describe(Members<PlayerProperties>& m) {
    REEF_FIELDS(PlayerProperties, iconGold, iconDiamond, Text_Gold, Text_Diamond, addGold, addDiamond, ownMark);
}

void PlayerProperties::OnEnable() {
    const HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
    // Starting from 0 would make the first event announce the whole balance as a gain. At other
    // seats these values don't matter, as no gain is shown there.
    prevGold = Game::isSingleMode ? wallet.gold : Me::gold;
    prevDiamond = Game::isSingleMode ? wallet.diamond : Me::diamond;
    Hear(Events::EVT_GOLD_INFO_CHG, [this](const Args& args) {
        OnChange({iconGold, Text_Gold, addGold, kGoldGainStart, prevGold}, args);
    });
    Hear(Events::EVT_DIAMOND_INFO_CHG, [this](const Args& args) {
        OnChange({iconDiamond, Text_Diamond, addDiamond, kDiamondGainStart, prevDiamond}, args);
    });
    Hear(Events::SCREEN_SIZE_CHANGED, &PlayerProperties::Place);
}

void PlayerProperties::Init(const Shared<PlayerInfo>& player) {
    playerInfo = player;
    Place();
    ShowAmount(*Text_Gold, player->gold);
    ShowAmount(*Text_Diamond, player->diamond);
    if (ownMark) ownMark->SetActive(player->userId == Me::userId);
}

void PlayerProperties::Place() {
    if (playerInfo)
        Object().SetLocalPosition(Position::GetPropertyPositionUI(Position::GetRelativeSeat(playerInfo->seatId)));
}

void PlayerProperties::OnChange(const Row& row, const Args& args) {
    if (!playerInfo || args.Long(0) != playerInfo->userId) return;
    const int64_t amount = args.Long(1);
    // The third argument is optional; without it the change is not silent.
    const bool silent = args.Count() > 2 && args.Bool(2);
    ShowAmount(*row.amount, amount);
    if (!silent && playerInfo->userId == Me::userId && row.previous < amount) ShowGain(row, amount - row.previous);
    // Reaches prevGold or prevDiamond through the Row's reference. Losses and silent changes are
    // remembered too: 500, 300, 450 ends with "+150".
    row.previous = amount;
}

void PlayerProperties::ShowGain(const Row& row, int64_t gain) {
    Pop(row.icon);
    Pop(row.amount->Object());

    const ObjectRef label = row.gain->Object();
    row.gain->SetText("+" + std::to_string(gain));
    row.gain->SetColor(Color{}.WithAlpha(0));
    label->SetLocalPosition(row.gainStart);
    // The last gain's sequence ends in Hide, which would otherwise cut the new one short.
    StopAllActions(label);
    // To a place rather than by a distance: two gains in one frame would add their rises up.
    const ActionPtr rise = GAction::Spawn(GAction::FadeTo(0.2f, 1), GAction::MoveTo(0.5f, row.gainStart + kGainRise));
    RunAction(label, GAction::Sequence(GAction::Show(), rise, GAction::DelayTime(0.5f), GAction::FadeTo(0.1f, 0),
                                       GAction::Hide()));
}

REEF_COMPONENT(PlayerProperties);

}  // namespace reef
