/*
 * Shows the bag's items as a grid with a detail card for the chosen one. InitScrollView builds the
 * cells from Bag and then announces a selection through EVT_CLICK_BAG_ITEM, the same event a
 * tapped cell sends, so ClickBagItem fills the card either way. The chosen item's action keys are
 * stored for the two buttons. Item changes rebuild the whole grid but keep the selection where the
 * item is still there.
 */
#include "lobby/bag/user_bag.h"

#include "config/item_id.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/utils/server_clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "lobby/bag/bag_item.h"
#include "lobby/wings/wing.h"
#include "net/net_center.h"
#include "net/requests/bag.h"
#include "player/bag.h"
#include "player/me.h"
#include "player/records/items.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

// The same id and VIP level stand in bag_item.cpp for the grid cell; change them in both places.
constexpr int kYellowFramed = 3586;
constexpr int kFuryStrongerFromVip = 5;
const Vec3 kLoneButton{0, -140, 0}, kLeftButton{-90, -140, 0}, kRightButton{90, -140, 0};

struct FuryLook {
    std::string_view name, icon, desc;
};

/// By grade: VIP 5 and the fury wing each raise it by one.
constexpr FuryLook kFuryLooks[] = {
    {"string_kuangbao1", "icon_fury1", "string_kuangbao1miaoshu"},
    {"string_kuangbao2", "icon_fury2", "string_kuangbao2miaoshu"},
    {"string_kuangbao3", "icon_fury3", "string_kuangbao3miaoshu"},
};

// The index runs from 0 to 2: neither condition gives the first look, VIP 5 alone the second, VIP
// 5 with the wing the third. A further condition would need a further row.
const FuryLook& CurrentFury() {
    return kFuryLooks[(Wing::furyUp() ? 1 : 0) + (Me::vipLevel >= kFuryStrongerFromVip ? 1 : 0)];
}

// The position is the result code of a purchase, so the order must not change and new texts go at
// the end.
constexpr std::string_view kBuyResults[] = {
    "string_goumaichenggong", "string_zuanshibuzu",    "string_tishengvipdengjihou", "string_daojubucunzai",
    "string_feimaipin",       "string_huodongyiguoqi", "string_xiangou3ge",          "string_jiarugonghuicainengmai",
};

}  // namespace

void UserBag::Describe(Members<UserBag>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(UserBag, scrollRect, _itemName, _itemFrame, _itemIcon, _itemDes, _btnLeft, _btnRight, _labBtnLeft,
                _labBtnRight, emptyBag, detail, _curSelectItemId, _curSelectItemNum, _action1, _action2);
    m.Method("OnBtnLeft", &UserBag::OnBtnLeft);
    m.Method("OnBtnRight", &UserBag::OnBtnRight);
    m.Method("OnBtnClick", &UserBag::OnBtnClick);
}

void UserBag::OnEnable() {
    Hear(Events::EVT_CLICK_BAG_ITEM, &UserBag::ClickBagItem);
    Hear(Events::EVT_BAG_ITEM_BUY, &UserBag::OnBagItemBuy);
    Hear(Events::EVT_BAG_ITEM_CHANGE, &UserBag::OnBagItemChange);
    Hear(Events::EVT_ITEM_LIST_RECIVE, &UserBag::OnBagItemChange);
    // Nothing else answers these two while the bag is open.
    NetCenter::Listen("item_fish_buy", this, &UserBag::OnItemBought);
    NetCenter::Listen("item_open", this, &UserBag::OnFragmentOpened);
}

// Takes off the two network handlers that OnEnable added, so that a closed bag no longer answers
// them.
void UserBag::OnDisable() {
    WindowBase::OnDisable();
    NetCenter::Ignore("item_fish_buy", this, &UserBag::OnItemBought);
    NetCenter::Ignore("item_open", this, &UserBag::OnFragmentOpened);
}

void UserBag::OnStart() {
    // The grid appears at once from the items already held; the list is requested afterwards, and
    // an item event rebuilds the grid.
    InitScrollView();
    NetSender::BagInfo();
}

void UserBag::InitScrollView() {
    itemList.clear();
    for (const auto& entry : Bag::GetItemArrs()) {
        const auto cell = Asset::LoadPrefab<BagItem>(scrollRect->content, "ui_bag", "bag_item");
        if (!cell) continue;
        cell->Object().SetName(fmt::format("item_{}", entry->itemId));
        itemList.push_back(cell);
        if (entry) cell->SetItemData(*entry);
    }
    // An empty bag says so in the grid's place, rather than leaving a detail card with nothing in it.
    const bool empty = Bag::GetItemsLength() == 0;
    if (emptyBag) emptyBag->SetActive(empty);
    if (detail) detail->SetActive(!empty);

    int chosen = 0;
    if (!empty) {
        // An item that was used up or sold is no longer found, and the choice falls back to the
        // first entry.
        chosen = _curSelectItemId != 0 && Bag::GetItemInfoById(_curSelectItemId) ? _curSelectItemId
                                                                                 : Bag::GetItemInfoByIndex(0)->itemId;
    }
    // Sent only once the cells exist, as each has just switched its mark off and needs the event
    // to light it.
    EventCenter::Trigger(Events::EVT_CLICK_BAG_ITEM, {chosen});
}

void UserBag::OnBagItemChange() {
    // The old cells must go first: InitScrollView clears itemList, and with it the references by
    // which they could be removed.
    for (const auto& cell : itemList)
        if (cell) Destroy(cell->Object());
    InitScrollView();
}

void UserBag::ClickBagItem(const Args& args) {
    const auto entry = Bag::GetItemInfoById(args.Int(0));
    const auto item = entry ? Config::GetItem(entry->itemId) : nullptr;
    // An id that is not in the bag or not in the item table leaves card, selection and buttons as
    // they were.
    if (!entry || !item) return;
    _curSelectItemId = entry->itemId;
    _curSelectItemNum = entry->count;

    // A special text on the entry replaces the table's description and the expiry note with it.
    std::string desc = entry->special;
    if (desc.empty()) {
        desc = Config::Str(item->itemDesc);
        if (entry->expires != 0) desc += Config::StrFormat("string_Xhouzidongxiaohui", GetOverDueTime(entry->expires));
    }
    _itemFrame->SetSprite(
        Asset::LoadSprite("atlas_icon", entry->itemId == kYellowFramed ? "icon_frame_yellow" : "icon_frame"));
    if (entry->itemId == ItemId::FURY) {
        const FuryLook& fury = CurrentFury();
        _itemName->SetText(Config::Str(fury.name));
        _itemIcon->SetSprite(Asset::LoadSprite("atlas_icon", fury.icon));
        // Replaces whatever was put together above, as the fury text depends on the current grade.
        desc = Config::Str(fury.desc);
    } else {
        _itemName->SetText(Config::Str(item->itemName));
        _itemIcon->SetSprite(Asset::LoadSprite("atlas_icon", item->bigIcon));
    }
    _itemDes->SetText(desc);
    ShowButtons(*entry);
}

// Only the first two keys have buttons; a third would otherwise leave the last item's buttons acting on this one.
void UserBag::ShowButtons(const BagItemInfo& entry) {
    const auto& keys = entry.actions;
    _btnLeft->Object().SetActive(!keys.empty());
    _btnRight->Object().SetActive(keys.size() >= 2);
    // Stored even when empty, so that no key of the previously chosen item stays behind.
    _action1 = keys.empty() ? "" : keys[0];
    _action2 = keys.size() >= 2 ? keys[1] : "";
    if (keys.empty()) return;
    // The position is set each time because the left button serves both layouts: centred when
    // alone, moved aside for a pair.
    _btnLeft->Object().SetLocalPosition(keys.size() == 1 ? kLoneButton : kLeftButton);
    SetButtonText(*_btnLeft, *_labBtnLeft, _action1);
    if (keys.size() < 2) return;
    _btnRight->Object().SetLocalPosition(kRightButton);
    SetButtonText(*_btnRight, *_labBtnRight, _action2);
}

std::string UserBag::GetOverDueTime(int64_t expires) {
    static constexpr std::pair<int64_t, std::string_view> kUnits[] = {
        {86400, "string_Xtian2"}, {3600, "string_Xxiaoshi"}, {60, "string_Xfenzhong"}, {1, "string_Xmiao"}};
    // The server clock gives milliseconds while expires is in seconds.
    const int64_t remaining = expires - Utils::GetServerNowTime() / 1000;
    if (remaining <= 0) return "";
    for (const auto& [seconds, key] : kUnits) {
        // Units run from largest to smallest and the division drops the rest: 90,000 seconds left
        // read as 1 day, 7,199 as 1 hour. At least one second remains here, so the last unit
        // matches if no other does.
        if (remaining / seconds >= 1) return Config::StrFormat(key, remaining / seconds);
    }
    return "";
}

void UserBag::OnBagItemBuy(const Args& args) {
    const int code = args.Int(0);
    // The code comes from a message, so it is checked against the table before it is used as an
    // index.
    const bool known = code >= 0 && code < std::ssize(kBuyResults);
    MessageBox::Inst()->Show(known ? Config::Str(kBuyResults[code]) : "");
}

// Passes the network answer on as an event, which OnBagItemBuy above hears and turns into text.
void UserBag::OnItemBought(const MsgBagItemBuy& msg) { EventCenter::Trigger(Events::EVT_BAG_ITEM_BUY, {msg.code}); }

void UserBag::OnFragmentOpened(const Json& message) {
    // Only success is announced; other codes pass without a message here.
    if (message.At("result").Int("code") == 0) MessageBox::Inst()->Show(Config::Str("string_fenjiechenggong"));
}

REEF_COMPONENT(UserBag);

}  // namespace reef
