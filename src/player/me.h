#pragma once

#include <cstdint>
#include <string>

#include "engine/base/shared.h"

namespace reef {
struct HighVipBack;
struct MsgChg;
struct MsgGameData;
struct MsgUserInfo;
}  // namespace reef

/// The local player as the server last reported them. The balances that the screens show lag behind these: they are
/// the displayed wallet's.
namespace reef::Me {

// Identity.
inline int userType = 0;             ///< 0 is a guest
inline std::string verifyEvent;      ///< prefix of the tip callback's event; empty selects the bridge's own
inline bool privacyChecked = false;  ///< analytics stay silent until the player has consented
inline int64_t userId = 0;
inline int64_t mobile = 0;
inline std::string name;
inline std::string createTime;
inline int sex = 0;
inline std::string headUrl;

// Free trials of the skills.
inline int64_t TryLockSeconds = 0;
inline int64_t TryFurySeconds = 0;
inline int64_t TryAtuoSeconds = 0;

// Balances.
inline int64_t gold = 0;
inline int64_t diamond = 0;
inline int conch = 0;
inline int medal = 0;  ///< the server calls it "coupon"
inline int charm = 0;

// VIP.
inline int vipExpCurrent = 0;
inline int vipExpNext = 0;
inline std::string vipName;
inline int vipExp = 0;
inline int vipLevel = 0;
inline int super_vip = -1;
inline Shared<HighVipBack> highVipBack;  ///< the event for returning high VIPs, while it runs

// The second level system.
inline int newLevel = 0;
inline int64_t newExp = 0;
inline int64_t newTotalExp = 0;
inline bool isNewLevel = false;

// Week and month cards.
inline bool isWeekMember = false;
inline int weekMemRemainDays = 0;
inline bool weekMemCanCheckin = false;
inline bool weekMemIsDiscount = false;
inline bool isMonthMember = false;
inline int monthMemRemainDays = 0;
inline bool monthMemCanCheckin = false;
inline bool is_open_month_card = false;  ///< the pair of month cards is on offer
inline int month_card_big = 0;           ///< days left
inline int month_card_small = 0;         ///< days left

// Progress in the fish game.
inline int exp = 0;  ///< 0 after login sends the player to the newbie scene
inline int level = 1;
inline int weaponId = 2101;  ///< the highest multiple unlocked
inline int furyLevel = 1;    ///< a fury shot needs the weapon's cost times (furyLevel + 1)
inline int64_t auto_fire_end_ts = 0;
inline int64_t investNewUserEndTS = 0;   ///< Unix seconds
inline std::string GunUpVersion = "v1";  ///< rule set of cannon upgrades: "v1" or "v2"

// Switches and texts of the lobby and the battle.
inline bool laserSaleStatus = false;
inline bool isShowSkillUseDiamond = true;  ///< warn before a skill is paid with diamonds
inline bool isShowCorsirPanel = true;
inline bool isShowMonopolyPanel = true;
inline bool showChat = false;
inline bool showAIHelpTips = true;
inline int show_zhounianqing_gunlv = 0;
inline std::string communicate;         ///< how to reach customer service
inline std::string cake_blessing_type;  ///< theme of the cake-blessing event

inline int64_t HandlerGetGold() { return gold; }
inline int64_t HandlerGetDiamond() { return diamond; }
inline int HandlerGetConch() { return conch; }
inline int HandlerGetMedal() { return medal; }
/// The display version as a number: "v1.280" is 1.28.
double HandlerGetDisplayVersion();

/// Whether the player has passed the identity check; the flag itself is the certificate's.
bool verified();
void SetVerified(bool passed);

void SetUserInfo(const MsgUserInfo& info);
void SetGameData(const MsgGameData& data);
/// Applies an own change. It raises no event.
void ChangeData(const MsgChg& change);
void SetGold(int64_t total);

/// Forgets the identity and the saved login. The balances stay until the next login overwrites them.
void ForceLogout();
/// Deletes the saved login, so that the next start does not log in by itself.
void ClearLoginInfo();

}  // namespace reef::Me
