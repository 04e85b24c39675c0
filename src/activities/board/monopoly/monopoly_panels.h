#pragma once

#include <string>

#include "activities/board/board_panels.h"
#include "activities/board/monopoly/monopoly_rewards.h"
#include "core/events/listening_component.h"
#include "engine/scene/component.h"

namespace reef {

class Button;
class Image;
class Text;
class UIScrollView;
struct MsgMonopolyGetTaskInfo;

/// The daily treasure: dice to spend today, what they earn, and the time until the day turns.
class MonopolyDailyReward final : public ListeningComponent, public DailyTreasureView, public ItemInfoBubble {
public:
    static void Describe(Members<MonopolyDailyReward>& m);

    void OnClickGet();
    void OnClickClose();
    void OnBtnItemInfo();

    Ref<Image> itemIcon;
    Ref<Text> itemText;
    ObjectRef button, taskTitleRoot;

private:
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    void Update() override { Tick(); }

    void Refresh();
    void OnGetReward();

    Ref<Text> totalCountText;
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
