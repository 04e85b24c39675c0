#pragma once

#include <string>
#include <string_view>

#include "boot/patch/fsm_manager.h"
#include "boot/patch/patch_events.h"
#include "engine/scene/component.h"

namespace reef {

class Slider;
class Text;

/// The launcher's screen: it shows what the patch states announce, and turns the player's answers into transitions.
/// Its texts are fixed, because it runs before the tables are loaded.
class PatchWindow final : public Component {
public:
    void Initialize();
    void OnHandleEvent(const EventMessage& message);

    /// True also when the platform does not know.
    static bool CheckMobileStorageSpaceEnough(int64_t neededBytes);

    void OnClickUpdate();
    void OnClickClose();

    static inline Ref<PatchWindow> Instance;

private:
    void OnWake() override { Instance = this; }

    void OnStep(EPatchStates step);
    void OnFoundUpdateFiles(const PatchEventMessageDefine::FoundUpdateFiles& files);
    void OnPatchDone();
    void ShowProgress(float ratio, const std::string& tip);
    void OfferRetry(std::string_view logLine, std::string_view text, EPatchOperation retry);
    void AskForSpace(Callback<void()> checkAgain);
    Routine ShowForceUpdateWindow(bool delayed);

    EventGroup _eventGroup;
    bool _froceUpdate = false;
    std::string _installURL;
    ObjectRef _updateObj, _bootRoot, _bootInfoRoot, _bootSliderRoot;
    Ref<Text> _bootTips;
    Ref<Slider> _bootSlider;
};

namespace HotMessageBoxMgr {

/// A box that works before any bundle has arrived. Without a callback it has no button, and stays.
void ShowMessageBox(std::string_view title, std::string_view text, ObjectRef parent, Callback<void()> onButton);

}  // namespace HotMessageBoxMgr

/// Plays the boot video, when the client ships with one, while the boot groups download.
class VideoPlayerControl final : public Component {
public:
    static void Describe(Members<VideoPlayerControl>& m);

    /// The still picture that covers the player until the video is ready.
    ObjectRef Backaground;

private:
    void OnStart() override;
    void Play();

    EventGroup events;
};

}  // namespace reef
