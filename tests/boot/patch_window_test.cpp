/*
 * Puts a PatchWindow on a test canvas and checks how the patch screen answers events with its
 * tips, progress bar, message boxes and video. Events arrive by a direct OnHandleEvent or through
 * PatchEventDispatcher, for which the tests create an EventManager first. Run advances frames and
 * modules together, so that retries and loading can go on. The two storage tests install a
 * NativeSdk of their own that reports a chosen amount of free space.
 */
#include "boot/patch/patch_window.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/resources/content.h"
#include "engine/resources/resource_manager.h"
#include "engine/video/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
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
        // Sixty frames count as one second: Run(0.1f) makes 6 of them and Run(2) makes 120.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames();
            Modules::Update();
        }
    }

    // The base class has made the canvas by now, but the constructor's body has not run yet: the
    // window is added before the ResourceManager is created.
    Ref<PatchWindow> window = canvas->AddComponent<PatchWindow>();
};

TEST_F(PatchScreen, AnUnusableUpdateWindowIsAskedForTwiceASecondUntilItComes) {
    Content::MountFiles({{"ui/update/update_main.xml", "<"}});
    int failures = 0;
    Log::Observe([&](Log::Level level, std::string_view) { failures += level != Log::Level::Info; });
    window->OnHandleEvent(PatchEventMessageDefine::FoundNewApp());
    Run(2);
    // Two requests a second give about four in 2 seconds. The range leaves room for timing and for
    // a failure that logs more than one line, while a request in each of the 120 frames would
    // exceed it.
    EXPECT_THAT(failures, testing::AllOf(testing::Ge(2), testing::Le(8)));

    MountPackedContent();
    Run(1);
    EXPECT_TRUE(canvas->Find("update_main"));
}

TEST_F(PatchScreen, TheTipAndTheBarFollowTheRoad) {
    // The window finds these objects by name and place, so both have to match. The old text shows
    // that Initialize clears the tip.
    const ObjectRef panel = SceneObject::Create("bootLoading", canvas);
    SceneObject::Create("tips", SceneObject::Create("bootInfo", panel))->AddComponent<Text>()->SetText("old");
    SceneObject::Create("bootSlider", panel)->AddComponent<Slider>();
    Modules::Create<EventManager>();
    window->Initialize();
    const auto tips = panel->Find<Text>("bootInfo/tips");
    const ObjectRef bar = panel->Find("bootSlider");
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(tips->GetText(), "");
    EXPECT_FALSE(bar->ActiveSelf());

    using namespace PatchEventDispatcher;
    const auto step = [](EPatchStates state) { SendPatchStepsChangeMsg(state); };
    step(EPatchStates::UpdateHost);
    EXPECT_EQ(tips->GetText(), "正在同步服务器...");
    step(EPatchStates::DownloadWebFiles);
    step(EPatchStates::DownloadZip);
    step(EPatchStates::UnZipFile);
    EXPECT_EQ(tips->GetText(), "正在同步游戏内容...");
    EXPECT_TRUE(bar->ActiveSelf());
    SendManifestUpdateStepsMsg(3);
    EXPECT_EQ(tips->GetText(), "正在同步游戏清单(3)...");
    // One byte more than 1 MB is shown as 2 MB, so sizes round up.
    SendDownloadApkProgressMsg((int64_t{1} << 20) + 1, 0.5f);
    EXPECT_EQ(tips->GetText(), "正在下载最新游戏内容 (共2MB) (50.0%)");
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->GetValue(), 0.5f);
    // 5 << 30 bytes are 5120 MB, more than 32 bits can hold. The 5 << 28 bytes already loaded are
    // a quarter of that, as is 1 file of 4.
    SendDownloadProgressMsg(4, 1, int64_t{5} << 30, int64_t{5} << 28);
    EXPECT_EQ(tips->GetText(), "正在为您下载资源包 (共5120MB)");
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->GetValue(), 0.25f);
    step(EPatchStates::InstallPackage);
    EXPECT_EQ(tips->GetText(), "正在更新至最新版本…");
    EXPECT_FALSE(bar->ActiveSelf());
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
    // The clicked box is gone, so the one found afterwards under the same name is a new box.
    EXPECT_FALSE(box);
    EXPECT_TRUE(canvas->Find("bootMessageBox"));
}

TEST_F(PatchScreen, TheStorageCheckNeedsMoreRoomThanTheDownloadUnlessTheRoomIsUnknown) {
    struct Device : NativeSdk {
        Value CallStatic(std::string_view, std::string_view method, const Args&) override {
            // Counts the questions, so the test can tell that a download of 0 bytes does not ask
            // the device.
            asked += method == "getDeviceAvailableSpace";
            return method == "getDeviceAvailableSpace" ? Value(freeBytes) : Value();
        }
        int64_t freeBytes = 100;
        int asked = 0;
    };
    const auto device = std::make_shared<Device>();
    NativeSdk::installed = device;
    EXPECT_TRUE(PatchWindow::CheckMobileStorageSpaceEnough(0));
    EXPECT_EQ(device->asked, 0);
    // Free space must exceed the size: with 100 bytes free, 99 passes and 100 does not.
    EXPECT_TRUE(PatchWindow::CheckMobileStorageSpaceEnough(99));
    EXPECT_FALSE(PatchWindow::CheckMobileStorageSpaceEnough(100));
    // A negative answer means that the room is unknown, and then even 1 << 40 bytes are let
    // through.
    device->freeBytes = -1;
    EXPECT_TRUE(PatchWindow::CheckMobileStorageSpaceEnough(int64_t{1} << 40));
}

TEST_F(PatchScreen, AShippedVideoReplacesTheStillPictureOnceTheDownloadBegins) {
    std::string clip = "YUV4MPEG2 W16 H16 F5:1 Ip A1:1 C420jpeg\n";
    // A 16 x 16 picture in 4:2:0 takes 256 bytes of brightness and two colour planes of 64, 384 in
    // sum. Ten pictures at 5 a second last 2 seconds, longer than the 0.7 seconds run below.
    for (int picture = 0; picture < 10; ++picture) clip += "FRAME\n" + std::string(384, '\x80');
    Content::MountFiles({{"video/cgVideo.y4m", clip}});
    const ObjectRef screen = SceneObject::Create("video", canvas), still = Block({}, {});
    screen->AddComponent<RawImage>()->SetAlpha(0);
    screen->AddComponent<VideoPlayer>()->playOnAwake = false;
    screen->AddComponent<VideoPlayerControl>()->Backaground = still;
    Run(0.1f);
    Modules::Create<EventManager>();  // as after the consent
    // Gives the control some frames with the new EventManager; the still picture has to stay until
    // the download is announced.
    Run(0.1f);
    EXPECT_TRUE(still->ActiveSelf());
    PatchEventDispatcher::SendFoundUpdateFilesMsg(1, 1);
    Run(0.5f);
    EXPECT_FALSE(still->ActiveSelf());
    EXPECT_EQ(screen->GetComponent<RawImage>()->Alpha(), 1);
}

}  // namespace
}  // namespace reef
