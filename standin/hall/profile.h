#pragma once

#include "standin/backend.h"

namespace reef::standin {

/// Send the client the player's account, and the progress in the fish game or the hall's switches.
void SendUserInfo(Link& link);
void SendGameData(Link& link, int gameId);
/// Send the red dots of every module, as "module_tip/update" answers.
void SendModuleTips(Link& link);

/// The link has its player, and nothing has been sent yet.
using OnLogin = Hook<struct Login, Link&>;
/// Lets a feature add its keys to the "gdata" of that game.
using OnGameData = Hook<struct GameData, Link&, int /*gameId*/, Json& /*gdata*/>;
/// Lets a feature fill the answer to a configuration request of that type.
using OnConfig = Hook<struct GameConfiguration, Link&, std::string_view /*type*/, Json& /*config*/>;
/// Lets a feature add its red dots to the answer of "module_tip/update".
using OnModuleTips = Hook<struct ModuleTips, Link&, Json& /*modules*/>;
/// Lets a feature add its entry, as {"Id", "name", "isOpen"}, to the activity centre's list.
using OnActivityList = Hook<struct ActivityList, Link&, Json& /*info*/>;

}  // namespace reef::standin
