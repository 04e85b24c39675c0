#pragma once

#include <map>

#include "core/events/listening_component.h"

namespace reef {

/// Draws a level under the board: its background and picture, the rockets, the reward cells, the ladders and slides
/// and the end cell.
class MonopolyMap final : public ListeningComponent {
public:
    static void Describe(Members<MonopolyMap>& m);

    /// What each cell does to the piece that stands on it: a rocket or the foot of a transfer. Rebuilt with the map.
    static inline std::map<int, int> mapMoveType;
    static constexpr int kPointer = 10001, kTransfer = 10004;

    static Vec2 GetPt(int cell);
    /// Reward icons on the end of a ladder or slide are drawn larger.
    static Vec3 GetRewardScale(int cell);

    void InitMap();
    void OnClickClose();

    /// Drawn over the items, it takes the picture's cell numbers.
    ObjectRef bgRoot, mapRoot, itemRoot, numberRoot, content;

private:
    void OnEnable() override;
    void OnMap(const Args& args);

    void OnRectChanged() override;

    void InitBg();
    void FitBoard();
    void InitPointers();
    void InitReward();
    void InitTransfer();
    void InitFinalReward();
    ObjectRef Place(std::string_view prefab, int cell);

    ObjectRef picture;
};

}  // namespace reef
