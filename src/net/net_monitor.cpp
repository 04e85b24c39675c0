/*
 * Watches over the connection to the game server and brings it back when it fails. Socket events
 * and routed messages pass through LinkIsUp or LinkIsLost, which weed out news of a replaced or
 * closed connection before networkState changes. Update adds a check of its own, the time since
 * the last server heartbeat. A loss leads through CheckNetwork, StartReconnect and a message box
 * to Reconnect, which uses the address saved by Connect. Close returns to the default state, in
 * which late news and a waiting Reconnect have no effect.
 */
#include "net/net_monitor.h"

#include "battle/protocol/game.h"
#include "config/config.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/socket_events.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "net/link_records.h"
#include "net/messages/account.h"
#include "net/net_center.h"
#include "net/net_sender.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr float kHeartbeatSeconds = 5;
// Silence counts from the last server heartbeat or accepted connect event. Other traffic does not
// shorten it.
constexpr double kWeakSilence = 7;
constexpr double kDeadSilence = 10;
constexpr double kToastPause = 5;  // longer than from weak to dead, so one silence gets one toast
constexpr float kToastSeconds = 2;
constexpr float kReconnectDelayOutsideLobby = 1;

/// The network check's status when the service answers with an HTTP error.
constexpr int kMaintenance = -2;

constexpr std::string_view kLobby = "lobby";  // both the scene and its resource group

bool InLobby() { return Global::currentScene == kLobby; }

void SendOneHeartBeat() { NetSender::SendFishMsg("heart_beat", NetSender::kNoAction, {{"roomId", Game::BigRoomID()}}); }

}  // namespace

REEF_COMPONENT(NetMonitor);

REEF_EXPOSE(NetMonitor, s) {
    s.Property(
        "Inst", +[] { return Ref<NetMonitor>(NetMonitor::Inst()); });
}

void NetMonitor::Describe(Members<NetMonitor>& m) {
    m.Base<Component>();
    m.Method("Connect", &NetMonitor::Connect);
    m.Method("CheckState", &NetMonitor::CheckState);
    m.Method("Close", &NetMonitor::Close);
}

// Relies on OnWake having run by the time AddComponent returns, because that is where inst is set.
NetMonitor& NetMonitor::Inst() {
    if (!inst) SceneObject::Create("NetMonitor")->AddComponent<NetMonitor>();
    return *inst;
}

void NetMonitor::OnWake() {
    // A second component removes itself and leaves the first one in charge.
    if (inst) {
        SetEnabled(false);
        Destroy(*this);
        return Log::Warning("NetworkMonitor singleton error!");
    }
    inst = this;
    // The monitor loads scenes itself and must outlive the change, or its callbacks and routines
    // would lose their owner.
    World::KeepAcrossScenes(Object());
}

// Both directions walk the same tables, so an entry added here is also removed again.
void NetMonitor::Subscribe(bool on) {
    const std::pair<std::string_view, void (NetMonitor::*)()> events[] = {
        {Events::SOCKET_CONNECT_FINISH, &NetMonitor::OnSocketConnnectFinish},
        {Events::SOCKET_CONNECT_SUCCESS, &NetMonitor::OnEvtConnectSuccess},
        {Events::SOCKET_CONNECT_FAILED, &NetMonitor::OnEvtConnectFailed},
        {Events::SOCKET_CONNECT_ERROR, &NetMonitor::OnSocketConnnectError},
        {Events::SOCKET_RECV_HEARTBEAT, &NetMonitor::OnServerHeartbeat},
        {Events::LOGIN_FINISH, &NetMonitor::OnEvtLoginFinish}};
    for (const auto& [event, method] : events) {
        on ? EventCenter::Listen(event, this, method) : EventCenter::Ignore(event, this, method);
    }
    const std::pair<std::string_view, NetCenter::Listener> messages[] = {
        {Messages::logout, {this, &NetMonitor::OnMsgLogout}},
        {Messages::socket_closed, {this, &NetMonitor::OnMessageSocketClosed}}};
    for (const auto& [key, listener] : messages)
        on ? NetCenter::Listen(key, listener) : NetCenter::Ignore(key, listener);
}

void NetMonitor::Connect(const std::string& server, int port) {
    serverHost = server;
    serverPort = port;
    Log::Info("NetMonitor Connect to {}:{}", server, port);
    Log::Info("NetMonitor Connect networkState=1");
    // Set before the attempt starts, because LinkIsUp and LinkIsLost ignore all news in the
    // default state.
    networkState = NETWORK_STATE_CONNECTING;
    NetCenter::Connect(server, port);
}

void NetMonitor::Close() {
    networkState = NETWORK_STATE_DEFAULT;
    NetCenter::Close();
    // Emptied as well as stopped, so that the next successful connection starts a new routine.
    if (heartbeat) StopRoutine(*std::exchange(heartbeat, std::nullopt));
}

void NetMonitor::Update() {
    if (networkState != NETWORK_STATE_CONNECTED) return;
    const double now = Time::Now();
    const double silence = now - lastHeartbeatTime;
    if (silence > kDeadSilence) {
        // Close resets the state, so this branch runs once for a silence and not on each later
        // update.
        Close();
        CheckNetwork(Config::Str("网络连接已断开,正在玩命重连"));
    } else if (silence > kWeakSilence && now > nextTipsTime) {
        // With the last heartbeat at 100, the toast comes just after 107 and the next could come
        // only after 112, but the link is given up just after 110.
        nextTipsTime = now + kToastPause;
        host->ShowToast(Config::Str("网络不给力，正在玩命重连"), kToastSeconds);
    }
}

bool NetMonitor::LinkIsUp() {
    // Posted events come a frame after routed messages, so a logout or a close can overtake the news of its own link.
    if (networkState == NETWORK_STATE_DEFAULT || !NetCenter::Traffic().open) return false;
    networkState = NETWORK_STATE_CONNECTED;
    // Restarts the silence clock. With a time left over from the previous link, Update could
    // declare the new one dead at once.
    OnServerHeartbeat();
    return true;
}

bool NetMonitor::LinkIsLost(std::string_view tipsKey) {
    // While a connection is open, the news can only be of the one that it replaced.
    if (networkState == NETWORK_STATE_DEFAULT || NetCenter::Traffic().open) return false;
    // Changed before the check starts, so a second report of the same loss, such as a close after
    // an error, is turned away above.
    networkState = NETWORK_STATE_DEFAULT;
    CheckNetwork(Config::Str(tipsKey));
    return true;
}

void NetMonitor::OnSocketConnnectFinish() {
    if (LinkIsUp()) Log::Info("NetMonitor OnSocketConnnectFinish networkState=2");
}

void NetMonitor::OnEvtConnectSuccess() {
    if (!LinkIsUp()) return;
    Log::Info("NetMonitor OnEvtConnectSuccess networkState=2");
    // LinkIsLost does not stop the routine, so it may still be running after a reconnect. The test
    // keeps it to one loop.
    if (!heartbeat) heartbeat = StartRoutine(SendHeartBeat());
    host->OnBound();
}

void NetMonitor::OnServerHeartbeat() { lastHeartbeatTime = Time::Now(); }

void NetMonitor::OnEvtConnectFailed() {
    Log::Warning("NetMonitor OnEvtConnectFailed networkState=0");
    LinkIsLost("网络连接失败，正在重试");
}

void NetMonitor::OnSocketConnnectError() {
    Log::Warning("OnSocketConnnectError");
    LinkIsLost("网络连接已断开，正在重试");
}

void NetMonitor::OnMessageSocketClosed() {
    Log::Warning("OnMessageSocketClosed");
    // Triggered only if this message is what ended the link, not when an earlier event has already
    // reported the loss.
    if (LinkIsLost("网络连接已断开，正在重试")) EventCenter::Trigger(Events::SOCKET_DISCONNECT);
}

Routine NetMonitor::SendHeartBeat() {
    for (;;) {
        // Waits first, so the first heartbeat goes out 5 seconds after the start. The loop has no
        // end of its own; Close stops it.
        co_await Seconds(kHeartbeatSeconds);
        SendOneHeartBeat();
    }
}

void NetMonitor::CheckNetwork(const std::string& tips) {
    Log::Info("xoxoxo CheckNetwork networkState={}", networkState);
    const auto backToLogin = [this] {
        Close();
        host->LoadScene("login", kLobby);
    };
    // `tips` is captured by value, since the answer may come after the caller's string is gone.
    const auto onStatus = [this, tips, backToLogin](int status) {
        // Every status other than -2, success included, leads to a reconnect. Only maintenance
        // sends the player back to login.
        if (status != kMaintenance) return StartReconnect(tips);
        host->ShowBox(Config::Str("服务器正在更新维护，请稍后再试"), {this, backToLogin});
    };
    host->CheckNetwork({this, onStatus});
}

void NetMonitor::StartReconnect(const std::string& tips) {
    // Several checks can be waiting for an answer. The first to get here sets the state, and the
    // others find an attempt under way.
    if (networkState == NETWORK_STATE_CONNECTING) return;
    networkState = NETWORK_STATE_CONNECTING;
    if (Game::playing || Global::currentScene == "game") host->ReleaseBattle();
    if (!InLobby()) host->LoadScene(kLobby, kLobby);
    // The attempt starts when the box goes away. InLobby is asked at that moment, so the wait is 0
    // if the lobby has loaded by then and 1 second if not.
    host->ShowBox(tips, {this, [this] { StartRoutine(Reconnect(InLobby() ? 0 : kReconnectDelayOutsideLobby)); }});
}

Routine NetMonitor::Reconnect(float seconds) {
    Log::Info("reconnect after {} seconds", seconds);
    co_await Seconds(seconds);
    // Not after a Close meanwhile: the player has logged out.
    if (networkState != NETWORK_STATE_DEFAULT) NetCenter::Connect(serverHost, serverPort);
}

void NetMonitor::OnEvtLoginFinish() {
    Log::Info("NetMonitor OnEvtLoginFinish");
    if (!InLobby()) host->ReleaseBattle();
    // No experience marks a new player, who goes to the newbie scene without a resource group to
    // fetch first.
    Me::exp != 0 ? host->LoadScene(kLobby, kLobby) : host->LoadScene("newbie", {});
}

void NetMonitor::OnMsgLogout(const MsgLogout& msg) {
    Log::Warning("OnMsgLogout reason={}", msg.reason);
    Close();
    // Closing still lets messages that have arrived be routed, so they are cleared separately,
    // before they can reach listeners after the logout.
    NetCenter::Clear();
    host->ForceLogout();
    // Copies the flag, because the box can outlast `msg`. Scenes change only once the box is gone,
    // so the player can read the reason.
    const auto leave = [this, reload = msg.isReload] {
        // A reload drops the configuration and starts again from preload; a plain logout keeps it
        // and goes to login.
        if (reload) Config::Reset();
        host->LoadScene(reload ? "preload" : "login", {});
    };
    host->ShowBox(msg.info, {this, leave});
}

}  // namespace reef
