#pragma once

#include <array>
#include <map>

#include "engine/anim/easing.h"
#include "engine/scene/component.h"

namespace reef {

class Image;

/// The golden pig's turntable: a six-sector wheel and three pointers, which stop on the symbols of the kill.
class GoldenPigReward final : public Component {
public:
    static void Describe(Members<GoldenPigReward>& m);

    /// Each symbol's sector, counted from the pointers' rest clockwise.
    static inline const std::map<int, int> rewardDics{{1, 1}, {2, 3}, {3, 5}, {4, 4}, {5, 6}, {6, 2}};

    /// How far pointer `index` (1 to 3) must lie from the wheel to point at the middle of the symbol's sector.
    static float GoldenTotalAngleOffset(int index, int symbol);
    /// The sector, 1 to 6, under a pointer that lies `angle` degrees from the wheel's rest (as the lights reckon it).
    static int SectorAt(float angle);

    void Init();
    void DoRotate(ObjectRef target, float angle, float duration, EaseType ease);
    void DoRotateBg(ObjectRef target, float angle, float duration, EaseType ease);

    int SeatId() const { return seatId; }
    void SetSeatId(int seat) { seatId = seat; }

private:
    void Update() override;
    void RunPointer(int index, ObjectRef hand);
    void OnPointerStopped();
    void Light(int pointer, int& lastIndex);

    ObjectRef hands1, hands2, hands3, bg;
    EaseType easeType1 = EaseType::SineIn, easeType2 = EaseType::QuartOut;
    std::vector<Ref<Image>> lightList;
    float updateTime = 0;
    bool isUpdate = false;
    int num = 0, seatId = 0;
    int lastIndex1 = -1, lastIndex2 = -1, lastIndex3 = -1;
    float idx1 = 0, idx2 = 0, idx3 = 0;
    int wheelTurn = 0;  ///< A, the wheel's whole turn in degrees
};

}  // namespace reef
