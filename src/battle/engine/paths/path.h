#pragma once

#include "engine/base/members.h"
#include "engine/base/shared.h"

namespace reef {

class SceneObject;

/// A way through the sea that all clients share: a chain of Bezier segments, sampled into places, times and headings.
struct Path {
    /// Something that happens at the start of a segment.
    struct Action {
        virtual ~Action() = default;
        virtual void DoAction(SceneObject& fish) const = 0;
        float time = 0;
    };
    struct ActionRotate;
    struct ActionSpecialAni;

    /// A moment on the path: between the samples `index` and `index + 1`.
    struct Step {
        size_t index;
        float fraction;  ///< below 0 before the start
    };

    static void Describe(Members<Path>& m);

    /// Loads the asset "path". A malformed line throws with its number and leaves the loaded paths as they were.
    static void Init();
    static void Reload() { Init(); }
    static void Parse(std::string_view text);
    /// Reloads the paths if the view has changed its shape since. Fish that are under way keep the path they have.
    static void FitToView();
    static Shared<const Path> Get(int pathId);

    /// Whether a fish that entered at that battle time has yet to reach the end. False for an unknown path.
    static bool CheckTime(int pathId, double enterTime, double frozenTime);

    /// Nothing from the end of the path on.
    std::optional<Step> StepAt(float seconds) const;
    Vec2 PointAt(Step step) const;
    float AngleAt(Step step) const;

    int pathId = 0;
    std::vector<Vec3> path;     ///< view units from the centre, in the table's orientation
    std::vector<float> times;   ///< seconds from the start
    std::vector<float> angles;  ///< degrees counter-clockwise from facing left
    std::vector<std::shared_ptr<const Action>> actions;
};

}  // namespace reef
