/*
 * Shows what the board gave: the panel for a step, the panel for a finished level, and the item
 * bubble both inherit. Opening a panel does more than draw. InitRewardPanel and Init also announce
 * item rewards through Credit, and a bonus is added to the shared MonopolyData::addition, so each
 * must run once per reward. GetRewardIcon is static and draws into whatever image and text it is
 * handed, which lets the other views of the board use it without a panel.
 */
#include "activities/board/monopoly/monopoly_rewards.h"

#include <array>

#include "activities/board/board_panels.h"
#include "config/item_id.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/utils/number_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"
#include "ui/notices/common_tips.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

constexpr std::string_view kIcons = "atlas_icon", kCorsair = "atlas_game_corsair";
constexpr std::string_view kCoin = "haidao_coin";
// Positions across by number of items: one stands in the middle, two at -90 and 90, three at -170,
// 0 and 170.
constexpr SlotLayout kSlots{{{{0}, {-90, 90}, {-170, 0, 170}}}, -12};
constexpr int kMostSlots = 3;

// Only the entry's evtId travels with the event, not its item or amount.
void Credit(const MonoPolyRewardItem& item) { EventCenter::Trigger(PropertyEvents::event_add_property, {item.evtId}); }

/// The sprite of the money and skill items that have their own.
std::string_view OwnIcon(int itemId) {
    switch (itemId) {
        case ItemId::kGold: return "icon_gold2";
        case ItemId::kDiamond: return "icon_diamond4";
        case ItemId::kMedal: return "icon_medal";
        case ItemId::FURY: return "icon_fury_none";
        // An empty name tells the callers to look elsewhere, first of all in the item table.
        default: return {};
    }
}

}  // namespace

bool ItemInfoBubble::Write(int itemId) const {
    const auto item = Config::GetItem(itemId);
    // Returning before anything is written lets callers decide whether to open the bubble at all.
    if (!item) return false;
    WriteTexts(item->itemName, item->itemDesc);
    return true;
}

void ItemInfoBubble::WriteTexts(std::string_view title, std::string_view content) const {
    // Both arguments are keys of the language table, not finished text.
    info_title_text->SetText(Config::Str(title));
    info_content_text->SetText(Config::Str(content));
}

void ItemInfoBubble::Open() const {
    infoGo->SetActive(true);
    infoCloseBtn->SetActive(true);
}

void ItemInfoBubble::OnBtnItemInfoClose() const {
    infoGo->SetActive(false);
    infoCloseBtn->SetActive(false);
}

void MonopolyReward::Describe(Members<MonopolyReward>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyReward, additionGo, additionText, goldGo, goldText, itemGo, item1, item2, item3);
    DescribeBubble(m);
    m.Method("OnBtnItemInfo", &MonopolyReward::OnBtnItemInfo);
    m.Method("OnClickClose", &MonopolyReward::OnClickClose);
}

void MonopolyReward::GetRewardIcon(const MonoPolyRewardItem& item, Ref<Image> image, Ref<Text> text) {
    const auto record = Config::GetItem(item.itemId);
    const std::string count = Utils::GetGainNumberString(item.itemCount);
    // Written first and blanked again below whenever a substitute picture is used, so that no
    // amount stands beside an icon that does not show the item.
    text->SetText(count);
    // Sources are tried in order: the item's own sprite, the icon from the item table, and for an
    // unknown item a fixed sprite without a count.
    if (const std::string_view own = OwnIcon(item.itemId); !own.empty()) {
        image->SetSprite(Asset::LoadSprite(kIcons, own));
    } else if (record) {
        image->SetSprite(Asset::LoadSprite(kIcons, record->icon));
        // Drawing dice also sets off this event, so each redraw of a dice reward repeats it.
        if (item.itemId == ItemId::MONOPOLY_DICE) EventCenter::Trigger(Events::EVT_CORSAIR_ITEM_CHANGE);
    } else {
        image->SetSprite(Asset::LoadSprite(kCorsair, "icon_taikongzuozhan_shaizi"));
        text->SetText("");
    }
    // Catches a sprite that did not load, whichever branch chose it, and shows a coin without a
    // count.
    if (!image->GetSprite()) {
        image->SetSprite(Asset::LoadSprite(kCorsair, kCoin));
        text->SetText("");
    }
    // Only icons that carry a tip pointer get the name and description, and an unknown item leaves
    // the pointer's old text alone.
    if (const Ref<ActivityTipsPointer> tip = record ? image->Object().GetComponent<ActivityTipsPointer>() : nullptr) {
        tip->title = record->itemName;
        tip->desc = record->itemDesc;
    }
}

void MonopolyReward::InitRewardPanel(const MonopolyRewards& items) {
    Audio::PlayEffect("reward");
    // Stored before the check for an empty list, because OnBtnItemInfo measures its slot against
    // this copy. An empty list leaves the panel's sections as they were.
    _items = items;
    if (items.empty()) return;
    // The first entry decides for the whole panel, so a list is expected to hold one type; a bonus
    // shows only its first entry.
    const int type = items.front().type;
    additionGo->SetActive(type == MonoPolyRewardItem::kRatio);
    itemGo->SetActive(type == MonoPolyRewardItem::kStep);
    goldGo->SetActive(false);
    if (type == MonoPolyRewardItem::kRatio) InitAddition(items.front().addition);
    if (type == MonoPolyRewardItem::kStep) FillSlots();
}

void MonopolyReward::InitAddition(float ratio) {
    // 0.125 reads as +12.5%; the main window rounds its total to a whole percentage instead.
    additionText->SetText(fmt::format("+{:g}%", ratio * 100));
    // The total builds up over calls, so calling this again for the same reward would count it
    // twice.
    MonopolyData::addition += ratio;
}

void MonopolyReward::InitGold(int64_t amount) { goldText->SetText(Utils::GetGainNumberString(amount)); }

void MonopolyReward::FillSlots() {
    const std::array slots{item1, item2, item3};
    const int used = ArrangeSlots(slots, static_cast<int>(_items.size()), kSlots);
    for (int i = 0; i < used; ++i) {
        const ObjectRef frame = slots[i]->Find("frame/Image");
        const Ref<Image> image = frame ? frame->GetComponent<Image>() : nullptr;
        const Ref<Text> text = slots[i]->GetComponentInChildren<Text>(true);
        if (!image || !text) continue;
        // The native size comes from the sprite the slot holds at this moment, before
        // GetRewardIcon swaps it, and only the first slot is resized.
        if (i == 0 && _items[i].itemId != ItemId::kGold && image->GetSprite()) image->SetNativeSize();
        GetRewardIcon(_items[i], image, text);
        Credit(_items[i]);
    }
}

void MonopolyReward::OnBtnItemInfo(int slot) {
    // Slots count from 1, so the entry is at slot - 1; a tap on a slot without an item does
    // nothing.
    if (slot < 1 || slot > std::ssize(_items)) return;
    // A step's diamonds carry their own short note; the other panels name them from the item table.
    if (const int itemId = _items[slot - 1].itemId; itemId == ItemId::kDiamond)
        WriteTexts("string_102", "string_102");
    else if (!Write(itemId))
        return;
    // Reached only once texts have been written, so an unknown item never opens a bubble with the
    // words of another.
    Open();
    const std::array slots{item1, item2, item3};
    // Puts the bubble at the tapped item's slot. The cap keeps the index inside the three slots:
    // slot 2 gives index 1, and anything above 3 gives index 2.
    infoGo->SetLocalPosition(slots[std::min(slot, kMostSlots) - 1]->LocalPosition());
}

void MonopolyReward::OnClickClose() {
    Audio::PlayEffect("window_hide");
    Destroy(Object());
}

REEF_COMPONENT(MonopolyReward);

void MonopolyFinalReward::Describe(Members<MonopolyFinalReward>& m) {
    m.Base<Component>();
    REEF_FIELDS(MonopolyFinalReward, ongGo, oneText, twoGo, twoText, twoIcon, twoIconText, smallTitle, bigTitle);
    DescribeBubble(m);
    m.Method("OnBtnGet", &MonopolyFinalReward::OnBtnGet);
    m.Method("OnBtnItemInfo", &MonopolyFinalReward::OnBtnItemInfo);
    m.Method("OnClickClose", &MonopolyFinalReward::OnClickClose);
}

void MonopolyFinalReward::Init(bool isFinal, const MonopolyRewards& items) {
    bigTitle->SetActive(isFinal);
    smallTitle->SetActive(!isFinal);
    Audio::PlayEffect("reward");
    // Layouts exist for one and for two entries; any other number hides both and credits nothing,
    // though the titles and the sound still come.
    ongGo->SetActive(items.size() == 1);
    twoGo->SetActive(items.size() == 2);
    if (items.size() == 1) {
        oneText->SetText(Utils::GetGainNumberString(items[0].itemCount));
        Credit(items[0]);
    } else if (items.size() == 2) {
        // The first entry shows only its amount and the prefab supplies its picture; the second
        // gets both from DrawIcon.
        twoText->SetText(Utils::GetGainNumberString(items[0].itemCount));
        Credit(items[0]);
        Credit(items[1]);
        DrawIcon(items[1]);
    }
}

void MonopolyFinalReward::DrawIcon(const MonoPolyRewardItem& item) {
    const auto record = Config::GetItem(item.itemId);
    twoIconText->SetText("x" + Utils::GetGainNumberString(item.itemCount));
    SpritePtr sprite;
    // Gold is tested before OwnIcon, which also knows gold and would give it a different sprite
    // from the coin wanted here.
    if (item.itemId == ItemId::kGold) {
        sprite = Asset::LoadSprite(kCorsair, kCoin);
    } else if (const std::string_view own = OwnIcon(item.itemId); !own.empty()) {
        sprite = Asset::LoadSprite(kIcons, own);
    } else if (item.itemId == ItemId::COMPASS) {
        sprite = Asset::LoadSprite(kCorsair, "haidao_icon_zhinanzhen_l@2x");
    } else if (record) {
        sprite = Asset::LoadSprite(kIcons, record->icon);
    }
    // Covers both an unknown item and a sprite that did not load; the count is blanked, as it
    // would not fit the coin.
    if (!sprite) {
        sprite = Asset::LoadSprite(kCorsair, kCoin);
        twoIconText->SetText("");
    }
    twoIcon->SetSprite(sprite);
    // The bubble is filled already now, so OnBtnItemInfo has only to open it.
    if (record) Write(item.itemId);
}

void MonopolyFinalReward::OnBtnGet() {
    const SpritePtr& sprite = twoIcon->GetSprite();
    // Goes by the name of the sprite on the second icon, not by the item id, so renaming that art
    // changes whether the tip appears. The panel stays open either way.
    if (sprite && sprite->Name().find("paotai") != std::string::npos)
        MessageTip::Inst()->Show(Config::Str("string_huodepaotai"), 2);
}

void MonopolyFinalReward::OnBtnItemInfo() { Open(); }

void MonopolyFinalReward::OnClickClose() {
    Audio::PlayEffect("window_hide");
    Destroy(Object());
}

REEF_COMPONENT(MonopolyFinalReward);

}  // namespace reef
