#pragma once

#include "activities/protocol/arena_records.h"
#include "ui/windows/window_base.h"

namespace reef {

/// Slides a list of the arena's windows to its left (0) or right (1) end.
void ArenaScrollTo(Component& owner, const ObjectRef& scrollView, float share);

/// Yesterday's buckets.
class ArenaYest final : public WindowBase {
public:
    static void Describe(Members<ArenaYest>& m);
    void SetData(const MsgArenaYstd& record);

    ObjectRef scrollView;
};

/// The hall of fame: each past week's champion.
class ArenaKing final : public WindowBase {
public:
    static void Describe(Members<ArenaKing>& m);
    void SetData(const MsgArenaFamous& record);

    ObjectRef scrollView;

private:
    void OnBtnLeft();
    void OnBtnRight();
};

/// The prizes to claim, then the matches that may still be played. It lives on `Arena::matchRewardInfo`.
class ArenaReward final : public WindowBase {
public:
    static void Describe(Members<ArenaReward>& m);
    void SetData();

    int cellCount = 0;
    ObjectRef scrollView;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace reef
