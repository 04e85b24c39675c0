/*
 * Keeps the balances on screen apart from those in `Me` and the bag, so that a gain can appear
 * later than it was booked. RegisterPropertyEvent queues a gain; an event with its id, or the end
 * of its delay, sends it through Release to AddProperty, which changes the balance. FixedUpdate
 * ages the queue while it holds anything and otherwise counts idle time towards SyncUserData.
 * Balances from the server replace the shown ones directly, and queued gains that would be added
 * on top are dropped first. Listeners may alter the queue, so credits are found by id and not by
 * position.
 */
#include "player/wallet.h"

#include <algorithm>

#include "battle/effects/settle_box.h"
#include "battle/protocol/game.h"
#include "config/item_id.h"
#include "config/items.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/scene/world.h"
#include "engine/text/strings.h"
#include "player/bag.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr float kPlainCreditSeconds = 1;
constexpr float kResyncSeconds = 1;
// The counter goes back to 0 only when it is above this and the queue is empty: at 500 the next id
// is 501, at 501 it is 1.
constexpr int kRestartIdsAbove = 500;

/// The third argument of a balance event: the server replaced the balance, so listeners show no gain.
constexpr bool kReplaced = true;

/// Amounts come from the server, so a sum stops at the ends of its type.
template <class T>
void AddTo(T& balance, int64_t amount) {
    using Limits = std::numeric_limits<T>;
    // The builtin works out the exact sum of both types but stores a wrapped one on overflow,
    // which is then replaced. A medal balance of 2147483600 plus 100 ends at 2147483647.
    if (__builtin_add_overflow(balance, amount, &balance)) balance = amount > 0 ? Limits::max() : Limits::min();
}

/// False, changing nothing, when the balance does not cover the amount.
template <class T>
bool TakeFrom(T& balance, T amount) {
    if (balance < amount) return false;
    // The balance is at least the amount here, so only a negative amount can overflow, and only
    // upwards. That is why the maximum is the one end needed.
    if (__builtin_sub_overflow(balance, amount, &balance)) balance = std::numeric_limits<T>::max();
    return true;
}

bool IsMoney(int itemId) { return itemId == ItemId::kGold || itemId == ItemId::kDiamond; }

}  // namespace

HandlerPlayerProperty& HandlerPlayerProperty::Inst() {
    static Ref<HandlerPlayerProperty> wallet;
    if (!wallet) {
        const ObjectRef object = SceneObject::Create("HandlerPlayerProperty");
        World::KeepAcrossScenes(*object);
        wallet = object->AddComponent<HandlerPlayerProperty>();
    }
    return *wallet;
}

void HandlerPlayerProperty::OnWake() {
    using Self = HandlerPlayerProperty;
    EventCenter::Listen(PropertyEvents::event_add_property, this, &Self::OnEvtAddProperty);
    EventCenter::Listen(PropertyEvents::event_add_property_vrellic, this, &Self::OnEvtAddPropertyVrellic);
    EventCenter::Listen(Events::PLAYER_LEAVE, this, &Self::OnEvtPlayerLeave);
    EventCenter::Listen(Events::EVT_ITEM_LIST_RECIVE, this, &Self::OnEvtItemListReceive);
}

int HandlerPlayerProperty::RegisterPropertyEvent(float seconds, int64_t count, int itemId) {
    // The counter is raised first, so ids start at 1, also after a restart. A delay of 0 or less
    // is due at the next FixedUpdate.
    evtLists.push_back({.evtId = ++eventId, .itemId = itemId, .count = count, .duration = seconds});
    return eventId;
}

void HandlerPlayerProperty::AddGold(int64_t count) { RegisterPropertyEvent(kPlainCreditSeconds, count, ItemId::kGold); }

void HandlerPlayerProperty::AddDiamond(int64_t count) {
    RegisterPropertyEvent(kPlainCreditSeconds, count, ItemId::kDiamond);
}

void HandlerPlayerProperty::SubtractGold(int64_t count) {
    // The event goes out only when the balance covered the amount, and it carries the balance
    // after the spending.
    if (TakeFrom(gold, count)) EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, {Me::userId, gold});
}

void HandlerPlayerProperty::SubtractDiamond(int64_t count) {
    if (TakeFrom(diamond, count)) EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, {Me::userId, diamond});
}

void HandlerPlayerProperty::AddMedal(int count) {
    AddTo(medal, count);
    EventCenter::Trigger(Events::EVT_MEDAL_INFO_CHG);
}

void HandlerPlayerProperty::SubStractMedal(int count) {
    // The result is ignored: listeners are told even when the medals did not cover the amount and
    // stay as they were.
    TakeFrom(medal, count);
    EventCenter::Trigger(Events::EVT_MEDAL_INFO_CHG);
}

void HandlerPlayerProperty::AddConch(int count) {
    AddTo(conch, count);
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
}

void HandlerPlayerProperty::SubStractConch(int count) {
    // With 5 conches shown, spending 8 leaves 0, not 5 as for medals.
    if (!TakeFrom(conch, count)) conch = 0;
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
}

void HandlerPlayerProperty::AddItem(int itemId, int count) {
    // Without the test, operator[] would insert an untracked item with 0, and GetItemCount would
    // then return that entry instead of the bag's count.
    if (ItemDict.contains(itemId)) AddTo(ItemDict[itemId], count);
    EventCenter::Trigger(Events::EVT_ITEM_INFO_CHG);
}

void HandlerPlayerProperty::SubtractItem(int itemId, int count) {
    if (ItemDict.contains(itemId) && !TakeFrom(ItemDict[itemId], count)) ItemDict[itemId] = 0;
    EventCenter::Trigger(Events::EVT_ITEM_INFO_CHG);
}

int HandlerPlayerProperty::GetItemCount(int itemId) const {
    const auto tracked = ItemDict.find(itemId);
    return tracked == ItemDict.end() ? Bag::GetItemCount(itemId) : tracked->second;
}

void HandlerPlayerProperty::FixedUpdate() {
    if (evtLists.empty()) {
        Idle(Time::Delta());
    } else {
        AdvanceCredits(Time::Delta());
    }
}

void HandlerPlayerProperty::AdvanceCredits(float seconds) {
    // By id, because the listeners of one credit may change the queue.
    std::vector<int> due;
    for (Property& credit : evtLists) {
        credit.delta += seconds;
        credit.duration -= seconds;
        // Whichever limit comes first makes a credit due. One queued for 200 seconds is applied
        // after 150, with 50 still left in duration.
        if (credit.duration <= 0 || credit.delta >= maxDelTime) due.push_back(credit.evtId);
    }
    // Release looks each id up again, so a credit that an earlier listener dropped or released is
    // passed over.
    for (const int evtId : due) Release(evtId);
    // The idle time starts anew, so more than a full second without credits must pass before a
    // resync.
    sysDelta = 0;
}

void HandlerPlayerProperty::Idle(float seconds) {
    sysDelta += seconds;
    // In single mode there is neither a resync nor a restart of the ids. sysDelta still grows, so
    // the first idle step after that mode can resync at once.
    if (Game::isSingleMode) return;
    if (sysDelta > kResyncSeconds) {
        sysDelta = 0;
        // This must come before the boxes are claimed, because it clears the queue and would drop
        // the credits that they add.
        SyncUserData();
        GameEffectSettleBox::GetAllSettleBox();
    }
    // The claimed boxes may have queued credits, and a restarted counter would hand out their ids again.
    if (eventId > kRestartIdsAbove && evtLists.empty()) eventId = 0;
}

void HandlerPlayerProperty::Release(int evtId) {
    const auto found = std::ranges::find(evtLists, evtId, &Property::evtId);
    if (found == evtLists.end()) return;
    // The credit is copied and erased before it is applied. Its listeners then see a queue without
    // it, cannot release it twice, and may change the queue freely.
    const Property credit = *found;
    evtLists.erase(found);
    AddProperty(credit.count, credit.itemId);
}

// Applies one released credit at once. An id that is neither a currency nor tracked in ItemDict
// changes nothing, since its shown count is read from the bag.
void HandlerPlayerProperty::AddProperty(int64_t count, int itemId) {
    if (itemId == ItemId::kMedal) {
        AddTo(medal, count);
    } else if (itemId == ItemId::kConch) {
        // Bought and won conches show when their row lands, not only at the next resync.
        AddConch(static_cast<int>(count));
    } else if (itemId == ItemId::kDiamond) {
        AddTo(diamond, count);
        EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, {Me::userId, diamond});
    } else if (itemId == ItemId::kGold && count != 0) {
        AddTo(gold, count);
        EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, {Me::userId, gold});
    } else if (ItemDict.contains(itemId)) {
        AddTo(ItemDict[itemId], count);
        EventCenter::Trigger(Events::EVT_ITEM_INFO_CHG);
    }
}

void HandlerPlayerProperty::ClearEvtList() { evtLists.clear(); }

void HandlerPlayerProperty::DropPropertyEvent(int evtId) {
    std::erase_if(evtLists, [&](const Property& credit) { return credit.evtId == evtId; });
}

void HandlerPlayerProperty::CopyItemCounts() {
    // The assignment creates missing entries, so this is where an item becomes tracked.
    for (const int itemId : ItemLists) ItemDict[itemId] = Bag::GetItemCount(itemId);
}

void HandlerPlayerProperty::SyncUserData() {
    // Credits left in the queue would later be added on top of the balances copied below.
    ClearEvtList();
    gold = Me::HandlerGetGold();
    diamond = Me::HandlerGetDiamond();
    medal = Me::HandlerGetMedal();
    conch = Me::HandlerGetConch();
    CopyItemCounts();
    EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, {Me::userId, gold});
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
    EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, {Me::userId, diamond});
    EventCenter::Trigger(Events::EVT_ITEM_INFO_CHG);
}

void HandlerPlayerProperty::TakeBalances(const MsgUserInfo::UData& data) {
    // The new totals replace gold and diamonds, so waiting credits of these two must not be added
    // afterwards. Credits of other ids stay queued.
    std::erase_if(evtLists, [](const Property& credit) { return IsMoney(credit.itemId); });
    gold = data.chip;
    diamond = data.diamond;
    medal = data.coupon;
    conch = data.conch;
    // All four balances are set before the first event, so a listener sees the complete new set.
    // The callers raise the diamond and conch events themselves.
    EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, {Me::userId, gold, kReplaced});
}

void HandlerPlayerProperty::SetPlayerData(const MsgUserInfo& info) {
    // While the flag is off, the whole record is ignored and the queue stays. The player's own
    // leave event turns it on again.
    if (!IsSyncUserInfo) return;
    TakeBalances(info.udata);
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
    EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, {Me::userId, diamond, kReplaced});
}

void HandlerPlayerProperty::SetPlayerData(const MsgUserInfo::UData& data) {
    TakeBalances(data);
    EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, {Me::userId, diamond, kReplaced});
    EventCenter::Trigger(Events::EVT_CONCH_INFO_CHG);
}

void HandlerPlayerProperty::OnEvtAddProperty(const Args& args) { Release(args.Int(0)); }

void HandlerPlayerProperty::OnEvtAddPropertyVrellic(const Args& args) {
    if (args.Values().empty()) return;
    // The id is compared as a real number, without rounding: 7.0 finds credit 7, and 7.5 finds
    // none.
    const auto found = std::ranges::find(evtLists, args.Values().front().Double(), &Property::evtId);
    if (found != evtLists.end()) Release(found->evtId);
}

void HandlerPlayerProperty::OnEvtPlayerLeave(const Args& args) {
    const Value& user = args.Values().at(0);
    // The id may come as text or as a number. Another player's leaving must not clear this
    // wallet's queue.
    if ((user.GetKind() == Value::Kind::Text ? Strings::ParseLong(user.String()) : user.Long()) != Me::userId) return;
    ClearEvtList();
    IsSyncUserInfo = true;
}

void HandlerPlayerProperty::OnEvtItemListReceive(const Args&) {
    // Credits whose id has an item record are dropped before the bag's counts are copied, or they
    // would be added to the fresh counts.
    std::erase_if(evtLists, [](const Property& credit) { return Config::GetItem(credit.itemId) != nullptr; });
    CopyItemCounts();
    EventCenter::Trigger(Events::EVT_ITEM_INFO_CHG);
}

void HandlerPlayerProperty::Describe(Members<HandlerPlayerProperty>& m) {
    using Self = HandlerPlayerProperty;
    m.Base<Component>();
    REEF_FIELDS(Self, gold, diamond, medal, conch, IsSyncUserInfo);
    m.Method("RegisterPropertyEvent", &Self::RegisterPropertyEvent);
    m.Method("SubtractDiamond", &Self::SubtractDiamond);
    m.Method("SubtractItem", &Self::SubtractItem);
    m.Method("DropPropertyEvent", &Self::DropPropertyEvent);
    m.Method("GetItemCount", &Self::GetItemCount);
}

REEF_EXPOSE(HandlerPlayerProperty, s) { s.Property("inst", &HandlerPlayerProperty::Inst); }

REEF_EXPOSE(PropertyEvents, s) {
    s.Variable("event_add_property", &PropertyEvents::event_add_property);
    s.Variable("event_add_property_vrellic", &PropertyEvents::event_add_property_vrellic);
}

}  // namespace reef
