// The two scenes from which a player logs in.

#include "battle/protocol/game.h"
#include "boot/downloads/loading.h"
#include "boot/scenes/scene_loading.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/socket_events.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/io/json_value.h"
#include "lobby/header/lobby_state.h"
#include "lobby/rooms/scene_lobby.h"
#include "net/net_monitor.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/sdk_events.h"
#include "platform/login/login_data.h"
#include "player/me.h"
#include "store/catalogue/store.h"
#include "ui/notices/message_box.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"

namespace reef {

/// Opens the login window, whose controller is the hot-update module's.
class SceneLogin final : public Component {
public:
    // Serves both as the value of `Global::currentScene` and as the scene that
    // `SceneTrial::GoToLogin` loads.
    static constexpr std::string_view SCENE_LOGIN = "login";

private:
    void OnStart() override {
        // The scene name and the canvas are set before the window is requested, so that code run
        // by the load already finds them.
        Global::currentScene = SCENE_LOGIN;
        UI::canvas = &Object();
        UIPopup::Load("ui_login", "loginNew", true);
        Audio::PlayMusic("bg_lobby");
        Model::Clear();
        LobbyPopNotice::inst.Release();
        BI::Inst().ReportBi(BIEvents::ENTER_LOGIN_SCENE);
    }

    void OnDestroy() override { GameSound::inst.ReSetData(); }
};
REEF_COMPONENT(SceneLogin);

/// The road without the login window: it starts the game's services and logs in as a guest.
class SceneTrial final : public Component {
public:
    static void Describe(Members<SceneTrial>& m) {
        m.Base<Component>();
        REEF_FIELDS(SceneTrial, loading);
    }

private:
    // Listens before `OnStart` launches the login, so no answer can arrive unheard. The normal
    // course is `OnLoginSuccess`, then `OnConnReply`, which opens the socket, then
    // `OnLoginFinish`. A failed connection leads to the login scene instead.
    void OnWake() override {
        EventCenter::Listen(Events::SOCKET_CONNECT_FAILED, this, &SceneTrial::OnConnectFailed);
        EventCenter::Listen(Events::LOGIN_FINISH, this, &SceneTrial::OnLoginFinish);
        EventCenter::Listen(SdkEvents::MSG_LOGIN_SUCCESS, this, &SceneTrial::OnLoginSuccess);
    }

    void OnStart() override {
        Global::currentScene = "preload";
        Log::Info("begin to sync manifest");
        loading->LoadBg("game", "lobby");
        StartRoutine(LogIn());
    }

    // Spreads the work over three frames: first the assets, then the game's services, then the
    // login request. The routine ends with that request; its result comes back as
    // `MSG_LOGIN_SUCCESS`.
    Routine LogIn() {
        Asset::InitAsset();
        co_await NextFrame();
        Global::StartGame();
        co_await NextFrame();
        Sdk().loginByType(AccountService::kGuestLogin);
    }

    void OnLoginSuccess(const Args& event) {
        BI::Inst().ReportBi(BIEvents::SDK_LOGIN_SUCCESS);
        // The account has to be in `Me` and `Global` before the connection is requested below, so
        // that whatever reads them from here on sees the new player and not the previous one.
        AdoptAccount(ToJson(event[0]));
        SceneLobby::autoPlayedState = {};
        BI::Inst().ReportBi(BIEvents::GET_CONN_BEGIN);
        SDK::GetConn({this, &SceneTrial::OnConnReply});
    }

    void OnConnReply(int code, const std::string& text) {
        if (code != Utils::kHttpOk) {
            BI::Inst().ReportBi(BIEvents::GET_CONN_FAILED);
            MessageBox::Inst()->ShowWithDestroy(&GoToLogin, AccountService::kRetryLater, &GoToLogin);
            Log::Warning("get conn error");
            return GoToLogin();
        }
        // This report counts the HTTP success alone. Whether the service granted a connection is
        // decided by the code in the body, read below.
        BI::Inst().ReportBi(BIEvents::GET_CONN_SUCCESS);
        const Json server = Json::Parse(text);
        // A missing code reads as -1, so a reply without one is not mistaken for success, and no
        // connection is opened with an absent address.
        if (server.Int("code", -1) != 0) return;
        BI::Inst().ReportBi(BIEvents::TCP_CONN_BEGIN);
        NetMonitor::Inst().Connect(server.String("ip"), server.Int("port"));
    }

    void OnConnectFailed() {
        BI::Inst().ReportBi(BIEvents::TCP_CONN_FAILED);
        GoToLogin();
    }

    void OnLoginFinish() {
        BI::Inst().ReportBi(BIEvents::CDN_LOBBY_BEGIN);
        Game::Release();
        Log::Info("Login finish exp={0}", Me::exp);
        // Experience tells a new player from a returning one: 0 loads "newbie", while 120, for
        // example, loads the lobby. `Me::exp` must therefore be filled in before `LOGIN_FINISH` is
        // raised.
        Me::exp != 0 ? SceneLoading::LoadScene("lobby", "lobby") : SceneLoading::LoadScene("newbie");
    }

    // Static, because `OnConnReply` also hands it to the message box as a plain function pointer.
    static void GoToLogin() { SceneLoading::LoadScene(SceneLogin::SCENE_LOGIN); }

    Ref<Loading> loading;
};
REEF_COMPONENT(SceneTrial);

}  // namespace reef
