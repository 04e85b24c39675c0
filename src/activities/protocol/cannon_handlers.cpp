// The collection of cannons, and the offers that grow with the cannon's multiple.

#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/cannons.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/task_events.h"
#include "net/handler.h"
#include "player/records/cannons.h"
#include "player/weapon.h"
#include "store/offers/growth_data.h"
#include "ui/notices/message_box.h"
#include "ui/rewards/game_reward.h"

namespace reef::Handler {
namespace {

// Walks the configured cannons and not the message, so that a cannon missing from the reply is
// locked again and falls back to level 0. The state is written onto the shared config rows, which
// other code then reads.
void OnMsgGetCannonList(const MsgGetCannonList& msg) {
    Weapon::gunCrgId = msg.cannonId;
    for (const auto& cannon : Config::GetCannons()) {
        const auto owned = msg.cannons.find(cannon->cannonId);
        cannon->unlocked = owned != msg.cannons.end();
        cannon->curLevel = cannon->unlocked ? owned->second : 0;
    }
    EventCenter::Trigger(Events::EVT_EQUIPMENT_REFRESH);
}

void OnMsgUpgradeCannon(const MsgUpgradeCannon& msg) {
    if (msg.code != 0) return MessageBox::Inst()->Show(Config::Str("string_shengjieshibai"));
    const auto cannon = Config::GetCannon(msg.cannonId);
    if (!cannon) return;
    cannon->unlocked = true;
    cannon->curLevel = msg.level;
    // Outside a game there is no seat to update, and me() may give null within one. The seat's
    // level changes only if the upgraded cannon is the one it holds; upgrading another leaves it
    // alone.
    const auto seat = Game::playing ? Game::players->me() : nullptr;
    if (seat && seat->cannonId == msg.cannonId) seat->cannonLevel = msg.level;
    EventCenter::Trigger(Events::EVT_UPGRADE_CANNON, {cannon});
}

void OnMsgWeaponPrivilege(const MsgWeaponPrivilege& msg) { EventCenter::Trigger(Events::EVT_WEAPON_PRIVILEGE, {msg}); }

// Shared by the list and the claim, since both replies carry the two reward tracks in full. Both
// are replaced before the event fires.
void TakeFundTracks(const MsgGrowUpUpdate& msg) {
    ActivityGrowthBigGift::gunUpReward = msg.gunUpReward;
    ActivityGrowthBigGift::growUpFundReward = msg.growUpFundReward;
    EventCenter::Trigger(Events::EVT_GROWUP_UPDATE);
}

void OnMsgGrowthBigGiftUpdate(const MsgGrowUpUpdate& msg) {
    if (msg.code != 0) return MessageBox::Inst()->Show(msg.reason);
    // Set before TakeFundTracks, because that fires the event and a listener may read the flag.
    ActivityGrowthBigGift::isUnlock = msg.isUnlock == 1;
    TakeFundTracks(msg);
}

void OnMsgGrowthBigGiftReward(const MsgGrowUpReward& msg) {
    if (msg.code != 0) return MessageBox::Inst()->Show(Config::Str(msg.reason));
    // The tracks are refreshed before the reward window opens. isUnlock is left as the last list
    // set it.
    TakeFundTracks(msg);
    std::vector<MsgGiftItem> gifts;
    // Rewards come by name, while the window takes item ids, so each name is looked up first.
    for (const auto& reward : msg.rewardList) gifts.emplace_back(Config::GetItemId(reward.name), reward.count);
    GameReward::ShowReward(gifts);
}

}  // namespace

REEF_HANDLERS(InitEquipment) {
    NetCenter::Listen("game_get_cannon_list", &OnMsgGetCannonList);
    NetCenter::Listen("game_raise_cannon", &OnMsgUpgradeCannon);
}

REEF_HANDLERS(InitWeaponPrivilege) { NetCenter::Listen("game_weapon_privilege", &OnMsgWeaponPrivilege); }

REEF_HANDLERS(InitActivityGrowthBigGift) {
    NetCenter::Listen("game_grow_up_fund_list", &OnMsgGrowthBigGiftUpdate);
    NetCenter::Listen("game_grow_up_fund_get_reward", &OnMsgGrowthBigGiftReward);
}

}  // namespace reef::Handler
