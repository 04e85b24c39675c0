// The shark hunt's two rankings: the heroes, by all the damage they have done, with the prizes of the tiers; and the
// day's strongest single hits, with yesterday's list.

#include <algorithm>

#include "activities/chance/shark_hunt/hunt_shark_views.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/contest_events.h"
#include "core/utils/number_format.h"
#include "core/utils/ui_helpers.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "player/me.h"
#include "ui/notices/common_tips.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

namespace Hunt = ActivityHuntShark;
using HuntSharkViews::kBundle;

/// The rows that a damage list shows: the first five places and the one that stands for the sixth to the tenth.
constexpr size_t kHurtRows = 6;
// Show compares a row's rank with this: today's row of exactly this place has the label "6-10" and
// a common name, and yesterday's rows have that label from this place on.
constexpr int kSharedPlace = 6;

// What PrizeItemId yields for "item:13088": the prefix "item:1" is cut and 3088 is left.
constexpr int kMonthCard = 3088;

// Empties the list before the caller fills it, so that a second ranking event replaces the rows
// instead of adding a new set below them. The list must have a child at this path.
ObjectRef ListContent(const ObjectRef& list) {
    ObjectRef content = list->Find("viewport/content");
    content->DestroyChildren();
    return content;
}

// Row is the component on the prefab, and its Init decides how the places are read; that is the
// one difference between today's list and yesterday's here.
template <class Row>
void FillHurtRows(const ObjectRef& list, const std::vector<Hunt::HurtItem>& rows, std::string_view templateName) {
    const ObjectRef content = ListContent(list);
    // Rows keep the order of the vector, as nothing is sorted here. With 4 rows all 4 are shown,
    // with 10 only the first 6, and an empty vector leaves the list bare.
    for (size_t i = 0; i < std::min(rows.size(), kHurtRows); ++i) {
        if (const auto row = Asset::LoadPrefab<Row>(content, kBundle, templateName)) row->Init(rows[i]);
    }
}

/// "item:13088" names the item 3088; other names are looked up as rewards are.
int PrizeItemId(const std::string& name) {
    // The 1 belongs to the prefix, not to the id: "item:13133" gives 3133, while "item:2005" lacks
    // the prefix and goes whole to the config lookup.
    constexpr std::string_view kItemPrefix = "item:1";
    if (!name.starts_with(kItemPrefix)) return Config::GetItemId(name);
    // A remainder that is no number gives 0, which ShowPrize then looks up like another id.
    return Strings::TryParseInt(std::string_view(name).substr(kItemPrefix.size())).value_or(0);
}

}  // namespace

REEF_COMPONENT(HuntSharkRankHero);

void HuntSharkRankHero::Describe(Members<HuntSharkRankHero>& m) {
    m.Base<Component>();
    REEF_FIELDS(HuntSharkRankHero, date, myRank, myScore, head, myName, myVip, scrooView, pointers, icons, descs);
}

// Compares whole names. Only the first text takes the count in; the next three are fixed texts
// that leave it out. Other names give the bare number, so "item:13200" with 5 reads "5".
std::string HuntSharkRankHero::GetItemCount(const std::string& itemName, int itemCount) {
    // ShowPrize deals with this name itself before it would call here, with the same text key, so
    // the two have to change together.
    if (itemName == "item:13088") return Config::StrFormat("string_yuekaXtian", itemCount);
    if (itemName == "item:13133") return Config::Str("string_shouchongchongzhika");
    if (itemName == "item:13181") return Config::Str("string_yuwangding");
    if (itemName == "item:13179") return Config::Str("string_lianjinlu");
    return std::to_string(itemCount);
}

void HuntSharkRankHero::OnEnable() { Hear(Events::EVT_UPDATE_RANKING_DATA, &HuntSharkRankHero::OnRanking); }

// Only sends the request. The page is filled by OnRanking, which reads the Hunt model when the
// event registered in OnEnable arrives.
void HuntSharkRankHero::OnStart() { NetSender::SendFishMsg("game", "getCNYRank"); }

void HuntSharkRankHero::OnRanking() {
    date->SetText(Hunt::date);
    myRank->SetRank(Hunt::myRank);
    myScore->SetText(std::to_string(Hunt::myScore));
    Utils::SetHeadSprite(Me::headUrl, head);
    myName->SetText(Me::name);
    myVip->SetText(Config::StrFormat("string_vipX", Me::vipLevel));

    const ObjectRef content = ListContent(scrooView);
    for (const auto& row : Hunt::heros) {
        if (const auto item = Asset::LoadPrefab<HuntSharkRankHeroItem>(content, kBundle, "hero_item")) item->Init(row);
    }
    // One slot number indexes all three vectors, so the shortest sets the limit: with 5 pointers,
    // 5 icons and 4 descs, slots 0 to 3 are filled and further prizes are left out.
    const size_t slots = std::min({pointers.size(), icons.size(), descs.size()});
    for (size_t i = 0; i < Hunt::heroItems.size() && i < slots; ++i) ShowPrize(i, Hunt::heroItems[i]);
}

// The slot must lie within pointers, icons and descs, since it is not checked again here; the loop
// in OnRanking sees to that.
void HuntSharkRankHero::ShowPrize(size_t slot, const MsgSeckillingRank::RankRewardClass& prize) {
    // Clamped before it is narrowed: a count above the 32-bit range becomes 2147483647 instead of
    // wrapping, and a negative one becomes 0.
    const int count = static_cast<int>(std::clamp<int64_t>(prize.count, 0, INT32_MAX));
    const int itemId = PrizeItemId(prize.name);
    if (itemId == kMonthCard) {
        icons[slot]->SetSprite(Asset::LoadSprite("atlas_icon", "icon_month_card"));
        descs[slot]->SetText(Config::StrFormat("string_yuekaXtian", count));
        // The month card has no tip, so its pointer goes instead of keeping a title and
        // description that do not belong to it.
        if (pointers[slot]) Destroy(pointers[slot]);
        return;
    }
    const auto item = Config::GetItem(itemId);
    if (!item) return;  // a prize that this client does not know keeps its slot as it is
    icons[slot]->SetSprite(Asset::LoadSprite("atlas_icon", item->icon));
    // The test is for "item:", wider than the "item:1" of PrizeItemId, so "item:2005" is read by
    // GetItemCount too. Names without it are amounts and get the number format.
    descs[slot]->SetText(prize.name.starts_with("item:") ? GetItemCount(prize.name, count)
                                                         : Utils::FormatNumber(count));
    // A slot without a pointer still has its icon and count; only the tip is skipped.
    if (!pointers[slot]) return;
    pointers[slot]->title = Config::Str(item->itemName);
    pointers[slot]->desc = Config::Str(item->itemDesc);
}

REEF_COMPONENT(HuntSharkRankHeroItem);

void HuntSharkRankHeroItem::Describe(Members<HuntSharkRankHeroItem>& m) {
    REEF_FIELDS(HuntSharkRankHeroItem, rank, score, head, userName, vip);
    m.Method("Init", &HuntSharkRankHeroItem::Init);
}

void HuntSharkRankHeroItem::Init(const MsgSeckillingRank::RankDataClass& row) {
    rank->SetRank(row.rank);
    score->SetText(std::to_string(row.detail.rankValue));
    Utils::SetHeadSprite(row.detail.headUrl, head);
    userName->SetText(row.detail.name);
    vip->SetText(Config::StrFormat("string_vipX", row.detail.vip));
}

REEF_COMPONENT(HuntSharkRankHurt);

void HuntSharkRankHurt::Describe(Members<HuntSharkRankHurt>& m) {
    m.Base<Component>();
    REEF_FIELDS(HuntSharkRankHurt, month, day, maxHurt, rank, scrooView);
    m.Method("OnBtnYesterday", &HuntSharkRankHurt::OnBtnYesterday);
}

void HuntSharkRankHurt::OnEnable() { Hear(Events::EVT_ACTIVITY_CNYSINGDAMAGERANK, &HuntSharkRankHurt::OnRanking); }

void HuntSharkRankHurt::OnStart() { NetSender::SendFishMsg("game", "getCNYSingleDamageRank"); }

void HuntSharkRankHurt::OnBtnYesterday() { UIPopup::Load(kBundle, "yesterday", true); }

void HuntSharkRankHurt::OnRanking() {
    month->SetText(std::to_string(Hunt::month));
    day->SetText(std::to_string(Hunt::day));
    maxHurt->SetText(std::to_string(Hunt::maxHurt));
    // A plain text, unlike the ActivityRank of the hero page, so a place of 1 reads "1" and has no
    // medal.
    rank->SetText(std::to_string(Hunt::rank));
    FillHurtRows<HuntSharkRankHurtItem>(scrooView, Hunt::hurtItems, "hurt_item");
}

REEF_COMPONENT(HuntSharkRankHurtItem);
REEF_COMPONENT(HuntSharkYesterdayItem);

void HuntSharkHurtRow::Describe(Members<HuntSharkHurtRow>& m) {
    REEF_FIELDS(HuntSharkHurtRow, bg, medal, rank, icon, count, userName, score);
}

void HuntSharkRankHurtItem::Describe(Members<HuntSharkRankHurtItem>& m) {
    m.Base<HuntSharkHurtRow>();
    m.Method("Init", &HuntSharkRankHurtItem::Init);
}

void HuntSharkYesterdayItem::Describe(Members<HuntSharkYesterdayItem>& m) {
    m.Base<HuntSharkHurtRow>();
    m.Method("Init", &HuntSharkYesterdayItem::Init);
}

// Place 2 gets the purple ground and the sprite common_medal_2, place 4 the blue ground and the
// text "4", and place 6 the blue ground and "6-10".
void HuntSharkHurtRow::Show(const Hunt::HurtItem& item, bool today) {
    // Indexed by rank - 1, so the order is that of the places. The length also sets how many
    // places have a medal: a fourth entry would need a sprite common_medal_4.
    static constexpr std::string_view kGrounds[] = {"arena_lobby_card_yellow", "arena_lobby_card_purple",
                                                    "arena_lobby_card_green"};
    constexpr std::string_view kOtherGround = "arena_lobby_card_blue";
    // The lower bound keeps a rank of 0 or less from indexing before the array; such a row has the
    // blue ground and its number.
    const bool medalled = item.rank >= 1 && item.rank <= std::ssize(kGrounds);
    bg->SetSprite(Asset::LoadSprite("atlas_arena_lobby", medalled ? kGrounds[item.rank - 1] : kOtherGround));
    medal->Object().SetActive(medalled);
    rank->Object().SetActive(!medalled);
    if (medalled) medal->SetSprite(Asset::LoadSprite("atlas_common", Format("common_medal_{0}", item.rank)));
    // A row of place 8 would read "8" in today's list and "6-10" in yesterday's.
    const bool shared = today ? item.rank == kSharedPlace : item.rank >= kSharedPlace;
    rank->SetText(shared ? "6-10" : std::to_string(item.rank));
    icon->SetSprite(Asset::LoadSprite("atlas_icon", item.itemIcon));
    count->SetText(Format("x{0}", item.itemCount));
    // Today's shared row stands for several players and takes its name from the texts; yesterday's
    // rows keep the name they came with.
    userName->SetText(today && item.rank == kSharedPlace ? Config::Str("string_qian10ming") : item.userName);
    score->SetText(std::to_string(item.score));
}

/// Yesterday's strongest hits.
class HuntSharkYesterday final : public WindowBase {
public:
    static void Describe(Members<HuntSharkYesterday>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(HuntSharkYesterday, scrooView);
    }

    // Filled once, in OnStart, from what the model holds at that moment; the window sends no
    // request and listens for no change.
    ObjectRef scrooView;

private:
    // The list sizes itself to the six rows it holds, with no room for rows it never shows.
    void OnStart() override { FillHurtRows<HuntSharkYesterdayItem>(scrooView, Hunt::yesterday, "yesterday_item"); }
};

REEF_COMPONENT(HuntSharkYesterday);

}  // namespace reef
