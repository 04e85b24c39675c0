/*
 * Turns one client's byte stream into calls of registered handlers, and their answers back into
 * frames. Receive appends to `incoming`, Serve cuts whole frames from it, and Dispatch picks a
 * battle or JSON handler; answers pass through SendBody and Queue into `outgoing`, which Write
 * empties. A handler that awaits slow work parks it in `awaited`, which stops Serve until Finish
 * has run the continuation. Close only marks the link and runs the disconnect hooks; the socket
 * stays open until the destructor, so that queued bytes can still leave.
 */
#include "standin/link/link.h"

#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/io/big_endian.h"
#include "engine/io/compression.h"
#include "engine/text/strings.h"
#include "net/battle_frames.h"
#include "standin/backend.h"
#include "standin/link/link_server.h"

namespace reef::standin {
namespace {

constexpr double kHeartbeatSeconds = 2;
constexpr double kLongestUnbound = 3, kLongestSilence = 60;
constexpr size_t kLargestBacklog = 4 << 20;  // of a client that has stopped reading
constexpr size_t kReadSize = 16 << 10;
/// What is read ahead of the frames that wait for their turn; a flood waits in the socket, not here.
constexpr size_t kLargestUnread = 4 * kReadSize;
constexpr std::string_view kBindUser = "bind_user";
constexpr int kFailed = 1;  // the "code" of a reply to a request that could not be served
/// The requests whose answers the client reads no code in: it is never told that one of them failed.
constexpr std::string_view kAnsweredWithoutCode = R"(
activity_fish/update daily_quest/reward daily_quest/update fish/ranking fish/union_bankInfo fish/union_list
fish/union_listUnionRoom fish/union_search fish/union_unionInfo game/abandon_luck_roulette game/beginNextGunTask
game/big_nian_rank_info game/chg_new_battery game/close_luck_roulette_settle_tip game/data
game/dgb_get_lottery_indexs game/discount_gift_bkrpt game/discount_gift_lottery game/duanwu_active_info
game/duanwu_active_reward game/duanwu_buy_super_box game/duanwu_lottery game/duanwu_super_reward_list
game/egg_act_get_reward game/egg_act_score_rank game/egg_active_info game/egg_active_reward game/enterCNYDefend
game/getBossMutipleSlotRewards game/getBossSlotRewards game/getCNYRank game/getCNYSingleDamageRank
game/getGunTaskFinalReward game/getGunTaskInfo game/get_achievement_info_new game/get_bigNianInfo
game/get_cannon_list game/get_free_coin_info game/get_free_coin_rewards game/get_golden_pig_lottery_record
game/get_pinball_info game/get_pirate_mission game/hitNian game/luck_roulette_buy game/member_daily_reward
game/money_cat_act_info game/money_cat_lottery_list game/money_cat_reward_list game/mt_donate_material
game/mt_donate_material_free game/mt_donate_money game/mt_get_pastrank game/mt_get_total game/mt_huanqu
game/mt_huanqu_list game/notify_peal_task_info game/peal_present_free_discount_rewards game/prod_list
game/raise_cannon game/second_anniversary_lottery_info game/second_anniversary_lottery_ranking
game/second_anniversary_lottery_reward game/server_big_nian_get_reward game/upgrade_new_battery game/vx3_prod_list
game/weapon_privilege growth_gift/get growth_gift/info item/list menu_list message/list message/read
module_tip/report module_tip/update month_checkin_fish/update_new table_call2/discount_gift_bkrpt
table_call2/discount_gift_lottery table_call2/get_free_coin_info table_call2/get_free_coin_rewards
user/get_vip_privilege user_info)";

bool WouldBlock() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

// The seed goes straight into `outgoing`, past the codec, which is why `framesSent` starts at 1.
// Members initialise in the order of their declaration, so `lastHeard` must stay declared before
// the two that read it, and the warnings take `this->address` because the parameter has been moved
// from.
Link::Link(Backend& backend, int socket, std::string address, uint16_t seed)
    : backend(backend),
      address(std::move(address)),
      framesSent(1),
      socket(socket),
      codec(seed),
      outgoing(FrameCodec::EncodeNumber(seed)),
      lastHeard(Clock::SteadySeconds()),
      lastHeartbeat(lastHeard),
      warnings("the link from " + this->address, lastHeard) {}

// The work is held by a shared pointer, so a worker that still has it can outlive the link; the
// flag tells it that nobody waits for the result.
Link::~Link() {
    if (awaited) awaited->abandoned = true;
    close(socket);
}

void Link::Send(std::string_view cmd, Json result) {
    if (!result.Has("gameId")) result.Set("gameId", kFishGameId);
    if (!result.Has("userId") && player) result.Set("userId", player->id);
    SendBody(Json::Object({{"cmd", cmd}, {"result", std::move(result)}}).Dump());
}

void Link::Send(std::string_view cmd, std::string_view action, Json result) { Send(cmd, result.Set("action", action)); }

// Bodies are deflated before they are encoded. The other direction differs: Serve only undoes the
// XOR and inflates nothing.
void Link::SendBody(std::string_view body) { Queue(codec.Encode(Deflate(body))); }

// Drops everything once the link is closed, so a parting message must be queued before Close, as
// LogOut does.
void Link::Queue(std::string_view frame) {
    if (!open || backend.faults.silent) return;
    outgoing += frame;
    ++framesSent;
}

void Link::LogOut(std::string_view info) {
    SendBody(Json::Object({{"cmd", "logout"}, {"error", Json::Object({{"code", 1}, {"info", info}})}}).Dump());
    Close();
}

// The exchange lets the hooks run at most once, however often Close is called. The link already
// counts as closed while they run, so whatever they send to it is dropped.
void Link::Close() {
    if (std::exchange(open, false) && player) OnDisconnect::Run(*this);
}

// The limit is checked before a read, not after it: with 65535 bytes waiting, one more read of
// 16384 may still be added.
bool Link::Reads() const { return open && incoming.size() < kLargestUnread; }

void Link::Receive() {
    if (!Reads()) return;
    char buffer[kReadSize];
    const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
    if (size < 0 && WouldBlock()) return;
    // Zero means that the peer has closed its side; any other error ends the link too.
    if (size <= 0) return Close();
    incoming.append(buffer, size);
}

// While work is awaited, only its completion makes the link due, even if whole frames wait;
// otherwise the poll would spin on frames that Serve may not touch. A frame too long to ever fit
// counts as due, so that Serve gets to close the link.
bool Link::IsDue() const {
    if (!open) return false;
    if (awaited) return awaited->done;
    if (incoming.size() < FrameCodec::kHeaderSize) return false;
    const size_t frame = FrameCodec::kHeaderSize + FrameCodec::DecodeNumber(incoming);
    return incoming.size() >= frame || frame > kLargestUnread;
}

void Link::Serve(int frames) {
    // `rest` is a view into `incoming`, which therefore must not change until the loop is over;
    // the served bytes are erased in one go at the end.
    std::string_view rest = incoming;
    for (; frames > 0 && open && !awaited && rest.size() >= FrameCodec::kHeaderSize; --frames) {
        const size_t length = FrameCodec::DecodeNumber(rest);
        if (FrameCodec::kHeaderSize + length > kLargestUnread) {
            // It would never arrive whole, and nothing after it would be heard.
            Warn(fmt::format("a frame of {} bytes is longer than a link reads ahead", length));
            return Close();
        }
        if (rest.size() < FrameCodec::kHeaderSize + length) break;
        // A copy, because the XOR works in place.
        std::string body(rest.substr(FrameCodec::kHeaderSize, length));
        rest.remove_prefix(FrameCodec::kHeaderSize + length);
        ++framesReceived;
        // The frame is counted and dropped, and `lastHeard` stays as it was, so KeepAlive in time
        // closes such a link for silence.
        if (backend.faults.silent) continue;
        codec.XorCodeing(body);
        try {
            Dispatch(body);
        } catch (const std::exception& error) {
            Warn(error.what());
        }
        // The bind's handler must therefore set the player before it returns: a link that still
        // awaited work for it would be closed here.
        if (!player) return Close();  // only a good "bind_user" may come first
        lastHeard = Clock::SteadySeconds();
        OnAnnounce::Run(*this);
    }
    // With 100 bytes received and 30 left in `rest`, the first 70 go. A frame that has arrived in
    // part stays for the next turn.
    incoming.erase(0, incoming.size() - rest.size());
}

void Link::Dispatch(std::string_view body) {
    if (player && body.starts_with(NetCoder::kBattleMark)) {
        BigEndianReader fields(body.substr(NetCoder::kBattleMark.size()));
        const int type = fields.U8();
        const auto* handler = BattleFrame::Find(type);
        if (!handler) Fail("there is no battle frame of type {}", type);
        return (*handler)(*this, fields);
    }
    const std::optional<Json> request = Json::TryParse(body);  // an error of Parse might quote a token
    if (!request) Fail("a body of {} bytes is not JSON", body.size());
    const Json params = request->At("params");
    const std::string action = params.String("action");
    // "game" with the action "weapon_privilege" gives "game/weapon_privilege"; without an action
    // the key is the bare "cmd".
    const std::string key = request->String("cmd") + (action.empty() ? "" : "/" + action);
    // Fails both for another request before the bind and for a second bind after it. Serve then
    // closes the unbound link, while the bound one carries on.
    if (!player != (key == kBindUser)) Fail("\"bind_user\" comes first, and once");
    // MakeRoom may have logged this very link out for want of room, and then the bind must not go
    // on.
    if (key == kBindUser && !LinkServer::MakeRoom(*this, params)) return;

    const auto* handler = Request::Find(key);
    if (!handler) return Log::Info("stand-in: nothing answers {}", Json(key).Dump());
    ++backend.served[key];
    // Set before the handler runs, since AwaitWork copies it to name the request if the work fails
    // later.
    serving = key;
    try {
        (*handler)(*this, params);
    } catch (const std::exception&) {
        // The client gets its answer here; the rethrow lets Serve write the warning.
        SayFailed(key);
        throw;
    }
}

void Link::SayFailed(std::string_view request) {
    // The client waits for its answer: it gets one that says no, as for any other refusal.
    if (const std::optional<Json> failed = FailureAnswer(request)) Send(failed->String("cmd"), failed->At("result"));
}

// Only records the work. LinkServer::Turn hands it to the workers after Serve has returned.
void Link::AwaitWork(std::function<void()> work, std::function<void(Link&)> then) {
    if (awaited) Fail("{} awaits two things at once", Json(serving).Dump());
    awaited = std::make_shared<AwaitedWork>();
    awaited->work = std::move(work);
    awaited->then = std::move(then);
    awaited->request = serving;
}

void Link::Finish() {
    if (!open || !awaited || !awaited->done) return;
    // Emptied before `then` runs, so that `then` may await again; the local pointer keeps the
    // function alive while it runs.
    const std::shared_ptr<AwaitedWork> finished = std::exchange(awaited, nullptr);
    serving = finished->request;
    try {
        if (finished->error) std::rethrow_exception(finished->error);
        finished->then(*this);
    } catch (const std::exception& error) {
        // Drops anything that `then` began to await before it threw: the request is about to be
        // answered as failed and must not be answered twice.
        awaited = nullptr;
        SayFailed(finished->request);
        Warn(error.what());
    }
    // The time spent on the work is not held against the client as silence.
    lastHeard = Clock::SteadySeconds();
    OnAnnounce::Run(*this);
}

// "item_fish/buy" gives the cmd "item_fish" with code 1, gameId 28 and the action "buy". Without a
// slash, the whole key becomes the cmd and no action is set.
std::optional<Json> FailureAnswer(std::string_view request) {
    static const std::vector<std::string> uncoded = Strings::Tokens(kAnsweredWithoutCode, " \n");
    if (std::ranges::find(uncoded, request) != uncoded.end()) return std::nullopt;
    const size_t slash = request.find('/');
    Json result = Json::Object({{"code", kFailed}, {"gameId", kFishGameId}});
    if (slash != request.npos) result.Set("action", request.substr(slash + 1));
    return Json::Object({{"cmd", request.substr(0, slash)}, {"result", std::move(result)}});
}

void Link::Warn(std::string_view what) {
    warnings.Write(fmt::format("stand-in: refused a request from {}: {}", address, what));
}

void Link::KeepAlive() {
    const double now = Clock::SteadySeconds();
    // `lastHeard` moves only when a frame has been served or awaited work finished, so stray bytes
    // of an unfinished frame do not keep a link alive.
    if (now - lastHeard > (player ? kLongestSilence : kLongestUnbound)) return Close();
    if (now - lastHeartbeat < kHeartbeatSeconds) return;
    lastHeartbeat = now;
    // A heartbeat is a bare zero that bypasses the codec, as the seed does.
    Queue(FrameCodec::EncodeNumber(0));
}

// The socket may take only part; the rest stays for a later call. MSG_NOSIGNAL turns a vanished
// peer into an error instead of a SIGPIPE that would end the process.
void Link::Write() {
    if (outgoing.empty()) return;
    const ssize_t size = send(socket, outgoing.data(), outgoing.size(), MSG_NOSIGNAL);
    if (size > 0) outgoing.erase(0, size);
    if ((size < 0 && !WouldBlock()) || outgoing.size() > kLargestBacklog) Close();
}

}  // namespace reef::standin
