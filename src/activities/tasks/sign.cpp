/*
 * Holds the sign-in calendar and what each of its days pays. The month's message is turned into
 * cells, one per day, and a successful check-in then marks the next cell and shows the reward. The
 * views are told of both by events, sent after the state has been changed. Reward names come as a
 * currency such as "user:chip" or as a number in text, and the helpers at the end turn them into
 * item ids, icons and scales.
 */
#include "activities/tasks/sign.h"

#include <algorithm>

#include "activities/protocol/sign_in.h"
#include "config/item_id.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/base/expose.h"
#include "engine/text/strings.h"
#include "player/records/game_data.h"
#include "player/reward_ids.h"
#include "ui/rewards/game_reward.h"

namespace reef {

void SignInItemDate::Describe(Members<SignInItemDate>& m) {
    REEF_FIELDS(SignInItemDate, itemId, icon, count, special, double_value, received, scale);
}

namespace Sign {
namespace {

constexpr size_t kDaysShown = 30;
constexpr int kHoursPerDay = 24;

/// 0 for a name that is no currency's.
int CurrencyId(std::string_view name) {
    if (name == "user:chip") return ItemId::kGold;
    if (name == "user:diamond") return ItemId::kDiamond;
    return name == "user:medal" || name == "user:coupon" ? ItemId::kMedal : 0;
}

// The index counts from 0 but the keys of doubles count days from 1, so index 4 looks up "5"; a
// day without an entry gets 0. Time-limited items are counted in hours and shown in whole days: 72
// becomes 3. With 3 days signed, the cells 0 to 2 are received.
SignInItemDate ReadDay(const MsgSiginUpdate& month, size_t index) {
    const std::string& name = month.items[index];
    const int itemId = GetItemId(name);
    const auto multiple = month.doubles.find(std::to_string(index + 1));
    return {.itemId = itemId,
            .icon = GetIemIcon(name),
            .count = month.count[index] / (IsTimeLimited(itemId) ? kHoursPerDay : 1),
            .special = month.especial[index],
            .double_value = multiple == month.doubles.end() ? 0 : multiple->second,
            .received = static_cast<int>(index) < month.days,
            .scale = GetItemScale(name)};
}

}  // namespace

void InitGameData(const MsgGameData& game) {
    if (game.IsHall()) {
        canSign = game.gdata.checkIn == 0;
        showStartVideo = game.gdata.show_ad_video;
        showVideoName = game.gdata.show_video_name;
    } else if (game.IsFishGame()) {
        festivalCheckIn = game.gdata.isNewYearCheckInOpen;
    }
}

void SetSignData(const MsgSiginUpdate& month) {
    // ReadDay indexes all three lists without a check, so the shortest of them sets the number of
    // cells, up to 30.
    const size_t known = std::min({kDaysShown, month.items.size(), month.count.size(), month.especial.size()});
    std::vector<SignInItemDate> cells;
    for (size_t index = 0; index < known; ++index) cells.push_back(ReadDay(month, index));
    // The cells are built aside and replace the old month in one step, so days and data change
    // together before the event.
    data = std::move(cells);
    days = month.days;
    canSign = month.isCheckined == 0;
    EventCenter::Trigger(Events::EVT_SIGNIN_INOF);
}

// The number of days signed is also the index of the next cell: with 3 signed, cell 3 is marked
// and days becomes 4. Outside the calendar, days stays as it is.
void SetChectInData(const MsgSigninCheckin& checkIn) {
    // A day without a cell still pays.
    if (days >= 0 && days < std::ssize(data)) data[days++].received = true;
    canSign = false;
    const auto& bonus = checkIn.artifactAddition;
    GameReward::ShowReward(checkIn.items, bonus ? std::optional(*bonus) : std::nullopt, false);
    EventCenter::Trigger(Events::EVT_REFRESH_SIGNIN);
}

int GetItemId(std::string_view name) {
    const int currency = CurrencyId(name);
    // Currency names are sorted out first, so that only the other names are parsed as numbers.
    return currency != 0 ? currency : RewardName::FromKind(Strings::ParseInt(name));
}

std::string GetIemIcon(std::string_view name) {
    constexpr std::pair<std::string_view, const char*> kIcons[] = {
        {"user:chip", "icon_gold"},    {"user:diamond", "icon_diamond"}, {"user:medal", "icon_medal"},
        {"user:coupon", "icon_medal"}, {"13101", "icon_lock"},           {"13102", "icon_frozen"},
        {"13103", "icon_summon"},      {"13135", "icon_summon"},         {"13104", "icon_fury_none"},
        {"13106", "icon_laser_1"},     {"13107", "icon_laser_2"},        {"13108", "icon_laser_3"},
        {"13109", "icon_laser_4"},     {"13110", "icon_bomb"},           {"13111", "icon_crystal"},
        {"13112", "icon_crystal"},     {"13113", "icon_crystal"},        {"13114", "icon_crystal"},
        {"13115", "icon_crystal_raw"}, {"13901", "icon_wing_01"},        {"13902", "icon_wing_02"},
        {"13903", "icon_wing_03"},     {"13904", "icon_wing_04"},
    };
    for (const auto& [reward, icon] : kIcons) {
        // The whole text has to match. A reward that is not in the table gets an empty icon name.
        if (reward == name) return icon;
    }
    return {};
}

// Currencies are drawn at 0.8 and other rewards at 0.5.
float GetItemScale(std::string_view name) { return CurrencyId(name) != 0 ? 0.8f : 0.5f; }

REEF_EXPOSE(Sign, s) { REEF_VARIABLES(days, canSign, data, festivalCheckIn, showStartVideo, showVideoName); }

}  // namespace Sign
}  // namespace reef
