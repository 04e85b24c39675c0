#pragma once

#include "battle/engine/input/touch_engine.h"
#include "core/events/listening_component.h"

namespace reef {

/// Lets the player, or the wing, choose the fish to follow while the own lock or fury runs.
class SkillLock : public ListeningComponent {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual bool MayChoose(int fishId) const;
    /// The cannon fires at the fish only once the answer has set the seat's `lockFishId`.
    virtual void RequestLock(int fishId);
    void OnFishDie(const Args& args);

    int touchFishId = 0;  ///< outlasts a skill, so that the next one starts on the same fish
    TouchListener listener;

private:
    void OnClick(Vec2 point);
    void OnLockStat(const Args& args);
    void OnFuryStat(const Args& args);
    void OnAutoLock(const Args& args);
    void SwitchOn();
    void SwitchOff();
    void Choose(int fishId, bool animated);
};

}  // namespace reef
