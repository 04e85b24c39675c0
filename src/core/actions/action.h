#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/scene/scene_object.h"

namespace reef {

class GAction;
using ActionPtr = std::shared_ptr<GAction>;

/// A timed change of a scene object. Build one with the factories and hand it to RunAction:
///
///     RunAction(icon, GAction::Sequence(GAction::MoveTo(0.3f, goal)->Ease(EaseType::BackOut),
///                                       GAction::CallFunc(this, &Flight::OnLanded), GAction::RemoveSelf()));
///
/// Times are scaled seconds and placements are local. A bare GAction does nothing and takes no time.
class GAction : public std::enable_shared_from_this<GAction> {
public:
    using CallBack = Callback<void()>;

    static void Describe(Members<GAction>& m);

    static ActionPtr Show();
    static ActionPtr Hide();
    static ActionPtr RemoveSelf();
    static ActionPtr FlipX();
    static ActionPtr FlipY();
    static ActionPtr CallFunc(CallBack cb);
    /// A method of `owner`, or a closure that is skipped once `owner` is gone.
    template <class Owner, class F>
    static ActionPtr CallFunc(Owner* owner, F function) {
        return CallFunc(CallBack(owner, std::move(function)));
    }

    static ActionPtr DelayTime(float interval);
    /// Adds up with any other movement of the object.
    static ActionPtr MoveBy(float duration, Vec2 deltaPosition);
    static ActionPtr MoveTo(float duration, Vec3 endPosition);
    /// Ends at z = 0.
    static ActionPtr MoveTo(float duration, Vec2 endPosition) { return MoveTo(duration, Vec3(endPosition, 0)); }
    static ActionPtr BezierTo(float duration, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    /// The rotations turn about z and clear any tilt; RotateTo takes the shorter way.
    static ActionPtr RotateBy(float duration, float deltaAngle);
    static ActionPtr RotateTo(float duration, float destAngle);
    static ActionPtr ScaleTo(float duration, float sx, float sy, float sz);
    static ActionPtr ScaleTo(float duration, float scale) { return ScaleTo(duration, scale, scale, scale); }
    static ActionPtr ScaleBy(float duration, float sx, float sy, float sz);
    /// Fades the object's own sprite renderer, or else its graphic.
    static ActionPtr FadeTo(float duration, float alpha);
    /// Fades the object's canvas group, or else its graphic.
    static ActionPtr CanvasGroupAlphaFadeTo(float duration, float alpha);
    static ActionPtr TintTo(float duration, float r, float g, float b);
    /// Fades every renderer on and below the object, widgets aside.
    static ActionPtr BlendTo(float duration, float a);
    /// The hit flash of the object's material.
    static ActionPtr Flash();
    /// Shows the sprites `prefix`01, `prefix`02 ... of an atlas in turn; they are cached under `name`.
    static ActionPtr Animate(std::string_view name, std::string_view atlasName, std::string_view prefix,
                             const std::vector<int>& frameIds, float interval);
    static ActionPtr Animate(std::string_view name, std::string_view atlasName, std::string_view prefix, int frameCount,
                             float interval);

    /// One after the other. A composite ignores its own ease; its children keep theirs.
    static ActionPtr Sequence(const std::vector<ActionPtr>& actions);
    template <class... More>
    static ActionPtr Sequence(const ActionPtr& first, const More&... more) {
        return Sequence(std::vector<ActionPtr>{first, more...});
    }
    /// All at once.
    static ActionPtr Spawn(const std::vector<ActionPtr>& actions);
    template <class... More>
    static ActionPtr Spawn(const ActionPtr& first, const More&... more) {
        return Spawn(std::vector<ActionPtr>{first, more...});
    }
    /// An instant action runs one time fewer than `times`.
    static ActionPtr Repeat(ActionPtr act, uint32_t times);
    /// Of an action that takes time. It works only as the outermost action.
    static ActionPtr RepeatForever(ActionPtr act);

    virtual ~GAction() = default;

    /// An unstarted copy that eases linearly.
    virtual ActionPtr Clone() const { return nullptr; }
    virtual bool IsDone() const { return true; }
    virtual void StartWithTarget(ObjectRef object) { target = object; }
    virtual void Step(float /*dt*/) {}
    virtual void Stop() { target = nullptr; }
    /// Shows the state at `time`, from 0 to 1.
    virtual void Update(float /*time*/) {}
    /// Returns this action.
    ActionPtr Ease(EaseType type);

    bool markDelete = false;
    float duration = 0;
    ObjectRef target;
    EaseType ease = EaseType::Linear;
};

/// An action that takes time. It shows its start state in the frame in which it starts.
class GActionInterval : public GAction {
public:
    explicit GActionInterval(float seconds) { InitWithDuration(seconds); }

    /// No time at all is stored as the least time, so that the normalised time is always defined.
    void InitWithDuration(float d);

    bool IsDone() const override { return elapsed >= duration; }
    void StartWithTarget(ObjectRef object) override;
    void Step(float dt) override;

    float elapsed = 0;
    bool firstTick = true;
};

/// An action that acts once, in the frame in which it starts.
class GActionInstant : public GAction {
public:
    void Step(float) override { Update(1); }
};

inline namespace SceneObjectExtension {

/// The action starts at the driver's next update and goes on while the object is inactive. Throws for a dead object.
void RunAction(ObjectRef object, ActionPtr action);

/// These reach only actions that have started: one that was run in this same frame is not stopped.
void StopAction(ObjectRef object, const ActionPtr& action);
void StopAllActions(ObjectRef object);

}  // namespace SceneObjectExtension
}  // namespace reef
