/*
 * Holds the state of egg hatching in variables shared across the namespace and exposes them, with
 * the functions that work on them, as Hatch. A change to the player's items that touches an egg
 * marks the list dirty; UpdateEggItem then rebuilds eggItems from the bag and announces it.
 * CheckQuickSynthesize counts from eggItems, so that list must be current first. The pits are kept
 * separately: the two UpdatePitList overloads apply the server's messages, and the pit queries
 * read the result.
 */
#include "activities/battle_events/hatch.h"

#include <algorithm>

#include "activities/protocol/hatching.h"
#include "config/items.h"
#include "core/assets/asset.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "engine/base/checked.h"
#include "engine/base/expose.h"
#include "engine/text/strings.h"
#include "player/me.h"
#include "player/records/change.h"

namespace reef {

void EggTips::Describe(Members<EggTips>& m) { REEF_FIELDS(EggTips, reward, probability); }

void MatureEgg::Describe(Members<MatureEgg>& m) { REEF_FIELDS(MatureEgg, eggId, times); }

void HatchTaskConfigInfo::Describe(Members<HatchTaskConfigInfo>& m) {
    REEF_FIELDS(HatchTaskConfigInfo, desc, desc_str, task_id, reward_id, reward_count, total_pro);
}

void HatchTaskInfo::Describe(Members<HatchTaskInfo>& m) {
    REEF_FIELDS(HatchTaskInfo, taskId, percent, progress, state, total);
}

namespace Hatch {

// Only the first action decides; an item with "egg" further down its list doesn't count.
static bool IsEgg(const std::vector<std::string>& actions) { return !actions.empty() && actions.front() == "egg"; }

// The star of the latest item replaces the earlier one, and the same item may be listed more than
// once.
void SynthesizeData::AddItem(int itemId, int tStar) {
    star = tStar;
    itemList.push_back(itemId);
}

// Removes one copy at most, so 7, 7 becomes 7. The star falls back to 0 only once the list is
// empty.
void SynthesizeData::DelItem(int itemId) {
    if (const auto item = std::ranges::find(itemList, itemId); item != itemList.end()) itemList.erase(item);
    if (itemList.empty()) star = 0;
}

void SynthesizeData::Describe(Members<SynthesizeData>& m) {
    REEF_FIELDS(SynthesizeData, itemList, star);
    m.Method("AddItem", &SynthesizeData::AddItem);
    m.Method("DelItem", &SynthesizeData::DelItem);
    m.Method("ClearData", &SynthesizeData::ClearData);
}

void ChangeData(const MsgChg& change) {
    // If a refresh is already due there is nothing to find out; the flag waits for UpdateEggItem
    // to clear it.
    if (change.userId != Me::userId || isDirty) return;
    isDirty = std::ranges::any_of(change.itm, [](const auto& entry) {
        const auto item = Config::GetItem(entry.first);
        return item && IsEgg(item->actions);
    });
    UpdateEggItem();
}

void UpdateEggItem() {
    // The flag is cleared before the rebuild and the event, so a listener that calls back in here
    // returns at once.
    if (!std::exchange(isDirty, false)) return;
    InitEggItem();
    EventCenter::Trigger(Events::HATCH_UPDATE_EGG_LIST);
}

void InitEggItem() {
    eggItems.clear();
    for (const auto& item : Bag::itemArr) {
        if (item->count > 0 && IsEgg(item->actions)) eggItems.push_back(item);
    }
}

void CheckQuickSynthesize() {
    quickMap.clear();
    // Stacks of one grade are added up: icons ending in 3 with counts of 4 and 5 give quickMap[3]
    // = 9. Only the last character is read, so a grade is a single digit and the icon's name must
    // not be empty.
    for (const auto& egg : eggItems) {
        // An egg's icon ends in its grade.
        int& total = quickMap[Strings::ParseInt(egg->icon.substr(egg->icon.size() - 1))];
        // Added in 64 bits, so that NarrowToInt gets the true sum and not one that has already
        // overflowed.
        total = NarrowToInt(int64_t{total} + egg->count);
    }
}

void UpdatePitList(const MsgHatchUnclockPosition& unlock) { hatchPits.push_back({.pos = unlock.position}); }

// A reply for a position that isn't in the list changes nothing.
void UpdatePitList(const HatchPitMessage& reply) {
    for (HatchPit& pit : hatchPits) {
        if (pit.pos == reply.position) pit = {reply.eggId, pit.pos, reply.left, reply.sts};
    }
}

// Returns the pit's position, not its index, and 0 when none is free. With eggs 2001, 0, 0 at
// positions 1, 2, 3 the answer is 2.
int GetFreeEggHitPos() {
    const auto pit = std::ranges::find(hatchPits, 0, &HatchPit::eggId);
    return pit == hatchPits.end() ? 0 : pit->pos;
}

// Looks at the first pit alone; an egg lying only in a later one gives false.
bool isHaveEgg() { return !hatchPits.empty() && hatchPits.front().eggId != 0; }

std::optional<MatureInfo> GetMatureInfo(int star) {
    const auto info = matureInfoDict.find(star);
    return info == matureInfoDict.end() ? std::nullopt : std::optional(info->second);
}

// Players missing from the message keep their stored eggs, and the event passes on the message's
// list, not the merged one.
void UpdateMysticalEggList(const MsgHatchUpdatePlayers& players) {
    bool entered = players.isEnter;
    for (const auto& [userId, eggs] : players.mysticalEggList) {
        // A user id not seen before counts as an entry. The insertion must stay on the right of
        // |=, since || would skip it once entered is true.
        entered |= mysticalEggList.insert_or_assign(userId, eggs).second;
    }
    EventCenter::Trigger(Events::HATCH_UPDATE_PLAYERS, {entered, players.mysticalEggList});
}

std::string GetEggDropEff(int itemId) {
    const auto egg = std::ranges::find(eggLists, itemId);
    if (egg == eggLists.end()) Fail("item {} is no egg", itemId);
    // The two lists run in parallel, so an egg's place in eggLists is the index of its effect.
    return eggDropEffectList[egg - eggLists.begin()];
}

void AddEggEffect(ObjectRef holder, int eggId) {
    constexpr int kIdsPerGrade = 1000;
    constexpr std::array<std::string_view, 8> kDress{
        "", "", "hatch_crystal", "hatch_diamonds", "hatch_crystal01", "hatch_gold", "hatch_laser", "hatch_gaoji"};
    // The old dress goes first, so an egg without one also clears what the holder showed.
    holder->DestroyChildren();
    const int grade = eggId / kIdsPerGrade;
    // Egg 5003 is grade 5 and gets hatch_gold; grades 0, 1 and those from 8 up get nothing. The
    // test for a positive id comes first because a negative grade must not reach the array.
    if (eggId <= 0 || grade >= std::ssize(kDress) || kDress[grade].empty()) return;
    Asset::LoadPrefab(holder, "ui_hatch", kDress[grade]);
}

REEF_EXPOSE(Hatch, s) {
    REEF_VARIABLES(eggBookList, eggLists, eggDropEffectList, matureInfoDict, eggTipsDict, st, et, hatchPits,
                   matureEndTime, unclock_num, eggItems, quickMap, eggDropCount, mysticalEggList, isShowWindow, tabType,
                   eggItemView, isWaitPutEgg, curPitPosition, unclockHatchPosConfigs, matureEggs, hatchTaskInfoDict,
                   hatchTaskInfos);
    REEF_FUNCTIONS(InitEggItem, UpdateEggItem, CheckQuickSynthesize, GetFreeEggHitPos, isHaveEgg, GetMatureInfo,
                   UpdateMysticalEggList, GetEggDropEff, AddEggEffect);
    // Handed out as a pointer, so that AddItem, DelItem and ClearData change the one shared
    // selection.
    s.Property(
        "synthesizeData", +[] { return &synthesizeData; });
}

}  // namespace Hatch
}  // namespace reef
