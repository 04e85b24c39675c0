#pragma once

#include "ui/windows/window_base.h"

namespace reef {

class Button;
class Image;
class LoopFlash;
class Text;

/// The draw of the day's last box: eight prizes round a board, and a light that stops on the server's choice.
class DailyTaskLottery final : public WindowBase {
public:
    static void Describe(Members<DailyTaskLottery>& m);

    void OnBtnGo();
    void Finish();

    Ref<LoopFlash> loopFlash;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> counts;
    Ref<Button> btnGo;
    Ref<Text> countdown, txt;
    /// Until the box opens by itself.
    int seconds = 5;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void CountDown();
    void OnEvtBigReward(const Args& args);

    bool claimed = false, won = false, finished = false;
};

}  // namespace reef
