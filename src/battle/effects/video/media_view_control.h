#pragma once

#include "engine/render/canvas.h"
#include "engine/video/media_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace reef {

/// The controls over a MediaPlayer: a play/pause button whose icon pops, and a seek bar that rises while it is paused.
class MediaViewControl final : public Component {
public:
    static void Describe(Members<MediaViewControl>& m);

    /// The bar hides `barHeight` below its anchor.
    void InitViewControl(float barHeight, Callback<void()> onSwitch);
    void ResetViewControlAndPlay();

    Ref<MediaPlayer> MyMediaPlayer;
    ObjectRef BottomBar;
    Ref<CanvasGroup> MediaCanvasGroup;
    Ref<Image> PlayImage;
    Ref<Button> ChangeButton, SwitchButton;
    Ref<Slider> SeekSlider;
    Ref<Text> TimeText;

private:
    enum class Step { Idle, PopIn, Settle };

    void OnStart() override;
    void Update() override;

    void Reset();
    void OnPlayPause();
    void OnSeek(float share);
    void RefreshBar();
    void RaiseBar(float share);
    void Begin(Step step);

    bool isPlaying = true;
    Step changeStep = Step::Idle;
    float mediaTimer = 0;
    Callback<void()> onSwitchChangeCallback;
    float bottomBarHeight = 0;
};

}  // namespace reef
