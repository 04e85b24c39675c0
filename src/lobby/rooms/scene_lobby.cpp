/*
 * Sets up the lobby scene and then decides whether the player stays or goes on to a battle.
 * OnStart builds the screens and sends the requests; after a short delay CheckAutoQuickStart makes
 * the decision from static state that outlives the scene. Work meant for players who remain, such
 * as the "idle" download, waits for Stay.
 */
#include "lobby/rooms/scene_lobby.h"

#include "activities/chance/lucky_wheel_model.h"
#include "battle/engine/position.h"
#include "boot/downloads/res.h"
#include "boot/scenes/scene_loading.h"
#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/global.h"
#include "core/utils/server_clock.h"
#include "engine/scene/world.h"
#include "guide/guide_manager.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "net/requests/bag.h"
#include "net/requests/store.h"
#include "platform/certification/certification_view.h"
#include "player/hall.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// Counted from the end of OnStart; the screens and requests are under way by the time the decision
// is made.
constexpr float kDecisionDelaySeconds = 0.04f;

// The load order is the stacking order: screens loaded later lie over earlier ones.
void BuildScreens() {
    const ObjectRef root = World::Find("UI");
    Asset::LoadPrefab(root, "ui_lobby", Hall::show_troy ? "lobby_mode" : "lobby_mode_new");
    // Under the lobby's own buttons, so that its menu opens over the bottom row of docks.
    Asset::LoadPrefab(root, "ui_dock", "dock_lobby");
    Asset::LoadPrefab(root, "ui_lobby", "lobby");
    Asset::LoadPrefab(root, "ui_dock", "dock_lobby_fixed");
    UIPopup::Load("ui_base", "touch_effect", true);
}

void SendRequests() {
    NetSender::BagInfo();
    NetSender::UpdateLotteryTypes();
    NetSender::RequestStoreConfig();
    NetSender::RequestNewGiftStoreConfig();
    HandlerPlayerProperty::Inst().SyncUserData();
    NetSender::SendFishMsg("user", "hallNotice");
}

void LoadBattle() { SceneLoading::LoadScene("game", "game"); }

}  // namespace

void SceneLobby::OnStart() {
    Global::currentScene = SCENE_LOBBY;
    BI::Inst().ReportBi(BIEvents::ENTER_LOBBY_SCENE);
    Position::Init();
    UI::canvas = Object();
    BuildScreens();
    SendRequests();
    Utils::ListenNextDay();
    Audio::StopEffect("activity_bgm_jenga_free");
    CallAfter(kDecisionDelaySeconds, &SceneLobby::CheckAutoQuickStart);
}

void SceneLobby::CheckAutoQuickStart() {
    // A player with no experience goes straight to a battle, once, unless the forced guide is
    // skipped. The flag is static, so a return to this scene with experience still at 0 does not
    // repeat it.
    if (!autoPlayedState && !GuideManager::IsSkipForceGuide() && Me::exp == 0) {
        autoPlayedState = true;
        LoadBattle();
    } else if (std::exchange(RoomList::autoQuickStart, false) || Logic::enterRoomId > 0) {
        // Testing autoQuickStart also clears it, so it serves one visit. Logic::enterRoomId is
        // read but not cleared here.
        LoadBattle();
    } else {
        Stay();
    }
}

void SceneLobby::Stay() {
    // Removed only when the player stays, so it remains up on the way to a battle.
    Destroy(World::Find("Canvas/loading"));
    if (ActivityLuckyWheelModel::activityStep == ActivityLuckyWheelModel::kSpun)
        UIPopup::Load("ui_lucky_wheel", "lucky_wheel_start", false);
    Object().AddComponent<CertificationView>();
    // No callbacks are given, so neither progress nor the result is reported here.
    Res::SyncGroups({}, {}, {"idle"});
}

REEF_COMPONENT(SceneLobby);

REEF_EXPOSE(SceneLobby, s) {
    s.Variable("SCENE_LOBBY", &SceneLobby::SCENE_LOBBY);
    s.Variable("autoPlayedState", &SceneLobby::autoPlayedState);
}

}  // namespace reef
