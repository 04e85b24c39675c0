// The record page of the golden pig's pools: the three pools, the biggest win, the latest wins and the pools' rooms.

#include "activities/chance/golden_pig/golden_pig_record.h"

#include "activities/chance/golden_pig.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/contest_events.h"
#include "core/events/listening_component.h"
#include "core/utils/number_format.h"
#include "core/utils/ui_helpers.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "ui/numbers/rolling.h"
#include "ui/windows/ui_popup.h"

namespace reef {

void GoldenPigRecordItem::Describe(Members<GoldenPigRecordItem>& m) {
    REEF_FIELDS(GoldenPigRecordItem, head, userName, vip, time, room, spoilBg, spoil, prize);
    m.Method("Init", &GoldenPigRecordItem::Init);
}

// Each step divides in whole numbers, so the age is rounded down to its largest full unit: 59
// stays in seconds, 3599 gives 59 minutes, 7200 gives 2 hours and 86400 gives 1 day. A negative
// age falls into the first branch and is printed as it is.
std::string GoldenPigRecordItem::formatTime(int64_t seconds) {
    constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86400;
    if (seconds < kMinute) return Config::StrFormat("string_Xmiaoqian", seconds);
    if (seconds < kHour) return Config::StrFormat("string_Xfenzhongqian", seconds / kMinute);
    if (seconds < kDay) return Config::StrFormat("string_Xxiaoshiqian", seconds / kHour);
    return Config::StrFormat("string_Xtianqian", seconds / kDay);
}

// The share is matched exactly, so 59 or 61 gets "bar3" like any value other than 60 and 20.
std::string GoldenPigRecordItem::GetSpoilBg(int spoils) {
    return spoils == 60 ? "bar1" : spoils == 20 ? "bar2" : "bar3";
}

// Fills the champion's entry as well as the rows of the list. data.fromNow must be an age in
// seconds, not a point in time, since it goes straight to formatTime.
void GoldenPigRecordItem::Init(const MsgAuPigRecordItemData& data) {
    Utils::SetHeadSprite(data.purl, head);
    if (userName) userName->SetText(data.name);
    if (vip) vip->SetText(Config::StrFormat("string_vipX", data.vipLevel));
    if (time) time->SetText(formatTime(data.fromNow));
    if (room) room->SetText(Config::StrFormat("string_Xhaofang", data.minGunLv));
    if (spoilBg) spoilBg->SetSprite(Asset::LoadSprite("atlas_activity_golden_pig", GetSpoilBg(data.spoils)));
    if (spoil) spoil->SetText(Config::StrFormat("string_guafenjiangchiX", data.spoils));
    if (prize) prize->SetText(Config::StrFormat("string_huodeX", data.lotteryChip));
}

class GoldenPigRecord final : public ListeningComponent {
    using Self = GoldenPigRecord;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, pool1, pool2, pool3, champion, scrollView, empty);
        m.Method("OnBtn30", &Self::OnBtn30);
        m.Method("OnBtn300", &Self::OnBtn300);
        m.Method("OnBtn800", &Self::OnBtn800);
        m.Method("OnBtnRule", &Self::OnBtnRule);
    }

private:
    // The record message fills the whole page, while the pool message moves just the three
    // counters. Both are registered here, apart from OnStart, which sends the request for the
    // record.
    void OnEnable() override {
        Hear(Events::EVT_GOLDEN_PIG_RECORD, &Self::OnRecord);
        Hear(Events::EVT_GOLDEN_PIG_LOTTERY_POOL, &Self::OnPools);
    }

    void OnStart() override { NetSender::SendFishMsg("game", "get_golden_pig_lottery_record"); }

    // The order is the contract: place 0, 1 and 2 must match the same places in record.lotteryPool
    // and in GoldenPig::coLotteryPool, which stand for the rooms 28002, 28003 and 28005.
    std::array<Ref<UIRollPool>, 3> Pools() const { return {pool1, pool2, pool3}; }

    // Sets the counters with Init, as the page's starting values; OnPools later moves them with
    // Set. A pool list shorter than three leaves the remaining counters untouched.
    void OnRecord(const Args& args) {
        const auto& record = args.Get<MsgAuPigBossUpdate>(0);
        const auto pools = Pools();
        for (size_t i = 0; i < pools.size(); ++i) {
            if (pools[i] && i < record.lotteryPool.size()) pools[i]->Init(record.lotteryPool[i]);
        }
        if (champion) {
            // Before any win there is no champion to show.
            champion->Object().SetActive(!record.highestRecord.name.empty());
            champion->Init(record.highestRecord);
        }
        if (!scrollView) return;
        // The old rows go first, because a second record message would otherwise add its wins
        // below those already listed.
        scrollView->DestroyChildren();
        for (const MsgAuPigRecordItemData& entry : record.recordList) {
            if (const auto row =
                    Asset::LoadPrefab<GoldenPigRecordItem>(scrollView, "ui_activity_golden_pig", "record_item"))
                row->Init(entry);
        }
        if (empty) empty->SetActive(record.recordList.empty());
    }

    // Reads the shared pools, which are decimal strings, not the event's arguments. Text that is
    // no number sets its counter to 0, while a missing entry leaves the counter as it stands.
    void OnPools() {
        const auto pools = Pools();
        for (size_t i = 0; i < pools.size(); ++i) {
            const std::vector<std::string>& known = GoldenPig::coLotteryPool;
            if (pools[i] && i < known.size()) pools[i]->Set(Strings::TryParseLong(known[i]).value_or(0));
        }
    }

    void OnBtn30() { Logic::EnterGameRoom(28002, false); }
    void OnBtn300() { Logic::EnterGameRoom(28003, false); }

    /// The richest pool's room, unless the player is ready for the one above it.
    void OnBtn800() {
        constexpr int kHigher = 28009, kRichest = 28005;
        const Shared<RoomList::RoomInfo> higher = RoomList::GetRoomInfo(kHigher);
        // The test for a room comes first, since the other two read through it. Both minimums are
        // inclusive, and failing either one, or finding no room info, leads to 28005.
        const bool ready =
            higher && Me::weaponId >= higher->minWeapon && HandlerPlayerProperty::Inst().gold >= higher->minGold;
        Logic::EnterGameRoom(ready ? kHigher : kRichest, false);
    }

    void OnBtnRule() { UIPopup::Load("ui_activity_golden_pig", "rules", true); }

    Ref<UIRollPool> pool1, pool2, pool3;
    Ref<GoldenPigRecordItem> champion;
    ObjectRef scrollView, empty;
};

REEF_COMPONENT(GoldenPigRecordItem);
REEF_COMPONENT(GoldenPigRecord);

}  // namespace reef
