#pragma once

#include <vector>

#include "activities/board/board_panels.h"
#include "ui/rewards/gift_item.h"

namespace reef {

class Image;
class Text;

/// What the map gave: up to three entries, in a small frame or, at the destination, a big one.
class CorsairReward final : public Component {
public:
    static void Describe(Members<CorsairReward>& m);

    static void GetRewardIcon(const MsgCommonItem& item, Ref<Image> image, Ref<Text> text);

    void InitItem(const std::vector<MsgCommonItem>& items);
    /// The grand prize of the last mission.
    void ShowGrand();
    void OnClickClose();

    ObjectRef item1, item2, item3, smallReward, bigReward;
};

}  // namespace reef
