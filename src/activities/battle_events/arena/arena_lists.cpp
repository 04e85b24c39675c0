// The windows that the arena's window opens with a reply: yesterday, the hall of fame and the prizes.

#include "activities/battle_events/arena/arena_lists.h"

#include "activities/battle_events/arena.h"
#include "activities/battle_events/arena/arena_buckets.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/anim/tween.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "net/requests/arena.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_arena_lobby";
constexpr int kYesterdayCells = 6;
constexpr float kCellPitch = 160, kFirstCellX = 85, kScrollSeconds = 0.5f;
// The six cells at a pitch of 160 take 960, so a change to the count or the pitch has to change
// this width too.
const Vec2 kYesterdayContentEnd{960, 0};
constexpr std::string_view kPrizeKeyMark = ":1";

// Empties the list before handing it out, so that a second fill replaces the rows instead of
// adding to them. The scroll view must hold a "viewport/content" child.
ObjectRef ContentOf(const ObjectRef& scrollView) {
    const ObjectRef content = scrollView->Find("viewport/content");
    content->DestroyChildren();
    return content;
}

/// The month and day as the server writes them: "2024-05-06" gives "05.06", "2024-5-6" gives "5.6"; a date of another
/// form is shown as it stands.
std::string MonthAndDay(const std::string& date) {
    const std::vector<std::string> parts = Strings::Split(date, '-');
    if (parts.size() != 3) return date;
    return parts[1] + "." + parts[2];
}

// A start or end that is zero or negative gives dashes. Rank 1 shows the end date alone; other
// ranks, and the 0 passed for a match still to play, show the start day with fixed hours. Seconds
// are widened to 64 bits before the multiplication, because 1,700,000,000 seconds in milliseconds
// would overflow an int.
std::string RowTime(int startTime, int endTime, int rank) {
    if (startTime <= 0 || endTime <= 0) return "--";
    if (rank == 1) return DateTime::Local(int64_t{endTime} * kMsPerSecond).Format("yyyy/M/d");
    const DateTime start = DateTime::Utc(int64_t{startTime} * kMsPerSecond);
    return fmt::format("{}/{} 9:00-24:00", start.month, start.day);
}

}  // namespace

/// A week's champion.
class ArenaRankingCell final : public Component {
public:
    static void Describe(Members<ArenaRankingCell>& m) {
        REEF_FIELDS(ArenaRankingCell, textScore, cellName, textDate, textNum, icon);
    }

    // A week from "2024-05-06" to "2024-05-12" reads "05.06-05.12". An empty name becomes dashes,
    // while the score is written even when it is 0.
    void SetData(const MsgArenaFamous::Lst& entry) {
        textDate->SetText(MonthAndDay(entry.wks) + "-" + MonthAndDay(entry.wke));
        cellName->SetText(entry.nm.empty() ? " --" : entry.nm);
        textScore->SetText(std::to_string(entry.s));
    }

    Ref<Text> textScore, cellName, textDate, textNum;
    ObjectRef icon;
};

/// A prize to claim, or a match that may still be played.
class ArenaRewardCell final : public Component {
public:
    static void Describe(Members<ArenaRewardCell>& m) {
        REEF_FIELDS(ArenaRewardCell, bg, rewardName, rewardTime, rewardRank, reward, btnText, index, rewardType);
        m.Method("OnBtnClick", &ArenaRewardCell::OnBtnClick);
    }

    void SetData(int cellIndex) {
        const auto& list = Arena::matchRewardInfo;
        if (!list) return;
        // The rows run over two lists laid end to end, prizes first. With 2 prizes and 3 matches,
        // cell 1 is prize 1 and cell 3 is match 1. The stored index is relative to its own list,
        // so it means nothing without rewardType, which the click handler reads to choose the
        // list.
        const int claimable = static_cast<int>(list->lst.size());
        const bool isPrize = cellIndex < claimable;
        index = isPrize ? cellIndex : cellIndex - claimable;
        rewardType = isPrize ? "arenaReward" : "gotoArena";
        rewardName->SetText("Zoltrane");
        if (isPrize) return ShowPrize(list->lst.at(index));
        const MsgArenaRewardList::GotoArena& match = list->gotoArena.at(index);
        rewardTime->SetText(RowTime(match.stime, match.etime, 0));
        rewardRank->SetText("--");
        reward->SetText("--");
        btnText->SetText(Config::Str("string_arena_challenge"));
    }

    ObjectRef bg;
    Ref<Text> rewardName, rewardTime, rewardRank, reward, btnText;
    int index = 0;
    std::string rewardType;

private:
    void ShowPrize(const MsgArenaRewardList::Lst& prize) {
        rewardTime->SetText(RowTime(prize.stime, prize.etime, prize.rank));
        rewardRank->SetText(std::to_string(prize.rank));
        if (prize.rank == 1) return reward->SetText(Config::Str("string_arena_champion_prize"));
        for (const auto& [key, count] : prize.rwx) {
            // The item's id is the number after the first mark: a key "a:1205" gives 205. A key
            // without the mark, or with something other than a number behind it, gives 0, and an
            // id that the tables do not know leaves the item's name blank.
            const size_t mark = key.find(kPrizeKeyMark);
            const int itemId = mark == std::string::npos
                                   ? 0
                                   : Strings::TryParseInt(key.substr(mark + kPrizeKeyMark.size())).value_or(0);
            const auto item = Config::GetItem(itemId);
            reward->SetText(
                Config::StrFormat("string_arena_item_count", count, item ? Config::Str(item->itemName) : ""));
        }
        btnText->SetText(Config::Str("string_arena_claim"));
    }

    // The index is looked up in the list as it is now, not as it was when the row was drawn.
    // Whoever replaces the list must therefore rebuild the rows through ArenaReward::SetData, or a
    // click could claim another prize or throw from at().
    void OnBtnClick() {
        const auto& list = Arena::matchRewardInfo;
        if (!list) return;
        // Playable rows take the same way in as the arena window's start button, with its checks
        // and the fee's question.
        if (rewardType == "gotoArena") return Arena::StartMatch();
        const MsgArenaRewardList::Lst& prize = list->lst.at(index);
        NetSender::GetArenaReward(prize.stime, prize.times, prize.instId, prize.type);
    }
};

void ArenaYest::Describe(Members<ArenaYest>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(ArenaYest, scrollView);
}

void ArenaYest::SetData(const MsgArenaYstd& record) {
    const ObjectRef content = ContentOf(scrollView);
    // Moves just the far corner; the near one is passed back unchanged. The width has to be set by
    // hand here because the cells are placed by hand too, from x 85 for the first to 885 for the
    // sixth.
    content->SetOffsets(content->OffsetMin(), kYesterdayContentEnd);
    for (int index = 0; index < kYesterdayCells; ++index) {
        const auto cell = Asset::LoadPrefab<ArenaMainCell>(content, kBundle, "arena_main_cell");
        // A cell that fails to load leaves a gap, as the positions come from the index and not
        // from the number of cells made.
        if (!cell) continue;
        cell->Object().SetLocalPosition(Vec3(kFirstCellX + kCellPitch * index, 0, 1));
        cell->SetData(index, record);
    }
}

void ArenaKing::Describe(Members<ArenaKing>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(ArenaKing, scrollView);
    m.Method("OnBtnLeft", &ArenaKing::OnBtnLeft);
    m.Method("OnBtnRight", &ArenaKing::OnBtnRight);
}

void ArenaKing::SetData(const MsgArenaFamous& record) {
    const ObjectRef content = ContentOf(scrollView);
    for (const MsgArenaFamous::Lst& entry : record.lst) {
        if (const auto cell = Asset::LoadPrefab<ArenaRankingCell>(content, kBundle, "arena_king_item"))
            cell->SetData(entry);
    }
}

void ArenaScrollTo(Component& owner, const ObjectRef& scrollView, float share) {
    const Ref<ScrollRect> list = scrollView->GetComponent<ScrollRect>();
    if (!list) return;
    // Ends the list's own movement first, so that it does not compete with the tween for the
    // position. The slide then starts from wherever the list stands, and takes half a second
    // whatever the distance.
    list->StopMovement();
    Tweens::Number(owner.Object(), list->HorizontalPosition(), share, kScrollSeconds,
                   {&owner, [list](float at) { list->SetHorizontalPosition(at); }});
}

void ArenaKing::OnBtnLeft() { ArenaScrollTo(*this, scrollView, 0); }

void ArenaKing::OnBtnRight() { ArenaScrollTo(*this, scrollView, 1); }

void ArenaReward::Describe(Members<ArenaReward>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(ArenaReward, cellCount, scrollView);
}

// The event brings no data into SetData, which reads the shared list; the list must be stored
// before the event is sent.
void ArenaReward::OnEnable() { Hear(Events::EVT_RECV_ARENA_REWARD_INFO, &ArenaReward::SetData); }

void ArenaReward::OnDisable() {
    WindowBase::OnDisable();
    // Dropped on closing to keep the rule that the list is empty while the window is closed. Rows
    // still alive after this find no list and ignore their clicks.
    Arena::matchRewardInfo = nullptr;
}

void ArenaReward::SetData() {
    const ObjectRef content = ContentOf(scrollView);
    const auto& list = Arena::matchRewardInfo;
    // Without a list the count is 0, and the window is simply left empty. The sum has to cover
    // both lists, since each cell works out from its index which of them it belongs to.
    cellCount = list ? static_cast<int>(list->gotoArena.size() + list->lst.size()) : 0;
    for (int cellIndex = 0; cellIndex < cellCount; ++cellIndex) {
        const auto cell = Asset::LoadPrefab<ArenaRewardCell>(content, kBundle, "arena_reward_cell");
        if (!cell) continue;
        cell->Object().SetName(fmt::format("row{}", cellIndex + 1));
        cell->SetData(cellIndex);
    }
}

REEF_COMPONENT(ArenaRankingCell);
REEF_COMPONENT(ArenaRewardCell);
REEF_COMPONENT(ArenaYest);
REEF_COMPONENT(ArenaKing);
REEF_COMPONENT(ArenaReward);

}  // namespace reef
