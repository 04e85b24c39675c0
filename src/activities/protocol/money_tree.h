/*
 * Declares the records for the money tree's replies. They all derive from `MoneyTreeReply`,
 * directly or through another reply, so the ids and the result code are found in the same place in
 * each. Two types are extended further because their replies share a payload: the exchange builds
 * on the chip donation, and the free material donation on the paid one.
 */
#pragma once

#include <string>
#include <vector>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

// The part common to these replies. A derived `Describe` has to call `Base` for it, or these three
// fields are not read.
struct MoneyTreeReply : MsgBase {
    int gameId = 0, userId = 0, code = 0;

    static void Describe(Keys<MoneyTreeReply>& k);
};

/// "game_mt_donate_money"
struct MsgMoneyTreeDonateChip : MoneyTreeReply {
    OrderedMap<int, int> rewards;  ///< item id to count, of the first reward only

    static void Describe(Keys<MsgMoneyTreeDonateChip>& k);
};

/// "game_mt_huanqu": one exchange.
struct MsgMoneyTreeHuanquReward : MsgMoneyTreeDonateChip {
    // The one value added to the inherited reward, which is again the first one only.
    int id = 0;

    static void Describe(Keys<MsgMoneyTreeHuanquReward>& k);
};

/// "game_mt_donate_material": reading a granted one queues its credits.
struct MsgMoneyTreeDonateMaterial : MoneyTreeReply {
    std::vector<MsgGiftItem> giftItems;

    static void Describe(Keys<MsgMoneyTreeDonateMaterial>& k);
};

/// "game_mt_donate_material_free"
struct MsgMoneyTreeDonateMaterialFree : MsgMoneyTreeDonateMaterial {};

/// "game_mt_huanqu_list": what can be exchanged.
struct MsgMoneyTreeHuanquList : MoneyTreeReply {
    OrderedMap<int, std::string> inventory;

    static void Describe(Keys<MsgMoneyTreeHuanquList>& k);
};

/// "game_mt_get_pastrank"
struct MsgMoneyTreeRank : MoneyTreeReply {
    struct Res {
        struct Info {
            int ts = 0, id = 0;
            std::vector<std::string> ranks;

            static void Describe(Keys<Info>& k);
        };

        // One entry per past period, in the order of the reply.
        std::vector<Info> infoList;

        static void Describe(Keys<Res>& k);
    };

    Res res;

    static void Describe(Keys<MsgMoneyTreeRank>& k);
};

/// "game_mt_get_total"
struct MsgMoneyTreeTotal : MoneyTreeReply {
    struct Res {
        struct Info {
            // Comes from the key `userName`, so it can't be listed by its field name as the others
            // are.
            std::string name;
            int uid = 0, score = 0, rank = 0;

            static void Describe(Keys<Info>& k);
        };

        int donated_times = 0, donated_values = 0, free_flag = 0, nextTs = 0, self_rank = 0;
        int left_donate_times = 0, left_donate_money_times = 0;
        std::vector<Info> ranks;

        static void Describe(Keys<Res>& k);
    };

    Res res;

    static void Describe(Keys<MsgMoneyTreeTotal>& k);
};

}  // namespace reef
