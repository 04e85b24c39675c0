// The script functions that feed the client damaged replies and templates.

#include <map>
#include <set>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/members.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "net/net_center.h"
#include "net/record.h"
#include "net/routing.h"
#include "player/me.h"
#include "tools/drive/session.h"
#include "tools/hostile/mutator.h"

namespace reef::drive {
namespace {

constexpr int kMostRepairs = 60, kDeepestRecord = 4;
constexpr std::string_view kProbeKey = "probe";

/// The last true message of each key, which is a better start than a made-up one.
std::map<std::string, Json> overheard;
int probesHeard = 0;

void Overhear(const Json& message) { overheard[Utils::GetCmdAction(message)] = message; }
void CountProbe() { ++probesHeard; }

std::vector<std::string> ReplyKeys() {
    std::set<std::string> keys;
    for (const std::string_view key : Replies::AllKeys()) keys.emplace(key);
    for (const std::string& key : NetCenter::HeardKeys()) keys.insert(key);
    keys.erase(std::string(kProbeKey));
    return {keys.begin(), keys.end()};
}

/// Makes up a message that a key's record accepts, from the record's fields and from what its reader complains of.
class Forger {
public:
    explicit Forger(Mutator& mutator) : mutator(mutator) {}

    Json Forge(const std::string& key) {
        Json message = Json::Object({{"cmd", key}, {"result", Json::Object({{"userId", Me::userId}, {"seatId", 1}})}});
        const Replies::RecordClass* record = Replies::FindByKey(key);
        const Value bare = record ? Repair(*record, message) : Value();
        if (!bare.RecordType() || !bare.RecordType()->members) return message;
        Json full = message;
        Json result = OfType(*bare.RecordType(), "", 0);
        for (const auto& [name, value] : message.At("result").Members()) {
            if (!result.Has(name)) result.Set(name, value);
        }
        return Repair(*record, full.Set("result", result)).IsNull() ? message : full;
    }

private:
    Json OfType(const Type& type, std::string_view name, int depth) {
        using Kind = Type::Kind;
        if (name == "code" || name == "reason") return 0;
        if (name == "userId") return Me::userId;
        if (name == "seatId") return 1 + mutator.Below(4);
        if (type.kind == Kind::Vec2) return Json::Array({0.5, 0.5});
        if (type.kind == Kind::Text) return std::to_string(mutator.LikelyNumber());
        if (type.kind == Kind::Map) return Json::Object({{"1", OfType(*type.element, "", depth + 1)}});
        if (type.kind == Kind::List) {
            Json list = Json::Array();
            for (size_t left = 1 + mutator.Below(3); left > 0; --left) list.Push(OfType(*type.element, "", depth + 1));
            return list;
        }
        if (type.kind != Kind::Record) return mutator.LikelyNumber();
        Json object = Json::Object();
        if (!type.members || depth > kDeepestRecord) return object;
        for (const FieldInfo& field : type.members().fields) {
            if (field.type) object.Set(field.name, OfType(*field.type, field.name, depth + 1));
        }
        return object;
    }

    /// Gives the record, or null when no repair has helped.
    Value Repair(const Replies::RecordClass& record, Json& message) {
        static const Regex kPlace(R"(^("[\w.]+": )+)"), kQuoted(R"re("(\w+)")re");
        for (int repairs = 0; repairs < kMostRepairs; ++repairs) {
            try {
                return record.read(message);
            } catch (const std::exception& error) {
                auto place = kPlace.Match(error.what());
                if (!place) place = kQuoted.Match(error.what());
                if (!place) break;
                const auto path = Strings::Tokens(place->front(), "\":. ");
                const Json value = AnyShape();
                message.Set("result", Put(message.At("result"), path, value));
                if (path.front() != "result" && path.front() != "cmd") message = Put(message, path, value);
            }
        }
        return {};
    }

    Json AnyShape() {
        const int64_t a = mutator.LikelyNumber(), b = mutator.LikelyNumber();
        const Json gift = Json::Object({{"itemId", a}, {"count", b}}), pair = Json::Array({a, b});
        const Json shapes[] = {a,    b,    Json::Object(),      Json::Array(),
                               gift, pair, Json::Array({gift}), Json::Array({pair})};
        return mutator.Pick(shapes);
    }

    /// A complaint leaves out the positions in arrays, so every element gets the value.
    static Json Put(Json into, std::span<const std::string> path, const Json& value) {
        if (path.empty()) return value;
        if (into.IsArray() && into.Size() > 0) {
            Json changed = Json::Array();
            for (const Json& element : into.Elements()) changed.Push(Put(element, path, value));
            return changed;
        }
        if (!into.IsObject()) into = Json::Object();
        return into.Set(path.front(), Put(into.Get(path.front()), path.subspan(1), value));
    }

    Mutator& mutator;
};

/// Feeds a sound reply of that key, `count` - 1 damaged ones and the sound one again; then the next message must be
/// heard.
void FeedHostile(const std::string& key, int count, int round, const std::vector<int64_t>& ids) {
    Mutator mutator(fmt::format("{} {}", key, round));
    mutator.ids = ids;
    const Json sound = overheard.contains(key) ? overheard.at(key) : Forger(mutator).Forge(key);
    NetCenter::IgnoreHot(key, &Overhear);
    NetCenter::OnRecv(sound);
    for (int i = 1; i < count; ++i) {
        Json message = mutator.Tree(sound);
        if (mutator.OneIn(3)) message = mutator.Tree(message);
        if (message.IsObject()) NetCenter::OnRecv(message.Set("cmd", sound.At("cmd")));
    }
    // The true one again, which must put right whatever the others have left behind.
    NetCenter::OnRecv(sound);
    std::vector<std::string> errors;
    const Log::Observer session = Log::Observe({});
    Log::Observe([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
        session(level, line);
    });
    const int before = probesHeard;
    NetCenter::Listen(kProbeKey, &CountProbe);
    NetCenter::OnRecv(Json::Object({{"cmd", kProbeKey}}));
    NetCenter::Update();
    // A handler that ends the session drops what is queued, so that one gets a second probe.
    if (probesHeard == before) NetCenter::OnRecv(Json::Object({{"cmd", kProbeKey}}));
    NetCenter::Update();
    Log::Observe(session);
    if (probesHeard == before) Fail("nothing is routed after the damaged \"{}\"", key);
    // Whoever reads the log must learn which reply was refused: its key, or its "cmd" when the rest is lost.
    for (const std::string& line : errors) {
        if (line.starts_with("NetCenter") && line.find(fmt::format("routing \"{}", sound.String("cmd"))) == line.npos)
            Fail("a damaged \"{}\" led to: {}", key, line);
    }
    Session::Current().Frame();
}

/// Opens a damaged copy of a shipped template; the error says why when it cannot be compiled or filled in.
ObjectRef SpawnDamaged(std::string_view name, int round, ObjectRef parent) {
    const std::string file = fmt::format("{}.xml", name);
    const std::optional<std::string> sound = Content::Read(file);
    if (!sound) Fail("unknown template \"{}\"", name);
    Mutator mutator(fmt::format("{} {}", name, round));
    return Template::Compile(mutator.Text(*sound), file)->Instantiate(parent);
}

}  // namespace

REEF_EXPOSE(Drive, s) {
    s.Function("reply_keys", &ReplyKeys);
    s.Function(
        "overhear_replies", +[] {
            for (const std::string& key : ReplyKeys()) NetCenter::ListenHot(key, &Overhear);
        });
    s.Function("feed_hostile", &FeedHostile);
    s.Function("spawn_damaged", &SpawnDamaged);
}

}  // namespace reef::drive
