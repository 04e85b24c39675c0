/*
 * Keeps an entry per module name and answers from it whether a red dot should show.
 * AddMsgGameNotify replaces the whole entry and raises nothing, so the message handlers and
 * SetAIHelpMessageCount raise GAME_NOTIFY once, after their last change. Listeners then ask
 * GetNotify, which also looks at saved preferences and resolves buttons that stand for several
 * modules. Names absent from a message keep their stored entry.
 */
#include "ui/red_dots/game_notify.h"

#include <algorithm>

#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "engine/base/error.h"
#include "engine/io/prefs.h"
#include "player/me.h"
#include "player/records/red_dots.h"
#include "player/weapon_upgrade.h"

namespace reef {
namespace {

using Names = std::vector<std::string_view>;

/// The buttons that stand for several modules, and show a dot for any of them.
const std::map<std::string_view, Names> kParents{
    {"lobby_menu", {"message", "checkin"}},
    {"activity_fish",
     {"charge", "dailyTask", "grow_up_fund", "free_coin_lottery", "wx_share_3d_activity", "second_anniversary_lottery",
      "theme_task", "theme_exchange", "rechargeGifts", "magicbox", "boost_activity_shuangzipaotai",
      "boost_activity_shuangzixingyi", "boost_activity_shuangzi", "boost_activity_jinniu", "boost_activity_juxie",
      "boost_activity_juxiexingyi", "boost_activity_juxiepaotai"}},
    {"gift_store",
     {"gift_store_QV28GIFTSTORE12001", "gift_store_QV28GIFTSTORE12101", "gift_store_QV28GIFTSTORE12202",
      "gift_store_QV28GIFTSTORE12203", "gift_store_QV28GIFTSTORE12204", "gift_store_QV28GIFTSTORE12205",
      "gift_store_QV28GIFTSTORE12206", "gift_store_QV28GIFTSTORE12207", "gift_store_QV28GIFTSTORE1220"}},
    {"achievement_system", {"achievement_system_1", "achievement_system_2", "achievement_system_3"}},
};

constexpr char kHelpMessages[] = "aihelp_message";

}  // namespace

REEF_CLASS(GameNotify);

void NotifyBase::Describe(Members<NotifyBase>& m) { REEF_FIELDS(NotifyBase, _name, _type, _count, _report); }

void GameNotify::Describe(Members<GameNotify>& m) {
    m.Method("GetNotify", &GameNotify::GetNotify);
    m.Method("has", &GameNotify::has);
    m.Method("GetNotifyCount", &GameNotify::GetNotifyCount);
    m.Method("AddMsgGameNotify", &GameNotify::AddMsgGameNotify);
    m.Method("SetAIHelpMessageCount", &GameNotify::SetAIHelpMessageCount);
}

GameNotify& GameNotify::Inst() {
    static GameNotify store;
    return store;
}

void GameNotify::OnMsgGameNotify(const MsgGameNotify& msg) {
    for (const auto& [name, entry] : msg.notifyList) {
        AddMsgGameNotify(name, entry);
        // Has to follow the store above, which would otherwise put the message's count back. The
        // entry itself stays, so GetNotify still finds the name and asks the preferences too.
        if (name == "checkin" && WeaponUpgrade::CheckModuleCondition("module_login_reward"))
            notifyList[name]._count = 0;
    }
    EventCenter::Trigger(Events::GAME_NOTIFY);
}

void GameNotify::OnMsgGameNotifyUpdate(const MsgGameNotifyReport& msg) {
    for (const auto& [name, entry] : msg.notifyList) AddMsgGameNotify(name, entry);
    EventCenter::Trigger(Events::GAME_NOTIFY);
}

void GameNotify::AddMsgGameNotify(const std::string& name, const NotifyBase& entry) { notifyList[name] = entry; }

bool GameNotify::GetNotify(std::string_view name) const {
    // A stored name is settled here, even with a count of 0: a button stored under its own name
    // does not reach the parent table below.
    if (notifyList.contains(name)) return has(name) || Prefs::GetInt(name) > 0;
    if (name == "game_competition") return Prefs::GetInt(name) > 0;
    if (name == "btnAnniversary") {
        // Added up in 64 bits, since three int counts could overflow an int.
        int64_t sum = 0;
        for (const char* module : {"jump_roll", "monopoly2_game", "zhounian_exchange_shop"})
            sum += GetNotifyCount(module);
        return sum > 0 || has("cake_blessing");
    }
    // A parent asks only for its children's stored counts, not their preferences. A name found
    // nowhere shows no dot.
    const auto parent = kParents.find(name);
    return parent != kParents.end() &&
           std::any_of(parent->second.begin(), parent->second.end(), [this](auto child) { return has(child); });
}

int GameNotify::GetNotifyCount(std::string_view name) const {
    const auto found = notifyList.find(name);
    return found == notifyList.end() ? 0 : found->second._count;
}

int GameNotify::GetNotifyAnniversaryButtonState(const std::vector<std::string>& names) const {
    int64_t sum = 0;
    for (const std::string& name : names) {
        // GetNotifyCount gives 0 for a missing name, so this check is what tells it from a module
        // with nothing waiting.
        if (!notifyList.contains(name)) Fail("no red dot is stored under \"{}\"", name);
        sum += GetNotifyCount(name);
    }
    return static_cast<int>(sum);
}

void GameNotify::SetAIHelpMessageCount(int count) {
    Prefs::SetInt("aihelp_userid", static_cast<int>(Me::userId));
    Prefs::SetInt(kHelpMessages, count);
    Prefs::Save();
    // GetNotify lights on either the stored count or the saved one, so both are written: with 0 in
    // just one of them the dot could stay lit. The event comes last so that listeners read the new
    // values.
    AddMsgGameNotify(kHelpMessages, {._name = kHelpMessages, ._count = count});
    EventCenter::Trigger(Events::GAME_NOTIFY);
}

REEF_EXPOSE(GameNotify, s) {
    s.Property(
        "Inst", +[] { return Ref<GameNotify>(GameNotify::Inst()); });
}

}  // namespace reef
