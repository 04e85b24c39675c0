/*
 * Joins the client's real network code to a loopback server and shows what it sends as JSON.
 * Requests cross the socket, but `Feed` hands its messages straight to `NetCenter`, so replies
 * take effect before it returns. `taken` counts the bodies already read and is compared with the
 * number queued, so each reading call consumes its requests and the next sees only newer ones.
 */
#include "tests/support/net_fixture.h"

#include <chrono>
#include <thread>

#include "engine/io/big_endian.h"
#include "net/net_center.h"

namespace reef {
namespace {

constexpr uint16_t kSeed = 0x5eed;

Json BattleFrameAsJson(std::string_view body) {
    BigEndianReader in(body.substr(NetCoder::kBattleMark.size()));
    const int type = in.U8();
    // The reads must happen in wire order. Braced lists are evaluated from left to right, as are
    // the chained `Set` calls below; arguments of an ordinary call would not be.
    Json params = Json::Object({{"userId", in.I64()}, {"tableId", in.I64()}, {"seatId", in.U8()}});
    if (type == NetCoder::CMD_FIRE_VERIFY) {
        params.Set("weaponId", in.U16()).Set("x", in.Float()).Set("y", in.Float()).Set("bulletId", in.U8());
        return Json::Object({{"cmd", "fire_verify"}, {"params", params}});
    }
    // Both kinds of catch share this layout and differ only in the name they are given.
    params.Set("bulletId", in.U8()).Set("weaponId", in.U16()).Set("fishId", in.U16());
    params.Set("dirx", in.Float()).Set("diry", in.Float());
    return Json::Object(
        {{"cmd", type == NetCoder::CMD_CATCH_VERIFY ? "catch_verify" : "catch_verify2"}, {"params", params}});
}

}  // namespace

void AwaitNetwork(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The condition is tested before the deadline, so one that already holds returns at once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) Fail("the network threads never got there");
        std::this_thread::yield();
    }
}

NetFixture::NetFixture() {
    NetCenter::Connect("127.0.0.1", server.Port());
    Greet();
}

void NetFixture::Greet() {
    taken = 0;
    server.Accept();
    server.SendSeed(kSeed);
    AwaitNetwork([] { return NetCenter::Traffic().received > 0; });
    // Read and dropped, so that a test's first look shows only its own requests.
    SentBodies();  // "bind_user"
}

NetFixture::~NetFixture() { NetCenter::Close(); }

void NetFixture::Reply(std::string_view cmd, std::string_view result) {
    Feed(fmt::format(R"({{"cmd":"{}","result":{}}})", cmd, result));
}

void NetFixture::Feed(std::string_view message) {
    NetCenter::OnRecv(Json::Parse(message));
    NetCenter::Update();
}

std::vector<std::string> NetFixture::SentBodies() {
    std::vector<std::string> bodies;
    // Reads only as many bodies as are queued: with none it returns at once, and otherwise it
    // waits just for bytes that are on their way. `value()` throws if the client closes before
    // they arrive.
    for (; taken < NetCenter::Traffic().queued; ++taken) bodies.push_back(server.Read().value());
    return bodies;
}

std::vector<Json> NetFixture::Sent() {
    std::vector<Json> requests;
    for (const std::string& body : SentBodies()) {
        requests.push_back(body.starts_with(NetCoder::kBattleMark) ? BattleFrameAsJson(body) : Json::Parse(body));
    }
    return requests;
}

std::vector<std::string> NetFixture::SentKeys() {
    std::vector<std::string> keys;
    for (const Json& request : Sent()) {
        const std::optional<Json> action = request.Get("params").Find("action");
        keys.push_back(request.String("cmd") + (action ? "/" + action->AsString() : ""));
    }
    return keys;
}

Json NetFixture::SentParams() {
    const std::vector<Json> requests = Sent();
    if (requests.size() != 1) Fail("expected one request, found {}", Json::ArrayOf(requests).Dump());
    return requests[0].At("params");
}

}  // namespace reef
