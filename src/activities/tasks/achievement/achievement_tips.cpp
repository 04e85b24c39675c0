#include "core/events/activity_events.h"
#include "ui/notices/common_tips.h"

namespace reef {

/// The achievements' tooltip: it answers the activities' tooltip events. Without auto-hide it stays up until the next
/// press.
class AchievementTips final : public TipsBubble {
public:
    static void Describe(Members<AchievementTips>& m) { m.Base<TipsBubble>(); }
    AchievementTips() : TipsBubble({Events::ACTIVITY_TIPS_SHOW, Events::ACTIVITY_TIPS_HIDE}) {}

private:
    /// At the pressed place in the window's own plane, the size its template gives it.
    void Place(Vec3 at) override {
        view->SetPosition(at);
        view->SetLocalPosition(Vec3(Vec2(view->LocalPosition()), 0));
    }
};

REEF_COMPONENT(AchievementTips);

}  // namespace reef
