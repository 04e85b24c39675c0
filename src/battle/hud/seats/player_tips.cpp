// The reminders that slide past over the own cannon. Only their template names them.

#include <algorithm>

#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "config/item_id.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/events/skill_events.h"
#include "core/events/ui_events.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/wings/wing.h"
#include "player/bag.h"
#include "player/me.h"
#include "ui/docks/arena_side.h"

namespace reef {
namespace {

// Counted in the own player's shots.
constexpr int kShotsPerTip = 70;
constexpr float kSlideDistance = 200, kSlideSeconds = 0.3f;
constexpr std::array kSuperWeapons{ItemId::LASER1, ItemId::LASER2, ItemId::LASER3,     ItemId::LASER4,
                                   ItemId::LASER5, ItemId::NBOMB,  ItemId::SUPER_NBOMB};

bool Holds(int itemId) { return Bag::GetItemCount(itemId) > 0; }

// One bar serves every reminder, so a new one replaces whatever is still sliding.
class PlayerTips final : public ListeningComponent {
public:
    static void Describe(Members<PlayerTips>& m) { REEF_FIELDS(PlayerTips, bg, tips, unlock, reward); }

private:
    void OnEnable() override {
        Hear(Events::PLAYER_FIRE, &PlayerTips::OnFire);
        Hear(Events::EVT_WEAPON_UPGRADE, &PlayerTips::OnUpgrade);
        Hear(Events::SET_LOCK_MARK, &PlayerTips::OnLockMark);
        Hear(Events::LASER_BEGIN, &PlayerTips::OnSuperWeapon);
        Hear(Events::NBOMB_BEGIN, &PlayerTips::OnSuperWeapon);
        Hear(Events::SCREEN_SIZE_CHANGED, &PlayerTips::Place);
    }

    void OnStart() override {
        // The bag is read once, here: an item gained later arms no reminder, and one used up in
        // the meantime disarms none.
        willTipsLock = Holds(ItemId::LOCK);
        willTipsSuperWeapon = !InArenaRoom() && std::any_of(kSuperWeapons.begin(), kSuperWeapons.end(), Holds);
        Place();
    }

    // Beside the own seat, at its height. In the arena the middle of the top belongs to the match's panels and the
    // own seat's side to its column of the day's goals, so the bar keeps the middle of the sea there.
    void Place() {
        Vec2 place = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId));
        if (InArenaRoom()) place.x = 0;
        Object().SetLocalPosition(place);
    }

    void OnFire(const Args& args) {
        // The count comes last in the condition, so only own shots with a reminder still due add
        // to it. With both due, the 70th shot brings the lock's and the 140th the super weapons'.
        if (args.Long(0) != Me::userId || !(willTipsLock || willTipsSuperWeapon) || ++fireCount < kShotsPerTip) return;
        fireCount = 0;
        // exchange clears the flag as it reads it, so each of these reminders comes once.
        if (std::exchange(willTipsLock, false)) return ShowTip("tips_lock", 5);
        willTipsSuperWeapon = false;
        ShowTip("tips_super", 3);
    }

    void OnLockMark(const Args& args) {
        // The exchange must stay last: the flag is spent only if the other conditions hold, and
        // nothing sets it again.
        if (!Wing::autoLock() && args.Int(0) == 0 && std::exchange(willTipsFire, false)) ShowTip("tips_fire", 3);
    }

    void OnSuperWeapon(const Args& args) {
        if (args.Int(0) == Game::seatId) ShowTip("tips_bomb", 2);
    }

    void OnUpgrade(const Args& args) {
        // The third argument is the reward; an upgrade without one shows nothing.
        if (args.Int(0) != Game::seatId || args.Long(2) == 0) return;
        reward->SetText(std::to_string(args.Long(2)));
        Slide(unlock, 2);
    }

    void ShowTip(std::string_view sprite, float seconds) {
        tips->SetSprite(Asset::LoadSprite("atlas_game", sprite));
        // The sprites replace each other in one image, which must take the size of the new one.
        tips->SetNativeSize();
        Slide(tips->Object(), seconds);
    }

    void Slide(const ObjectRef& shown, float staySeconds) {
        bg->SetActive(true);
        // The bar shows either the unlock view or the tip image, so shown must be one of these
        // two.
        for (const ObjectRef& view : {unlock, ObjectRef(tips->Object())}) view->SetActive(view == shown);
        // An earlier sequence would go on moving the bar and finally hide it in the middle of this
        // reminder. The new one enters from x -200, rests at 0 and leaves at 200; with a stay of 3
        // seconds it takes 3.6 in all.
        Tweens::Kill(bg);
        bg->SetLocalPosition(Vec2(-kSlideDistance, bg->LocalPosition().y));
        Tweens::Sequence(bg)
            .Append(Tweens::LocalMoveX(bg, 0, kSlideSeconds))
            .AppendInterval(staySeconds)
            .Append(Tweens::LocalMoveX(bg, kSlideDistance, kSlideSeconds))
            .AppendCallback({this, [this] { bg->SetActive(false); }});
    }

    ObjectRef bg, unlock;
    Ref<Image> tips;
    Ref<Text> reward;
    int fireCount = 0;
    bool willTipsFire = true, willTipsLock = false, willTipsSuperWeapon = false;
};

}  // namespace

REEF_COMPONENT(PlayerTips);

}  // namespace reef
