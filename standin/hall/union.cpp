// Unions: guilds of up to fifty players, each with a chat and a shared bank. A union's founder pays for it and is its
// chairman, who writes its declaration, hands the chair on or dismisses it; any player outside a union finds one by
// the list or by its id, joins one that has room, and leaves it again. A chairman may lock the bank with
// a password, which is kept only as a salted hash, and whoever then stores or takes from the bank gives it. The
// members have rooms of their own: a table of a room where only they sit, and from which one of them blows the horn
// that calls the others there. The house keeps the unions, so that they outlive a restart; its costs and limits are
// this table's data.

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "standin/backend.h"
#include "standin/data/accounts.h"
#include "standin/hall/wallet.h"
#include "standin/link/hashing.h"
#include "standin/link/link.h"
#include "standin/table/arena.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr int kMostMembers = 50;
constexpr int kCreateCost = 200'000;  // coins
constexpr int kChatsPerDay = 20;
constexpr int kStoresPerDay = 5, kConsumesPerDay = 5;
/// What the bank holds, and the most of it moved at once.
constexpr std::pair<int, int64_t> kBankItems[] = {{kGold, 10'000'000}, {kDiamonds, 1'000}};
constexpr size_t kMostNameBytes = 24, kMostSignatureBytes = 120, kMostChatBytes = 180, kKeptMessages = 50;
constexpr size_t kPasswordDigits = 6;
constexpr int kWrongPasswordsPerDay = 5;
constexpr int kIcons = 6;
constexpr int kUnionsPerPage = 20;
constexpr int kSecondsPerDay = 86'400;
constexpr int kHornsPerDay = 3;
/// From the answer that lets a member into a union room to the quick start that seats them there.
constexpr double kRoomWishSeconds = 60;

enum Code {
    kDone = 0,
    kTooOften = 1,  // passwords checked or set: the client asks to try again later
    kNoMoney = 2,
    kInUnion = 3,  // in a union already
    kNoUnion = 4,  // in none, or the union is gone
    kFull = 5,
    kBadName = 6,      // empty, too long, with a "#", or taken
    kBadPassword = 7,  // wrong, or not six digits
    kNoneLeft = 8,     // today's chats, stores or withdrawals are used up
    kNotChairman = 9,
    kShort = 10,  // the bank or the wallet holds less
    kBadItem = 11,
    kNeedsPassword = 12,
    kNoPassword = 13,
    kChairmanStays = 14,  // a chairman leaves only once alone
    kNoRoom = 15,
    kWeaponShort = 16,  // the room asks for a higher cannon
    kGoldShort = 17,    // the room asks for more coins
    kOutOfRoom = 18,    // the horn blows only at a union room's table
    kThereAlready = 19,
};

/// The union's codes for the quick start's refusals, by their number.
constexpr Code kRefusedBy[] = {kDone, kNoRoom, kWeaponShort, kGoldShort};

constexpr char kUnions[] = "unions", kOwnUnion[] = "union", kToday[] = "unionDay";

int64_t Today() { return static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay)); }

/// The house's {"next": id, "all": {id: union}}, a union being {"id", "name", "sig", "chairman", "icon", "members":
/// [ids], "msgs": [chat texts], "bank": {item: count}, "pwd": {"salt", "hash"}}.
Json Unions(Link& link) {
    const Json held = link.backend.accounts.house.Get(kUnions);
    return held.IsObject() ? held : Json::Object({{"next", 1}, {"all", Json::Object()}});
}

void Keep(Link& link, const Json& unions) { link.backend.accounts.house.Set(kUnions, unions); }

std::optional<Json> UnionOf(const Json& unions, int id) { return unions.At("all").Find(std::to_string(id)); }

void KeepUnion(Link& link, Json unions, const Json& which) {
    Json all = unions.At("all");
    all.Set(std::to_string(which.Int("id")), which);
    unions.Set("all", all);
    Keep(link, unions);
}

void Close(Link& link, Json unions, int id) {
    Json all = unions.At("all");
    all.Remove(std::to_string(id));
    unions.Set("all", all);
    Keep(link, unions);
}

int OwnUnion(const Player& player) { return player.notes.Int(kOwnUnion); }

/// Today's counts of the player's chats, stores and withdrawals.
Json Used(const Player& player) {
    const Json held = player.notes.Get(kToday);
    return held.IsObject() && held.Long("day") == Today() ? held : Json::Object({{"day", Today()}});
}

void Use(Player& player, std::string_view what) {
    Json used = Used(player);
    used.Set(what, used.Int(what) + 1);
    player.notes.Set(kToday, used);
}

std::vector<int> Members(const Json& which) {
    std::vector<int> ids;
    for (const Json& id : which.At("members").Elements()) ids.push_back(id.AsInt());
    return ids;
}

bool IsMember(const Json& which, int id) {
    const std::vector<int> members = Members(which);
    return std::ranges::find(members, id) != members.end();
}

std::shared_ptr<Player> Someone(Link& link, int id) {
    return id == link.player->id ? link.player : link.backend.accounts.Load(id);
}

std::string Base(Link& link, const Json& which) {
    return fmt::format("{}#{}#{}#{}#{}#{}", which.Int("id"), which.String("name"),
                       Someone(link, which.Int("chairman"))->name, which.Int("chairman"), Members(which).size(),
                       which.Int("icon"));
}

Json MemberInfo(Link& link, int id) {
    const auto member = Someone(link, id);
    bool online = false;
    int64_t room = 0;  // the table id of the union room where the member sits
    for (const Link& other : link.backend.links) {
        if (!other.player || other.player->id != id || !other.IsOpen()) continue;
        online = true;
        if (other.seat && other.seat->table.unionId != 0) room = other.seat->table.id;
    }
    return Json::Object({{"name", member->name},
                         {"userId", id},
                         {"icon", member->HeadPicture()},
                         {"level", member->level},
                         {"vip_level", member->vip},
                         {"isOnline", online ? 1 : 0},
                         {"unionRoomId", room}});
}

bool Digits(std::string_view text) {
    return text.size() == kPasswordDigits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool HasPassword(const Json& which) { return which.Get("pwd").IsObject(); }

/// What a request does once the bank's password has been checked, with kDone or the code of the refusal.
using Unlocked = std::function<void(Link& link, int code)>;

/// Six digits fall to guessing, so a player gets only a few wrong tries a day, and every hash is limited (`MayHash`).
/// The hash takes long, so a worker makes it while other requests go on; `then` gets kDone, kBadPassword, kNoneLeft,
/// kTooOften or, should the union have gone meanwhile, kNoUnion, and reads the union again.
void Unlock(Link& link, const Json& which, std::string given, Unlocked then) {
    if (Used(*link.player).Int("wrongPwd") >= kWrongPasswordsPerDay) return then(link, kNoneLeft);
    if (!MayHash(link)) return then(link, kTooOften);
    const Json kept = which.Get("pwd");
    Accounts::Password password{kept.String("salt"), kept.String("hash")};
    const int id = which.Int("id");
    link.Await([password, given = std::move(given)] { return password.Is(given); },
               [password, id, then = std::move(then)](Link& link, bool right) {
                   const auto now = UnionOf(Unions(link), id);
                   if (!now) return then(link, kNoUnion);
                   if (!right) {
                       Use(*link.player, "wrongPwd");
                       return then(link, kBadPassword);
                   }
                   // A password changed while this one was checked is the one that counts.
                   then(link, now->Get("pwd").String("hash") == password.hash ? kDone : kBadPassword);
               });
}

void Answer(Link& link, std::string_view action, int code, Json result = Json::Object()) {
    result.Set("code", code);
    link.Send("fish", action, std::move(result));
}

void SendInfo(Link& link, const Json&) {
    const Json unions = Unions(link);
    const auto which = UnionOf(unions, OwnUnion(*link.player));
    if (!which) {
        link.Send("fish", "union_unionInfo",
                  Json::Object({{"unionId", 0}, {"membersInfo", Json::Array()}, {"msgs", Json::Array()}}));
        return;
    }
    Json members = Json::Array();
    for (int id : Members(*which)) members.Push(MemberInfo(link, id));
    link.Send("fish", "union_unionInfo",
              Json::Object({{"unionId", which->Int("id")},
                            {"unionBaseInfo", Base(link, *which)},
                            {"membersInfo", members},
                            {"msgs", which->At("msgs")},
                            {"chatCount", kChatsPerDay - Used(*link.player).Int("chats")},
                            {"unionSig", which->String("sig")},
                            {"applyStat", 0},
                            {"hasBankPwd", HasPassword(*which)},
                            {"ownBank", which->Int("chairman") == link.player->id}}));
}

void SendList(Link& link, const Json& params) {
    const int page = std::max(1, params.Int("pageNum", 1));
    const auto all = Unions(link).At("all").Members();
    Json list = Json::Array();
    for (size_t i = static_cast<size_t>(page - 1) * kUnionsPerPage;
         i < all.size() && i < static_cast<size_t>(page) * kUnionsPerPage; ++i)
        list.Push(Json::Object({{"isApplied", false},
                                {"unionSigContent", all[i].value.String("sig")},
                                {"base", Base(link, all[i].value)}}));
    link.Send("fish", "union_list", Json::Object({{"pageNum", page}, {"unionInfos", list}}));
}

bool NameTaken(const Json& unions, std::string_view name) {
    for (const auto& member : unions.At("all").Members())
        if (member.value.String("name") == name) return true;
    return false;
}

void Create(Link& link, const Json& params) {
    Player& player = *link.player;
    const std::string name = params.String("name"), sig = params.String("sig");
    const int icon = std::clamp(params.Int("icon", 1), 1, kIcons);
    Json unions = Unions(link);
    const auto answer = [&](int code, int id = 0) {
        Answer(link, "union_create", code, Json::Object({{"unionId", id}}));
    };
    if (UnionOf(unions, OwnUnion(player))) return answer(kInUnion);
    // A "#" would split the union's base text where no part ends.
    if (name.empty() || name.size() > kMostNameBytes || name.find('#') != std::string::npos ||
        NameTaken(unions, name) || sig.size() > kMostSignatureBytes)
        return answer(kBadName);
    if (!player.Pay({{kGold, kCreateCost}})) return answer(kNoMoney);
    const int id = unions.Int("next", 1);
    unions.Set("next", id + 1);
    KeepUnion(link, unions,
              Json::Object({{"id", id},
                            {"name", name},
                            {"sig", sig},
                            {"chairman", player.id},
                            {"icon", icon},
                            {"members", Json::Array({player.id})},
                            {"msgs", Json::Array()},
                            {"bank", Json::Object()}}));
    player.notes.Set(kOwnUnion, id);
    answer(kDone, id);
}

void Join(Link& link, const Json& params) {
    Player& player = *link.player;
    const int id = params.Int("unionId");
    const Json unions = Unions(link);
    const auto answer = [&](int code) { Answer(link, "union_apply", code, Json::Object({{"unionId", id}})); };
    if (UnionOf(unions, OwnUnion(player))) return answer(kInUnion);
    auto which = UnionOf(unions, id);
    if (!which) return answer(kNoUnion);
    if (Members(*which).size() >= kMostMembers) return answer(kFull);
    Json members = which->At("members");
    members.Push(player.id);
    which->Set("members", members);
    KeepUnion(link, unions, *which);
    player.notes.Set(kOwnUnion, id);
    answer(kDone);
}

void Quit(Link& link, const Json&) {
    Player& player = *link.player;
    Json unions = Unions(link);
    const int id = OwnUnion(player);
    const auto answer = [&](int code) { Answer(link, "union_quit", code, Json::Object({{"unionId", id}})); };
    auto which = UnionOf(unions, id);
    if (!which) return answer(kNoUnion);
    std::vector<int> members = Members(*which);
    if (which->Int("chairman") == player.id && members.size() > 1) return answer(kChairmanStays);
    std::erase(members, player.id);
    player.notes.Remove(kOwnUnion);
    if (members.empty()) {
        // The last one out closes the union; what its bank held goes with it.
        Close(link, unions, id);
    } else {
        which->Set("members", Json::ArrayOf(members));
        KeepUnion(link, unions, *which);
    }
    answer(kDone);
}

void Chat(Link& link, const Json& params) {
    Player& player = *link.player;
    const std::string content = params.String("content");
    const Json unions = Unions(link);
    auto which = UnionOf(unions, OwnUnion(player));
    const auto answer = [&](int code) {
        Json result = Json::Object({{"chatCountLeft", kChatsPerDay - Used(player).Int("chats")}});
        result.Set("allMsg", which ? which->At("msgs") : Json::Array());
        Answer(link, "union_chat", code, std::move(result));
    };
    if (!which) return answer(kNoUnion);
    if (content.empty() || content.size() > kMostChatBytes) return answer(kBadName);
    if (Used(player).Int("chats") >= kChatsPerDay) return answer(kNoneLeft);
    Use(player, "chats");
    Json msgs = which->At("msgs");
    msgs.Push(Json::Array({static_cast<int64_t>(ServerTime()), player.name, player.id, content}).Dump());
    if (msgs.Size() > kKeptMessages) {
        const auto all = msgs.Elements();
        msgs = Json::ArrayOf(std::vector<Json>(all.end() - kKeptMessages, all.end()));
    }
    which->Set("msgs", msgs);
    KeepUnion(link, unions, *which);
    answer(kDone);
}

void SendBank(Link& link, const Json&) {
    const auto which = UnionOf(Unions(link), OwnUnion(*link.player));
    // The client reads no bank without its "res", so a refusal carries an empty one.
    Json items = Json::Array();
    for (const auto& [item, most] : kBankItems)
        if (which) items.Push(Json::Object({{"id", item}, {"count", which->At("bank").Long(std::to_string(item))}}));
    const Json used = Used(*link.player);
    Answer(link, "union_bankInfo", which ? kDone : kNoUnion,
           Json::Object({{"res", Json::Object({{"items", items},
                                               {"left_store_count", kStoresPerDay - used.Int("stores")},
                                               {"left_consume_count", kConsumesPerDay - used.Int("consumes")},
                                               {"hasBankPwd", which && HasPassword(*which)}})}}));
}

/// The bank's move, once the password, if any, has been given.
void Carry(Link& link, const Json& params, bool store, const std::string& action) {
    Player& player = *link.player;
    const int item = params.Int("id");
    const int64_t count = params.Long("count");
    const Json unions = Unions(link);
    auto which = UnionOf(unions, OwnUnion(player));
    if (!which) return Answer(link, action, kNoUnion);
    const char* counter = store ? "stores" : "consumes";
    if (Used(player).Int(counter) >= (store ? kStoresPerDay : kConsumesPerDay)) return Answer(link, action, kNoneLeft);
    Json bank = which->At("bank");
    const std::string key = std::to_string(item);
    const int64_t held = bank.Long(key);
    if (store) {
        if (!player.Pay({{item, count}})) return Answer(link, action, kShort);
        bank.Set(key, held + count);
    } else {
        if (held < count || !player.Fits({{item, count}})) return Answer(link, action, kShort);
        player.Give({{item, count}});
        bank.Set(key, held - count);
    }
    Use(player, counter);
    which->Set("bank", bank);
    KeepUnion(link, unions, *which);
    Answer(link, action, kDone);
}

/// Stores in the bank or takes from it, with the password or, for a bank without one, without it.
void Move(Link& link, const Json& params, bool store, bool withPassword) {
    const std::string action =
        fmt::format("union_bank{}{}", store ? "Store" : "Consume", withPassword ? "" : "WithoutPwd");
    const int item = params.Int("id");
    const int64_t count = params.Long("count");
    const auto which = UnionOf(Unions(link), OwnUnion(*link.player));
    if (!which) return Answer(link, action, kNoUnion);
    const auto allowed = std::ranges::find(kBankItems, item, &std::pair<int, int64_t>::first);
    if (allowed == std::end(kBankItems) || count <= 0 || count > allowed->second) return Answer(link, action, kBadItem);
    if (HasPassword(*which) && !withPassword) return Answer(link, action, kNeedsPassword);
    if (withPassword && !HasPassword(*which)) return Answer(link, action, kNoPassword);
    const auto carry = [params, store, action](Link& link, int unlocked) {
        if (unlocked != kDone) return Answer(link, action, unlocked);
        Carry(link, params, store, action);
    };
    if (!withPassword) return carry(link, kDone);
    Unlock(link, *which, params.String("pwd"), carry);
}

/// Keeps the bank's new password, or none.
void KeepPassword(Link& link, const std::string& action, const std::optional<Accounts::Password>& made) {
    const Json unions = Unions(link);
    auto which = UnionOf(unions, OwnUnion(*link.player));
    if (!which) return Answer(link, action, kNoUnion);
    if (made) {
        which->Set("pwd", Json::Object({{"salt", made->salt}, {"hash", made->hash}}));
    } else {
        which->Remove("pwd");
    }
    KeepUnion(link, unions, *which);
    Answer(link, action, kDone);
}

/// What the request does once the old password, if any, has been given.
void ChangePassword(Link& link, const std::string& action, const std::string& given) {
    if (action == "union_verifyPwd") return Answer(link, action, kDone);
    if (action == "union_closeBankPwd") return KeepPassword(link, action, std::nullopt);
    if (!Digits(given)) return Answer(link, action, kBadPassword);
    if (!MayHash(link)) return Answer(link, action, kTooOften);
    // The new hash, as the check's, is made by a worker.
    link.Await([given] { return Accounts::Password::Of(given); },
               [action](Link& link, const Accounts::Password& made) { KeepPassword(link, action, made); });
}

/// Sets, changes, lifts or checks the bank's password. Only the chairman sets, changes or lifts it.
void Password(Link& link, const Json& params, std::string_view action) {
    const Player& player = *link.player;
    const auto which = UnionOf(Unions(link), OwnUnion(player));
    if (!which) return Answer(link, action, kNoUnion);
    const bool check = action == "union_verifyPwd";
    if (!check && which->Int("chairman") != player.id) return Answer(link, action, kNotChairman);
    const bool setting = action == "union_setBankPwd";
    if (setting == HasPassword(*which)) return Answer(link, action, setting ? kNeedsPassword : kNoPassword);
    const auto change = [action = std::string(action), given = params.String("pwd")](Link& link, int unlocked) {
        if (unlocked != kDone) return Answer(link, action, unlocked);
        ChangePassword(link, action, given);
    };
    // The old password for every change but the first.
    if (setting) return change(link, kDone);
    Unlock(link, *which, params.String(action == "union_reSetBankPwd" ? "oldPwd" : "pwd"), change);
}

void SetSignature(Link& link, const Json& params) {
    const std::string sig = params.String("sig");
    const Json unions = Unions(link);
    auto which = UnionOf(unions, OwnUnion(*link.player));
    const int id = which ? which->Int("id") : 0;
    const auto answer = [&](int code) {
        Answer(link, "union_setUnionSignature", code, Json::Object({{"unionId", id}}));
    };
    if (!which) return answer(kNoUnion);
    if (which->Int("chairman") != link.player->id) return answer(kNotChairman);
    if (sig.size() > kMostSignatureBytes) return answer(kBadName);
    which->Set("sig", sig);
    KeepUnion(link, unions, *which);
    answer(kDone);
}

void Transfer(Link& link, const Json& params) {
    const int to = params.Int("desUserId");
    const Json unions = Unions(link);
    auto which = UnionOf(unions, OwnUnion(*link.player));
    const int id = which ? which->Int("id") : 0;
    const auto answer = [&](int code) {
        Answer(link, "union_unionTransfer", code, Json::Object({{"unionId", id}, {"desUserId", to}}));
    };
    if (!which) return answer(kNoUnion);
    if (which->Int("chairman") != link.player->id) return answer(kNotChairman);
    if (to == link.player->id || !IsMember(*which, to)) return answer(kNoUnion);
    which->Set("chairman", to);
    KeepUnion(link, unions, *which);
    answer(kDone);
}

/// The chairman closes the union; the members online hear of it.
void Dismiss(Link& link, const Json&) {
    Json unions = Unions(link);
    const auto which = UnionOf(unions, OwnUnion(*link.player));
    const int id = which ? which->Int("id") : 0;
    const auto answer = [&](int code) {
        Answer(link, "union_dismiss", code, Json::Object({{"unionId", id}, {"dismissUserId", link.player->id}}));
    };
    if (!which) return answer(kNoUnion);
    if (which->Int("chairman") != link.player->id) return answer(kNotChairman);
    const std::vector<int> members = Members(*which);
    for (int member : members) Someone(link, member)->notes.Remove(kOwnUnion);
    Close(link, unions, id);
    answer(kDone);
    for (Link& other : link.backend.links)
        if (&other != &link && other.player && other.IsOpen() && IsMember(*which, other.player->id))
            other.Send("fish", "union_unionDismissed", Json::Object());
}

void Search(Link& link, const Json& params) {
    const auto which = UnionOf(Unions(link), params.Int("unionId"));
    // A base of fewer than six parts is read as no union found.
    const Json found = which ? Json::Object({{"sig", which->String("sig")}, {"base", Base(link, *which)}})
                             : Json::Object({{"sig", ""}, {"base", ""}});
    Answer(link, "union_search", which ? kDone : kNoUnion, Json::Object({{"unionInfo", found}}));
}

/// The rooms of the lobby, each with the names of the union's members at its union room, and the room a member may go
/// to.
void SendRooms(Link& link, const Json&) {
    const auto which = UnionOf(Unions(link), OwnUnion(*link.player));
    const int id = which ? which->Int("id") : 0;
    Json rooms = Json::Object();
    if (!which)
        return Answer(link, "union_listUnionRoom", kNoUnion, Json::Object({{"unionId", 0}, {"unionRooms", rooms}}));
    for (const TsvRow& room : link.backend.catalogue.Rows("ct_scene"))
        if (!Arena::IsArena(room)) rooms.Set(std::to_string(room.IntKey()), Json::Array());
    for (const Table& table : link.backend.State<Tables>()) {
        if (table.unionId != id) continue;
        const std::string key = std::to_string(table.RoomId());
        Json names = rooms.At(key);
        for (const Seat* seat : table.Seats()) names.Push(seat->player->name);
        rooms.Set(key, names);
    }
    Answer(link, "union_listUnionRoom", kDone, Json::Object({{"unionId", id}, {"unionRooms", rooms}}));
}

/// A member on the way to a union room: the next quick start for that room seats them there.
struct RoomWish {
    int unionId = 0, roomId = 0;
    double until = 0;
};

void EnterRoom(Link& link, const Json& params) {
    Player& player = *link.player;
    const int id = OwnUnion(player);
    const int roomId = params.Int("roomId");
    const auto answer = [&](int code) { Answer(link, "union_enterUnionRoom", code, Json::Object({{"unionId", id}})); };
    // A member of one union is not let into another's rooms.
    if (!UnionOf(Unions(link), id) || params.Int("unionId", id) != id) return answer(kNoUnion);
    const TsvRow* room = link.backend.catalogue.Find("ct_scene", roomId);
    if (!room || Arena::IsArena(*room)) return answer(kNoRoom);
    if (const int refused = AdmissionTo(room, player)) return answer(kRefusedBy[refused]);
    if (link.seat && link.seat->table.unionId == id && link.seat->table.RoomId() == roomId)
        return answer(kThereAlready);
    link.State<RoomWish>() = {id, roomId, ServerTime() + kRoomWishSeconds};
    answer(kDone);
}

void ChooseTable(Link& link, const TsvRow& room, int& unionId) {
    const RoomWish wish = std::exchange(link.State<RoomWish>(), {});
    if (wish.roomId == room.IntKey() && ServerTime() < wish.until && OwnUnion(*link.player) == wish.unionId &&
        UnionOf(Unions(link), wish.unionId))
        unionId = wish.unionId;
}

void MarkUnionRoom(Seat& seat, Json& snapshot) {
    if (seat.table.unionId) snapshot.Set("isUnionRooms", true);
}

/// A member at a union room's table calls the others there, a few times a day. Those online and elsewhere hear where.
void BlowHorn(Seat& seat, const Json&) {
    Player& player = *seat.player;
    const Table& table = seat.table;
    const auto answer = [&](int code) {
        seat.Reply("unionHorn",
                   Json::Object({{"reason", code}, {"hornsLeft", kHornsPerDay - Used(player).Int("horns")}}));
    };
    if (!table.unionId) return answer(kOutOfRoom);
    if (OwnUnion(player) != table.unionId || !UnionOf(Unions(*seat.link), table.unionId)) return answer(kNoUnion);
    if (Used(player).Int("horns") >= kHornsPerDay) return answer(kNoneLeft);
    Use(player, "horns");
    answer(kDone);
    const Json summons = Json::Object({{"reason", kDone},
                                       {"seatId", seat.number},
                                       {"userId", player.id},
                                       {"name", player.name},
                                       {"unionId", table.unionId},
                                       {"roomId", table.RoomId()},
                                       {"tableId", table.id}});
    for (Link& other : table.backend.links) {
        if (&other == seat.link || !other.player || !other.IsOpen() || OwnUnion(*other.player) != table.unionId)
            continue;
        if (!other.seat || &other.seat->table != &table) other.Send("unionHorn", summons);
    }
}

const Request kInfo{"fish/union_unionInfo", &SendInfo};
const Request kList{"fish/union_list", &SendList};
const Request kCreate{"fish/union_create", &Create};
const Request kJoin{"fish/union_apply", &Join};
const Request kQuit{"fish/union_quit", &Quit};
const Request kChat{"fish/union_chat", &Chat};
const Request kBank{"fish/union_bankInfo", &SendBank};
const Request kStore{"fish/union_bankStore", [](Link& link, const Json& p) { Move(link, p, true, true); }};
const Request kStoreOpen{"fish/union_bankStoreWithoutPwd",
                         [](Link& link, const Json& p) { Move(link, p, true, false); }};
const Request kConsume{"fish/union_bankConsume", [](Link& link, const Json& p) { Move(link, p, false, true); }};
const Request kConsumeOpen{"fish/union_bankConsumeWithoutPwd",
                           [](Link& link, const Json& p) { Move(link, p, false, false); }};
const Request kSetPassword{"fish/union_setBankPwd", [](Link& l, const Json& p) { Password(l, p, "union_setBankPwd"); }};
const Request kResetPassword{"fish/union_reSetBankPwd",
                             [](Link& l, const Json& p) { Password(l, p, "union_reSetBankPwd"); }};
const Request kClosePassword{"fish/union_closeBankPwd",
                             [](Link& l, const Json& p) { Password(l, p, "union_closeBankPwd"); }};
const Request kSignature{"fish/union_setUnionSignature", &SetSignature};
const Request kTransfer{"fish/union_unionTransfer", &Transfer};
const Request kDismiss{"fish/union_dismiss", &Dismiss};
const Request kSearch{"fish/union_search", &Search};
const Request kVerifyPassword{"fish/union_verifyPwd",
                              [](Link& l, const Json& p) { Password(l, p, "union_verifyPwd"); }};
const Request kRooms{"fish/union_listUnionRoom", &SendRooms};
const Request kEnterRoom{"fish/union_enterUnionRoom", &EnterRoom};
const OnChoosingTable kChooseTable{&ChooseTable};
const OnSnapshot kMarkUnionRoom{&MarkUnionRoom};
const SeatRequest kHorn{"unionHorn", &BlowHorn};

}  // namespace
}  // namespace reef::standin
