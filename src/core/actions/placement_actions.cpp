/*
 * Moves, turns and scales an object over time. StartWithTarget reads the present transform and
 * settles a delta, and Update sets the start value plus the eased share of that delta. MoveTo and
 * RotateTo build on their relative forms, while ScaleBy builds on ScaleTo. Each derived class
 * calls the base StartWithTarget first, because its own delta depends on the start value read
 * there.
 */
#include <cmath>

#include "core/actions/action.h"

namespace reef {
namespace {

class GActionMoveBy : public GActionInterval {
public:
    GActionMoveBy(float seconds, Vec3 delta) : GActionInterval(seconds), deltaPosition(delta) {}

    // Built directly, because the MoveBy factory takes a Vec2 and would lose the z of
    // deltaPosition.
    ActionPtr Clone() const override { return std::make_shared<GActionMoveBy>(duration, deltaPosition); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        startPosition = previousPosition = object->LocalPosition();
    }

    void Update(float t) override {
        if (!target) return;
        // With a delta of 10 from 0 and no easing, t = 0.5 puts the object at 5. If something else
        // then moves it to 8, startPosition becomes 3 and the action ends at 13.
        startPosition += target->LocalPosition() - previousPosition;  // what others moved it by stays
        previousPosition = startPosition + deltaPosition * Eased(ease, t);
        target->SetLocalPosition(previousPosition);
    }

protected:
    Vec3 deltaPosition, startPosition, previousPosition;
};

class GActionMoveTo final : public GActionMoveBy {
public:
    GActionMoveTo(float seconds, Vec3 end) : GActionMoveBy(seconds, Vec3(0)), endPosition(end) {}

    // endPosition is passed on, since deltaPosition holds only what the last start worked out.
    ActionPtr Clone() const override { return MoveTo(duration, endPosition); }

    void StartWithTarget(ObjectRef object) override {
        GActionMoveBy::StartWithTarget(object);
        deltaPosition = endPosition - startPosition;
    }

    void Update(float t) override {
        GActionMoveBy::Update(t);
        // Puts the object exactly on endPosition, which drops rounding as well as any shift by
        // others that the base class has carried along.
        if (t == 1 && target) target->SetLocalPosition(endPosition);
    }

private:
    Vec3 endPosition;
};

class GActionRotateBy : public GActionInterval {
public:
    GActionRotateBy(float seconds, float delta) : GActionInterval(seconds), deltaAngle(delta) {}

    ActionPtr Clone() const override { return RotateBy(duration, deltaAngle); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        startAngle = object->LocalAngle();
    }

    void Update(float t) override {
        if (target) target->SetLocalAngle(startAngle + Eased(ease, t) * deltaAngle);
    }

protected:
    float startAngle = 0, deltaAngle;
};

class GActionRotateTo final : public GActionRotateBy {
public:
    GActionRotateTo(float seconds, float end) : GActionRotateBy(seconds, 0), endAngle(end) {}

    ActionPtr Clone() const override { return RotateTo(duration, endAngle); }

    void StartWithTarget(ObjectRef object) override {
        GActionRotateBy::StartWithTarget(object);
        // Brings the angle within one turn, keeping its sign: 370 becomes 10. From 350 to an
        // endAngle of 10 the difference is -340, which the lines below make 20, so the object
        // turns on through 360 instead of going back.
        startAngle = std::fmod(startAngle, 360.f);
        deltaAngle = endAngle - startAngle;
        if (deltaAngle > 180) deltaAngle -= 360;
        if (deltaAngle < -180) deltaAngle += 360;
    }

private:
    float endAngle;
};

class GActionScaleTo : public GActionInterval {
public:
    GActionScaleTo(float seconds, Vec3 end) : GActionInterval(seconds), endScale(end) {}

    ActionPtr Clone() const override { return std::make_shared<GActionScaleTo>(duration, endScale); }

    void StartWithTarget(ObjectRef object) override {
        GActionInterval::StartWithTarget(object);
        startScale = object->LocalScale();
        delta = endScale - startScale;
    }

    void Update(float t) override {
        if (target) target->SetLocalScale(startScale + Eased(ease, t) * delta);
    }

protected:
    Vec3 startScale, endScale, delta;
};

/// `endScale` holds the factors.
class GActionScaleBy final : public GActionScaleTo {
public:
    using GActionScaleTo::GActionScaleTo;

    ActionPtr Clone() const override { return std::make_shared<GActionScaleBy>(duration, endScale); }

    void StartWithTarget(ObjectRef object) override {
        GActionScaleTo::StartWithTarget(object);
        // Replaces the delta of the base class, which took endScale as a size. A startScale of 2
        // with a factor of 1.5 gives a delta of 1 and ends at 3. endScale itself stays as it is,
        // so a restart multiplies the scale of that moment.
        delta = startScale * endScale - startScale;
    }
};

}  // namespace

ActionPtr GAction::MoveBy(float duration, Vec2 deltaPosition) {
    return std::make_shared<GActionMoveBy>(duration, Vec3(deltaPosition, 0));
}

ActionPtr GAction::MoveTo(float duration, Vec3 endPosition) {
    return std::make_shared<GActionMoveTo>(duration, endPosition);
}

ActionPtr GAction::RotateBy(float duration, float deltaAngle) {
    return std::make_shared<GActionRotateBy>(duration, deltaAngle);
}

ActionPtr GAction::RotateTo(float duration, float destAngle) {
    return std::make_shared<GActionRotateTo>(duration, destAngle);
}

ActionPtr GAction::ScaleTo(float duration, float sx, float sy, float sz) {
    return std::make_shared<GActionScaleTo>(duration, Vec3(sx, sy, sz));
}

ActionPtr GAction::ScaleBy(float duration, float sx, float sy, float sz) {
    return std::make_shared<GActionScaleBy>(duration, Vec3(sx, sy, sz));
}

}  // namespace reef
