#pragma once

#include <cmath>
#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/members.h"

namespace reef {

/// The stacking game's built-in tables and the state of the game in play. Heights are in height units: 100 make one
/// unit of the stage. Nothing here is sent anywhere or paid: the score is the player's own. The game's pieces talk over
/// bus events whose names begin with "evt_ddl_".
class StackUp {
public:
    /// Orders the thresholds; despite its name it sorts lowest first, which is what the score's sum expects.
    struct DescendingComparer {
        bool operator()(float a, float b) const { return Compare(a, b) < 0; }
        static int Compare(float a, float b) { return a < b ? -1 : (b < a ? 1 : 0); }
    };

    static void Describe(Members<StackUp>& m);

    /// The one game of the run.
    static StackUp inst;

    /// Clears the height, the score and the thresholds of a game played before: each game starts from nothing.
    void NewGame();
    void InitRewardDict();
    float GetScoreByHeight(float height) const;
    /// Adds every threshold that the stack has passed, and tells the score's label.
    void SetScore();
    /// The kind of the box at `index` of the order, or 0 past its end.
    int GetBoxId(int index) const;
    int BoxCount() const { return static_cast<int>(boxIdList.size()); }
    float BoxHeight(int kind) const;
    void SetCurHeight(int kind) { curHeight += BoxHeight(kind); }
    void SetMoveHeight() { moveHieght = BoxHeight(boxIdx); }

    /// A dropped box stays when its middle lies within half the lower box's width of the lower box's middle; exactly
    /// half falls off.
    static bool Lands(float x, float lowerX, float lowerScaleX) { return std::abs(x - lowerX) < lowerScaleX * 0.5f; }

    float totalHeight = 0, heightSpacing = 100, bottomSpace = 200, freeScore = 10000;
    float curScore = 0, curHeight = 0;
    bool isCanPutDown = false, isFall = false;
    std::vector<int> rewardList{12000, 12345, 2345, 55556, 777, 9099999};
    std::map<float, float, DescendingComparer> rewardDict;
    float moveHieght = 100, move_duration = 2;
    std::vector<float> boxHeightList{100, 75, 170, 60, 125, 110};
    std::map<int, float> boxHeightDict{{1, 100}, {2, 75}, {3, 170}, {4, 60}, {5, 125}, {6, 110}};
    std::vector<int> boxIdList{2, 4, 5, 6, 1, 2, 3};
    int boxIdx = 0;
    std::vector<Vec3> boxScaler{{1, 1, 1},          {1.5f, 1.5f, 0.75f},   {0.5f, 0.5f, 1.7f},
                                {1.5f, 0.6f, 0.6f}, {0.75f, 0.75f, 1.25f}, {1.1f, 1.1f, 1.1f}};
};

inline StackUp StackUp::inst;

}  // namespace reef
