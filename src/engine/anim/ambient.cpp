/*
 * Passes the pace of Calm on to the clip players and particle systems of a decorated subtree.
 * Ambient::Update works out the pace and walks the tree when the pace or the hierarchy has
 * changed. StaysAwake acts the other way and holds Calm awake while it is enabled.
 */
#include "engine/anim/ambient.h"

#include "engine/anim/calm.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/pointer.h"

namespace reef {
namespace {

/// Gives the pace to the players and systems of the object and below it, but for the parts under an Ambient of their
/// own.
void Pace(SceneObject& object, float pace) {
    for (const auto& component : object.Components()) {
        if (auto* player = dynamic_cast<ClipPlayer*>(component.get())) player->ambientPace = pace;
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) system->ambientPace = pace;
    }
    // Only children are tested, since the object the walk starts from carries an Ambient itself.
    for (SceneObject* child : object.Children())
        if (!child->GetComponent<Ambient>()) Pace(*child, pace);
}

bool AnyOnScreen(const SceneObject& object, const Rect& screen) {
    if (!object.ActiveInHierarchy()) return false;
    if (object.GetComponent<Renderer>()) {
        const Rect local = object.LocalRect();
        // The inverted infinite bounds let the first corner set both ends.
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        // All four corners are needed because of rotation: a square turned by 45 degrees would
        // have no width if measured by two opposite corners.
        for (const Vec2& corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec2 point = Pointer::LocalToScreen(object, corner);
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        if (bounds.min.x < screen.max.x && bounds.max.x > screen.min.x && bounds.min.y < screen.max.y &&
            bounds.max.y > screen.min.y)
            return true;
    }
    // Children are searched even when their parent's own rectangle is off the screen, as they may
    // lie outside it.
    for (const SceneObject* child : object.Children())
        if (AnyOnScreen(*child, screen)) return true;
    return false;
}

}  // namespace

REEF_COMPONENT(Ambient);
REEF_COMPONENT(StaysAwake);

// Calm counts its holders, so each hold needs its release; with two of these enabled, rest waits
// for both.
void StaysAwake::OnEnable() { Calm::HoldAwake(true); }

void StaysAwake::OnDisable() { Calm::HoldAwake(false); }

void Ambient::Describe(Members<Ambient>& m) {
    m.Base<Component>();
    m.Field("crossing", &Ambient::crossing);
}

void Ambient::Update() {
    float pace = Calm::Pace();
    if (crossing) {
        // While unparked, the pace stays 1 even at rest. Once parked, it follows Calm, and it is
        // released when that is back at 1, so that waking eases in without a jump. The costly
        // OnScreen walk runs only at rest and before parking.
        if (Calm::Resting() && !parked && !OnScreen()) parked = true;
        if (!Calm::Resting() && pace >= 1) parked = false;
        pace = parked ? pace : 1;
    }
    // What is activated later, or moved here, takes the pace too.
    if (pace == applied && revision == World::HierarchyRevision()) return;
    // `applied` starts at -1, which is no pace, so the first Update gets here.
    applied = pace;
    revision = World::HierarchyRevision();
    Pace(Object(), pace);
}

bool Ambient::OnScreen() const { return AnyOnScreen(Object(), {Vec2(0), Screen::Size()}); }

}  // namespace reef
