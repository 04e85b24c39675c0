/*
 * Turns the docks on one object into placed buttons. A dock's request sets refresh, and LateUpdate
 * answers all requests of a frame with one Refresh, which sorts the docks by rank, gives each
 * visible one the next index of its family and lets Place find the cell or anchor. Grids are then
 * trimmed and their scroll areas refreshed before DOCK_REFRSH goes out. Separately, an orientation
 * event moves the columns clear of the screen's insets. Fixed docks use no slots: their own
 * manager puts each under the parent it names.
 */
#include "ui/docks/dock_manager.h"

#include <algorithm>

#include "battle/protocol/game.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/base/log.h"
#include "engine/widgets/layout.h"
#include "ui/docks/arena_side.h"
#include "ui/lists/ui_grid.h"
#include "ui/lists/ui_scroll_rect.h"
#include "ui/screen/ui.h"

namespace reef {
namespace {

// From the screen's edge.
constexpr float kLobbyColumn = 48, kBattleColumn = 40, kNextColumn = 120, kNextScroll = 75;

// Points at the members that hold one family's slots. A family with a grid must name its scroll
// area too, since Refresh uses the scroll area wherever the grid is set.
struct Family {
    DockManager::Anchors DockManager::*anchors;
    Ref<UIScrollRectSnap> DockManager::*scroll = nullptr;
    Ref<UIGrid> DockManager::*grid = nullptr;
};

/// By Dock::Position.
constexpr std::array<Family, 9> kFamilies{{
    {&DockManager::leftEdge},
    {&DockManager::left, &DockManager::leftScroll, &DockManager::leftDockGrid},
    {&DockManager::leftNext, &DockManager::leftNextScroll, &DockManager::leftNextDockGrid},
    {&DockManager::rightEdge},
    {&DockManager::right, &DockManager::rightScroll, &DockManager::rightDockGrid},
    {&DockManager::rightNext, &DockManager::rightNextScroll, &DockManager::rightNextDockGrid},
    {&DockManager::top},
    {&DockManager::bottom},
    {&DockManager::bottomBig},
}};

void SetX(SceneObject& object, float x) { object.SetAnchoredPosition({x, object.AnchoredPosition().y}); }

void SetX(const DockManager::Anchors& anchors, float x) {
    for (const ObjectRef& anchor : anchors) SetX(*anchor, x);
}

void SetX(const Ref<UIScrollRectSnap>& scroll, float x) {
    if (scroll) SetX(scroll->Object(), x);
}

}  // namespace

REEF_COMPONENT(DockManager);
REEF_COMPONENT(FixedDockManager);

Ref<DockManager> DockManager::inst;
Ref<FixedDockManager> FixedDockManager::inst;

void DockManager::Describe(Members<DockManager>& m) {
    m.Base<Component>();
    REEF_FIELDS(DockManager, leftEdge, left, leftNext, rightEdge, right, rightNext, top, bottom, bottomBig, leftScroll,
                leftNextScroll, rightScroll, rightNextScroll, leftDockGrid, leftNextDockGrid, rightDockGrid,
                rightNextDockGrid, refresh);
    m.Method("Refresh", &DockManager::Refresh);
}

void DockManager::Init() {
    Refresh();
    EventCenter::Listen(Events::DEVICE_ORIENTATION, this, &DockManager::OnEventDeviceOrientation);
    OnEventDeviceOrientation();
}

void DockManager::Release() {
    EventCenter::Ignore(Events::DEVICE_ORIENTATION, this, &DockManager::OnEventDeviceOrientation);
}

void DockManager::LateUpdate() {
    // The flag is cleared before the layout runs, so a request made during it is kept for the next
    // frame.
    if (std::exchange(refresh, false)) Refresh();
}

void DockManager::Refresh() {
    std::vector<Ref<Dock>> docks = Object().GetComponents<Dock>();
    // Stable, so that docks of equal rank keep the order of their components and do not change
    // places between layouts.
    std::stable_sort(docks.begin(), docks.end(),
                     [](const Ref<Dock>& a, const Ref<Dock>& b) { return a->CompareTo(*b) < 0; });
    // The next free index of each family. Left docks of ranks 8 and 7 and a bottom dock of rank 0
    // get left 1, left 0 and bottom 0. Hidden docks take no index, so they leave no gap.
    std::array<int, kFamilies.size()> taken{};
    for (const Ref<Dock>& dock : docks) {
        if (!dock || !dock->visible) continue;
        // Fixed lies past the end of the family table, so it has to be caught before it is used as
        // an index.
        if (dock->pos == Dock::Position::Fixed) {
            Log::Warning("Fixed dock not support : {} - {}", dock->bundleName, dock->prefabName);
        } else {
            Place(*dock, taken.at(static_cast<size_t>(dock->pos))++);
        }
    }
    for (const Family& family : kFamilies) {
        if (!family.grid || !(this->*family.grid)) continue;
        Clear(*(this->*family.grid));
        (this->*family.scroll)->Refresh();
    }
    // Sent last, so that listeners find the buttons in their new places.
    EventCenter::Trigger(Events::DOCK_REFRSH);
}

// Uses the family's grid when it is set, and its anchors otherwise. A grid grows by a cell when
// the index has none yet; anchors do not grow, so with three of them the dock with index 3 gets no
// slot.
void DockManager::Place(Dock& dock, int index) {
    const Family& family = kFamilies.at(static_cast<size_t>(dock.pos));
    if (const Ref<UIGrid> grid = family.grid ? this->*family.grid : nullptr) {
        const ObjectRef cell = grid->GetItem(index);
        dock.Show(cell ? cell : grid->Load("ui_dock", "dock_scroll_item", index));
    } else if (const Anchors& anchors = this->*family.anchors; index < std::ssize(anchors)) {
        dock.Show(anchors[index]);
    }
}

// Drops the unused cells at the end of a grid. Place fills from index 0 without gaps, so the first
// occupied cell from the back ends the search: with four cells and buttons in 0 and 1, cells 3 and
// 2 go.
void DockManager::Clear(UIGrid& grid) {
    // A button that was hidden in this frame is still a child of its cell, so the docks are asked instead.
    const std::vector<Ref<Dock>> docks = Object().GetComponents<Dock>();
    for (int i = grid.itemCount() - 1; i >= 0; --i) {
        const ObjectRef cell = grid.GetItem(i);
        const auto standsInCell = [&](const Ref<Dock>& dock) { return dock->go && dock->go->Parent() == cell; };
        if (std::any_of(docks.begin(), docks.end(), standsInCell)) break;
        if (cell) cell->SetActive(false);
        grid.RemoveAt(i);
    }
    // The scroll area is about to measure what is left.
    Layout::ArrangeNow(grid.Object());
}

// Sets absolute positions from the current insets, so it can run any number of times. Only x
// changes. Offsets on the right are negative: in a battle with an inset of 30, the right column
// stands at -70.
void DockManager::OnEventDeviceOrientation() {
    const float column = Game::playing ? kBattleColumn : kLobbyColumn;
    SetX(leftEdge, UI::leftSpace);
    SetX(left, UI::leftSpace + column);
    SetX(leftNext, UI::leftSpace + kNextColumn);
    SetX(leftScroll, UI::leftSpace);
    // The arena's own panel and its rope of goals stand where the second column would, and the first column's
    // buttons have gone to the right: the second column takes the first one's place.
    const bool besideArenaPanel = Game::playing && ArenaMovesDocksRight();
    // With an inset of 30 this gives 105, or 25 beside the arena's panel, where the shift is 120 -
    // 40 = 80.
    SetX(leftNextScroll, UI::leftSpace + kNextScroll - (besideArenaPanel ? kNextColumn - kBattleColumn : 0));
    SetX(rightEdge, -UI::rightSpace);
    SetX(right, -UI::rightSpace - column);
    SetX(rightNext, -UI::rightSpace - kNextColumn);
    SetX(rightScroll, -UI::rightSpace);
    SetX(rightNextScroll, -UI::rightSpace - kNextScroll);
}

void FixedDockManager::Describe(Members<FixedDockManager>& m) {
    m.Base<Component>();
    m.Field("refresh", &FixedDockManager::refresh);
    m.Method("Refresh", &FixedDockManager::Refresh);
}

void FixedDockManager::LateUpdate() {
    if (std::exchange(refresh, false)) Refresh();
}

void FixedDockManager::Refresh() {
    // Rank plays no part here: docks that name the same parent all go under it.
    for (const Ref<Dock>& dock : Object().GetComponents<Dock>()) {
        if (!dock || !dock->visible || dock->pos != Dock::Position::Fixed) continue;
        if (dock->FixedParent) {
            dock->Show(dock->FixedParent);
        } else {
            Log::Warning("Fixed dock parent is null : {} - {}", dock->bundleName, dock->prefabName);
        }
    }
}

REEF_EXPOSE(DockManager, s) { s.Variable("inst", &DockManager::inst); }

REEF_EXPOSE(FixedDockManager, s) { s.Variable("inst", &FixedDockManager::inst); }

}  // namespace reef
