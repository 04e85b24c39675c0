#pragma once

#include <vector>

#include "core/events/listening_component.h"
#include "engine/anim/tween.h"

namespace reef {

/// The stack and the swing: a mascot carries the next box from side to side, a drop lets it fall onto the stack, and
/// a box that lands well on the one below makes the stack grow and the next box come. Distances are in the units of
/// this component's own object, the stage: a box of kind 1 is one unit wide and tall.
class StackUpModel final : public ListeningComponent {
public:
    static void Describe(Members<StackUpModel>& m);

    /// Clears the boxes of the game before and starts again from the base box, with height and score at nothing.
    void NewGame();
    /// Neither falling nor over: a box swings and may be dropped.
    bool Carrying() const;
    bool Over() const { return over; }

    ObjectRef mascot_node, mascot, move_root, move_root_box;
    Tween mascotMove, boxTween;
    ObjectRef tBox, moveBox;
    /// The templates of box kinds 1 to 6.
    std::vector<ObjectRef> boxes;
    std::vector<ObjectRef> usedBox;
    bool isSuccess = false;
    int tBoxIndex = 0;

    static constexpr float kSwingRight = 1, kSwingLeft = -1.5f, kFirstSwing = 1, kFall = 0.5f, kScroll = 1;

private:
    void OnStart() override;
    void OnEnable() override { Hear("evt_ddl_put_down", &StackUpModel::Drop); }
    void StartGame();
    void Swing();
    /// A copy of the box of that kind, shown under `parent`; none for a kind that the templates lack.
    ObjectRef MakeBox(int kind, ObjectRef parent) const;
    /// Hangs the next box of the order under the mascot, or ends the play when the order is used up.
    void NextBox();
    void Drop();
    void Landed();
    void TumbleOff(ObjectRef box, float side);
    void End();
    Vec3 OnStage(const SceneObject& object) const;
    void PlaceOnStage(SceneObject& object, Vec3 at) const;

    Vec3 rootStart{0};
    bool over = false;
};

}  // namespace reef
