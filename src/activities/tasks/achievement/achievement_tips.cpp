#include "core/events/activity_events.h"
#include "core/events/listening_component.h"
#include "engine/render/input.h"
#include "engine/widgets/text.h"

namespace reef {

/// The achievements' tooltip: it answers the activities' tooltip events. Without auto-hide it stays up until the next
/// press.
class AchievementTips final : public ListeningComponent {
public:
    static void Describe(Members<AchievementTips>& m) { REEF_FIELDS(AchievementTips, view, title, desc, autoHide); }

private:
    void OnEnable() override {
        Hear(Events::ACTIVITY_TIPS_SHOW, &AchievementTips::OnShow);
        Hear(Events::ACTIVITY_TIPS_HIDE, [this] { view->SetActive(false); });
    }

    void OnShow(const Args& args) {
        view->SetPosition(Vec3(args[0].Components()));
        view->SetLocalPosition(Vec3(Vec2(view->LocalPosition()), 0));
        title->SetText(args.String(1));
        desc->SetText(args.String(2));
        autoHide = args.Bool(3);
        view->SetActive(autoHide);
    }

    void Update() override {
        if (autoHide) return;
        if (!view->ActiveSelf()) {
            view->SetActive(true);
        } else if (Input::PointerWentDown()) {
            autoHide = true;
            view->SetActive(false);
        }
    }

    ObjectRef view;
    Ref<Text> title, desc;
    bool autoHide = true;
};

REEF_COMPONENT(AchievementTips);

}  // namespace reef
