#pragma once

#include <array>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// The discount offer to a player who is out of coins.
struct MsgDoleUpdate : MsgBase {
    struct GiftInfo {
        std::string prodId;
        int price = 0;  ///< conches
        int gold = 0, maxMultiple = 0;
        int chargeLevel = 0;  ///< key of its reel
        static void Describe(Members<GiftInfo>& m);
    };

    int code = 0;
    int64_t endTime = 0;       ///< Unix seconds
    int showType = 0;          ///< above 0 asks for the window
    int wheelShowType = 0;     ///< 1 shows percentages, anything else coins
    bool needLottery = false;  ///< a pack is bought and its reel has yet to turn
    GiftInfo gift1;            ///< left: the previous pack, or else the current one again
    GiftInfo gift2;            ///< right: the current pack
    int leftAddItemCount = 0, rightAddItemCount = 0;
    std::string leftAddItemIcon, rightAddItemIcon;

    static void Describe(Keys<MsgDoleUpdate>& k);
};

/// "game_dgb_get_lottery_indexs"
struct MsgDoleReel : MsgBase {
    struct ReelInfo {
        std::array<int, 12> chips{};  ///< by slot
        static void Describe(Keys<ReelInfo>& k);
    };

    OrderedMap<int, ReelInfo> infos;  ///< by charge level
    static void Describe(Keys<MsgDoleReel>& k);
};

/// The result of the reel's one or two turns.
struct MsgDoleLottery : MsgBase {
    std::array<int, 2> index{};  ///< the stops; the second is -1 for a single turn
    std::array<float, 2> multiple{};
    int64_t goldTotal = 0;
    Shared<MsgArtifactAddition> artifactAddition;
    int themeAddItemId = 0, themeAddItemCount = 0;
    std::vector<MsgGiftItem> rewards;
    static void Describe(Keys<MsgDoleLottery>& k);
};

}  // namespace reef
