#pragma once

#include "standin/web/route.h"

namespace reef::standin {

/// The reply to every login. It logs in as the role `userId` when the account has it, and else as its first.
Json LogIn(Accounts& accounts, int account, int userId = 0);

/// The code that the number was last sent; empty when none is waiting.
std::string SmsCodeOf(Backend& backend, const std::string& mobile);

}  // namespace reef::standin
