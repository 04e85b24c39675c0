#pragma once

#include <memory>

#include "platform/bridge/native_sdk.h"

namespace reef {

/// What stands in for a phone's SDK on a desktop. It logs in through the account service, shares by the clipboard, and
/// takes no real money.
std::shared_ptr<NativeSdk> MakeDesktopSdk();

}  // namespace reef
