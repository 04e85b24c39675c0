// The script functions that take the player from one scene to another through the real buttons.

#include "battle/protocol/game.h"
#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "player/me.h"
#include "tools/drive/looking.h"
#include "tools/drive/session.h"
#include "tools/drive/touching.h"

namespace reef::drive {
namespace {

/// Long enough for a first download in real time.
constexpr double kLongestJourney = 60;

void Await(const Callback<bool()>& condition, std::string_view what) {
    if (!Session::Current().Await(condition, kLongestJourney)) Fail("{} did not come", what);
}

bool HasArrived() {
    return World::SceneName() == "newbie" || (World::SceneName() == "lobby" && !FindVisible("/Canvas/loading"));
}

void Login() {
    const auto loginIsUp = [] { return FindVisible("btnGuest") || HasArrived(); };
    Await([&] { return FindVisible("btnAgree") || loginIsUp(); }, "the consent or the login");
    if (FindVisible("btnAgree")) Tap("btnAgree");
    Await(loginIsUp, "the login");
    if (!HasArrived()) {
        if (!Me::privacyChecked) Tap("privacyToggle");
        Tap("btnGuest");
    }
    Await(HasArrived, "the lobby");
}

void AwaitTable() {
    Await([] { return World::SceneName() == "game" && Game::playing; }, "the table");
}

void EnterRoom(int roomId) {
    Tap(fmt::format("room_{}", roomId));
    AwaitTable();
}

void SkipGuide() {
    // The button shows once the screen has been left alone for a while.
    Await([] { return bool(FindVisible("btnSkip")); }, "the guide's skip button");
    Tap("btnSkip");
    Tap("btnEnd");
    AwaitTable();
    // A newcomer's first table offers the online gift once the cannon is in place.
    Await([] { return bool(FindVisible("online_gift")); }, "the online gift");
    Tap("online_gift/btnClose");
    Await([] { return !FindVisible("online_gift"); }, "the online gift's closing");
    Tap("btnShowMenu");
    Tap("btnLeave");
    Tap("btnOk");
    Await(HasArrived, "the lobby");
}

}  // namespace

REEF_EXPOSE(Drive, s) {
    s.Function("login", &Login);
    s.Function("enter_room", &EnterRoom);
    s.Function("skip_guide", &SkipGuide);
}

}  // namespace reef::drive
