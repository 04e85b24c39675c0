#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/easing.h"
#include "engine/scene/scene_object.h"

namespace reef {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a running change. It starts by itself in this frame's animation phase, reads its start value then, eases
/// as QuadOut unless told otherwise, goes on while its owner is inactive and dies with it. An empty or finished handle
/// is harmless.
///
///     Tweens::Scale(card, 1.2f, 0.3f).Ease(EaseType::BackOut).OnComplete({this, &Card::OnShown});
///     slide = Tweens::Sequence(bg).Append(Tweens::LocalMoveX(bg, 0, 0.3f)).AppendInterval(2).AppendCallback(hide);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}
    static void Describe(Members<Tween>& m);

    Tween Ease(EaseType ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    Tween OnUpdate(Callback<void()> call) const;
    Tween OnComplete(Callback<void()> call) const;

    // Sequences. A tween that is added belongs to the sequence from then on; set its delay and loops first.
    Tween Append(const Tween& next) const;
    /// Starts together with the tween appended last.
    Tween Join(const Tween& other) const;
    Tween Insert(float seconds, const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<void()> call) const;

    /// Leaves the value where it is and calls nothing.
    void Kill() const;
    /// Jumps to the end, with the callbacks on the way.
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Neither finished nor killed.
    bool IsActive() const;

private:
    std::shared_ptr<TweenState> state;
};

enum class RotateMode {
    Shortest,  ///< to the angles, each by the shorter way
    Full,      ///< to the angles as they are written, however many turns that is
    Add,       ///< by the angles
};

/// The tweens of an object, and of its components' values, are owned by the object.
namespace Tweens {

Tween Sequence(ObjectRef owner);
/// Hands `apply` the numbers between the two.
Tween Number(ObjectRef owner, float from, float to, float seconds, Callback<void(float)> apply);
/// Any property that a clip can animate: "size", "color", "Slider.value", "material._MainTex_ST".
Tween Property(ObjectRef object, std::string_view property, Vec4 to, float seconds);

Tween Move(ObjectRef object, Vec3 world, float seconds);
Tween LocalMove(ObjectRef object, Vec3 to, float seconds);
Tween LocalMoveX(ObjectRef object, float to, float seconds);
Tween AnchorPos(ObjectRef object, Vec2 to, float seconds);
Tween AnchorPosX(ObjectRef object, float to, float seconds);
/// Moves to `to` in `jumps` arcs of that height.
Tween LocalJump(ObjectRef object, Vec3 to, float height, int jumps, float seconds);
Tween Scale(ObjectRef object, Vec3 to, float seconds);
inline Tween Scale(ObjectRef object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
Tween LocalRotate(ObjectRef object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
/// The alpha of the object's canvas group, or else of its own colour.
Tween Fade(ObjectRef object, float alpha, float seconds);

/// Shakes swing `vibrato` times a second, each time up to `randomness` degrees off straight back, die down, and end
/// where they began.
Tween ShakePosition(ObjectRef object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(ObjectRef object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);

/// All the tweens that the object owns.
void Kill(ObjectRef owner);
/// How many tweens run, sequences counted once.
size_t PlayingCount();
void Pause(ObjectRef owner);
void Play(ObjectRef owner);

}  // namespace Tweens
}  // namespace reef
