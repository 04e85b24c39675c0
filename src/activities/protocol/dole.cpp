/*
 * Reads the discount offer, its reels and the result of a draw, and keeps each as a shared message
 * in DoleData. An offer holds two packs side by side, which come from one flat JSON object under
 * two sets of keys. The offer's handler also decides which window to open, or notes the request
 * for later when the player is not in the lobby. The event comes last in each handler and carries
 * no data, so listeners read DoleData.
 */
#include "activities/protocol/dole.h"

#include "activities/chance/dole_data.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/global.h"
#include "engine/base/checked.h"
#include "engine/base/expose.h"
#include "net/handler.h"
#include "player/reward_lookups.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// The 64-bit type matters: it widens the product in ReadPack, so a large price cannot overflow
// before NarrowToInt sees it. A price of 6 becomes 60 conches.
constexpr int64_t kConchesPerYuan = 10;

/// The keys of a pack within "gift_info".
struct PackKeys {
    std::string_view prodId, price, gold, maxMultiple, chargeLevel;
};

constexpr PackKeys kCurrentPack{"prodId", "prodPrice", "chips", "max_multiple", "charge_level"};
constexpr PackKeys kPreviousPack{"old_prod_id", "old_prod_price", "old_chips", "old_max_multiple", "old_charge_level"};

MsgDoleUpdate::GiftInfo ReadPack(const Json& offer, const PackKeys& keys) {
    return {offer.String(keys.prodId), NarrowToInt(offer.Int(keys.price) * kConchesPerYuan), offer.Int(keys.gold),
            offer.Int(keys.maxMultiple), offer.Int(keys.chargeLevel)};
}

void ReadPacks(MsgDoleUpdate& msg, const Json& offer) {
    msg.gift2 = ReadPack(offer, kCurrentPack);
    // Without a previous pack both sides show the current one. gift2 must therefore be filled
    // first, as gift1 may be a copy of it.
    msg.gift1 = offer.String(kPreviousPack.prodId).empty() ? msg.gift2 : ReadPack(offer, kPreviousPack);
}

/// Further entries are ignored, and missing ones stay 0.
template <class T>
std::array<T, 2> ReadTurns(const Json& array) {
    std::array<T, 2> turns{};
    const std::vector<Json> values = array.Elements();
    // The smaller size bounds the loop on both sides: [3] gives {3, 0} and [3, 5, 7] gives {3, 5}.
    for (size_t i = 0; i < std::min(turns.size(), values.size()); ++i) turns[i] = values[i].As<T>();
    return turns;
}

void ReadBonus(MsgDoleLottery& msg, const Json& bonus) {
    // A ratio of 0 or less means no artifact bonus, and the pointer stays null.
    if (const int ratio = bonus.Int("ratio"); ratio > 0) {
        msg.artifactAddition = std::make_shared<MsgArtifactAddition>(
            MsgArtifactAddition{Config::GetItemId(bonus.String("itemId")), ratio});
    }
    // The count is only asked for once the item is known; otherwise both theme fields stay 0.
    if (const auto item = Utils::GetItem(bonus.String("theme_add_itemId"))) {
        msg.themeAddItemId = item->itemId;
        msg.themeAddItemCount = bonus.At("theme_add_count").AsInt();
    }
}

}  // namespace

REEF_REPLY("game_discount_gift_bkrpt", MsgDoleUpdate);
REEF_REPLY("table_call2_discount_gift_bkrpt", MsgDoleUpdate);
REEF_REPLY("game_dgb_get_lottery_indexs", MsgDoleReel);
REEF_REPLY("game_discount_gift_lottery", MsgDoleLottery);
REEF_REPLY("table_call2_discount_gift_lottery", MsgDoleLottery);

// Lists members instead of JSON keys, because the same struct is filled from two different key
// sets by ReadPack.
void MsgDoleUpdate::GiftInfo::Describe(Members<GiftInfo>& m) {
    REEF_FIELDS(GiftInfo, prodId, price, gold, maxMultiple, chargeLevel);
}

void MsgDoleUpdate::Describe(Keys<MsgDoleUpdate>& k) {
    REEF_OPTIONAL(code);
    k.In("gift_info");
    k.Optional("end_ts", REEF_FIELD(endTime));
    k.Optional("show_type", REEF_FIELD(showType));
    k.Optional("wheel_show_type", REEF_FIELD(wheelShowType));
    k.Optional("need_to_lottery", REEF_FIELD(needLottery));
    k.Computed(REEF_FIELD(gift1));
    k.Computed(REEF_FIELD(gift2));
    // Runs in the "gift_info" scope, so ReadPacks receives that object and finds the keys of both
    // packs directly in it.
    k.Then(ReadPacks);

    k.Optional("theme_add_item_count", REEF_FIELD(rightAddItemCount));
    // Without a bonus on the right pack nothing below is read, and the left pack has none either,
    // even if it has keys of its own.
    k.OnlyIf([](const MsgDoleUpdate& msg) { return msg.rightAddItemCount > 0; });
    k.Optional("theme_add_icon", REEF_FIELD(rightAddItemIcon));
    // The left pack has the right one's bonus unless it names its own.
    k.Optional("theme_add_item_count", REEF_FIELD(leftAddItemCount));
    k.Optional("theme_add_icon", REEF_FIELD(leftAddItemIcon));
    // Writes the same fields again, so it must come after the shared keys. With a count of 3 and
    // an old count of 5 the right gets 3 and the left 5; without the old key both get 3.
    k.Optional("old_theme_add_item_count", REEF_FIELD(leftAddItemCount));
    k.Optional("old_theme_add_icon", REEF_FIELD(leftAddItemIcon));
}

void MsgDoleReel::ReelInfo::Describe(Keys<ReelInfo>& k) {
    k.Computed(REEF_FIELD(chips));
    k.Then([](ReelInfo& reel, const Json& level) {
        const auto baseChip = static_cast<float>(level.Int("base_chip"));
        for (const Json& face : level.At("indexs").Elements()) {
            // A face pairs a multiple with the slots that show it. With base_chip 1000, the face
            // [1.5, [0, 6]] puts 1500 into slots 0 and 6. Slots that no face names stay 0, and
            // at() refuses a slot outside 0 to 11.
            const auto [multiple, slots] = ReadValue<std::pair<float, std::vector<int>>>(face);
            for (const int slot : slots) reel.chips.at(static_cast<size_t>(slot)) = TruncateToInt(multiple * baseChip);
        }
    });
}

void MsgDoleReel::Describe(Keys<MsgDoleReel>& k) { k.Required("res", REEF_FIELD(infos)); }

void MsgDoleLottery::Describe(Keys<MsgDoleLottery>& k) {
    k.Required("index", REEF_FIELD(index), ReadTurns<int>);
    k.Required("multiple", REEF_FIELD(multiple), ReadTurns<float>);
    k.Optional("chip", REEF_FIELD(goldTotal));
    k.InOptional("artifact_addition");
    k.Then(ReadBonus);
    k.Computed(REEF_FIELD(artifactAddition));
    k.Computed(REEF_FIELD(themeAddItemId));
    k.Computed(REEF_FIELD(themeAddItemCount));
    // Returns to the root of the reply; otherwise "rewards" would be looked up inside
    // "artifact_addition".
    k.In("");
    k.Optional("rewards", REEF_FIELD(rewards), Utils::PraseGameReward);  // last, as it queues the credits
}

namespace Handler {
namespace {

/// Every answer is the server's word on the offer, whatever its code.
void OnMsgDoleUpdate(std::shared_ptr<const MsgDoleUpdate> msg) {
    // Copies the pointer, since msg is still read below; the other two handlers can move theirs.
    DoleData::info = msg;
    // A paid pack whose reel has not turned goes before any new offer. Its window needs buyGift,
    // so that is set before loading.
    if (msg->needLottery) {
        DoleData::buyGift = msg->gift1;
        UIPopup::Load("ui_dole", "dole_win", false);
    } else if (msg->showType > 0 && Global::currentScene == "lobby") {
        UIPopup::Load("ui_dole", "dole_main", true);
    } else if (msg->showType > 0 && DoleData::showType == 0) {
        // Outside the lobby the request is only noted, and one noted earlier is not replaced while
        // it is above 0.
        DoleData::showType = msg->showType;
    }
    EventCenter::Trigger(Events::EVT_DOLE_UPDATE);
}

void OnMsgDoleLottery(std::shared_ptr<const MsgDoleLottery> msg) {
    DoleData::win = std::move(msg);
    EventCenter::Trigger(Events::EVT_DOLE_WIN);
}

void OnMsgDoleReel(std::shared_ptr<const MsgDoleReel> msg) {
    DoleData::reels = std::move(msg);
    EventCenter::Trigger(Events::EVT_DOLE_REELS);
}

}  // namespace

REEF_HANDLERS(InitDole) {
    NetCenter::Listen("game_discount_gift_bkrpt", &OnMsgDoleUpdate);
    NetCenter::Listen("game_discount_gift_lottery", &OnMsgDoleLottery);
    NetCenter::Listen("table_call2_discount_gift_bkrpt", &OnMsgDoleUpdate);
    NetCenter::Listen("table_call2_discount_gift_lottery", &OnMsgDoleLottery);
    NetCenter::Listen("game_dgb_get_lottery_indexs", &OnMsgDoleReel);
}

}  // namespace Handler

namespace DoleData {
REEF_EXPOSE(DoleData, s) {
    REEF_VARIABLES(info, showType);
    REEF_FUNCTIONS(IsRunning);
}
}  // namespace DoleData

}  // namespace reef
