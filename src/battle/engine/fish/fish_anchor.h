#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Lock: the lock skill's target or a candidate. Match: a kind that a task counts. Target: a kind that a newcomer's
/// task asks for.
enum class FishMark { Lock, Match, Target };

/// Where a world point appears in the view: itself, or its projection for what the perspective camera draws.
Vec2 SeenInView(Vec3 world, bool isPerspective);

/// A point of a fish at which cannons aim and which carries its marks. The marks neither turn nor scale with the fish.
class FishAnchor final : public Component {
public:
    static void Describe(Members<FishAnchor>& m);

    /// Does nothing when the mark is there already. Only the lock mark has an entrance to animate.
    void SetMark(FishMark kind, bool animated = false);
    void ClearMark(FishMark kind);
    void ShowMark() { SetMarksActive(true); }
    void HideMark() { SetMarksActive(false); }
    ObjectRef GetLockMark() const { return marks[0]; }

private:
    void LateUpdate() override;
    void OnDestroy() override { ClearMark(FishMark::Lock); }
    ObjectRef LoadMark(FishMark kind) const;
    void SetMarksActive(bool active);

    float zDepth = 0;  ///< how far in front of the anchor its marks lie
    bool isPerspective = false;
    bool isHide = false;  ///< never shows the lock mark
    std::array<ObjectRef, 3> marks;
};

}  // namespace reef
