/*
 * Runs a round of stacking: StartGame lays the base box, NextBox hangs a box under the mascot,
 * Drop lets it fall and Landed either ends the round or grows the stack and calls NextBox again.
 * The height, the score and the isCanPutDown flag live in StackUp::inst, shared with the views.
 * tBoxIndex points at the box being carried or falling, and the back of usedBox is that same box,
 * with the one it must land on just before it.
 */
#include "activities/chance/skill/stack_up/stack_up_model.h"

#include "activities/chance/skill/stack_up/stack_up.h"
#include "core/audio/audio.h"

namespace reef {
namespace {

constexpr float kUnitsPerHeight = 0.01f;
/// How far a box that missed the stack falls out of sight, and how long it takes.
constexpr float kTumbleDepth = 4, kTumbleSeconds = 0.7f, kTumbleTurn = 75;

}  // namespace

void StackUpModel::Describe(Members<StackUpModel>& m) {
    REEF_FIELDS(StackUpModel, mascot_node, mascot, move_root, move_root_box, tBox, moveBox, boxes, isSuccess,
                tBoxIndex);
    m.Method("NewGame", &StackUpModel::NewGame);
    m.Property("carrying", &StackUpModel::Carrying);
    m.Property("over", &StackUpModel::Over);
}

void StackUpModel::OnStart() {
    // Taken before a landing scrolls the root, so that NewGame can put it back.
    if (move_root) rootStart = move_root->LocalPosition();
    StartGame();
}

bool StackUpModel::Carrying() const { return !over && StackUp::inst.isCanPutDown; }

Vec3 StackUpModel::OnStage(const SceneObject& object) const { return Object().ToLocal(object.Position()); }

void StackUpModel::PlaceOnStage(SceneObject& object, Vec3 at) const { object.SetPosition(Object().ToWorld(at)); }

void StackUpModel::StartGame() {
    StackUp& game = StackUp::inst;
    game.NewGame();
    game.InitRewardDict();
    over = false;
    isSuccess = false;
    // The templates are scaled before the first MakeBox, since the boxes in play are cloned from
    // them.
    for (size_t i = 0; i < boxes.size() && i < game.boxScaler.size(); ++i)
        if (boxes[i]) boxes[i]->SetLocalScale(game.boxScaler[i]);
    Swing();

    tBoxIndex = 0;
    const int kind = game.GetBoxId(tBoxIndex);
    if (const ObjectRef base = MakeBox(kind, move_root_box)) {
        base->SetLocalPosition(Vec3(0));
        usedBox.push_back(base);
    }
    // The order has to begin with a kind that the height list holds, as at() throws otherwise. The
    // first kind is 2, so the stack starts at 75, below the lowest threshold: SetScore adds
    // nothing yet but refreshes the label.
    game.curHeight += game.boxHeightList.at(static_cast<size_t>(kind - 1));
    game.SetScore();
    ++tBoxIndex;
    NextBox();
}

void StackUpModel::Swing() {
    if (!mascot) return;
    const StackUp& game = StackUp::inst;
    const auto swingTo = [this](float x) {
        if (!mascot) return;
        Vec3 at = OnStage(*mascot);
        at.x = x;
        PlaceOnStage(*mascot, at);
    };
    mascotMove.Kill();
    mascotMove =
        Tweens::Sequence(mascot)
            .Append(
                Tweens::Number(mascot, kSwingLeft, kSwingRight, game.move_duration, swingTo).Ease(EaseType::SineInOut))
            .Append(
                Tweens::Number(mascot, kSwingRight, kSwingLeft, game.move_duration, swingTo).Ease(EaseType::SineInOut))
            .Loops(Tween::kForever);
    // The loop starts at kSwingLeft, so it waits while a first tween brings the mascot there from
    // wherever it stands; otherwise the mascot would jump.
    mascotMove.Pause();
    Tweens::Number(mascot, OnStage(*mascot).x, kSwingLeft, kFirstSwing, swingTo).OnComplete([this] {
        mascotMove.Play();
    });
}

ObjectRef StackUpModel::MakeBox(int kind, ObjectRef parent) const {
    // Kinds count from 1 and templates from 0. Callers have to test the result, which is empty for
    // an unknown kind or no parent.
    if (kind < 1 || kind > std::ssize(boxes) || !boxes[static_cast<size_t>(kind - 1)] || !parent) return {};
    const ObjectRef box = Clone(*boxes[static_cast<size_t>(kind - 1)], parent);
    box->SetActive(true);
    return box;
}

void StackUpModel::NextBox() {
    StackUp& game = StackUp::inst;
    const int kind = game.GetBoxId(tBoxIndex);
    // The order holds seven boxes: once they all stand, the game is won and over.
    if (kind == 0) return End();
    if (const ObjectRef box = MakeBox(kind, mascot_node)) {
        // Hangs the box below the node by its own height: kind 4, 60 high, sits at -0.6.
        box->SetLocalPosition(Vec3(0, -game.BoxHeight(kind) * kUnitsPerHeight, 0));
        usedBox.push_back(box);
    }
    game.isCanPutDown = true;
}

void StackUpModel::Drop() {
    if (over || !StackUp::inst.isCanPutDown || usedBox.size() < 2 || !move_root_box) return;
    const ObjectRef box = usedBox.back(), lower = usedBox[usedBox.size() - 2];
    if (!box || !lower) return;
    // Closes the drop until NextBox opens it again, so a box in the air cannot be dropped twice.
    StackUp::inst.isCanPutDown = false;
    // Under the stack's parent the box's x can be compared with the lower box's; keeping the world
    // position stops it from jumping.
    box->SetParent(move_root_box, Keep::World);
    // Settled at release, since the fall changes only the height. Over a box of scale 1.5 an
    // offset of 0.7 stays and 0.75 falls off.
    isSuccess = StackUp::Lands(box->LocalPosition().x, lower->LocalPosition().x, lower->LocalScale().x);
    Vec3 to = box->LocalPosition();
    // curHeight does not include this box yet, so it is the top of the stack: 75 puts the second
    // box at 0.75.
    to.y = StackUp::inst.curHeight * kUnitsPerHeight;
    boxTween = Tweens::LocalMove(box, to, kFall).Ease(EaseType::QuadIn).OnComplete({this, &StackUpModel::Landed});
}

void StackUpModel::Landed() {
    StackUp& game = StackUp::inst;
    const ObjectRef box = usedBox.back();
    if (!isSuccess) {
        if (mascot) mascotMove.Pause();
        Audio::PlayEffect("activity_stack_miss");
        const ObjectRef lower = usedBox.size() > 1 ? usedBox[usedBox.size() - 2] : ObjectRef();
        if (box && lower) TumbleOff(box, box->LocalPosition().x < lower->LocalPosition().x ? -1.f : 1.f);
        over = true;
        EventCenter::Trigger("evt_ddl_fail", {});
        return;
    }
    Audio::PlayEffect("activity_stack_land");
    if (move_root) {
        Vec3 at = OnStage(*move_root);
        // With moveHieght at 100 the root sinks by one stage unit per landing, whatever the box's
        // own height.
        at.y -= game.moveHieght * kUnitsPerHeight * kScroll;
        Tweens::Move(move_root, Object().ToWorld(at), 1);
    }
    // The order matters: tBoxIndex still names the landed box here, SetScore needs the new height,
    // and NextBox needs the next index.
    game.curHeight += game.BoxHeight(game.GetBoxId(tBoxIndex));
    game.SetScore();
    ++tBoxIndex;
    NextBox();
    EventCenter::Trigger("evt_ddl_success", {});
    // NextBox may just have ended the round; the finish is then announced after the last success.
    if (over) EventCenter::Trigger("evt_ddl_finish", {});
}

void StackUpModel::TumbleOff(ObjectRef box, float side) {
    Tweens::LocalMove(box, box->LocalPosition() + Vec3(side * 0.6f, -kTumbleDepth, 0), kTumbleSeconds)
        .Ease(EaseType::QuadIn);
    // The boxes stand turned so that their depth is the stack's height; the tumble turns them about the view's axis.
    const Quat upright = box->LocalRotation();
    // A miss to the right turns by a negative angle, so the box tips over to the side it falls to.
    // Multiplying from the left turns it about its parent's axis instead of its own.
    Tweens::Number(box, 0, -side * kTumbleTurn * kDegToRad, kTumbleSeconds, [box, upright](float angle) {
        if (box) box->SetLocalRotation(glm::angleAxis(angle, Vec3(0, 0, 1)) * upright);
    });
}

void StackUpModel::End() {
    over = true;
    StackUp::inst.isCanPutDown = false;
    if (mascot) mascotMove.Pause();
}

// Tweens are stopped before anything is reset: a running scroll would drag the root away from
// rootStart, and a finished fall would call Landed, which reads the back of an emptied usedBox.
void StackUpModel::NewGame() {
    for (const ObjectRef& box : usedBox) {
        if (box) {
            Tweens::Kill(box);
            Destroy(*box);
        }
    }
    usedBox.clear();
    boxTween.Kill();
    if (move_root) {
        Tweens::Kill(move_root);
        move_root->SetLocalPosition(rootStart);
    }
    if (mascot) Tweens::Kill(mascot);
    StartGame();
}

REEF_COMPONENT(StackUpModel);

}  // namespace reef
