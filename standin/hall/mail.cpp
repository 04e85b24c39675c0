// The mailbox. Mails live in the player's notes, so they last; a new account finds a welcome with a gift in it.

#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

// Each request loads the whole mailbox from one note, changes that copy and writes it back before
// it answers. Replies and the red dot load the note afresh, so a change shows in them only once
// Keep has run. Post adds a mail with its gift spelled in wire names, and Receive turns those
// names back into goods for the wallet. The two marks on a mail, read and received, decide what
// the dot counts and what Delete may remove.
constexpr std::string_view kNote = "mail";
constexpr int kSystemMail = 1;
// Free to mean all mails, since ids count up from 1.
constexpr int kEveryMail = 0;
constexpr int kCapacity = 50;
constexpr int kDone = 1, kNotYet = 0;
enum Code { kOk = 0, kNoSuchMail = 1, kNothingToReceive = 2 };

const std::string_view kWelcomeText =
    "欢迎来到珊海炮手！这是一台本地服务器，金币只在这里流通。附件里是给新船长的见面礼，祝您满载而归！";
const Goods kWelcomeGift{{kGold, 20000}, {kDiamonds, 50}, {3101, 5}, {3516, 1}, {3592, 1}};

/// The goods of a reward's name on the wire, or nothing for a name that names none.
std::optional<int> ItemOfWireName(std::string_view name) {
    for (const int money : {kGold, kDiamonds, kMedals}) {
        if (name == WireName(money)) return money;
    }
    if (!name.starts_with("item:")) return std::nullopt;
    const std::optional<int> kind = Strings::TryParseInt(name.substr(5));
    // The number must exceed the offset, so the item returned is at least 1. With 3101 above the
    // offset on the wire, the result is 3101.
    if (!kind || *kind <= kWireItemOffset) return std::nullopt;
    return *kind - kWireItemOffset;
}

Json Assets(const Goods& goods) {
    Json assets = Json::Array();
    for (const auto& [item, count] : goods) assets.Push(Json::Object({{"itemId", WireName(item)}, {"count", count}}));
    return assets;
}

/// The mails, newest first, and the id of the next.
struct Mailbox {
    explicit Mailbox(const Player& player) {
        const Json box = player.notes.Get(kNote);
        // With no note yet, the box stays empty and the first id is 1.
        if (box.IsNull()) return;
        next = box.Int("next", 1);
        msgs = box.At("msgs").Elements();
    }

    void Keep(Player& player) const {
        Json list = Json::Array();
        for (const Json& mail : msgs) list.Push(mail);
        player.notes.Set(kNote, Json::Object({{"next", next}, {"msgs", list}}));
    }

    // The pointer leads into msgs: a Set through it changes what Keep will save, and inserting or
    // erasing a mail makes it invalid. An unknown id gives null.
    Json* Find(int id) {
        const auto found = std::ranges::find_if(msgs, [&](const Json& mail) { return mail.Int("id") == id; });
        return found == msgs.end() ? nullptr : &*found;
    }

    int next = 1;
    std::vector<Json> msgs;
};

/// Newest first, as a mailbox shows them.
void Post(Player& player, std::string_view text, const Goods& gift) {
    Mailbox box(player);
    // The raised counter is saved with the mails, and deleting never lowers it, so an id is not
    // used twice: after mails 1 and 2 are deleted, the next is 3.
    const int id = box.next++;
    Json mail = Json::Object({{"id", id},
                              {"gameid", kFishGameId},
                              {"from", "System"},
                              {"text", text},
                              {"time", DateTime::Now().Format("yyyy-MM-dd HH:mm:ss")},
                              {"isRead", kNotYet},
                              {"isReceived", gift.empty() ? kDone : kNotYet}});
    if (!gift.empty())
        mail.Set("attachment", Json::Object({{"typeid", "gift"}, {"is_present", false}, {"assets", Assets(gift)}}));
    box.msgs.insert(box.msgs.begin(), mail);
    box.Keep(player);
}

/// A mail goes once it has been read and its gift, if any, taken.
bool MayDelete(const Json& mail) { return mail.Int("isRead") == kDone && mail.Int("isReceived") == kDone; }

// Call it after Keep, as it sends what the note holds and not the caller's copy. A plain listing
// passes 0 as readId.
void SendBox(Link& link, std::string_view action, int readId) {
    Json msgs = Json::Array();
    for (const Json& mail : Mailbox(*link.player).msgs) msgs.Push(mail);
    link.Send("message", action,
              Json::Object({{"typeid", kSystemMail},
                            {"recvCnt", static_cast<int>(msgs.Size())},
                            {"msgCnt", kCapacity},
                            {"readid", readId},
                            {"code", kOk},
                            {"msgs", msgs}}));
}

/// The mailbox's red dot counts the mails that wait to be read or to have their gift taken.
Json RedDot(const Player& player) {
    // A mail that is both unread and unreceived counts once. One without a gift is posted as
    // received, so reading it is enough to clear it.
    const auto waiting = std::ranges::count_if(Mailbox(player).msgs, [](const Json& mail) {
        return mail.Int("isRead") != kDone || mail.Int("isReceived") != kDone;
    });
    return Json::Object({{"name", "message"}, {"type", 0}, {"count", waiting}});
}

void TellWaiting(Link& link) {
    link.Send("module_tip", "report",
              Json::Object({{"modules", Json::Array({RedDot(*link.player).Set("report", false)})}}));
}

void List(Link& link, const Json&) { SendBox(link, "list", 0); }

// An id that matches no mail changes nothing, and the list is still sent.
void Read(Link& link, const Json& params) {
    const int id = params.Int("msgid");
    Mailbox box(*link.player);
    if (Json* mail = box.Find(id)) mail->Set("isRead", kDone);
    box.Keep(*link.player);
    SendBox(link, "read", id);
    TellWaiting(link);
}

void Receive(Link& link, const Json& params) {
    Mailbox box(*link.player);
    Json* mail = box.Find(params.Int("msgid"));
    if (!mail) return link.Send("message", "receive", Json::Object({{"code", kNoSuchMail}}));
    // The received mark is what stops a gift from being given twice.
    if (!mail->Has("attachment") || mail->Int("isReceived") == kDone)
        return link.Send("message", "receive", Json::Object({{"code", kNothingToReceive}}));

    Goods gift;
    Json rewards = Json::Object();
    for (const Json& asset : mail->At("attachment").At("assets").Elements()) {
        const std::optional<int> item = ItemOfWireName(asset.String("itemId"));
        const int64_t count = asset.Long("count");
        if (!item || count <= 0) continue;
        gift[*item] += count;
        // Set replaces the earlier figure, so an item listed twice, as 3 and then 2, is answered
        // with its total of 5.
        rewards.Set(WireName(*item), gift[*item]);
    }
    link.player->Give(gift);
    // Taking the gift also marks the mail read, which leaves it ready for deletion.
    mail->Set("isReceived", kDone).Set("isRead", kDone);
    box.Keep(*link.player);
    link.Send("message", "receive", Json::Object({{"code", kOk}, {"rewards", rewards}}));
    TellWaiting(link);
}

void Delete(Link& link, const Json& params) {
    const int id = params.Int("msgid");
    Mailbox box(*link.player);
    // MayDelete applies to a single id as well as to all, so a mail still waiting stays, and if
    // nothing was removed the code is kNoSuchMail.
    const auto deleted = std::erase_if(
        box.msgs, [&](const Json& mail) { return (id == kEveryMail || mail.Int("id") == id) && MayDelete(mail); });
    box.Keep(*link.player);
    link.Send("message", "del", Json::Object({{"code", deleted > 0 ? kOk : kNoSuchMail}}));
    SendBox(link, "list", 0);
    TellWaiting(link);
}

void Welcome(Link& link) {
    // Emptying the mailbox still leaves its note in place, so the welcome does not come a second
    // time.
    if (!link.player->notes.Has(kNote)) Post(*link.player, kWelcomeText, kWelcomeGift);
}

const OnLogin kWelcome{&Welcome};
const OnModuleTips kDot{[](Link& link, Json& modules) { modules.Push(RedDot(*link.player)); }};
const Request kRequests[] = {
    {"message/list", &List},
    {"message/read", &Read},
    {"message/receive", &Receive},
    {"message/del", &Delete},
};

}  // namespace
}  // namespace reef::standin
