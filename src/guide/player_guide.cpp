#include "activities/tasks/benefit.h"
#include "battle/effects/drops/item_collect.h"
#include "battle/effects/sorting/battle_layer.h"
#include "battle/engine/input/touch_engine.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/seats.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/guide_events.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/events/skill_events.h"
#include "core/utils/number_format.h"
#include "engine/scene/time.h"
#include "player/me.h"

namespace reef {
namespace {

/// At a real table: marks the own seat until the first touch and, in the beginners' room, shows how to fire whenever
/// the player has not done so for a while. Starting auto fire takes the hints away as a touch does; its shots are the
/// player's own.
class PlayerGuide final : public ListeningComponent {
    static constexpr int kLastBeginnerRoom = 280019999;
    static constexpr float repeatTime = 30;

    void OnEnable() override {
        Hear(Events::PLAYER_FIRE, [this](const Args& args) {
            if (args.Long(0) == Me::userId) timer = 0;
        });
        // Whoever upgrades has found the seat, and the upgrade's banner stands where the marker does.
        Hear(Events::EVT_CLICK_UPGRADE_BTN, [this] { Destroy(positionGo); });
        // Likewise whoever opens the weapons' rack, which folds out over the marker.
        Hear(Events::EVT_SHOW_SUPER_WEAPON, [this] { Destroy(positionGo); });
        Hear(Events::EVT_ON_SHOW_AUTO_FIRE, [this](const Args& args) {
            if (args.Bool(0)) OnTouchBegin(Vec2(0));
        });
        Hear(Events::FIRE_ALLOW, [this](const Args& args) {
            if (args.Int(0) == Game::seatId) cannonHeld = !args.Bool(1);
        });
    }

    void OnStart() override {
        // The table may be left in the frame that seated the player, and then the scene is on its way out.
        if (!Seats::IsValid(Game::seatId)) return;
        root = SceneObject::Create("player_guide_root", Object());
        root->SetLocalPosition(Vec3(1));
        PutInBattleLayer(*root, "hints");
        listener.onTouchBegin = {this, &PlayerGuide::OnTouchBegin};
        TouchEngine::Add(listener);
        positionGo =
            Load("ui_yindao_position01", Position::GetBatteryPositionUI(Position::GetRelativeSeat(Game::seatId)));
        lowLevel = Game::roomId <= kLastBeginnerRoom;
        if (lowLevel) ShowFireHint();
    }

    void Update() override {
        if (!lowLevel) return;
        // An unlock takes the middle of the screen and keeps touches off the sea while it plays: the hint waits. So it
        // does while the player is bankrupt, whose every shot is refused until the relief pays, and while the cannon is
        // held (frozen by the ice dragon's breath), whose notice stands where the hint does.
        const bool standAside = GameEffectItemCollect::Showing() || Benefit::isBankrupt || cannonHeld;
        for (const ObjectRef& hint : {titleGo, clickGo})
            if (hint) hint->SetActive(!standAside);
        if (standAside || (timer += Time::Delta()) <= repeatTime) return;
        timer = 0;
        ShowFireHint();
        TouchEngine::Add(listener);
    }

    ObjectRef Load(std::string_view name, Vec2 place) const {
        const ObjectRef effect = Asset::LoadPrefab(root, "effect", name);
        if (effect) effect->SetLocalPosition(place);
        return effect;
    }

    void ShowFireHint() {
        const auto title = Utils::GetLang() == "TW" ? "ui_yindao_kaipao_tishi_1" : "ui_yindao_kaipao_tishi";
        // Below the world boss's title at the top of the narrowest sea, and above the idle countdown.
        if (!titleGo) titleGo = Load(title, {0, 94});
        if (titleGo && !clickGo) clickGo = Load("ui_yindao_click", {0, -35});
        if (titleGo && clickGo) EventCenter::Trigger(Events::EVT_FIRE_TIPS_OPEN);
    }

    bool OnTouchBegin(Vec2) {
        if (clickGo) EventCenter::Trigger(Events::EVT_FIRE_TIPS_CLOSE);
        for (const ObjectRef& hint : {titleGo, clickGo, positionGo}) Destroy(hint);
        if (!lowLevel) {
            TouchEngine::Remove(listener);
            Destroy(root);
            Destroy(*this);
        }
        return false;
    }

    TouchListener listener;
    ObjectRef root, titleGo, clickGo, positionGo;
    bool lowLevel = false, cannonHeld = false;
    float timer = 0;  // seconds since the last own shot or hint
};

}  // namespace

REEF_COMPONENT(PlayerGuide);

}  // namespace reef
