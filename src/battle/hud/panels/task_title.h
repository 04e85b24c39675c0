#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/listening_component.h"

namespace reef {

class Animator;

/// The base of the panels of the task bar, which goes when the bar closes it. A panel calls ListenEvent when it is
/// enabled and IgnoreEvent when it is disabled.
class GameTaskBaseTitle : public Component {
protected:
    void ListenEvent();
    void IgnoreEvent();

private:
    void OnCloseTaskTitle(const Args& args);
};

/// The battle's task bar. Features announce and withdraw their panels on the bus, and it shows one at a time.
class GameTaskController final : public ListeningComponent {
public:
    struct TaskItemInfo {
        std::string bunldeName, prefabName;
        int prority = 0;
        bool isShowed = false;     ///< it has been in front
        bool isRemoveing = false;  ///< its reward has been claimed
    };

    static void Describe(Members<GameTaskController>& m);

    /// The only panels that the bar takes.
    static inline const std::map<std::string, int> taskProrityMap{
        {"title_panel", 1}, {"newbie_task_title", 2}, {"newbie_reward_title", 3}, {"pig_title", 4}};

    void OnBtnRight();

    /// In the order of announcement.
    std::vector<TaskItemInfo> list;
    /// The template of the panel in front; empty for none.
    std::string curTask;
    Ref<Animator> anim;
    ObjectRef btnRight, baseObj, tipImg;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnShowTopTitle(const Args& args);
    void OnSwapTopTitle(const Args& args);
    void OnHideAll();
    void OnResetAll();
    void OnNewbieRewardClaimed();
    void DelayResponse();

    void PushTaskInfo(const std::string& bundle, const std::string& name);
    void PopTask(const std::string& name);
    void ShowTaskInfo();
    void ChangeTaskTitle(std::string to);
    std::string GetSuitTask();
    bool IsFinished(std::string_view name);
    TaskItemInfo* Find(std::string_view name);
    void RefreshBtn();
    void ShowSwitch(bool shown);
};

}  // namespace reef
