/*
 * Records the screen size, recomputes the Position values and then refits the paths, which depend
 * on them; listeners hear of a change after both.
 */
#include "battle/engine/sea_layout.h"

#include "battle/engine/paths/path.h"
#include "battle/engine/position.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/render/screen.h"

namespace reef {

void SeaLayout::Measure() {
    measured = Screen::Size();
    Position::Init();
    Path::FitToView();
}

void SeaLayout::Follow() {
    if (Screen::Size() == measured) return;
    Measure();
    EventCenter::Trigger(Events::SCREEN_SIZE_CHANGED);
}

}  // namespace reef
