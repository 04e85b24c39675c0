/*
 * Keeps the clock of actions that last, passes run and stop requests on to GActionManager, and
 * exposes the factories by name. The manager calls StartWithTarget and then Step at its updates;
 * Step turns the seconds gone by into a time from 0 to 1 for the virtual Update, where subclasses
 * change the object. Sequence, Spawn and Repeat call Update on their children directly, so a
 * child's own elapsed stays at 0 there.
 */
#include "core/actions/action.h"

#include <limits>

#include "core/actions/action_manager.h"

namespace reef {

void GAction::Describe(Members<GAction>& m) {
    m.Field("duration", &GAction::duration);
    m.Method("Ease", &GAction::Ease);
    m.Method("Clone", &GAction::Clone);
    m.Method("IsDone", &GAction::IsDone);
}

// The action must already be held by a shared_ptr, as those from the factories are, or
// shared_from_this throws.
ActionPtr GAction::Ease(EaseType type) {
    ease = type;
    return shared_from_this();
}

// Only an exact 0 is replaced, which keeps Step from dividing 0 by 0. Such an action still takes
// two steps: the first shows time 0, and the next one with a positive dt shows 1 and ends it.
void GActionInterval::InitWithDuration(float d) { duration = d == 0 ? std::numeric_limits<float>::epsilon() : d; }

void GActionInterval::StartWithTarget(ObjectRef object) {
    target = object;
    elapsed = 0;
    firstTick = true;
}

void GActionInterval::Step(float dt) {
    elapsed = firstTick ? 0 : elapsed + dt;
    firstTick = false;
    Update(Clamp01(elapsed / duration));
}

void SceneObjectExtension::RunAction(ObjectRef object, ActionPtr action) {
    GActionManager::Run(object, std::move(action));
}

void SceneObjectExtension::StopAction(ObjectRef object, const ActionPtr& action) {
    GActionManager::Stop(object, action);
}

void SceneObjectExtension::StopAllActions(ObjectRef object) { GActionManager::StopAll(object); }

REEF_EXPOSE(GAction, s) {
    using Text = std::string_view;
    using List = const std::vector<ActionPtr>&;
    s.Function("Show", &GAction::Show);
    s.Function("Hide", &GAction::Hide);
    s.Function("RemoveSelf", &GAction::RemoveSelf);
    s.Function("FlipX", &GAction::FlipX);
    s.Function("FlipY", &GAction::FlipY);
    s.Function("CallFunc", static_cast<ActionPtr (*)(GAction::CallBack)>(&GAction::CallFunc));
    s.Function("DelayTime", &GAction::DelayTime);
    s.Function("MoveBy", &GAction::MoveBy);
    s.Function("MoveTo", static_cast<ActionPtr (*)(float, Vec3)>(&GAction::MoveTo));
    s.Function("BezierTo", &GAction::BezierTo);
    s.Function("RotateBy", &GAction::RotateBy);
    s.Function("RotateTo", &GAction::RotateTo);
    s.Function("ScaleTo", static_cast<ActionPtr (*)(float, float, float, float)>(&GAction::ScaleTo));
    s.Function("ScaleTo", static_cast<ActionPtr (*)(float, float)>(&GAction::ScaleTo));
    s.Function("ScaleBy", &GAction::ScaleBy);
    s.Function("FadeTo", &GAction::FadeTo);
    s.Function("CanvasGroupAlphaFadeTo", &GAction::CanvasGroupAlphaFadeTo);
    s.Function("TintTo", &GAction::TintTo);
    s.Function("BlendTo", &GAction::BlendTo);
    s.Function("Flash", &GAction::Flash);
    // One name serves both overloads: a list is taken as frame ids, any other kind as a frame
    // count.
    s.Function(
        "Animate", +[](Text name, Text atlasName, Text prefix, const Value& frames, float interval) {
            return frames.GetKind() == Value::Kind::List
                       ? GAction::Animate(name, atlasName, prefix, frames.As<std::vector<int>>(), interval)
                       : GAction::Animate(name, atlasName, prefix, frames.Int(), interval);
        });
    s.Function(
        "Sequence", +[](List actions) { return GAction::Sequence(actions); });
    s.Function(
        "Spawn", +[](List actions) { return GAction::Spawn(actions); });
    s.Function("Repeat", &GAction::Repeat);
    s.Function("RepeatForever", &GAction::RepeatForever);
}

}  // namespace reef
