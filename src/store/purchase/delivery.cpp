#include "store/purchase/delivery.h"

#include "activities/chance/dole_data.h"
#include "activities/tasks/benefit.h"
#include "battle/protocol/game.h"
#include "config/item_id.h"
#include "config/texts.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "core/events/task_events.h"
#include "core/logging.h"
#include "net/net_sender.h"
#include "net/requests/store.h"
#include "player/me.h"
#include "player/reward_ids.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "store/catalogue/store.h"
#include "store/offers/growth_data.h"
#include "store/purchase/reward_refunded_data.h"
#include "ui/notices/message_box.h"
#include "ui/rewards/game_reward.h"

namespace reef::Handler {
namespace {

using Type = ShopData::ProductType;

/// The month card's text changes once the card has more days left than one card gives.
constexpr int kDaysOfOneCard = 30;
/// A reward that the store's lists carry but nobody is shown.
constexpr int kUnshownReward = 3089;

std::optional<MsgArtifactAddition> BonusOf(const Shared<MsgArtifactAddition>& bonus) {
    return bonus ? std::optional(*bonus) : std::nullopt;
}

void ShowBox(const std::string& text) { MessageBox::Inst()->Show(text); }

void AskGiftShelves() {
    NetSender::SendFishMsg("game", ShopData::isNewStoreOpen ? "get_new_gift_store_shelves" : "get_gift_store_shelves");
}

void DeliverConches(const std::vector<MsgGiftItem>& rewards) {
    NetSender::RequestStoreConfig();
    if (!rewards.empty()) EventCenter::Trigger(PropertyEvents::event_add_property, {rewards.front()._evtId});
    ShowBox(Config::StrFormat("string_dianquanhaoqi", rewards.empty() ? int64_t{0} : rewards.front()._count));
}

bool IsMonthCard(const ShopData::CommonProduct& product) {
    return !ShopData::memberList.empty() && ShopData::memberList.front()->productId == product.productId;
}

void DeliverMonthCard(int64_t chip) {
    const char* key = Me::monthMemRemainDays <= kDaysOfOneCard ? "string_yueka" : "string_yuekaxufei";
    const std::string text = Config::StrFormat(key, chip);
    EventCenter::Post(Events::NOBLE_GIFT_BUY);
    HandlerPlayerProperty::Inst().AddGold(chip);
    MessageBox::Inst()->Show([] { RewardRefundedData::CheckRefunded(); }, text);
}

/// The newcomer's tiers are first charges too; the event names the product, so that only its own tier counts it.
void DeliverFirstCharge(const std::string& productId, const std::vector<MsgGiftItem>& rewards,
                        const Shared<MsgArtifactAddition>& bonus) {
    // Both copies, or the window choice would offer the first charge again until the next game data.
    ShopData::isPenny = 1;
    Store::isPenny = 1;
    GameReward::ShowReward(rewards, BonusOf(bonus));
    if (ShopData::isNewerFirstCharge) ShopData::isBuyNewerFirstCharge = true;
    EventCenter::Trigger(Events::EVT_PENNY_CHARGE_SUCCESS, {productId});
}

void DeliverGrowthFund() {
    ShowBox(Config::Str("string_chengzhangjijingoumaiwancheng"));
    if (Game::playing) {
        NetSender::SendTableMsg("table_call2", "grow_up_fund_list");
    } else {
        NetSender::SendFishMsg("game", "grow_up_fund_list");
    }
    ActivityGrowthBigGift::isUnlock = true;
    EventCenter::Trigger(Events::EVT_BUY_GROW_UP_SUCESS);
}

/// The reel that follows pays the pack together with its bonus, so the delivery's own credits must not land too. The
/// server's balance already holds both: until the reel holds the wallet itself, a hold keeps the header from showing
/// it. Only the offer's window goes on to the reel; without it the header may show the new balance at once.
void DeliverBankruptGift(const std::string& productId, const std::vector<MsgGiftItem>& rewards) {
    constexpr float kHoldSeconds = 60;
    HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
    wallet.DropPropertyEvent(std::exchange(DoleData::purchaseHold, 0));
    if (Benefit::isDoleMainShow) DoleData::purchaseHold = wallet.RegisterPropertyEvent(kHoldSeconds, 0, ItemId::kGold);
    for (const MsgGiftItem& reward : rewards) wallet.DropPropertyEvent(reward._evtId);
    if (const auto& offer = DoleData::info) {
        DoleData::buyGift = offer->gift1.prodId == productId ? offer->gift1 : offer->gift2;
    }
    EventCenter::Trigger(Events::EVT_DOLE_BUY, {productId});
}

/// Gold and diamonds bought with conches take them from the shown wallet at once; bought for money, they cost none.
void SpendShownConches(const ShopData::CommonProduct& product) {
    if (product.buyType == ShopData::BuyType::ConchExChange)
        HandlerPlayerProperty::Inst().SubStractConch(product.price);
}

void Deliver(const ShopData::CommonProduct& product, const std::vector<MsgGiftItem>& rewards, int64_t chip,
             const Shared<MsgArtifactAddition>& bonus) {
    const auto popup = [&](bool withBonus) {
        GameReward::ShowReward(rewards, withBonus ? BonusOf(bonus) : std::nullopt);
    };
    switch (product.type) {
        case Type::Chip:
        case Type::Diamond:
            popup(product.type == Type::Chip);
            NetSender::RequestStoreConfig();
            SpendShownConches(product);
            break;
        case Type::Conch: DeliverConches(rewards); break;
        case Type::Member:
            // The catalogue's first card is the month card; the week card shows what it brought, like any pack.
            if (IsMonthCard(product)) {
                DeliverMonthCard(chip);
            } else {
                popup(false);
            }
            break;
        case Type::Pnnney: DeliverFirstCharge(product.productId, rewards, bonus); break;
        case Type::GrowthFund: DeliverGrowthFund(); break;
        case Type::ShopGift:
            popup(true);
            AskGiftShelves();
            break;
        case Type::BruptGift: DeliverBankruptGift(product.productId, rewards); break;
        case Type::GunGift:
            popup(true);
            EventCenter::Trigger(Events::EVT_WEAPON_GIFT_BUY, {product.productId});
            break;
        case Type::PrarlGift:
            EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_BUY_SUCCESS, {BonusOf(bonus), rewards});
            break;
        case Type::AmassFortunes: ShowBox(Config::Str("string_zhaocaijinbaogoumaichenggong")); break;
        case Type::HuanQu: EventCenter::Trigger(Events::EVT_MEDAL_HUANQU_SUCCESS, {product.productId}); break;
        case Type::BallinkoBall: break;
        case Type::Caishen: popup(true); break;
        case Type::DailyGift:
        case Type::WeeklyGift:
        case Type::MonthGift:
            popup(true);
            NetSender::RequestNewGiftStoreConfig();
            break;
        default: popup(true); EventCenter::Trigger(Events::EVT_ON_PRODUCTDELIVERY, {product.productId});
    }
}

}  // namespace

void OnProductHandleContent(const std::optional<std::vector<MsgGiftItem>>& rewards, const std::string& productId,
                            int64_t chip, const Shared<MsgArtifactAddition>& bonus) {
    const auto product = ShopData::GetProduct(productId);
    if (!product) return GameLogger::LogError("Can not find the product: " + productId);
    Deliver(*product, rewards.value_or(std::vector<MsgGiftItem>{}), chip, bonus);
    if (Game::isMrxAudioOpen) Audio::PlayEffect("maristel_activity_charge");
    EventCenter::Trigger(Events::EVT_VIP_INFO_CHANGE);
}

std::vector<MsgGiftItem> GetRewardDict(const OrderedMap<std::string, int64_t>& amounts) {
    std::vector<MsgGiftItem> rewards;
    for (const auto& [name, amount] : amounts) {
        const int id = GetItemIdInClient(name);
        if (id != kUnshownReward) rewards.emplace_back(id, amount);
    }
    return rewards;
}

void DeliveryChipDiamond(const OrderedMap<std::string, int64_t>& amounts) {
    if (const auto conches = amounts.find("conch"); conches != amounts.end() && conches->second != 0) {
        return ShowBox(Config::StrFormat("string_dianquanhaoqi", conches->second));
    }
    GameReward::ShowReward(GetRewardDict(amounts));
}

}  // namespace reef::Handler
