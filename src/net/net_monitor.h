#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "net/monitor_host.h"

namespace reef {

struct MsgLogout;

/// Keeps the connection to the game server alive and recovers it. Every loss of the link is told in a message box whose
/// closing starts the next attempt: nothing is retried silently and nothing gives up.
class NetMonitor final : public Component {
public:
    static constexpr int NETWORK_STATE_DEFAULT = 0;
    static constexpr int NETWORK_STATE_CONNECTING = 1;
    static constexpr int NETWORK_STATE_CONNECTED = 2;

    static void Describe(Members<NetMonitor>& m);

    /// Created on first use and kept across scenes.
    static NetMonitor& Inst();

    /// Every later reconnect goes to the same address.
    void Connect(const std::string& server, int port);
    /// Whether the link is up.
    bool CheckState() const { return networkState == NETWORK_STATE_CONNECTED; }
    void Close();

    /// Asks whether the service is in maintenance; if not, goes on with StartReconnect.
    void CheckNetwork(const std::string& tips);
    /// Leaves the battle for the lobby and shows `tips`. Does nothing while a reconnect is under way.
    void StartReconnect(const std::string& tips);

    /// The rest of the program, as the monitor sees it.
    std::unique_ptr<MonitorHost> host = MakeMonitorHost();

private:
    void OnWake() override;
    void OnEnable() override { Subscribe(true); }
    void OnDisable() override { Subscribe(false); }
    void Update() override;

    void Subscribe(bool on);
    void OnSocketConnnectFinish();
    void OnEvtConnectSuccess();
    void OnEvtConnectFailed();
    void OnSocketConnnectError();
    void OnServerHeartbeat();
    void OnEvtLoginFinish();
    void OnMessageSocketClosed();
    void OnMsgLogout(const MsgLogout& msg);

    /// These two are false, and do nothing, when the news is out of date.
    bool LinkIsUp();
    bool LinkIsLost(std::string_view tipsKey);

    Routine Reconnect(float seconds);
    Routine SendHeartBeat();

    static inline Ref<NetMonitor> inst;
    static inline std::string serverHost;
    static inline int serverPort = 0;

    int networkState = NETWORK_STATE_DEFAULT;
    double lastHeartbeatTime = 0;  // when the server last showed life
    double nextTipsTime = 0;       // no weak-network toast before this
    std::optional<int> heartbeat;  // the running routine
};

}  // namespace reef
