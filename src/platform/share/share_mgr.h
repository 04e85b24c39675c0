#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/members.h"

namespace reef {

/// Turns the platform's share results into reward requests. It listens from its first use on.
class ShareMgr {
public:
    static void Describe(Members<ShareMgr>& m);
    static ShareMgr& inst();

    /// The codes of the share pages.
    static const std::map<std::string, int> shareEventType;

    std::vector<std::string> shareFrom{"invite", "daily_task", "kill_boss"};
    std::string curShareFrom;
    int currentShareType = 0;
};

}  // namespace reef
