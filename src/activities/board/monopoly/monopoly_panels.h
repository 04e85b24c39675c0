#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Button;
class Image;
class Text;
class UIScrollView;
struct MsgMonopolyGetTaskInfo;

/// Hours, minutes and seconds, each of two digits or more: 90061 is "25:01:01".
std::string MonopolyClock(int seconds);

/// The daily treasure: dice to spend today, what they earn, and the time until the day turns.
class MonopolyDailyReward final : public Component {
public:
    static void Describe(Members<MonopolyDailyReward>& m);

    void OnClickGet();
    void OnClickClose();
    void OnBtnItemInfo();
    void OnBtnItemInfoClose();

    Ref<Image> dailyRewardSlider, itemIcon;
    Ref<Text> dailyRewardtext, itemText, timerText, info_title_text, info_content_text;
    ObjectRef button, getRewardImage, tomorrowImage, goonChanllageImage, taskTitleRoot, infoGo, infoCloseBtn;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Refresh(); }
    void Update() override;

    void Refresh();
    void OnGetReward();
    void ShowButton(ObjectRef state);
    bool IsDone() const;

    Ref<Text> totalCountText;
    float timer = 0;
};

/// The tasks that pay dice.
class MonopolyGetDice final : public Component {
public:
    static void Describe(Members<MonopolyGetDice>& m);

    void OnBtnGetAll();
    void OnBtnClose();

    Ref<UIScrollView> scrollView;
    Ref<Button> btnGetAll;
    Ref<Image> imgGetAll;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTaskInfo(const Args& args);
    void OnTaskReward(const Args& args);
};

/// One task of the list: its dice, its progress, and a claim, a way there or a tick.
class MonopolyGetDiceItem final : public Component {
public:
    static void Describe(Members<MonopolyGetDiceItem>& m);

    void SetData(const MsgMonopolyGetTaskInfo& info, int index);
    void OnBtnGet();
    void OnBtnGo();
    /// Claims by the row's own field name, which the server takes beside the list's.
    void GetTaskReward();

    Ref<Image> icon;
    Ref<Text> count, desc, progress;
    ObjectRef btnGet, btnGo, finished;
    std::string taskId;
};

}  // namespace reef
