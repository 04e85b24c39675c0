/*
 * Binds the tables of player levels and nickname parts to their records and looks rows up by key
 * in the shared store.
 */
#include "config/profile.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {

void UserLvel::Describe(Columns<UserLvel>& c) {
    c.Key("level", &UserLvel::level);
    c.Column("exp", &UserLvel::exp);
    c.Column("total_exp", &UserLvel::total_exp);
    c.Column("upgrade_reward", &UserLvel::upgrade_reward);
}

void UserName::Describe(Columns<UserName>& c) {
    c.Key("id", &UserName::id);
    c.Column("random1", &UserName::random1);
    c.Column("random2", &UserName::random2);
    c.Column("random3", &UserName::random3);
}

// A level without a row, such as one past the end of the table, gives null, so check before
// reading exp or upgrade_reward.
Row<UserLvel> GetUserLvel(int level) { return inst.userLvels.Find(level); }

Row<UserName> GetUserName(int id) { return inst.userNames.Find(id); }

REEF_EXPOSE(Config, s) {
    s.Function("GetUserLvel", &GetUserLvel);
    s.Function("GetUserName", &GetUserName);
}

}  // namespace reef::Config
