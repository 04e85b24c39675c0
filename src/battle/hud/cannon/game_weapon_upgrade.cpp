// The panel that unlocks the next multiple for diamonds. Only its template and scripts name it.

#include <algorithm>

#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "config/weapons.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "guide/free_guide_hints.h"
#include "lobby/rooms/unlock_fish_room_box.h"
#include "net/requests/cannon.h"
#include "net/requests/table.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

/// Beyond it the forge takes over.
constexpr int kLastUpgradedWeapon = 2135;
// Compared with the weapon that an upgrade has reached, not the one it started from: the offer
// comes on arriving at 2114.
constexpr std::array kRoomOpeningWeapons{2114, 2127, 2134};
constexpr int kSecondRoom = 28002;
// How long an open panel waits for news while the diamonds do not suffice.
constexpr float kIdleSeconds = 3;

// Holds one step at a time: config is the row that leads on from the present weapon, and
// diamondNum is the balance last shown. Clicks only ask for an upgrade; the step moves on when the
// upgrade event comes back.
class GameWeaponUpgrade final : public ListeningComponent {
public:
    /// Whether an upgrade may offer the room that it opens.
    static inline bool isShowGoNewRoom = true;

    static void Describe(Members<GameWeaponUpgrade>& m) {
        REEF_FIELDS(GameWeaponUpgrade, animator, textDiamond, textMulpitle, textGold, slider, effectGo, diamonGo,
                    goldGo, guideGo, isShow);
        m.Method("OnClickWeapon", &GameWeaponUpgrade::OnClickWeapon);
        m.Method("OnClickPanel", &GameWeaponUpgrade::OnClickPanel);
        m.Method("GotoNextRoom", &GameWeaponUpgrade::GotoNextRoom);
        m.Method("HideGuideHint", &GameWeaponUpgrade::HideGuideHint);
    }

private:
    void OnEnable() override {
        diamondNum = HandlerPlayerProperty::Inst().diamond;
        // After a failed load the object is on its way out and config is empty, so nothing may be
        // heard or shown.
        if (!LoadStep(Me::weaponId)) return;
        Hear(Events::EVT_DIAMOND_INFO_CHG, &GameWeaponUpgrade::OnDiamondChange);
        Hear(Events::EVT_WEAPON_UPGRADE, &GameWeaponUpgrade::OnUpgrade);
        if (IsReady()) PanelAppare();
        ShowReadiness();
    }

    // The guide's hint is raised and lowered by events, so it has to be called off when the panel
    // goes.
    void OnDestroy() override { HideGuideHint(); }

    void Update() override {
        if (!isShow) return;
        timer += Time::Delta();
        // A panel that can be paid for stays open however long it waits. With 10 of 50 diamonds it
        // folds after 3 s; with 50 of 50 it does not.
        if (timer <= kIdleSeconds || IsReady()) return;
        PanelDisAppare();
        timer = 0;
    }

    /// The panel goes when there is no step from that weapon.
    bool LoadStep(int weaponId) {
        // Weapons above the limit are not even looked up. A missing row ends the same way, with an
        // empty config and a false result that callers must heed before they use the step.
        config = weaponId <= kLastUpgradedWeapon ? Config::GetWeaponUnlock(weaponId) : nullptr;
        if (config) {
            Refresh();
        } else {
            Destroy(Object());
        }
        return static_cast<bool>(config);
    }

    // False without a config, so callers need not check for a step first.
    bool IsReady() const { return config && diamondNum >= config->unlockCost; }

    void Refresh() {
        textDiamond->SetText(fmt::format("{}/{}", diamondNum, config->unlockCost));
        textMulpitle->SetText(std::to_string(Config::GetWeapon(config->nextWeaponId)->multiple));
        // A surplus fills the bar and no more: 30 of 40 gives 0.75, 60 of 40 gives 1. A cost of 0
        // counts as ready for any balance from 0 up, so the division is not reached.
        slider->SetValue(IsReady() ? 1 : static_cast<float>(diamondNum) / static_cast<float>(config->unlockCost));
        textGold->SetText(Utils::GetGainNumberString(config->unlockAward));
    }

    void ShowReadiness() {
        const bool ready = IsReady();
        diamonGo->SetActive(!ready);
        goldGo->SetActive(ready);
        effectGo->SetActive(ready);
        ready ? ShowGuideHint() : HideGuideHint();
    }

    void ShowGuideHint() {
        constexpr float kScale = 0.7f, kAngle = 75;
        FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType::UpgradeFireGun, Object(), guideGo->Position(),
                                                     kScale, kAngle);
    }

    void HideGuideHint() { FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType::UpgradeFireGun); }

    void PanelAppare() {
        isShow = true;
        animator->SetBool("isShow", true);
    }

    void PanelDisAppare() {
        isShow = false;
        animator->SetBool("isShow", false);
        EventCenter::Trigger(Events::EVT_FISH_WEAPON_UP_ANIM_DISAPPARE, {Me::weaponId});
    }

    void OnDiamondChange(const Args& args) {
        // Other players' balances, and an amount equal to the one already shown, are passed over;
        // they neither reopen the panel nor restart its timer.
        if (!config || args.Long(0) != Me::userId || args.Long(1) == diamondNum) return;
        diamondNum = HandlerPlayerProperty::Inst().diamond;
        Refresh();
        if (!isShow) PanelAppare();
        // The wait starts afresh, so the panel stays for the full time after the latest change.
        timer = 0;
        ShowReadiness();
    }

    void OnClickWeapon() {
        // This click and the one on the panel share the work by readiness: here it folds or
        // unfolds a panel that cannot be paid for yet, there it buys.
        if (IsReady()) return;
        timer = 0;
        if (isShow) return PanelDisAppare();
        PanelAppare();
        EventCenter::Trigger(Events::EVT_CLICK_UPGRADE_BTN, {"OnClickWeapon"});
    }

    void OnClickPanel() {
        if (!IsReady()) return;
        // Each purchase starts with the offer allowed. OnUpgrade reads the flag when the event
        // arrives, so whatever is written in between decides.
        isShowGoNewRoom = true;
        // Only a request. Weapon, step and display stay as they are until OnUpgrade hears of it.
        NetSender::WeaponUpgrade();
        EventCenter::Trigger(Events::EVT_CLICK_UPGRADE_BTN, {"OnClickPanel"});
    }

    void OnUpgrade(const Args& args) {
        // The event also tells of upgrades at other seats, which must not move this panel.
        if (args.Int(0) != Game::seatId) return;
        const int weaponId = args.Int(1);
        // Past the last step the forge takes over; the panel only goes, without a celebration of its own.
        if (weaponId > kLastUpgradedWeapon) return Destroy(Object());
        // The event carries the new weapon, so this loads the step after it. diamondNum is not
        // read again here; it follows when OnDiamondChange hears of a new balance.
        if (LoadStep(weaponId)) ShowReadiness();
        Celebrate();
        const bool opensRoom = std::count(kRoomOpeningWeapons.begin(), kRoomOpeningWeapons.end(), weaponId) > 0;
        if (opensRoom && isShowGoNewRoom && Me::GunUpVersion == "v1")
            UIPopup::Load<UnlockFishRoomBox>("ui_game_ui", "unlock_fishroom", false)->Init(weaponId);
    }

    void Celebrate() {
        const ObjectRef root = World::FindWithTag("EffectRoot");
        const ObjectRef banner = Asset::LoadPrefab(root, "ui_guide", "guide_level_up");
        // Without a banner the whole celebration is skipped, its sounds and the fountain included.
        if (!banner) return;
        const Vec2 at = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId)) + Vec2(0, 50);
        banner->SetLocalPosition(at);
        Destroy(banner, 3);
        Audio::PlayEffect("weapon_upgrade");
        // The callback runs after this method has returned, so it takes copies of the root and the
        // place. The fountain starts at 0.8 s and lasts 3.5 s, which carries it past the banner's
        // 3 s.
        CallAfter(0.8f, [root, at] {
            const ObjectRef fountain = Asset::LoadPrefab(root, "effect", "e_jinbi_03");
            fountain->SetLocalPosition(at);
            Destroy(fountain, 3.5f);
            Audio::PlayEffect("effect_goldfountain");
        });
    }

    void GotoNextRoom() {
        // The destination is written down before the request to leave, so that it is in place
        // whenever the leaving takes effect.
        Logic::enterRoomId = kSecondRoom;
        RoomList::autoQuickStart = true;
        NetSender::LeaveGame();
    }

    Ref<Animator> animator;
    Ref<Text> textDiamond, textMulpitle, textGold;
    Ref<Slider> slider;
    ObjectRef effectGo, diamonGo, goldGo, guideGo;
    Config::Row<Config::WeaponUnlock> config;
    int64_t diamondNum = 0;
    bool isShow = false;
    float timer = 0;  // since the last change
};

}  // namespace

REEF_COMPONENT(GameWeaponUpgrade);

// A false written under this name holds until the next paid click, which sets the flag to true
// again.
REEF_EXPOSE(GameWeaponUpgrade, s) { s.Variable("isShowGoNewRoom", &GameWeaponUpgrade::isShowGoNewRoom); }

}  // namespace reef
