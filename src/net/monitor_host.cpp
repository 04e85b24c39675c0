/*
 * Connects the network monitor's requests to the real windows, scenes, platform SDK and player
 * state. The monitor sees only the MonitorHost interface, so its logic stays free of these layers.
 * GameHost keeps no state and forwards each call at once.
 */
#include "net/monitor_host.h"

#include "battle/protocol/game.h"
#include "boot/scenes/scene_loading.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "engine/base/log.h"
#include "guide/guide_manager.h"
#include "lobby/rooms/scene_lobby.h"
#include "platform/bridge/framework.h"
#include "platform/login/role_data.h"
#include "player/me.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

class GameHost final : public MonitorHost {
public:
    // `gone` runs even without a window, because the monitor hangs its next step on it, such as
    // reconnecting or changing the scene. In that case it runs before ShowBox returns, so callers
    // must have their state settled first.
    void ShowBox(const std::string& text, Callback<void()> gone) override {
        if (const auto box = UIPopup::IsReady() ? MessageBox::Inst() : nullptr)
            return box->ShowWithDestroy(nullptr, text, std::move(gone));
        Log::Warning("{}", text);
        gone();
    }

    // With no popup layer the toast is dropped, as nothing waits for it.
    void ShowToast(const std::string& text, float seconds) override {
        if (const auto toast = UIPopup::IsReady() ? MessageTip::Inst() : nullptr) toast->Show(text, seconds);
    }

    void LoadScene(std::string_view scene, std::string_view group) override { SceneLoading::LoadScene(scene, group); }

    void CheckNetwork(Callback<void(int)> answer) override { Sdk().checkNetwork(std::move(answer)); }

    void OnBound() override {
        BI::Inst().ReportBi(BIEvents::SEND_BIND_USER,
                            {"primary_role", RoleData::inst.IsPrimaryRole(Me::userId) ? 1 : 0});
        // Applies only to a player with no experience whose forced guide is not skipped.
        if (!GuideManager::IsSkipForceGuide() && Me::exp == 0) SceneLobby::autoPlayedState = false;
    }

    void ReleaseBattle() override { Game::Release(); }

    void ForceLogout() override { Me::ForceLogout(); }
};

}  // namespace

std::unique_ptr<MonitorHost> MakeMonitorHost() { return std::make_unique<GameHost>(); }

}  // namespace reef
