/*
 * Builds the concrete tweens out of Make, which takes a function that reads the start values and
 * returns another that shows a fraction. The start is thus read when the tween first runs, after
 * its delay, and not when it is created. Moves, scales and fades go through Property and its
 * channel, while jumps, rotations and shakes set the object directly. The functions are then
 * exposed by name.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/channel.h"
#include "engine/anim/tween_state.h"
#include "engine/base/random.h"

namespace reef::Tweens {
namespace {

/// `begin(relative)` reads the start values and returns the function that shows a fraction.
template <class F>
Tween Make(ObjectRef owner, float seconds, F begin) {
    struct State final : TweenState {
        State(ObjectRef owner, float seconds, F begin) : TweenState(owner, seconds), begin(std::move(begin)) {}
        // Seek calls this once, before the first Show, so `show` is set by then and later loops
        // reuse the same start values.
        void Begin() override { show = begin(relative); }
        void Show(float fraction) override { show(fraction); }

        F begin;
        Callback<void(float)> show;
    };
    return TweenState::Start(std::make_shared<State>(owner, seconds, std::move(begin)));
}

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vec3> ShakeOffsets(float seconds, Vec3 strength, int vibrato, float randomness) {
    constexpr float kMostSwings = 1000;
    // At least 2 swings leave one offset between the two rests, and the upper bound limits the
    // list. For 10 a second over 0.5 seconds there are 5 swings and 6 offsets, the inner four
    // scaled by 1, 0.8, 0.6 and 0.4.
    const int swings = static_cast<int>(std::clamp(static_cast<float>(vibrato) * seconds, 2.f, kMostSwings));
    std::vector<Vec3> offsets{Vec3(0)};
    float angle = Random::Range(0.f, 360.f);
    for (int i = 0; i < swings - 1; ++i) {
        const Vec3 direction(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), i % 2 == 0 ? 1 : -1);
        offsets.push_back(direction * strength * (1 - static_cast<float>(i) / static_cast<float>(swings)));
        // Half a turn swings straight back across the rest; the random part bends that by up to
        // `randomness` degrees either way.
        angle += 180 + Random::Range(-randomness, randomness);
    }
    offsets.emplace_back(0);
    return offsets;
}

using Reader = Vec3 (*)(const SceneObject&);
using Writer = void (SceneObject::*)(Vec3);

Tween Shake(ObjectRef object, float seconds, std::vector<Vec3> offsets, Reader read, Writer write) {
    // The offsets were drawn when the tween was made, so each loop repeats the same shake around
    // the rest read here.
    const auto begin = [=](bool) {
        return [=, rest = read(*object)](float t) {
            const float position = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // The cap keeps `swing + 1` inside the list at the end. With 6 offsets, t = 0.5 gives
            // position 2.5, halfway between offsets 2 and 3; t = 1 gives swing 4 at its full
            // length, which is the rest again.
            const size_t swing = std::min(static_cast<size_t>(position), offsets.size() - 2);
            const float within = Eased(EaseType::SineInOut, position - static_cast<float>(swing));
            ((*object).*write)(rest + glm::mix(offsets[swing], offsets[swing + 1], within));
        };
    };
    // Each swing is eased by itself, so the whole runs at an even pace.
    return Make(object, seconds, begin).Ease(EaseType::Linear);
}

}  // namespace

Tween Number(ObjectRef owner, float from, float to, float seconds, Callback<void(float)> apply) {
    // The end is handed over exactly, free of the rounding that interpolation may leave.
    return Make(owner, seconds, [=](bool) { return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Property(ObjectRef object, std::string_view property, Vec4 to, float seconds) {
    // The channel is looked up once, when the tween is made; its value is read only when the tween
    // begins.
    return Make(object, seconds, [to, channel = Channel(*object, property)](bool relative) {
        const Vec4 from = channel.Read(), end = relative ? from + to : to;
        return [=](float t) { channel.Write(t == 1 ? end : Lerp(from, end, t)); };
    });
}

Tween Move(ObjectRef object, Vec3 world, float seconds) { return Property(object, "world", {world, 0}, seconds); }
Tween LocalMove(ObjectRef object, Vec3 to, float seconds) { return Property(object, "local", {to, 0}, seconds); }
Tween LocalMoveX(ObjectRef object, float to, float seconds) { return Property(object, "localX", Vec4(to), seconds); }
Tween AnchorPos(ObjectRef object, Vec2 to, float seconds) { return Property(object, "pos", {to, 0, 0}, seconds); }
Tween AnchorPosX(ObjectRef object, float to, float seconds) { return Property(object, "x", Vec4(to), seconds); }
Tween Scale(ObjectRef object, Vec3 to, float seconds) { return Property(object, "scale3", {to, 0}, seconds); }
Tween Fade(ObjectRef object, float alpha, float seconds) { return Property(object, "alpha", Vec4(alpha), seconds); }

Tween LocalJump(ObjectRef object, Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [=](bool relative) {
        const Vec3 from = object->LocalPosition(), end = relative ? from + to : to;
        return [=](float t) {
            const float hops = t * static_cast<float>(std::max(jumps, 1));
            const float hop = hops - std::floor(hops);
            // Each hop is a parabola that peaks at `height` halfway. With 2 jumps, t = 0.25 gives
            // hop 0.5 and the full height. At t = 1 the hop is 0, so the object lands exactly on
            // the ground line.
            object->SetLocalPosition(glm::mix(from, end, t) + Vec3(0, 4 * height * hop * (1 - hop), 0));
        };
    };
    return Make(object, seconds, begin).Ease(EaseType::Linear);
}

Tween LocalRotate(ObjectRef object, Vec3 degrees, float seconds, RotateMode mode) {
    return Make(object, seconds, [=](bool relative) {
        const Vec3 from = object->LocalEuler();
        Vec3 turn = degrees;
        // Turns the target angles into an offset from the start. Add and relative tweens already
        // have one, so they keep the angles as given.
        if (!relative && mode != RotateMode::Add) turn -= from;
        if (!relative && mode == RotateMode::Shortest) {
            // From 350 to 10 degrees the turn is -340, which becomes 20, so the object goes on to
            // 370 instead of almost all the way back. Full keeps the -340.
            for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.f);
        }
        return [=](float t) { object->SetLocalEuler(from + turn * t); };
    });
}

Tween ShakePosition(ObjectRef object, float seconds, Vec3 strength, int vibrato, float randomness) {
    const Reader read = [](const SceneObject& o) { return o.LocalPosition(); };
    return Shake(object, seconds, ShakeOffsets(seconds, strength, vibrato, randomness), read,
                 &SceneObject::SetLocalPosition);
}

Tween ShakeRotation(ObjectRef object, float seconds, Vec3 strength, int vibrato, float randomness) {
    const Reader read = [](const SceneObject& o) { return o.LocalEuler(); };
    return Shake(object, seconds, ShakeOffsets(seconds, strength, vibrato, randomness), read,
                 &SceneObject::SetLocalEuler);
}

REEF_EXPOSE(Tweens, s) {
    s.Function("Sequence", &Sequence);
    s.Function("Number", &Number);
    s.Function(
        "Property", +[](ObjectRef object, std::string_view property, const Value& to, float seconds) {
            // A script may pass a plain number for a property with one value; it then fills all
            // four components.
            const bool single = to.GetKind() == Value::Kind::Int || to.GetKind() == Value::Kind::Real;
            return Property(object, property, single ? Vec4(to.Float()) : to.Components(), seconds);
        });
    s.Function("Move", &Move);
    s.Function("LocalMove", &LocalMove);
    s.Function("AnchorPos", &AnchorPos);
    s.Function("LocalJump", &LocalJump);
    // The cast picks the overload with one factor for all axes.
    s.Function("Scale", static_cast<Tween (*)(ObjectRef, float, float)>(&Scale));
    s.Function("LocalRotate", &LocalRotate);
    s.Function("Fade", &Fade);
    s.Function("ShakePosition", &ShakePosition);
    s.Function("ShakeRotation", &ShakeRotation);
    s.Function("Kill", &Kill);
}

}  // namespace reef::Tweens
