#pragma once

#include "core/events/listening_component.h"

namespace reef {

class Image;

/// The sweep over a skill's button, in a real battle and in the tutorial.
class SkillCooldown : public ListeningComponent {
public:
    static void Describe(Members<SkillCooldown>& m);

    virtual void StartCD(float seconds);
    /// Also called when the time has run out.
    virtual void StopCD();

    /// Its fill is the share of the time that is left.
    Ref<Image> maskImage;
    bool bCD = false;
    float cdTotal = 0, cdTimer = 0;

protected:
    /// Says so to the player when it is.
    bool RefuseWhileCooling() const;

private:
    void Update() override;
};

}  // namespace reef
