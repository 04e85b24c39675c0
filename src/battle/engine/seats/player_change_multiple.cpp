/*
 * Changes the own player's stake by button and fits it to the gold. A button press changes the
 * shared weapon record first and then reports the new id, except for a locked preview, which is
 * only announced locally. Changes forced by gold go the other way: they only send a request and
 * leave the record as it is. Both buttons pass MayChange before they touch the table or the
 * player.
 */
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/table.h"
#include "config/weapons.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/events/ui_events.h"
#include "net/requests/cannon.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef {
namespace {

// A reference into the player's own record, so Change is seen at once by others that read it, such
// as IsPreviewingLockedMultiple. Game::players must be set.
PlayerInfo::WeaponInfo& Current() { return *Game::players->me()->curWeapon; }
int HighestUnlocked() { return Game::players->me()->maxWeapon->weaponId; }
int64_t Gold() { return HandlerPlayerProperty::Inst().gold; }

/// The own seat's buttons for the stake of a shot. They go round: lowest, ..., highest unlocked, a locked preview of
/// the next.
class PlayerChangeMultiple final : public ListeningComponent {
public:
    static void Describe(Members<PlayerChangeMultiple>& m) {
        REEF_FIELDS(PlayerChangeMultiple, tips, subBtn, addBtn);
        m.Method("OnBtnSubMultiple", &PlayerChangeMultiple::OnBtnSubMultiple);
        m.Method("OnBtnAddMultiple", &PlayerChangeMultiple::OnBtnAddMultiple);
        m.Method("OnEventGoldChanged", &PlayerChangeMultiple::OnEventGoldChanged);
    }

private:
    void OnEnable() override {
        Hear(Events::BATTERY_MOVE_END, [this] {
            subBtn->SetActive(true);
            addBtn->SetActive(true);
        });
        Hear(Events::EVT_MULTIPLE_CHANGED, [this](const Args& args) {
            // A preview announces itself with the same event, so it passes through this check too.
            if (args.Int(0) == Game::seatId && Gold() > 0 && Gold() < Current().costGold) LowerToAffordable();
        });
        Hear(Events::EVT_GOLD_INFO_CHG, [this](const Args& args) {
            if (Game::playing && args.Long(0) == Me::userId) OnEventGoldChanged();
        });
        Hear(Events::SCREEN_SIZE_CHANGED, &PlayerChangeMultiple::Place);
    }

    void OnStart() override { Place(); }

    void Place() { Object().SetLocalPosition(Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId))); }

    static bool MayChange() { return Game::playing && Game::table && !Game::play->isSkillDrill; }

    void OnBtnSubMultiple() {
        if (!MayChange()) return;
        const int now = Current().weaponId;
        // At or below the room's lowest multiple the round goes on at the top. With a lowest id of
        // 5 and 9 unlocked, both 5 and a forced-down 3 lead to 9.
        Current().Change(now > Game::table->minMultiple ? Config::GetPrevWeaponId(now) : HighestUnlocked());
        NetSender::ChangeMultiple(Current().weaponId);
        Audio::PlayEffect("multiple_change");
    }

    void OnBtnAddMultiple() {
        if (!MayChange()) return;
        Audio::PlayEffect("multiple_change");
        const int now = Current().weaponId;
        // The round ends one step past the highest unlocked, but not past the last weapon there
        // is. If ids run by one, 9 unlocked gives a top of 10: 9 leads to the preview 10, and 10
        // leads back to the room's lowest.
        const int top = std::min(Config::GetNextWeaponId(HighestUnlocked()), PlayerInfo::WeaponInfo::maxWeaponId);
        Current().Change(now < top ? Config::GetNextWeaponId(now) : Game::table->minMultiple);
        if (Current().weaponId <= HighestUnlocked()) {
            NetSender::ChangeMultiple(Current().weaponId);
        } else {
            // The battery shows its lock on this event; nothing is sent for a multiple the player
            // does not have.
            EventCenter::Trigger(Events::EVT_MULTIPLE_CHANGED, {Game::seatId, Current().multiple, true});
        }
    }

    void OnEventGoldChanged() {
        // With no gold at all the stake is left alone.
        if (Gold() == 0 || !Game::players || !Game::table) return;
        if (Gold() < Current().costGold) {
            LowerToAffordable();
        } else if (Current().weaponId < Game::table->minMultiple && Gold() >= Game::table->minCostGold) {
            // Brings a stake that was forced below the room's lowest back up. If that one costs
            // 100, then 100 gold is enough and 99 is not.
            NetSender::ChangeMultiple(Game::table->minMultiple);
        }
    }

    /// May go below the room's lowest multiple.
    void LowerToAffordable() {
        int weaponId = Current().weaponId;
        // The lowest weapon is its own predecessor, and without the second test the loop would
        // never end there. With costs of 10, 20 and 50 and 25 gold, it steps from 50 to 20 and
        // stops.
        while (Config::GetWeaponCost(weaponId) > Gold() && Config::GetPrevWeaponId(weaponId) != weaponId) {
            weaponId = Config::GetPrevWeaponId(weaponId);
        }
        // No request goes out when there is nothing lower, but the tip is shown all the same.
        if (weaponId != Current().weaponId) NetSender::ChangeMultiple(weaponId);
        RunAction(tips, GAction::Sequence(GAction::Show(), GAction::DelayTime(2), GAction::Hide()));
    }

    ObjectRef tips, subBtn, addBtn;
};

}  // namespace

REEF_COMPONENT(PlayerChangeMultiple);

}  // namespace reef
