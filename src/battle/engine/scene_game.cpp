/*
 * Runs the battle scene from loading screen to exit. OnStart measures the sea, publishes the
 * canvas and cameras through UI and asks for a table; the table info event that answers builds the
 * interface, once per scene. Graphics and frame rate settings are applied at the start and again
 * on their events. Update only follows the screen's size, and OnDestroy resets feature state that
 * is static and would outlive the scene.
 */
#include "activities/battle_events/arena.h"
#include "activities/chance/golden_pig.h"
#include "activities/chance/mini_game.h"
#include "activities/tasks/newbie_reward.h"
#include "activities/tasks/three_day_gift_model.h"
#include "battle/effects/post/camera_bloom.h"
#include "battle/engine/game_view.h"
#include "battle/engine/nian_monster.h"
#include "battle/engine/sea_layout.h"
#include "battle/protocol/game.h"
#include "boot/downloads/loading.h"
#include "boot/scenes/scene_loading.h"
#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/listening_component.h"
#include "core/events/ui_events.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/io/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/resources/asset_handle.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "lobby/rooms/lobby_mode.h"
#include "net/net_monitor.h"
#include "net/requests/account.h"
#include "net/requests/arena.h"
#include "net/requests/bag.h"
#include "platform/bridge/sdk_events.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/wallet.h"
#include "player/weapon_upgrade.h"
#include "ui/docks/arena_side.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr std::string_view SCENE_GAME = "game";
constexpr int kEnteredBattleReport = 120004;
// The highest room id that is not an arena: 28009 joins by QuickStart, 28010 by ArenaQuickStart.
constexpr int kLastPlainRoom = 28009;
constexpr float kPopUIDelay = 0.5f;
/// The loading screen fades for this long once seated. Its pictures, the title's and the open sea's, are then let go.
constexpr float kLoadingFade = 0.25f, kAfterLoading = 0.5f;

// The views that features put on the "View" object, in this order. A feature joins by having its component.
constexpr std::string_view kFeatureViews[] = {
    "ArenaView",        "BenefitView",     "MiniGameView", "LevelUpView",       "GoldenPigView",
    "LedView",          "PlayerGuide",     "WingTip",      "CertificationView", "GameUIForgeView",
    "NewbieRewardView", "AchievementView", "BallinkoView"};

/// The root of the battle scene: asks for a seat, and builds the table's interface once it has one.
class SceneGame final : public ListeningComponent {
public:
    static void Describe(Members<SceneGame>& m) { REEF_FIELDS(SceneGame, loading, rootUI, view); }

private:
    void OnWake() override {
        loading->Object().SetActive(true);
        loading->LoadBg("lobby", SCENE_GAME);
        loading->FinishLoading();
    }

    // Listening begins before OnStart asks for a seat, so the answer finds its handler.
    void OnEnable() override {
        Hear(Events::EVT_TABLE_INFO, &SceneGame::OnEventTableInfo);
        Hear(Events::SET_GRAPHIC_QUALITY, &SceneGame::SetGraphicQuality);
        Hear(Events::SET_FPS_LEVEL, &SceneGame::SetFPSLevel);
        Hear(SdkEvents::MSG_LOGOUT, &SceneGame::OnSDKLogout);
    }

    void OnStart() override {
        Global::currentScene = SCENE_GAME;
        BI::Inst().ReportBi(kEnteredBattleReport, {});
        // Seat positions and fish paths are derived from this measure, so it comes before the
        // request that fills the table.
        sea.Measure();
        loading->tips2->SetText(Loading::tips);
        NetSender::BagInfo();
        UI::canvas = Object();
        UI::view = view;
        const ObjectRef perspective = World::Find("Camera_PerspectiveEffect");
        // The camera is optional: without the object UI holds null, and users of it must check.
        UI::perspectiveCamera = perspective ? perspective->GetComponent<Camera>() : nullptr;
        UIPopup::Load("ui_base", "touch_effect", true);
        // The chosen room is used up here. A later start without a new choice passes 0, which goes
        // to QuickStart as a plain room.
        JoinTable(std::exchange(Logic::enterRoomId, 0));
        HandlerPlayerProperty::Inst().SyncUserData();
        // The events report only later changes, so the stored settings are applied once by hand.
        SetGraphicQuality();
        SetFPSLevel();
        Attach("GameTaskManagerView");
    }

    void Update() override { sea.Follow(); }

    void OnDestroy() override {
        Log::Info("Leaving the battle scene");
        NewbieReward::ResetNewbieData();
        GoldenPig::GoldenPigRelease();
        NianMonster::Destory();
        MiniGame::cardNum = 0;
    }

    static void JoinTable(int roomId) {
        // Set before the request goes out, since the seats read this flag to choose their panels.
        Arena::inArena = roomId > kLastPlainRoom;
        if (Arena::inArena) {
            NetSender::ArenaQuickStart();
        } else {
            NetSender::QuickStart(roomId);
        }
    }

    // A name without a registered class is skipped silently, so the feature list may name views
    // that are absent. A misspelt name vanishes in the same way.
    void Attach(std::string_view feature) {
        if (Classes::Find(feature)) view->AddComponent(feature);
    }

    void SetGraphicQuality() {
        constexpr int kLowDetail = 150, kFullDetail = 300;
        const int level = Prefs::GetInt("quality_level", 1);
        // Levels run from 0 to 2, and any other stored value changes nothing. Level 0 turns bloom
        // off and caps shader detail at 150; levels 1 and 2 keep bloom and use 300, differing only
        // in Quality::level.
        if (level < 0 || level > 2) return;
        const ObjectRef camera = World::Find("Camera_EffectBloom");
        if (const auto bloom = camera ? camera->GetComponent<CameraBloom>() : nullptr) bloom->SetEnabled(level > 0);
        Quality::level = Quality::kLow + level;
        Screen::SetResolution(Screen::Width(), Screen::Height(), Screen::IsFullScreen());
        Shader::SetMaximumLod(level == 0 ? kLowDetail : kFullDetail);
    }

    void SetFPSLevel() {
        constexpr std::array kFrameRates{30, 40, 60};
        // A negative value wraps to a huge unsigned one, so the single comparison below rejects
        // both ends. The default 1 gives 40 frames per second.
        const auto level = static_cast<size_t>(Prefs::GetInt("fps_level", 1));
        if (level < kFrameRates.size()) Screen::SetTargetFrameRate(kFrameRates[level]);
    }

    void OnEventTableInfo() {
        if (std::exchange(seated, true)) return;  // a second snapshot would lay a second interface over the first
        LobbyModeTips::enteredRoom = true;
        // The own cannon is always at the bottom.
        if (Game::seatId > 2) GameView::inst->Object().SetLocalAngle(180);
        Asset::LoadPrefab(rootUI, "ui_player", "player");
        Asset::LoadPrefab(rootUI, "ui_dock", InArenaRoom() ? "dock_game_arena" : "dock_game");
        Asset::LoadPrefab(rootUI, "ui_dock", "dock_game_fixed");
        // Attached only now, once a seat is known, and in the order of the list.
        for (const std::string_view feature : kFeatureViews) Attach(feature);
        Asset::LoadPrefab(view, "ui_player", "player_tips");
        Asset::LoadPrefab(rootUI, "ui_player", "player_info");
        Destroy(loading->Object(), kLoadingFade);
        CallAfter(kPopUIDelay, &SceneGame::DelayShowPopUI);
        // At 0.5 s the loading object, destroyed after 0.25 s, is gone. An earlier sweep would
        // find its pictures still in use and keep them.
        CallAfter(kAfterLoading, &Resources::UnloadUnusedAssets);
    }

    /// A beginner who has not had today's three-day gift is offered it once seated.
    static void DelayShowPopUI() {
        // Read when the delay ends, not when the seat was taken, so a gift received in between is
        // not offered again.
        if (Me::exp == 0 && ThreeDayGiftModel::canShow && !ThreeDayGiftModel::isRewardGeted &&
            !WeaponUpgrade::CheckModuleCondition("module_3day_reward") && !Game::isNewbiePlayer)
            UIPopup::Load("ui_lobby", "3day_gift", true);  // never a second gift window over one still open
    }

    // Takes things down from the inside out: the battle, then the connection, then the account,
    // and last the scene that holds this component.
    void OnSDKLogout() {
        Game::Release();
        NetMonitor::Inst().Close();
        Me::ForceLogout();
        SceneLoading::LoadScene("login");
    }

    Ref<Loading> loading;
    ObjectRef rootUI, view;
    SeaLayout sea;
    // Set by the first table info and not cleared again; a new scene starts with a new component.
    bool seated = false;
};

}  // namespace

REEF_COMPONENT(SceneGame);

}  // namespace reef
