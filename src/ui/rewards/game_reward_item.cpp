/*
 * Fills one reward cell with amount, icon and highlight, and ties the item's wallet credit to the
 * cell's life. SetItemData settles evtId, and OnDisable raises event_add_property with it when the
 * cell goes away. ShowIcon also sets itemType, which FlyToSeat reads to pick its goal, so a cell
 * has to be filled before it flies.
 */
#include "ui/rewards/game_reward_item.h"

#include <algorithm>

#include "battle/effects/sorting/sorting_node.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "config/item_id.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/utils/number_format.h"
#include "engine/render/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"

namespace reef {
namespace {

struct Currency {
    int id;
    std::string_view icon;
    GameRewardItem::ItemType type;
};

constexpr Currency kCurrencies[] = {{ItemId::kGold, "icon_gold5", GameRewardItem::ItemType::gold},
                                    {ItemId::kDiamond, "icon_diamond4", GameRewardItem::ItemType::diamond},
                                    {ItemId::kMedal, "icon_medal", GameRewardItem::ItemType::medal},
                                    {ItemId::kConch, "icon_ticket2", GameRewardItem::ItemType::coupon}};

// The count of a timed item is hours.
constexpr int kFirstTimedItem = 3901, kLastTimedItem = 3999;
constexpr int64_t kLongestTimedHours = 999998, kHoursPerDay = 24;

constexpr std::array kShownWithoutAmount{3588, 3812, 3817, 3819, 3821, 3822, 3823};
constexpr int kShownWithAmountOnIcon = 3811;

// Outlasts the popup's default timing: the last tick comes at 1.2 + 3 = 4.2 seconds and the flight
// takes 0.7, so the cells go at about 4.9.
constexpr float kCreditSeconds = 6;
constexpr float kLandedScale = 0.2f;
constexpr float kIconScale = 0.8f;

constexpr int kOrange = 1, kPurple = 2;
constexpr float kBurstDelay = 1, kBurstSeconds = 2, kLightDelay = 0.5f;

}  // namespace

REEF_COMPONENT(GameRewardItem);

void GameRewardItem::Describe(Members<GameRewardItem>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameRewardItem, icon, num, centerNum, lightCheng, lightZi, doubleImg, count, itemType);
    m.Field("evtId", &GameRewardItem::evtId).NotCloned();
    m.Method("SetItemData", &GameRewardItem::SetItemData);
}

void GameRewardItem::SetItemData(const MsgGiftItem& item, bool isNormalItem) {
    if (isNormalItem && doubleImg && item.isDouble) ShowDoubled();
    count = item._count;
    // Only in this case does the cell register the credit itself. An item that brings its own
    // event id keeps it, and one without a credit gets the value an unfilled cell has.
    if (item._evtId == MsgGiftItem::kPopupCredits) {
        evtId = HandlerPlayerProperty::Inst().RegisterPropertyEvent(kCreditSeconds, count, item._id);
    } else {
        evtId = item._evtId == MsgGiftItem::kNoCredit ? MsgGiftItem::kPopupCredits : item._evtId;
    }
    ShowAmount(item._id);
    ShowIcon(item._id);
    icon->Object().SetLocalScale({kIconScale, kIconScale, 1});
}

void GameRewardItem::ShowDoubled() {
    doubleImg->SetActive(true);
    Asset::LoadPrefab(icon->Object(), "ui_common", "reward_item_double2");
    icon->Object().GetOrAddComponent<SortingNode>();
    num->Object().GetOrAddComponent<SortingNode>();
    if (centerNum) centerNum->Object().GetOrAddComponent<SortingNode>();
    doubleImg->GetOrAddComponent<SortingNode>();
    Asset::LoadPrefab(icon->Object(), "ui_common", "reward_item_double");
}

void GameRewardItem::ShowAmount(int id) {
    num->SetText(Utils::AbbrWan(count));
    // Copied before the timed text is set, so centerNum keeps the abbreviated count.
    if (centerNum) centerNum->SetText(num->GetText());
    // Whole days, rounded down: 72 hours read 3天 and 36 read 1天. 999998 still gives 41666天, and
    // from 999999 on the text is 永久.
    if (id >= kFirstTimedItem && id <= kLastTimedItem)
        num->SetText(count > kLongestTimedHours ? "永久" : std::to_string(count / kHoursPerDay) + "天");

    const bool onIcon = id == kShownWithAmountOnIcon;
    if (onIcon && centerNum) centerNum->Object().SetActive(true);
    if (onIcon || std::count(kShownWithoutAmount.begin(), kShownWithoutAmount.end(), id))
        num->Object().SetActive(false);
}

// Currencies return early, so they set no itemInfo and get no highlight. An id in neither table
// leaves the icon and itemType as they were.
void GameRewardItem::ShowIcon(int id) {
    for (const Currency& currency : kCurrencies) {
        if (currency.id != id) continue;
        icon->SetSprite(Asset::LoadSprite("atlas_icon", currency.icon));
        itemType = currency.type;
        return;
    }
    itemInfo = Config::GetItem(id);
    if (!itemInfo) return;
    const SpritePtr small = Asset::LoadSprite("atlas_icon", itemInfo->icon, false);
    // The small icon is preferred; bigIcon stands in when the small one does not load.
    icon->SetSprite(small ? small : Asset::LoadSprite("atlas_icon", itemInfo->bigIcon));
    itemType = ItemType::item;
    if (const int effect = itemInfo->light_effect2) CallAfter(kBurstDelay, [this, effect] { Highlight(effect); });
}

void GameRewardItem::Highlight(int effect) {
    if (effect != kOrange && effect != kPurple) return;
    const char* burst = effect == kOrange ? "reward_5_derive_cheng" : "reward_5_derive_zi";
    Destroy(Asset::LoadPrefab(icon->Object(), "ui_common", burst), kBurstSeconds);
    // The light comes on half a second after the burst starts, which is 1.5 seconds after the cell
    // was filled.
    if (const ObjectRef light = effect == kOrange ? lightCheng : lightZi)
        CallAfter(kLightDelay, [light] { light->SetActive(true); });
}

void GameRewardItem::OnDisable() { EventCenter::Trigger(PropertyEvents::event_add_property, {evtId}); }

void GameRewardItem::FlyToSeat(float seconds) const {
    const int seat = Position::GetRelativeSeat(Game::seatId);
    const bool isMoney = itemType == ItemType::gold || itemType == ItemType::diamond;
    const Vec2 point = isMoney ? Position::GetPropertyPositionUI(seat) : Position::GetCannonPositionUI(seat);
    const SceneObject& screen = Canvas::Above(Object())->Root().Object();
    // The seat's point is in the root canvas's space. It goes through world space into this
    // cell's, because the child that moves is placed relative to the cell; the cell itself stays
    // put.
    const Vec2 goal = Object().ToLocal(screen.ToWorld(Vec3(point, 0)));
    RunAction(Object().Child(0), GAction::Spawn(GAction::MoveTo(seconds, goal)->Ease(EaseType::QuadOut),
                                                GAction::ScaleTo(seconds, kLandedScale, kLandedScale, 1)));
}

}  // namespace reef
