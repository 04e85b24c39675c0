#pragma once

#include "activities/tasks/daily_task_model.h"
#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// One row of the day's tasks.
class DailyTaskItem final : public Component {
public:
    static void Describe(Members<DailyTaskItem>& m);

    void SetData(const ActivityDailyTask::Item& item);
    void OnClickShareBtn();

    Ref<Image> bg, icon;
    Ref<Text> task, reward, gainDiamond;
    ObjectRef finish, diamondImg;
    /// Before the row slides into its place.
    float animDelay = 0;

private:
    void OnStart() override;
};

}  // namespace reef
