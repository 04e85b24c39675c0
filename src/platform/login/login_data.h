#pragma once

#include <string>

#include "engine/base/members.h"
#include "engine/io/json.h"

namespace reef {

/// Whether the one-tap mobile login ("shanyan") can be offered.
struct LoginData {
    static void Describe(Members<LoginData>& m);

    bool hasShanyan() const;
    bool shanyanAvailable() const { return hasShanyan() && shanyanPregetSuccess && !shanyanShowFailed; }

    static LoginData inst;

    bool shanyanPregetSuccess = false, shanyanShowFailed = false;
};

/// One of the accounts that share a login.
struct UserListData {
    static UserListData Read(const Json& entry);

    int id = 0;
    std::string userName, purl, mobile, token, userPwd;
};

/// Copies the record of "login_success_ret" into `Me` and `Global`.
void AdoptAccount(const Json& record);

}  // namespace reef
