#pragma once

#include <string>
#include <string_view>

#include "boot/downloads/res.h"
#include "engine/scene/component.h"

namespace reef {

class Image;
class Slider;
class Text;

/// The full-screen loading picture with its bar and tips. A scene gets it with `<Use template="ui/base/loading"/>`.
class Loading final : public Component {
public:
    static void Describe(Members<Loading>& m);

    /// Fetches the groups and calls back once they are there, which may be at once. Gives the bytes to fetch.
    int64_t Sync(Callback<void()> onSync, const GroupNames& groups);
    /// The title picture on the ways to and from the login, and the open sea on all others.
    void LoadBg(std::string_view currentScene, std::string_view nextScene);
    void FinishLoading();

    /// The bar never moves back.
    void OnProgress(float progress);
    /// Lets the bar creep through its first third while nothing reports.
    Routine UpdateProgress();

    /// The tip that was shown last, on whichever screen.
    static inline std::string tips;

    ObjectRef bg1, bg2;
    Ref<Slider> slider1, slider2;
    Ref<Text> tips1, tips2, detail, percent;
    /// They ride on the end of the bar.
    ObjectRef particle, particle2;

private:
    void OnWake() override;
    void ChangeTips();
    void OnFinish(bool success);
    Routine ResyncGroups();
    int64_t FetchGroups();
    void ShowBar(float progress);

    float sliderWidth = 0, dummyProgress = 0, realProgress = 0;
    GroupNames _groupNames;
    Callback<void()> _OnSync;
    /// In megabytes; 0 when nothing had to be fetched.
    int64_t totalSize = 0;
    double _beginDownloadTime = 0;
};

/// The small download ring on a button.
class DownloadView final : public Component {
public:
    static void Describe(Members<DownloadView>& m);

    void ShowDownload();
    void ShowWaiting(int64_t bytes);
    void SetProgress(float ratio);

    ObjectRef download, waiting;
    Ref<Image> progress;
    /// The marker at the ring's end.
    ObjectRef end;
    /// May be absent.
    Ref<Text> sizeText;
};

}  // namespace reef
