/*
 * Draws one bag cell and passes its taps on as a shared event. SetItemData fills the cell with its
 * mark off; a tap triggers EVT_CLICK_BAG_ITEM with the item's id, and each enabled cell compares
 * that id with its own to light or clear its mark.
 */
#include "lobby/bag/bag_item.h"

#include "config/item_id.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/wings/wing.h"
#include "player/bag.h"
#include "player/me.h"

namespace reef {
namespace {

// Repeated in user_bag.cpp for the detail card; change both together, or grid and card disagree.
constexpr int kYellowFramed = 3586;
constexpr int kFuryStrongerFromVip = 5;

}  // namespace

void BagItem::Describe(Members<BagItem>& m) {
    REEF_FIELDS(BagItem, frame, icon, selectLight, buy_tip, num, itemId);
    m.Method("OnBtnItem", &BagItem::OnBtnItem);
}

std::string BagItem::FuryIcon() {
    // VIP 5 without the fury wing gives grade 2, with it grade 3.
    const int grade = 1 + (Wing::furyUp() ? 1 : 0) + (Me::vipLevel >= kFuryStrongerFromVip ? 1 : 0);
    return fmt::format("icon_fury{}", grade);
}

void BagItem::OnEnable() { Hear(Events::EVT_CLICK_BAG_ITEM, &BagItem::OnClickBagItem); }

void BagItem::SetItemData(const BagItemInfo& info) {
    itemId = info.itemId;
    icon->SetSprite(Asset::LoadSprite("atlas_icon", itemId == ItemId::FURY ? FuryIcon() : info.icon));
    selectLight->Object().SetActive(false);
    if (itemId == kYellowFramed) frame->SetSprite(Asset::LoadSprite("atlas_icon", "icon_frame_yellow"));
    // A count of zero or less swaps the number for the buy hint.
    buy_tip->Object().SetActive(info.count <= 0);
    num->Object().SetActive(info.count > 0);
    num->SetText(std::to_string(info.count));
}

void BagItem::OnBtnItem() { EventCenter::Trigger(Events::EVT_CLICK_BAG_ITEM, {itemId}); }

void BagItem::OnClickBagItem(const Args& args) { selectLight->Object().SetActive(args.Int(0) == itemId); }

REEF_COMPONENT(BagItem);

}  // namespace reef
