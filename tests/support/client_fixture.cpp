/*
 * Sets up the process-wide client state that a test runs on, and reads notices back out of the
 * scene. The log is observed first, so that errors raised while content and tables load are
 * recorded too. What the constructor changes is static and outlives the fixture, so the destructor
 * clears the scene and detaches the observer.
 */
#include "tests/support/client_fixture.h"

#include "battle/protocol/game.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "net/handler.h"
#include "player/me.h"
#include "tests/support/packed_content.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef {

// The text is copied out first, because the label goes away with the notice. The step of zero
// seconds runs a frame without letting time pass.
static std::string Dismiss(const Component& notice, const Text& label) {
    const std::string text = label.GetText();
    Destroy(notice.Object());
    World::Step(0);
    return text;
}

ClientFixture::ClientFixture() {
    Log::Observe([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    MountPackedContent();
    Asset::InitAsset();
    Global::Inst();
    Global::loadConfigFlag = false;  // an earlier test in the process may have replaced tables
    Global::LoadConfig();
    Global::enableHandleEventException = false;
    World::LoadScene("stage");
    World::Step(0);
    Handler::Init();
    Me::userId = kUserId;
}

ClientFixture::~ClientFixture() {
    World::Clear();
    Game::Release();  // the next test starts in the lobby
    Time::scale = 1;  // a test that hurries the game on would hurry every later test in the process
    // The observer holds `this`, so it must be gone before the members it writes to are destroyed.
    Log::Observe(nullptr);
}

void ClientFixture::Run(float seconds) {
    constexpr float kFrame = 1 / 16.f;
    // Time passes in whole frames, rounded up: 0.1 s takes two steps, 0.125 s in all. A sixteenth
    // is exact in binary, so 1 s is exactly 16 steps.
    for (float done = 0; done < seconds; done += kFrame) World::Step(kFrame);
}

void ClientFixture::Hear(std::initializer_list<std::string_view> events) {
    for (const std::string_view event : events) {
        EventCenter::ListenCS(event, this, [this](const std::string& name, const Args&) { heard.push_back(name); });
    }
}

std::string ClientFixture::TakeBoxText() {
    const auto box = MessageBox::_messageBox;
    return box ? Dismiss(*box, *box->tips) : "none";
}

std::string ClientFixture::TakeToastText() {
    const auto toast = World::FindComponent<MessageTip>();
    return toast ? Dismiss(*toast, *toast->textTips) : "none";
}

}  // namespace reef
