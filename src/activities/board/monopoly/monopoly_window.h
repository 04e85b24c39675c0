#pragma once

#include <string>

#include "activities/board/monopoly_data.h"
#include "ui/windows/window_base.h"

namespace reef {

class Image;
class Text;
class MonopolyBoard;
class MonopolyMap;

/// The dice board game's window: the map and the board, the level's prize, the bonus, the dice and the daily bar.
class Monopoly final : public WindowBase {
public:
    static void Describe(Members<Monopoly>& m);

    /// A pinball among the rewards refreshes the pinball's count of balls.
    static void CheckRewardGangZhu(const MonopolyRewards& rewards);

    void OnBtnClose();
    void OnBtnLevel();
    void OnBtnGetDice();
    void OnBtnDailyReward();

    Ref<Text> singlePoolText, doublePoolText, doublePoolItemText, additionText, itemText, dailyRewardSliderText,
        diceCount;
    Ref<Image> doublePoolItemImage, titleImage, dailyRewardSliderImage;
    ObjectRef monoRoot, singleTitleReward, doubleTitleReward, getDiceDot;
    Ref<MonopolyMap> map;
    Ref<MonopolyBoard> board;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnMap(const Args& args);
    void OnAdditionChange();
    void RefreshDice();
    void OnDailyReward();
    void OnTaskInfo(const Args& args);
    void OnClose() { Destroy(Object()); }
    void BuildTitlePool();
    void RefreshAddition();
    void HideCameras();

    bool autoGetDailyTask = true, manualClose = false;
    std::string fromBgm, curBgm;
    ObjectRef Camera_Main, Camera_EffectBloom, Camera_Effect;
};

}  // namespace reef
