// The notice of firecrackers caught in battle: how many have come, and the way to the shark hunt, where the new year's
// shark is driven off.

#include "activities/chance/activity_road.h"
#include "activities/chance/shark_hunt/hunt_shark_views.h"
#include "core/events/event_center.h"
#include "core/events/firecracker_events.h"
#include "engine/text/format.h"
#include "engine/widgets/text.h"
#include "ui/windows/window_base.h"

namespace reef {

class FirecrackerDrop final : public WindowBase {
public:
    static void Describe(Members<FirecrackerDrop>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(FirecrackerDrop, count, caught);
        m.Method("OnBtnHunt", &FirecrackerDrop::OnBtnHunt);
    }

    void OnBtnHunt() {
        ActivityRoad::Open(HuntSharkViews::kTabTitle);
        CloseWindow();
    }

    Ref<Text> count;
    int caught = 0;  ///< since the notice opened

private:
    void OnEnable() override { Hear(Events::EVT_FIRECRACKER_LANDED, &FirecrackerDrop::OnLanded); }

    void OnLanded(const Args& args) {
        caught += args.Int(0);
        count->SetText(Format("x{0}", caught));
    }
};

REEF_COMPONENT(FirecrackerDrop);

}  // namespace reef
