#include "boot/patch/patch_window.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/resources/content.h"
#include "engine/resources/resource_manager.h"
#include "engine/widgets/button.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/native_sdk.h"
#include "tests/support/packed_content.h"
#include "tests/support/ui_fixture.h"

namespace reef {
namespace {

class PatchScreen : public UiFixture {
protected:
    PatchScreen() { Modules::Create<ResourceManager>(ResourceManager::Parameters{}); }
    ~PatchScreen() override {
        World::Clear();
        Modules::Shutdown();
        Log::Observe({});
    }

    static void Run(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames();
            Modules::Update();
        }
    }

    Ref<PatchWindow> window = canvas->AddComponent<PatchWindow>();
};

TEST_F(PatchScreen, AnUnusableUpdateWindowIsAskedForTwiceASecondUntilItComes) {
    Content::MountFiles({{"ui/update/update_main.xml", "<"}});
    int failures = 0;
    Log::Observe([&](Log::Level level, std::string_view) { failures += level != Log::Level::Info; });
    window->OnHandleEvent(PatchEventMessageDefine::FoundNewApp());
    Run(2);
    EXPECT_THAT(failures, testing::AllOf(testing::Ge(2), testing::Le(8)));

    MountPackedContent();
    Run(1);
    EXPECT_TRUE(canvas->Find("update_main"));
}

TEST_F(PatchScreen, TooLittleSpaceHoldsTheDownloadAndAsksAgain) {
    struct FullDevice : NativeSdk {
        Value CallStatic(std::string_view, std::string_view method, const Args&) override {
            return method == "getDeviceAvailableSpace" ? Value(int64_t{1} << 30) : Value();
        }
    };
    MountPackedContent();
    NativeSdk::installed = std::make_shared<FullDevice>();
    PatchEventMessageDefine::FoundUpdateFiles files;
    files.TotalSizeBytes = int64_t{1} << 32;  // nothing, if it were cut to 32 bits
    window->OnHandleEvent(files);
    const ObjectRef box = canvas->Find("bootMessageBox");
    box->Find<Button>("Frame/BtnGreen")->onClick.Emit();
    Frames();
    EXPECT_FALSE(box);
    EXPECT_TRUE(canvas->Find("bootMessageBox"));
}

}  // namespace
}  // namespace reef
