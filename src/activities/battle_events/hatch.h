#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/constants.h"
#include "engine/scene/scene_object.h"
#include "player/bag.h"

namespace reef {

struct HatchPitMessage;
struct MsgHatchUnclockPosition;
struct MsgHatchUpdatePlayers;
template <class T>
class Keys;

struct HatchPit {
    int eggId = 0;  ///< 0 when it is empty
    int pos = 0;
    int64_t left = 0;        ///< seconds from the start until the egg is ripe
    int64_t start_time = 0;  ///< Unix seconds
    static void Describe(Keys<HatchPit>& k);
};

enum class HatchCostType { CostTime, CostChip };

/// What the eggs of one grade cost to ripen and to merge.
struct MatureInfo {
    int star = 0, cost_count = 0, synthesize_cost = 0;
    HatchCostType cost_type = HatchCostType::CostTime;
    static void Describe(Keys<MatureInfo>& k);
};

/// Another player's egg that ripens on coins.
struct MysticalEgg {
    int eggId = 0, chip = 0, pos = 0;
    int64_t sts = 0;
    static void Describe(Keys<MysticalEgg>& k);
};

/// Something that an egg may hold, as the player reads it.
struct EggTips {
    std::string reward, probability;
    static void Describe(Members<EggTips>& m);
};

// The hatching tasks and the tally of ripened eggs. No reply carries them: they are the hot-update module's to fill.

struct MatureEgg {
    int eggId = 0, times = 0;
    static void Describe(Members<MatureEgg>& m);
};

struct HatchTaskConfigInfo {
    std::string desc, desc_str;
    int task_id = 0, reward_id = 0, reward_count = 0;
    float total_pro = 0;
    static void Describe(Members<HatchTaskConfigInfo>& m);
};

struct HatchTaskInfo {
    int taskId = 0, percent = 0, progress = 0, state = 0, total = 0;
    static void Describe(Members<HatchTaskInfo>& m);
};

/// Egg hatching. Its window is the hot-update module's. The thousands of an egg id are its grade.
namespace Hatch {

enum class TabType { Hatch, Synthesize, HatchBook };

/// The eggs chosen for a merge.
struct SynthesizeData {
    void AddItem(int itemId, int tStar);
    void DelItem(int itemId);
    void ClearData() { *this = {}; }

    std::vector<int> itemList;
    int star = 0;

    static void Describe(Members<SynthesizeData>& m);
};

using MysticalEggs = std::map<int64_t, std::vector<MysticalEgg>>;

/// The book's slots in display order; 0 is an empty one.
inline constexpr std::array<int, 25> eggBookList{1001, 2001, 3001, 4001, 5001, 6001, 1002, 2002, 3002, 4002, 5002,
                                                 6002, 1003, 2003, 3003, 4003, 5003, 6003, 4004, 5004, 6004, 7000};
/// The egg items, by quality.
inline constexpr std::array eggLists{3726, 3727, 3728, 3729, 3730, 3731, 3732};
/// The effect with which each of them drops, in the same order.
inline constexpr std::array eggDropEffectList{
    "egg_guangzhu_baofa_white",  "egg_guangzhu_baofa_green",  "egg_guangzhu_baofa_blue", "egg_guangzhu_baofa_purple",
    "egg_guangzhu_baofa_golden", "egg_guangzhu_baofa_orenge", "egg_guangzhu_baofa_red"};

// The rules.
inline std::map<int, MatureInfo> matureInfoDict;  ///< by grade
inline std::vector<UnclockHatchPosConfig> unclockHatchPosConfigs;
inline std::map<int, std::vector<EggTips>> eggTipsDict;  ///< by egg id
inline int64_t st = 0, et = 0;                           ///< the activity's start and end, in Unix seconds

// The player's pits and eggs.
inline std::vector<HatchPit> hatchPits;
inline std::vector<int64_t> matureEndTime;  ///< for each pit of the last total info
inline int unclock_num = 0;                 ///< the highest unlocked pit
inline std::vector<Shared<BagItemInfo>> eggItems;
inline bool isDirty = false;          ///< `eggItems` is behind the bag
inline std::map<int, int> quickMap;   ///< how many eggs of each grade
inline int eggDropCount = 0;          ///< own eggs seen to drop
inline MysticalEggs mysticalEggList;  ///< by user id

// The window's state.
inline bool isShowWindow = false;  ///< open it when the total info comes
inline TabType tabType = TabType::Hatch;
inline bool eggItemView = false;
inline bool isWaitPutEgg = false;
inline int curPitPosition = 0;
inline SynthesizeData synthesizeData;
inline std::map<int, MatureEgg> matureEggs;
inline std::map<int, HatchTaskConfigInfo> hatchTaskInfoDict;
inline std::vector<HatchTaskInfo> hatchTaskInfos;

/// Follows an own change of items, which the bag has already taken.
void ChangeData(const MsgChg& change);
/// Rebuilds `eggItems` when it is dirty, and says so.
void UpdateEggItem();
/// Rebuilds it silently.
void InitEggItem();
/// Fills `quickMap`.
void CheckQuickSynthesize();

/// Adds the new pit.
void UpdatePitList(const MsgHatchUnclockPosition& unlock);
/// Fills or empties the reply's pit.
void UpdatePitList(const HatchPitMessage& reply);
/// The first empty pit; 0 when there is none.
int GetFreeEggHitPos();
/// Whether the first pit holds an egg.
bool isHaveEgg();

std::optional<MatureInfo> GetMatureInfo(int star);
void UpdateMysticalEggList(const MsgHatchUpdatePlayers& players);
/// The effect with which an egg item drops. Throws for any other item.
std::string GetEggDropEff(int itemId);
/// Clears the holder and dresses it for the egg's grade; grade 1, and no egg, wear nothing.
void AddEggEffect(ObjectRef holder, int eggId);

}  // namespace Hatch
}  // namespace reef
