/*
 * Turns a badge's object on or off by asking GameNotify about the names in dotName. Waking
 * subscribes to GAME_NOTIFY and also asks at once, so that counts stored earlier show too. Each
 * later event or name change asks again and overwrites what SetDotVisible set by hand.
 */
#include "ui/red_dots/game_red_dot.h"

#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "engine/io/prefs.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "ui/red_dots/game_notify.h"

namespace reef {
namespace {

// The dismissal counts only when wechat_notice is the whole of dotName; within a joined list that
// name is judged like the others. A negative value under today's key hides the dot, and because
// the key begins with the date, it lapses the next day.
bool IsLit(const std::string& dotName) {
    const GameNotify& store = GameNotify::Inst();
    // This one dot can be dismissed for a day.
    if (dotName == "wechat_notice")
        return store.GetNotify(dotName) && Prefs::GetInt(DateTime::Now().Format("yyyy.MM.dd") + "." + dotName) >= 0;
    for (const std::string& name : Strings::Split(dotName, '|'))
        if (store.GetNotify(name)) return true;
    return false;
}

}  // namespace

REEF_COMPONENT(GameRedDot);

void GameRedDot::Describe(Members<GameRedDot>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameRedDot, dot, dotName);
    m.Method("SetDotName", &GameRedDot::SetDotName);
    m.Method("AddDotName", &GameRedDot::AddDotName);
    m.Method("SetDotVisibleDefault", &GameRedDot::SetDotVisibleDefault);
    m.Method("SetDotVisible", &GameRedDot::SetDotVisible);
    m.Method("ListenNotify", &GameRedDot::ListenNotify);
    m.Method("IgnoreNotify", &GameRedDot::IgnoreNotify);
}

void GameRedDot::OnWake() {
    ListenNotify();
    SetDotVisibleDefault();
}

void GameRedDot::SetDotName(const std::string& name) {
    dotName = name;
    SetDotVisibleDefault();
}

// Adding "b" to "a" gives "a|b"; a first name gets no separator.
void GameRedDot::AddDotName(const std::string& name) { SetDotName(dotName.empty() ? name : dotName + "|" + name); }

void GameRedDot::SetDotVisibleDefault() { SetDotVisible(IsLit(dotName)); }

void GameRedDot::SetDotVisible(bool visible) {
    if (dot) dot->SetActive(visible);
}

void GameRedDot::ListenNotify() { EventCenter::Listen(Events::GAME_NOTIFY, this, &GameRedDot::SetDotVisibleDefault); }

void GameRedDot::IgnoreNotify() { EventCenter::Ignore(Events::GAME_NOTIFY, this, &GameRedDot::SetDotVisibleDefault); }

}  // namespace reef
