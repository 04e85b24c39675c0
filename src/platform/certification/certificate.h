#pragma once

#include <cstdint>
#include <string>

#include "engine/base/members.h"

namespace reef {

struct MsgGameData;

/// The argument of "certification_open".
enum class CertificationKind { RealName = 0, BindMobile = 1 };
/// The argument of "certification_tip".
enum class CertificationTipKind { LoginLimit = 1, RechargeLimit = 2, AdultLimit = 3 };

/// What the account service has decided about the player's identity and play time.
class Certificate {
public:
    static constexpr int kIncomplete = 4;  ///< of `last_valid_conclusion`

    static void Describe(Members<Certificate>& m);

    bool isCertification() const { return verified; }
    /// Whether the player is an adult.
    bool isAudit() const { return is_adult; }
    bool certificationComplete() const { return last_valid_conclusion != kIncomplete; }

    void SetCertificationData(bool isVerified, bool isAudit, int lastValidConclusion, int disableGuest);
    /// The limit code overrides what `SetCertificationData` was told.
    void SetCertificationInfo(int login_limit_code, const std::string& login_limit_info);
    void SetGameData(const MsgGameData& data);

    static Certificate inst;

    /// Seconds of play left before certification is required, and seconds left for binding a number after it.
    static inline int leftTime = 20200819, bindNumberleftTime = 0;
    /// Whether the login, recharge and adult limit tips may be closed.
    static inline bool login_auth_tip = false, recharge_auth_tip = false, game_adult = false;
    static inline bool new_certification = false;  ///< the form has a back button
    static inline bool certificationNew = false;   ///< the module's window replaces the form

    bool verified = false, is_adult = false;
    int login_limited_code = 0, last_valid_conclusion = 0;
    bool isNeedBindNumber = false, isBindPhone = false, disableGuestAccount = false;
    int nextCheckTime = 0, checkInterval = 900;  ///< seconds of the frame clock
};

/// "30:00", "01时00:00", or whole days beyond one.
std::string CertificationCountdownText(int64_t seconds);

}  // namespace reef
