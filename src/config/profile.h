#pragma once

#include <string>

#include "config/row.h"

namespace reef::Config {

/// A player level (ct_user_level).
struct UserLvel {
    int level = 0;
    int exp = 0;        ///< needed within this level
    int total_exp = 0;  ///< gathered by the end of this level
    int upgrade_reward = 0;

    static void Describe(Columns<UserLvel>& c);
};

/// Parts of a random nickname (ct_user_name).
struct UserName {
    int id = 0;
    std::string random1;
    std::string random2;  ///< "0" leaves the middle part out
    std::string random3;

    static void Describe(Columns<UserName>& c);
};

Row<UserLvel> GetUserLvel(int level);
Row<UserName> GetUserName(int id);

}  // namespace reef::Config
