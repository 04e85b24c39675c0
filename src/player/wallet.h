#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "player/records/user_info.h"

namespace reef {

/// The events that release a pending credit. Their one argument is its id.
namespace PropertyEvents {
inline constexpr std::string_view event_add_property = "event_add_property";
/// For scripts: the id may be a real number, or be left out.
inline constexpr std::string_view event_add_property_vrellic = "event_add_property_vrellic";
}  // namespace PropertyEvents

/// The displayed wallet: the balances that the screens show. A gain waits here as a pending credit until the animation
/// that shows it has landed; spending shows at once. After a second with nothing pending it copies `Me` and the bag.
class HandlerPlayerProperty final : public Component {
public:
    /// A pending credit.
    struct Property {
        int evtId = 0;
        int itemId = 0;
        int64_t count = 0;   ///< may be negative
        float duration = 0;  ///< seconds until it is applied by its delay
        float delta = 0;     ///< seconds since it was queued
    };

    /// No credit is held for more seconds than this.
    static constexpr int maxDelTime = 150;
    /// The items whose shown counts are kept here: the battle skills, the treasure map's moves and the dice.
    static constexpr std::array ItemLists{3101, 3102, 3103, 3104, 3106, 3107, 3108, 3109, 3110, 3126, 3559, 3564};

    /// Made on first use and kept across scenes.
    static HandlerPlayerProperty& Inst();
    static void Describe(Members<HandlerPlayerProperty>& m);

    /// Queues a credit and returns its id. The shown balances do not change yet.
    int RegisterPropertyEvent(float seconds, int64_t count, int itemId);
    /// Credits that show after a second.
    void AddGold(int64_t count);
    void AddDiamond(int64_t count);

    /// Spending more than is shown changes nothing.
    void SubtractGold(int64_t count);
    void SubtractDiamond(int64_t count);
    void SubStractMedal(int count);
    /// These stop at 0.
    void SubStractConch(int count);
    void SubtractItem(int itemId, int count);
    /// These show at once.
    void AddMedal(int count);
    void AddConch(int count);
    void AddItem(int itemId, int count);

    /// The shown count of a tracked item, or else the bag's count.
    int GetItemCount(int itemId) const;

    /// Drops the pending credits and copies `Me` and the bag.
    void SyncUserData();
    /// Drops the pending credits without applying them.
    void ClearEvtList();
    /// Drops one pending credit without applying it: another reward is to show the same gain.
    void DropPropertyEvent(int evtId);
    /// Takes the balances and drops the pending gold and diamonds. The first form obeys `IsSyncUserInfo`.
    void SetPlayerData(const MsgUserInfo& info);
    void SetPlayerData(const MsgUserInfo::UData& data);

    int64_t gold = 0;
    int64_t diamond = 0;
    int medal = 0;
    int conch = 0;
    bool IsSyncUserInfo = true;      ///< whether "user_info" overwrites the balances
    std::map<int, int> ItemDict;     ///< shown counts of the tracked items; empty until the first resync
    std::vector<Property> evtLists;  ///< in the order queued

private:
    void OnWake() override;
    void FixedUpdate() override;
    void AdvanceCredits(float seconds);
    void Idle(float seconds);

    void Release(int evtId);
    void AddProperty(int64_t count, int itemId);
    void TakeBalances(const MsgUserInfo::UData& data);
    void CopyItemCounts();

    void OnEvtAddProperty(const Args& args);
    void OnEvtAddPropertyVrellic(const Args& args);
    void OnEvtPlayerLeave(const Args& args);
    void OnEvtItemListReceive(const Args& args);

    int eventId = 0;     ///< the last id handed out
    float sysDelta = 0;  ///< seconds with nothing pending since the last resync
};

}  // namespace reef
