// The roots of the two scenes on a new player's road.
#include "battle/engine/sea_layout.h"
#include "battle/protocol/game.h"
#include "boot/downloads/res.h"
#include "boot/scenes/scene_loading.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/global.h"
#include "core/logging.h"
#include "lobby/rooms/scene_lobby.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "net/requests/bag.h"
#include "net/requests/store.h"
#include "player/wallet.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

/// Takes the lobby's place for a player without experience: it asks for what the lobby would, and goes on to a battle.
class SceneNewbie final : public Component {
    static constexpr std::string_view SCENE_NEWBIE = "newbie";
    static constexpr float kStaySeconds = 1;

    void OnStart() override {
        Global::currentScene = SCENE_NEWBIE;
        BI::Inst().ReportBi(BIEvents::ENTER_LOBBY_SCENE);
        NetSender::BagInfo();
        NetSender::UpdateLotteryTypes();
        NetSender::RequestStoreConfig();
        NetSender::RequestNewGiftStoreConfig();
        HandlerPlayerProperty::Inst().SyncUserData();
        NetSender::SendFishMsg("user", "hallNotice");
        NetSender::SendNewShopData();
        GameLogger::Info("Play fish game.");
        Res::SyncGroups({}, {}, {"active", "lobby"});
        CallAfter(kStaySeconds, &SceneNewbie::CheckAutoQuickStart);
    }

    void CheckAutoQuickStart() {
        SceneLobby::autoPlayedState = true;
        SceneLoading::LoadScene("game", "game");
    }
};

/// The tutorial battle's scene, which the hot-update module opens in place of "game" while a step is open.
class SceneGuide final : public Component {
    static constexpr std::string_view SCENE_GUIDE = "guide";

    void OnWake() override { Global::currentScene = SCENE_GUIDE; }

    void OnStart() override {
        sea.Measure();
        UIPopup::Load("ui_base", "touch_effect", true);
    }

    void Update() override { sea.Follow(); }

    void OnDestroy() override {
        Game::Release();
        Game::isSingleMode = false;
    }

    SeaLayout sea;
};

}  // namespace

REEF_COMPONENT(SceneNewbie);
REEF_COMPONENT(SceneGuide);

}  // namespace reef
