// Damaged traffic on real loopback sockets, at the client and at the stand-in.

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/event_center.h"
#include "engine/base/log.h"
#include "engine/io/big_endian.h"
#include "engine/io/compression.h"
#include "engine/io/json_probe.h"
#include "net/net_center.h"
#include "net/net_coder.h"
#include "standin/table/skills.h"
#include "standin/web/route.h"
#include "tests/support/net_fixture.h"
#include "tests/support/standin_fixture.h"
#include "tools/hostile/mutator.h"

namespace reef {
namespace {

class HostileFrames : public testing::Test, public Tracked {
protected:
    HostileFrames() {
        Log::SetPrintLevel(Log::Level::Error);
        // The line that every end of a link leaves says nothing of its cause.
        Log::Observe([this](Log::Level, std::string_view line) { lines += line != "Stop Stop Stop"; });
        NetCenter::Listen("probe", this, [this] { ++probes; });
    }
    ~HostileFrames() override { Log::Observe({}); }

    std::string DamagedContent() {
        std::string battle(NetCoder::kBattleMark);
        BigEndianWriter out(battle);
        out.U8(NetCoder::CMD_CATCH_SUCCESS).U8(1).U8(2).U16(2001).U16(7).Float(0).Float(1).U8(1).U16(1).U16(0).U16(9);
        return mutator.OneIn(2) ? mutator.Bytes(battle)
                                : mutator.Text(R"({"cmd":"note","result":{"action":"a","list":[1,2.5,{"b":"海"}]}})");
    }

    /// Damaged before the compression or after it, but with a true length.
    std::string DamagedFrame() {
        const std::string stream = Deflate(DamagedContent());
        return net.server.codec.Encode(mutator.OneIn(4) ? mutator.Bytes(stream) : stream);
    }

    /// Sends a sound message after the bytes. False when the client has ended the link instead of hearing it.
    bool Survives(const std::string& bytes, bool thenClose) {
        const int before = probes, linesBefore = lines;
        net.server.Write(bytes + net.server.Frame(R"({"cmd":"probe"})"));
        if (thenClose) net.server.Close();
        AwaitNetwork([&] {
            NetCenter::Update();
            return (probes > before && !thenClose) || !NetCenter::Traffic().open;
        });
        EventCenter::Update();
        // The stand-in's close is reason enough, but a link that the client ends must say why.
        if (!NetCenter::Traffic().open && !thenClose) {
            EXPECT_GT(lines, linesBefore) << "the link ended silently";
        }
        return NetCenter::Traffic().open;
    }

    NetFixture net;
    Mutator mutator{"frames"};
    int probes = 0;
    std::atomic<int> lines = 0;  // the network threads log too
};

TEST_F(HostileFrames, EitherTheNextMessageIsHeardOrTheLinkEnds) {
    int ended = 0;
    for (int round = Rounds(300, 100'000); round > 0; --round) {
        // After a false length the client rightly waits for more, so only the close can end that round.
        const bool falseLength = mutator.OneIn(8);
        if (Survives(falseLength ? mutator.Bytes(DamagedFrame()) : DamagedFrame(), falseLength)) continue;
        ++ended;
        NetCenter::Close();
        NetCenter::Clear();
        NetCenter::Connect("127.0.0.1", net.server.Port());
        net.Greet();
    }
    EXPECT_GT(ended, 0);
    EXPECT_GT(probes, 0);
}

}  // namespace

namespace standin {
namespace {

/// What the stand-in has looked for in a request and not found, which every later request carries. So a new feature's
/// requests arrive with the members that its handlers read, without a list to keep.
class Learned {
public:
    static void Hear(std::string_view name) {
        // Lookups of the stand-in's own records by number or product say nothing of what requests carry.
        const bool word =
            !name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) &&
            std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (!word || name == "action" || name == "cmd" || name.starts_with("QV")) return;
        const std::lock_guard lock(guard);
        names.emplace(name);
    }

    static std::vector<std::string> Names() {
        const std::lock_guard lock(guard);
        return {names.begin(), names.end()};
    }

private:
    static inline std::mutex guard;
    static inline std::set<std::string> names;
};

class HostileRequests : public StandInTest {
protected:
    HostileRequests() {
        Log::SetPrintLevel(Log::Level::Error);
        mutator.ids = {28, 28001, 28002, 9999, kFirstWeapon, 2136, 3101, 3102, 5101, 5102, 5103, 5104};
        JsonProbe::Listen(&Learned::Hear);
    }
    ~HostileRequests() override { JsonProbe::Listen(nullptr); }

    Json Params(const TestClient& client) {
        Json params = Json::Object({{"userId", client.userId}, {"seatId", client.seat}, {"tableId", client.tableId}});
        for (const std::string& name : Learned::Names()) {
            if (params.Has(name)) continue;
            params.Set(name, mutator.OneIn(6) ? mutator.OddValue() : Json(mutator.LikelyNumber()));
        }
        params.Set("fIds", Json::Array({mutator.LikelyNumber(), mutator.LikelyNumber()}));
        return mutator.OneIn(3) ? mutator.Tree(params) : params;
    }

    void SendDamaged(TestClient& client, const std::string& key) {
        const size_t slash = key.find('/');
        Json params = Params(client);
        if (params.IsObject() && slash != key.npos) params.Set("action", key.substr(slash + 1));
        if (params.IsObject() && key.ends_with("/skill")) {
            const std::string step = mutator.Pick(SkillStep::Keys());
            params.Set("skillId", step.substr(0, step.find('/'))).Set("subAction", step.substr(step.find('/') + 1));
        }
        const std::string body = Json::Object({{"cmd", key.substr(0, slash)}, {"params", params}}).Dump();
        client.SendBody(mutator.OneIn(8) ? mutator.Bytes(body) : body);
    }

    /// Every request of every feature, in an order of the visit's own.
    void SendEveryRequest(TestClient& client, int visit) {
        std::vector<std::string> keys = Request::Keys();
        RandomStream(visit).Shuffle(keys);
        for (const std::string& key : keys) SendDamaged(client, key);
        Run(1);
    }

    void ExpectWhole(const TestClient& client) {
        EXPECT_FALSE(client.closed);
        const Player player = PlayerOf(client.userId);
        for (const int money : {kGold, kDiamonds, kConches}) EXPECT_GE(player.Count(money), 0) << money;
    }

    /// One of a few guests, who keep what earlier visits did to them, since new guests are rationed. They can afford
    /// what they ask for on every other visit, so that purchases and claims get past their prices.
    TestClient& Visitor(int visit, int place) {
        TestClient& client = clients.emplace_back(*server, LogInGuest(fmt::format("visitor-{}-{}", place, visit % 4)));
        client.TakeKeys();
        if (visit % 2 == 0) {
            Change(client.userId, R"({"gold": 50000000, "diamonds": 50000, "conches": 50000, "level": 100})");
        }
        return client;
    }

    /// Lets the client's link end with damage and forgets it.
    void Leave() {
        clients.back().SendBytes(mutator.Bytes("00ff" + std::string(255, 'x')));
        clients.pop_back();
    }

    Mutator mutator{"requests"};
};

TEST_F(HostileRequests, OnTheGameLinkLeaveTheTableServing) {
    TestClient& bystander = Join();
    bystander.Sit();
    const int64_t gold = PlayerOf(bystander.userId).Count(kGold);
    for (int visit = Rounds(4, 3000); visit > 0; --visit) {
        TestClient& inLobby = Visitor(visit, 1);
        SendEveryRequest(inLobby, visit);
        ExpectWhole(inLobby);
        Leave();

        TestClient& client = Visitor(visit, 2);
        client.Sit();
        for (int shot = 1; shot <= 20; ++shot) {
            const int fish = static_cast<int>(mutator.Below(300));
            client.SendBody(mutator.Bytes(
                NetCoder::EncodeFireVerify({client.userId, client.tableId, client.seat, kFirstWeapon, 0, 0, shot})));
            client.SendBody(mutator.Bytes(
                NetCoder::EncodeCatchVerify({client.userId, client.tableId, client.seat, shot, kFirstWeapon, fish})));
            SendDamaged(client, "table_call/skill");
        }
        SendEveryRequest(client, -visit);
        ExpectWhole(client);
        Leave();
        bystander.TakeKeys();
    }
    EXPECT_FALSE(bystander.closed);
    EXPECT_EQ(PlayerOf(bystander.userId).Count(kGold), gold);
    // Only a request that carries what its handler reads gets past the handler's first check.
    for (const char* read : {"packageId", "levelId", "wingId", "orderId"})
        EXPECT_THAT(Learned::Names(), testing::Contains(read));
}

TEST_F(HostileRequests, OnTheWebAreAllAnswered) {
    const Json guest = LogInGuest("sound-device");
    const Utils::UrlParams sound = {{"appId", "10010"},
                                    {"userId", guest.String("userId")},
                                    {"token", guest.String("token")},
                                    {"authorCode", guest.String("authorCode")},
                                    {"uuid", "other-device"},
                                    {"mobile", "13800000000"},
                                    {"vcode", "123456"},
                                    {"password", "secret123"},
                                    {"name", "海风"},
                                    {"idcard", "110101199003070011"}};
    for (int round = Rounds(3, 2000); round > 0; --round) {
        for (const std::string& path : Route::Keys()) {
            Utils::UrlParams params = sound;
            for (auto& [name, value] : params) {
                if (mutator.OneIn(4)) value = mutator.Text(value);
            }
            const bool digest = Route::Find(path)->signature == Signed::WithDigest;
            const std::string query = digest ? Utils::GetUrlParamsWithCode(params) : Utils::GetUrlParams(params);
            const std::string file = path.ends_with('/') ? "..%2F..%2Fserver%2Faccounts.sqlite" : "";
            const HttpResponse response = Fetch(path + file + "?" + query);
            EXPECT_GE(response.status, 200) << path << "?" << query;
            EXPECT_FALSE(response.body.starts_with("SQLite")) << path;
        }
    }
    EXPECT_EQ(LogInGuest("sound-device").Int("userId"), guest.Int("userId"));
}

}  // namespace
}  // namespace standin
}  // namespace reef
