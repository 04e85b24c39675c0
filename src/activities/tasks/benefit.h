#pragma once

#include <cstdint>

namespace reef {
struct MsgBenefitsCountDown;
struct MsgBenefitsGet;
struct MsgBenefitsLeftTime;
struct MsgBenefitsUseUp;
struct MsgBenefitsYesterday;
}  // namespace reef

/// Bankruptcy, and the relief coins that end it.
namespace reef::Benefit {

enum class BankRuptType {
    USEUP,     ///< no claim is left
    RECEIVED,  ///< a claim can be collected now
    WAITING,   ///< the countdown runs
};

inline bool isBankrupt = false;  ///< refuses every shot
inline BankRuptType bankRuptType = BankRuptType::USEUP;
inline bool isDoleMainShow = false;  ///< the discount offer's window is up

inline int getAlmsLeftTime = 0;  ///< seconds until the next claim
inline int64_t endTick = 0;      ///< the same as Unix milliseconds
inline bool isCanGetSubsidyNow = false;
inline int leftTimes = 0;
inline int sendChips = 0;

void HandleBenefitCountDownMsg(const MsgBenefitsCountDown& msg);
void HandleBenefitUseUpMsg(const MsgBenefitsUseUp& msg);
void HandleBenefitTimesLeftMsg(const MsgBenefitsLeftTime& msg);
/// At a table it leaves the wallet's credit to the view that shows the payout.
void HandleBenefitGetMsg(const MsgBenefitsGet& msg);
void HandleBenefitYestodayMsg(const MsgBenefitsYesterday& msg);
/// The player has gold again.
void SetGoldInfoChange();
void QuickStart();

}  // namespace reef::Benefit
