/*
 * Turns the arena's network messages into stored state, windows, message boxes and events.
 * InitArena ties each message key to its handler. Lists and infos are kept in Arena's static
 * members for the windows to read, while results and task messages are passed on as events.
 * Claiming a reward makes a round trip: a successful answer requests the reward list again, and
 * the list that comes back refreshes the open window or opens one.
 */
#include "activities/battle_events/arena.h"

#include "activities/battle_events/arena/arena_lists.h"
#include "boot/scenes/scene_loading.h"
#include "config/texts.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "net/requests/arena.h"
#include "net/requests/table.h"
#include "ui/notices/message_box.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/ui_popup.h"

namespace reef {

REEF_EXPOSE(Arena, s) {
    s.Variable("inArena", &Arena::inArena);
    s.Variable("leftBullet", &Arena::leftBullet);
}

namespace Handler {
namespace {

constexpr std::string_view kLobbyBundle = "ui_arena_lobby";

std::string RefusalText(int reason) {
    switch (reason) {
        case 1: return Config::Str("string_arena_refused_closed");
        case 2: return Config::Str("string_arena_refused_late");
        case 3: return Config::Str("string_arena_refused_unqualified");
        case 4: return Config::Str("string_arena_refused_diamonds");
        // Shares the text of 6. A reason outside 1 to 8 gives an empty text.
        case 5:
        case 6: return Config::Str("string_arena_refused_start");
        case 7: return Config::Str("string_arena_refused_cannon");
        case 8: return Config::Str("string_arena_refused_gold");
        default: return {};
    }
}

void OnMsgArenaMatchList(const MsgArenaList& msg) { Arena::matchList = msg.rooms; }

// Taken as a shared pointer, so that the message can be kept beyond this call. The window is given
// no data when it loads, so the info is stored first.
void OnMsgArenaMatchInfo(std::shared_ptr<const MsgArenaInfo> msg) {
    Arena::arenaInfo = std::move(msg);
    UIPopup::Load(kLobbyBundle, "arena_main", false);
}

/// Only a refusal is answered under this key; an accepted entry gets the table's snapshot.
void OnMsgArenaMatchEnter(const Json& message) {
    const int reason = message.At("result").At("reason").AsInt();
    // The callback has to be a plain function, hence the plus before the lambda, which can capture
    // nothing.
    MessageBox::Inst()->Show(
        +[] { SceneLoading::LoadScene("lobby"); }, RefusalText(reason));
    // Sent at once, without waiting for the box to be answered; the box's own callback only loads
    // the lobby scene.
    NetSender::LeaveGame();
}

void OnMsgArenaMatchFamous(const MsgArenaFamous& msg) {
    // If no window comes back, the message is dropped, as nothing else keeps it.
    if (const auto window = UIPopup::Load<ArenaKing>(kLobbyBundle, "arena_king", false)) window->SetData(msg);
}

void OnMsgArenaMatchInfoYstd(const MsgArenaYstd& msg) {
    if (const auto window = UIPopup::Load<ArenaYest>(kLobbyBundle, "arena_yesterday", false)) window->SetData(msg);
}

void OnMsgArenaMatchRewardList(std::shared_ptr<const MsgArenaRewardList> msg) {
    // The stored list doubles as the sign that the window is open, so it is read before the new
    // one replaces it; afterwards it would look open even on the first list. It has to be empty
    // again once the window closes, or the next list would only trigger the event and open
    // nothing.
    const bool windowIsOpen = static_cast<bool>(Arena::matchRewardInfo);
    Arena::matchRewardInfo = msg;
    if (windowIsOpen) return EventCenter::Trigger(Events::EVT_RECV_ARENA_REWARD_INFO, {msg});
    if (const auto window = UIPopup::Load<ArenaReward>(kLobbyBundle, "arena_reward", false)) window->SetData();
}

void OnMsgArenaMatchReward(const MsgArenaReward& msg) {
    // Any reason but 0 is a failure: nothing is shown as won, and the list is not requested again.
    if (msg.reason != 0) return MessageBox::Inst()->Show(Config::Str("string_arena_claim_failed"));
    GameReward::ShowReward(msg.reward);
    NetSender::ArenaRewardList();
}

void OnMsgArenaMatchEndNotify(const Json& message) {
    EventCenter::Trigger(Events::EVT_ARENA_TASK_END_NOTIFY, {message.At("result").At("minutesLeft").AsInt()});
}

// Only tells the server; unlike the callback after a refused entry, it loads no scene itself.
void GotoLobby() { NetSender::LeaveGame(); }

void OnMsgArenaMatchResult(const MsgArenaMatchResult& msg) {
    // Both -1 and 0 count as a finished match. Any other reason, say 2, triggers the abortion
    // event first and then shows a box whose callback leaves the game.
    if (msg.reason == -1 || msg.reason == 0) return EventCenter::Trigger(Events::EVT_ARENA_END, {msg});
    EventCenter::Trigger(Events::EVT_ARENA_ABORTION);
    MessageBox::Inst()->Show(&GotoLobby, Config::Str("string_arena_not_finished"));
}

void OnMsgArenaMatchTlmtTask(const MsgArenaTlmtTask& msg) { EventCenter::Trigger(Events::EVT_ARENA_TASK, {msg}); }

}  // namespace

REEF_HANDLERS(InitArena) {
    NetCenter::Listen("match_list", &OnMsgArenaMatchList);
    NetCenter::Listen("match_info", &OnMsgArenaMatchInfo);
    NetCenter::Listen("match_enter", &OnMsgArenaMatchEnter);
    NetCenter::Listen("match_famous", &OnMsgArenaMatchFamous);
    NetCenter::Listen("match_reward_list", &OnMsgArenaMatchRewardList);
    NetCenter::Listen("match_info_ystd", &OnMsgArenaMatchInfoYstd);
    NetCenter::Listen("match_reward", &OnMsgArenaMatchReward);
    NetCenter::Listen("match_end_notify", &OnMsgArenaMatchEndNotify);
    NetCenter::Listen("match_result", &OnMsgArenaMatchResult);
    // The three stages share one handler, which is not told the key, so listeners can tell them
    // apart only by the message's contents.
    for (const char* key : {"tlmt_task_ready", "tlmt_task_start", "tlmt_task_finish"})
        NetCenter::Listen(key, &OnMsgArenaMatchTlmtTask);
}

}  // namespace Handler
}  // namespace reef
