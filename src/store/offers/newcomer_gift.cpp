// The newcomer's packs after the first charge, and the chain of windows that the charge button shows a newcomer.

#include "store/offers/newcomer_gift.h"

#include <algorithm>
#include <array>

#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/server_clock.h"
#include "core/utils/ui_helpers.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_player.h"
#include "engine/text/date_time.h"
#include "engine/text/format.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "store/offers/first_charge.h"
#include "store/purchase/buy_rule.h"
#include "store/shop/newer_shop.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using Tier = MsgGameData::GData::NewRechargeGiftInfo;

/// Tier `index`, from 1; null where the offer has none.
Tier* TierAt(int index) {
    auto& tiers = ShopData::newRechargeGiftInfos;
    // Tiers count from 1 and the vector from 0: with three tiers, 1 to 3 give elements 0 to 2,
    // while 0 and 4 give null. The pointer leads into the shared list itself, so do not keep it
    // past a change of that list.
    if (!tiers || index < 1 || index > std::ssize(*tiers)) return nullptr;
    return &(*tiers)[index - 1];
}

// A tier that does not exist counts as unbought here, so a caller that needs a real tier must also
// ask TierAt.
bool Bought(int index) {
    const Tier* tier = TierAt(index);
    return tier && tier->buy_count > 0;
}

// More than a day is told in days and hours, anything else as a clock. So 90000 seconds give 1 day
// and 1 hour, exactly one day still gives 24:00:00, and 3661 seconds give 01:01:01.
std::string LeftText(int64_t seconds) {
    if (seconds < 0) return "00:00:00";
    if (seconds > kSecondsPerDay) {
        return Format("剩余时间:{0}天{1}小时", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
    }
    return Format("剩余时间:{0:D2}:{1:D2}:{2:D2}", seconds / kSecondsPerHour,
                  seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace

void NewerFirstChargeBuy::ShowNextWindow(NewerShopStateManager& manager) {
    if (ShopData::isBuyNewerFirstCharge) {
        // SetState drops the manager's reference to this step, which may delete it. Nothing after
        // this line may touch the step's own members; the manager belongs to the caller and stays
        // usable.
        manager.SetState(std::make_shared<NewerGiftBuy>());
        return manager.ShowNextWindow();
    }
    if (const auto window = UIPopup::Load<FirstChargeNewer>("ui_shop_newer", "charge", false))
        window->SetShopInfo(true, "gift");
}

void NewerGiftBuy::ShowNextWindow(NewerShopStateManager&) {
    // While a tier is left the packs' window opens; afterwards the chain ends in the newer shop,
    // turned to its day gift tab.
    if (FirstChargeOffer::NewcomerTiersLeft()) {
        UIPopup::Load("ui_shop_newer", "newer_gift", false);
        return;
    }
    if (const auto shop = UIPopup::Load<NewerShop>("ui_shop_newer", "newer_shop", false))
        shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::DayGift));
}

REEF_COMPONENT(NewerShopGift);

void NewerShopGift::Describe(Members<NewerShopGift>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(NewerShopGift, prices, wingId1, wingId2, wingId3, curIndex, orderIndex, wing_root, sold_out1, sold_out2,
                sold_out3, node_wing1, node_wing2, node_wing3, select1, select2, select3, tuijian, left_time);
    m.Method("OnBtnItem", &NewerShopGift::OnBtnItem);
    m.Method("OnBtnClose", &NewerShopGift::OnBtnClose);
}

void NewerShopGift::OnStart() {
    SelectFirstUnbought();
    // The label is written at once, so it does not have to wait for the first Tick.
    left_time->SetText(LeftText(ShopData::giftEndTime - Utils::GetTimeStamp()));
    CallEvery(1, 1, &NewerShopGift::Tick);
    ShowSoldOut();
}

void NewerShopGift::OnEnable() { Hear(Events::EVT_PENNY_CHARGE_SUCCESS, &NewerShopGift::OnChargeSuccess); }

// Takes the lowest tier that exists and is unbought: with tier 1 bought and 2 and 3 open, it
// selects 2. If none qualifies, the current selection and wing stay as they are.
void NewerShopGift::SelectFirstUnbought() {
    for (int index = 1; index <= FirstChargeOffer::kNewcomerTiers; ++index) {
        if (TierAt(index) && !Bought(index)) return Select(index);
    }
}

void NewerShopGift::ShowSoldOut() {
    const auto& tiers = ShopData::newRechargeGiftInfos;
    // The three marks are set only when the offer has at least three tiers; with a shorter or
    // absent list they keep their state.
    if (!tiers || tiers->size() <= 2) return;
    const std::array marks{sold_out1, sold_out2, sold_out3};
    for (int index = 1; index <= FirstChargeOffer::kNewcomerTiers; ++index) marks[index - 1]->SetActive(Bought(index));
    tuijian->SetActive(!Bought(FirstChargeOffer::kNewcomerTiers));
}

void NewerShopGift::Select(int index) {
    curIndex = index;
    // The old wing is destroyed before the next one loads, so two models never stand under
    // wing_root together. If the load fails, wing is null and the highlights below still move to
    // the new tier.
    if (wing) DestroyNow(*wing);
    const std::string& name = index == 1 ? wingId1 : index == 2 ? wingId2 : wingId3;
    wing = Asset::LoadPrefab(wing_root, "ui_wing", name);
    if (wing) ShowWing(wing);
    const std::array nodes{node_wing1, node_wing2, node_wing3}, selects{select1, select2, select3};
    for (int tier = 1; tier <= FirstChargeOffer::kNewcomerTiers; ++tier) {
        nodes[tier - 1]->SetActive(tier == index);
        selects[tier - 1]->SetActive(tier == index);
    }
}

void NewerShopGift::ShowWing(const ObjectRef& model) {
    // Each side at its own size; a mirrored side stays mirrored.
    for (const char* side : {"left", "right"}) {
        // Only the sign of x survives: a side scaled -0.8 becomes -1, one scaled 0.5 becomes 1,
        // and y and z become 1.
        if (const ObjectRef part = model->Find(side))
            part->SetLocalScale(Vec3(part->LocalScale().x < 0 ? -1 : 1, 1, 1));
    }
    for (const auto& skeleton : model->GetComponentsInChildren<SkeletonPlayer>())
        skeleton->AddAnimation(0, "standby", true);
    Utils::Convert2UINode(model, false);
    if (const auto animator = model->GetComponentInChildren<Animator>()) animator->Play("Show2");
}

void NewerShopGift::OnBtnItem(int index) {
    const Tier* tier = TierAt(index);
    // The checks run in order: a missing or sold tier ignores the press, an unselected tier is
    // only selected, and a tier without an entry in prices is not ordered. With two prices, a
    // second press on tier 3 ends at the last check.
    if (!tier || tier->buy_count > 0) return;
    if (index != curIndex) return Select(index);
    if (index > std::ssize(prices)) return;
    orderIndex = index;
    ShopBuy::BuyNewcomerTier(tier->productId, prices[index - 1]);
}

/// Only the delivery of a tier counts for it: the first charge, or a tier bought elsewhere, is no order of this window.
void NewerShopGift::OnChargeSuccess(const Args& args) {
    const std::string productId = args.Count() > 0 ? args.String(0) : std::string();
    // All highlights go dark first; SelectFirstUnbought below lights the next open tier, and if
    // none is left they stay dark.
    for (const ObjectRef& select : {select1, select2, select3}) select->SetActive(false);
    auto& tiers = ShopData::newRechargeGiftInfos;
    if (tiers && tiers->size() > 2) {
        const auto delivered = std::ranges::find(*tiers, productId, &Tier::productId);
        // The local count is raised before ShowSoldOut and SelectFirstUnbought run, since both
        // read it through Bought. A product id that matches no tier changes no count.
        if (delivered != tiers->end()) ++delivered->buy_count;
        ShowSoldOut();
    }
    SelectFirstUnbought();
    if (!FirstChargeOffer::NewcomerTiersLeft() && tiers && tiers->size() > 2) {
        EventCenter::Trigger(Events::EVT_HIDE_NEW_GIFT_BTN);
        CloseWindow();
    }
}

void NewerShopGift::Tick() {
    // The remainder is worked out afresh from the end time on each call rather than counted down,
    // so a late or skipped call does not make the label drift. At zero or below, the timer stops,
    // the label hides and the gift button's event is sent.
    const int64_t remaining = ShopData::giftEndTime - Utils::GetTimeStamp();
    if (remaining > 0) return left_time->SetText(LeftText(remaining));
    CancelCall(&NewerShopGift::Tick);
    left_time->Object().SetActive(false);
    EventCenter::Trigger(Events::EVT_HIDE_NEW_GIFT_BTN);
}

}  // namespace reef
