/*
 * Fills, styles and stacks the category rows on the window's left: main categories, and the
 * sub-categories that unfold under the chosen one. Both lists use their first child as row 0 and
 * clone it for the rest, so clearing keeps that child and hides it. Rows take their content from
 * the static lists in Achievement and know nothing of their siblings. A click goes out through
 * EventCenter with the row's id, and rows that hear it compare ids and restyle themselves. The
 * window hears the same events and opens the gap, whose height InitList returns.
 */
#include "activities/tasks/achievement/achievement_categories.h"

#include "activities/tasks/achievement.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/text/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/red_dots/game_red_dot.h"

namespace reef {
namespace {

constexpr std::string_view kAtlas = "atlas_achievement";

struct Look {
    std::string_view background, arrow;
    Color name;
};

constexpr Look kMainChosen{"achievement_btn_yellow", "achievement_arrow_yellow", Color::FromBytes(151, 61, 26)};
constexpr Look kMainOther{"achievement_btn_blue", "achievement_arrow_blue", Color::FromBytes(10, 66, 178)};
constexpr Look kSubChosen{"achievement_btn_yellow1", "", Color::FromBytes(181, 74, 27)};
constexpr Look kSubOther{"achievement_btn_blue1", "", Color::FromBytes(27, 78, 114)};

// Sub rows have no arrow image and pass null, so the arrow name in their looks is not loaded.
void Apply(const Look& look, Image& background, Image* arrow, Text& name) {
    background.SetSprite(Asset::LoadSprite(kAtlas, look.background));
    if (arrow) arrow->SetSprite(Asset::LoadSprite(kAtlas, look.arrow));
    name.SetColor(look.name);
}

/// Places a row by its top edge, the way the lists count.
void PlaceRow(ObjectRef row, float y) { row->SetAnchoredPosition({row->AnchoredPosition().x, y}); }

}  // namespace

void AchievementMainItem::Describe(Members<AchievementMainItem>& m) {
    REEF_FIELDS(AchievementMainItem, textName, arrImg, bgImg, badge, dot, index_, mainId, isSelected);
    m.Method("OnClickItem", &AchievementMainItem::OnClickItem);
}

void AchievementMainItem::OnEnable() {
    Hear(Events::EVT_CLICK_MAIN_ACHIEVEMENT_ITEM, &AchievementMainItem::OnMainItemClicked);
}

// The index must lie inside achieveMains, as at() throws otherwise. The row starts out unchosen;
// the window marks the open category afterwards through SetSelected.
void AchievementMainItem::SetData(int index) {
    index_ = index;
    const auto& main = Achievement::achieveMains.at(index);
    textName->SetText(main.name);
    badge->SetSprite(Asset::LoadSprite(kAtlas, main.achievement_icon, false));
    mainId = main.main_id;
    // AchievementMain::CheckRedDot builds the same name from the same pattern and id, so the two
    // must change together.
    dot->SetDotName(Format(Achievement::kCategoryDot, mainId));
    dot->SetDotVisibleDefault();
    SetLook(false);
}

void AchievementMainItem::OnClickItem() {
    // The look flips before the event goes out, so the event carries the new state: a second click
    // on an open row sends false, which the window takes as folding.
    SetLook(!isSelected);
    EventCenter::Trigger(Events::EVT_CLICK_MAIN_ACHIEVEMENT_ITEM, {mainId, isSelected});
}

void AchievementMainItem::OnMainItemClicked(const Args& args) {
    // The clicked row hears its own event too, and the matching id keeps the look it has just
    // taken.
    if (args.Int(0) != mainId) SetLook(false);
}

void AchievementMainItem::SetLook(bool chosen) {
    isSelected = chosen;
    Apply(chosen ? kMainChosen : kMainOther, *bgImg, arrImg.Get(), *textName);
    // The arrow points down at the unfolded sub-categories.
    arrImg->Object().SetLocalAngle(chosen ? -90 : 0);
}

void AchievementMainScrollView::Describe(Members<AchievementMainScrollView>& m) {
    REEF_FIELDS(AchievementMainScrollView, cellHeight);
}

void AchievementMainScrollView::OnWake() { orignal = Object().Child(0); }

ObjectRef AchievementMainScrollView::Copy(int index) {
    if (!orignal) return nullptr;
    const ObjectRef row = index == 0 ? orignal : Clone(*orignal, Object());
    // Copies are numbered, so that scripts can tell the rows apart.
    if (index > 0) row->SetName(fmt::format("{}{}", orignal->Name(), index));
    row->SetActive(true);
    // Rows run downwards from 0, so with a height of 73 row 2 lies at -146.
    PlaceRow(row, -cellHeight * index);
    if (std::ssize(rowRects) <= index) rowRects.resize(index + 1);
    rowRects[index] = row;
    // The content is one row deeper than the rows need: three rows give 73 * 4 = 292.
    SetBottom(cellHeight * (std::ssize(rowRects) + 1));
    return row;
}

void AchievementMainScrollView::InsertItem(int index, float height) {
    // Closes the gap of an earlier category first, so that one gap at most is open. With three
    // rows, index 1 and height 108, row 2 then moves from -146 to -254 and the depth grows from
    // 292 to 400.
    ResetList();
    for (int i = index + 1; i < std::ssize(rowRects); ++i) PlaceRow(rowRects[i], -cellHeight * i - height);
    SetBottom(cellHeight * (std::ssize(rowRects) + 1) + height);
}

void AchievementMainScrollView::ResetList() {
    // Row 0 can be skipped because InsertItem moves rows from index + 1 on.
    for (int i = 1; i < std::ssize(rowRects); ++i) PlaceRow(rowRects[i], -cellHeight * i);
    SetBottom(cellHeight * (std::ssize(rowRects) + 1));
}

void AchievementMainScrollView::Clear() {
    rowRects.clear();
    mainItemDic.clear();
    // Runs from the back so that a removal does not shift the children still to be visited; child
    // 0, the template, survives.
    for (int i = Object().ChildCount() - 1; i > 0; --i) DestroyNow(Object().Child(i));
    if (orignal) orignal->SetActive(false);
}

void AchievementMainScrollView::SetBottom(float depth) { Object().SetSize({Object().Size().x, depth}); }

void AchievementSubItem::Describe(Members<AchievementSubItem>& m) {
    REEF_FIELDS(AchievementSubItem, textName, bgImg, redDot, subId, mainId, isRedDot);
    m.Method("OnClickItem", &AchievementSubItem::OnClickItem);
}

void AchievementSubItem::OnEnable() {
    Hear(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, &AchievementSubItem::OnSubItemClicked);
    Hear(Events::EVT_SHOW_ACHIEVEMENT_MAIN, &AchievementSubItem::OnShowMain);
}

void AchievementSubItem::SetData(const MsgAchievementInfo::AchieveSub& sub) {
    textName->SetText(sub.name);
    subId = sub.sub_id;
    mainId = sub.main_id;
    SetLook(false);
    ShowDot(CheckRedDot());
}

bool AchievementSubItem::CheckRedDot() const {
    // Looks at the first detail alone. A sub-category that is missing from the dictionary or has
    // an empty list gets no dot.
    const auto details = Achievement::achieveDetailsDict.find(subId);
    return details != Achievement::achieveDetailsDict.end() && !details->second.empty() &&
           details->second.front()->state == MsgAchievementInfo::Detail::kClaimable;
}

void AchievementSubItem::OnClickItem() {
    // Unlike a main row, this one does not restyle itself here; its look changes when it hears its
    // own event in OnSubItemClicked.
    EventCenter::Trigger(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, {subId, mainId});
}

void AchievementSubItem::OnSubItemClicked(const Args& args) {
    const bool chosen = args.Int(0) == subId;
    SetLook(chosen);
    // The chosen row drops its dot, and a row that loses the choice gets it back if its first
    // detail is still claimable.
    ShowDot(!chosen && CheckRedDot());
}

void AchievementSubItem::OnShowMain() {
    // The open sub-category is left out so that a refresh does not bring back the dot that
    // choosing it has hidden.
    if (Achievement::listType == 0 && subId != Achievement::sub_id) ShowDot(CheckRedDot());
}

void AchievementSubItem::SetLook(bool chosen) { Apply(chosen ? kSubChosen : kSubOther, *bgImg, nullptr, *textName); }

void AchievementSubItem::ShowDot(bool shown) {
    isRedDot = shown;
    redDot->SetActive(shown);
}

void AchievementSubView::Describe(Members<AchievementSubView>& m) {
    REEF_FIELDS(AchievementSubView, orignal, cellHieght);
}

float AchievementSubView::InitList() {
    Clear();
    for (int i = 0; i < std::ssize(Achievement::achieveSubs); ++i) {
        const ObjectRef row = Copy(i);
        if (!row) break;
        const auto item = row->GetComponent<AchievementSubItem>();
        // SetData has to come before the next line, which uses the subId it sets as the key.
        item->SetData(Achievement::achieveSubs[i]);
        achievementSubItems[item->subId] = item;
    }
    // The window passes this height to AchievementMainScrollView::InsertItem; three sub-categories
    // of 54 give 162.
    return cellHieght * std::ssize(Achievement::achieveSubs);
}

void AchievementSubView::Clear() {
    achievementSubItems.clear();
    for (int i = Object().ChildCount() - 1; i > 0; --i) DestroyNow(Object().Child(i));
    if (orignal) orignal->SetActive(false);
}

ObjectRef AchievementSubView::Copy(int index) {
    if (!orignal) return nullptr;
    const ObjectRef row = index == 0 ? orignal : Clone(*orignal, Object());
    // Copies are numbered, so that scripts can tell the rows apart.
    if (index > 0) row->SetName(fmt::format("{}{}", orignal->Name(), index));
    row->SetActive(true);
    PlaceRow(row, -cellHieght * index);
    return row;
}

REEF_COMPONENT(AchievementMainItem);
REEF_COMPONENT(AchievementMainScrollView);
REEF_COMPONENT(AchievementSubItem);
REEF_COMPONENT(AchievementSubView);

}  // namespace reef
