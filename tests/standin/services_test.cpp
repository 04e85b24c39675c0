/*
 * Tests the server's services around the games: signed web addresses, content files, logins by
 * code, password and guest device, the game link, gifts and the bag, and how connections are
 * limited. Requests go over real sockets, while With reaches into the backend to read a code, set
 * a fault or count what was served. Time limits are mostly crossed by advancing the Clock rather
 * than waiting, and Kill checks what must survive a restart. Limits add up within a test, so the
 * order and number of calls there are part of what is tested.
 */
#include <thread>

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/settings.h"
#include "engine/render/sprite.h"
#include "engine/resources/manifest.h"
#include "engine/resources/mount.h"
#include "engine/text/strings.h"
#include "standin/web/login.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;

const std::string kMobile = "13800000000";

class StandInServices : public StandInTest {
protected:
    std::string SendCode() {
        Call("open/v4/user/sendSmsVerifyCode", {{"mobile", kMobile}});
        std::string code;
        // The code is read from the backend's own state and copied out inside With, for the tests
        // to send back as a player would.
        server->With([&](Backend& backend) { code = SmsCodeOf(backend, kMobile); });
        return code;
    }

    Json ByCode(const std::string& code) {
        return Call("open/v4/user/checkSmsVerifyCode", {{"mobile", kMobile}, {"vcode", code}});
    }

    /// Like `Call`, but from another address of this machine, such as "127.0.0.2".
    Json CallFrom(const std::string& address, const std::string& path, const Utils::UrlParams& params) {
        const int link = ConnectFrom(address, WebPortOf(*server));
        EXPECT_GE(link, 0);
        // A server that never answers ends the read after five seconds, so the test fails instead
        // of hanging.
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // "Connection: close" matters: the loop below reads until the server closes, as it does
        // not look at the length of the reply.
        const std::string request = fmt::format("GET /{}?{} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
                                                path, Utils::GetUrlParams(params));
        EXPECT_EQ(send(link, request.data(), request.size(), 0), std::ssize(request));
        std::string reply;
        char buffer[4096];
        for (ssize_t got; (got = recv(link, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, size_t(got));
        close(link);
        // The body starts after the empty line that ends the headers, whose four characters are
        // skipped.
        return Json::Parse(reply.substr(reply.find("\r\n\r\n") + 4)).At("result");
    }

    static Utils::UrlParams As(const Json& login) {
        return {{"userId", login.String("userId")}, {"token", login.String("token")}};
    }
};

TEST_F(StandInServices, ChecksBothSignaturesOverTheDecodedValues) {
    // The values hold a space, "+", "&", "=", "~" and a character outside ASCII, which change when
    // escaped, and one is empty. A signature made or checked over the escaped text would not
    // match.
    const Utils::UrlParams params{{"BIParams", "a b+c&d=e~渔"}, {"empty", ""}};
    const std::string startUp = "nautexo/api/hall/vx3_app_store?", check = "nautexo/sales/getUserInfo?";
    // Each address takes only its own kind of signature, so swapping the two gives 403, as does
    // leaving it out. In the last case the signature is right for the other parameters, but one
    // was added that it does not cover.
    const std::pair<std::string, int> cases[] = {
        {startUp + Utils::GetUrlParams(params), 200},
        {check + Utils::GetUrlParamsWithCode(params), 200},
        {startUp + Utils::GetUrlParamsWithCode(params), 403},
        {check + Utils::GetUrlParams(params), 403},
        {startUp + Utils::GetUrlParamsWithoutNicai(params), 403},
        {startUp + "userId=1&" + Utils::GetUrlParams(params), 403},
    };
    for (const auto& [address, status] : cases) EXPECT_EQ(Fetch(address).status, status) << address;

    server->With([](Backend& backend) { backend.faults.maintenance = true; });
    // The same address and signature gave 200 above, so only the maintenance fault can cause the
    // 503.
    EXPECT_EQ(Fetch(check + Utils::GetUrlParamsWithCode(params)).status, 503);
}

TEST_F(StandInServices, HandsOutAddressesOnlyOfAHostThatIsOne) {
    const std::string own = server->Url();
    // The host a client names comes back in the addresses it is given, if it is a plain host with
    // an optional port. One with a path, a space, too many colons or a six-digit port is replaced
    // by the server's own address, as is an empty one.
    const std::pair<std::string, std::string> cases[] = {{"reef.example:8080", "http://reef.example:8080/"},
                                                         {"[::1]:80", "http://[::1]:80/"},
                                                         {"evil.example/x?", own},
                                                         {"a:b:c", own},
                                                         {"host:123456", own},
                                                         {"", own},
                                                         {"a b", own}};
    for (const auto& [host, root] : cases) {
        HttpRequest request{.url = own + "nautexo/api/hall/vx3_app_store?" + Utils::GetUrlParams({{"a", "1"}})};
        // Only the header changes; the request still goes to the test's server.
        request.headers = {{"Host", host}};
        const HttpTask task = Http::Send(request);
        // The request moves on only when Pump is called, so the loop alternates between waiting
        // and pumping until it is done.
        for (; !task.IsDone(); Http::Pump()) Http::WaitForResponse(1);
        EXPECT_EQ(Json::Parse(task.Response().body).String("cdn_url1"), root + "vx3/release/") << host;
    }
}

TEST_F(StandInServices, ServesOnlyTheContentAndSpoilsItOnDemand) {
    const BundleInfo bundle = ReadPackedManifest(PackedFolder())->Bundles().front();
    const std::string root = "vx3/release/1.280n/android/", whole = Files::Read(PackedFolder() + "/" + bundle.hash);
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of a whole bundle.
    EXPECT_TRUE(Fetch(root + bundle.hash).body == whole);
    // "%2F" is an escaped slash, so this path climbs out of the folder only once it is decoded;
    // the check has to hold for the decoded form.
    EXPECT_EQ(Fetch(root + "..%2F..%2Fpack%2Fsigning.key").status, 404);

    // Assigning the whole struct also resets the faults not named here. A corrupt bundle keeps its
    // size, so a look at the length alone would not notice it.
    server->With([&](Backend& backend) { backend.faults = {.corrupt = {bundle.group}, .missing = {"manifest"}}; });
    const std::string spoilt = Fetch(root + bundle.hash).body;
    EXPECT_TRUE(spoilt != whole && spoilt.size() == whole.size());
    EXPECT_EQ(Fetch(root + "manifest").status, 404);
}

// A prize's picture is its atlas's sprite cut out whole, margins and all; nothing else of the folder is reachable.
TEST_F(StandInServices, ServesAnAtlasSpriteAsAPictureOfItsOwn) {
    const HttpResponse picture = Fetch("vx3/web/pictures/icon/icon_gold6.png");
    ASSERT_EQ(picture.status, 200);
    const Bitmap gold = Bitmap::Decode(picture.body);
    // Sprite::Find needs the packed folder mounted; the request before it is the server's business
    // and does not.
    MountPackedFolder();
    const SpritePtr sprite = Sprite::Find("icon/icon_gold6");
    ASSERT_TRUE(sprite);
    // Only the proportions are compared, so the picture may have another scale than the sprite.
    EXPECT_NEAR(static_cast<float>(gold.width) / static_cast<float>(gold.height), sprite->size.x / sprite->size.y,
                0.02f);
    EXPECT_GT(gold.At(gold.width / 2, gold.height / 2).a, 0.5f) << "the coins are drawn";
    // In turn: a name that does not exist, one without ".png", a folder too deep, and two ways of
    // climbing out, the last with escaped slashes.
    for (const std::string path : {"icon/nothing.png", "icon/icon_gold6", "icon/sub/icon_gold6.png", "../manifest",
                                   "head/..%2F..%2Fmanifest.png"}) {
        EXPECT_EQ(Fetch("vx3/web/pictures/" + path).status, 404) << path;
    }
}

TEST_F(StandInServices, AnSmsCodeWorksOnceAndBrieflyAndCannotBeGuessed) {
    std::string code = SendCode();
    // Five wrong guesses use the code up, so even the right one fails after them.
    for (int guess = 0; guess < 5; ++guess) EXPECT_NE(ByCode("wrong").Int("code"), 0);
    EXPECT_NE(ByCode(code).Int("code"), 0);

    code = SendCode();
    // 301 seconds after it was sent, a code that was never tried no longer works.
    Clock::Advance(301);
    EXPECT_NE(ByCode(code).Int("code"), 0);

    code = SendCode();
    EXPECT_EQ(ByCode(code).String("mobile"), kMobile);
    EXPECT_NE(ByCode(code).Int("code"), 0);
}

TEST_F(StandInServices, LimitsSendsGuessesAndPasswordTriesOfANumberAndOfACaller) {
    // Recognised by its text, because a wrong code or password also gives an error; the tests need
    // to tell "too often" from "wrong".
    const auto refused = [](const Json& reply) { return reply.String("info") == "操作过于频繁，请稍后再试"; };
    const auto sendTo = [&](const std::string& mobile) {
        return Call("open/v4/user/sendSmsVerifyCode", {{"mobile", mobile}});
    };
    for (int send = 0; send < 5; ++send) EXPECT_FALSE(refused(sendTo(kMobile))) << send;
    EXPECT_TRUE(refused(sendTo(kMobile)));
    for (int other = 0; other < 5; ++other) EXPECT_FALSE(refused(sendTo(fmt::format("1390000000{}", other))));
    // This number has had no code yet, so only the count kept for the caller can refuse it.
    EXPECT_TRUE(refused(sendTo("13900000009"))) << "the caller has used its sends on other numbers";
    Clock::Advance(3601);

    // Two codes' worth of wrong guesses close the number to that caller, even to its right code, for an hour.
    for (int guess = 0; guess < 10; ++guess) {
        // A fresh code goes out at guesses 0 and 5, since five wrong guesses use one up. All ten
        // are then answered as wrong rather than too many, and the refusal can only come with the
        // eleventh try.
        if (guess % 5 == 0) SendCode();
        EXPECT_EQ(ByCode("000000").String("info"), "验证码错误");
    }
    const std::string code = SendCode();
    EXPECT_TRUE(refused(ByCode(code)));
    Clock::Advance(3601);
    EXPECT_EQ(ByCode(SendCode()).String("mobile"), kMobile);

    const auto byPassword = [&](const char* password) {
        return Call("open/v4/user/ios/checkpd", {{"mobile", kMobile}, {"password", password}, {"userId", ""}});
    };
    Call("open/v4/user/ios/changepd", {{"mobile", kMobile}, {"password", "sea-horse"}, {"vcode", SendCode()}});
    // The fifth wrong password is still answered as wrong; the sixth try is refused although it is
    // the right one, until 901 seconds have passed.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(byPassword("guess").String("info"), "手机号或密码错误");
    EXPECT_TRUE(refused(byPassword("sea-horse")));
    Clock::Advance(901);
    EXPECT_EQ(byPassword("sea-horse").String("mobile"), kMobile);

    // The format pads the number to four digits, so guest 7 is "device-0007", which logs in again
    // below. Twenty new devices are let in from one address, and the next new one is not.
    for (int guest = 0; guest < 20; ++guest) EXPECT_FALSE(refused(LogInGuest(fmt::format("device-{:04}", guest))));
    EXPECT_TRUE(refused(LogInGuest("device-new")));
    EXPECT_FALSE(refused(LogInGuest("device-0007"))) << "a known device still logs in";
    Kill();
    EXPECT_TRUE(refused(LogInGuest("device-new"))) << "a restart forgives nothing";
    // The five failures are counted before the restart and the refusal comes after it, so the
    // count must have been saved.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(byPassword("guess").String("info"), "手机号或密码错误");
    Kill();
    EXPECT_TRUE(refused(byPassword("guess")));
}

// Failures count against the number together with the address that tries it: a stranger elsewhere neither shuts the
// owner out nor spoils the owner's code, though it stops itself.
TEST_F(StandInServices, AStrangersTriesNeverLockTheOwnerOut) {
    // Another loopback address of the same machine, which the server sees as a different caller.
    const std::string stranger = "127.0.0.2";
    const auto refused = [](const Json& reply) { return reply.String("info") == "操作过于频繁，请稍后再试"; };
    const auto byPassword = [&](const std::string& from, const char* password) {
        return CallFrom(from, "open/v4/user/ios/checkpd",
                        {{"mobile", kMobile}, {"password", password}, {"userId", ""}});
    };
    Call("open/v4/user/ios/changepd", {{"mobile", kMobile}, {"password", "sea-horse"}, {"vcode", SendCode()}});
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(byPassword(stranger, "guess").String("info"), "手机号或密码错误");
    EXPECT_TRUE(refused(byPassword(stranger, "sea-horse"))) << "the guessing address stays stopped";
    EXPECT_EQ(byPassword("127.0.0.1", "sea-horse").String("mobile"), kMobile);

    const std::string code = SendCode();
    // The owner's sends do not count against the stranger, who gets five of its own. These sends
    // must not replace the code that the owner already holds.
    for (int send = 0; send < 5; ++send)
        EXPECT_FALSE(refused(CallFrom(stranger, "open/v4/user/sendSmsVerifyCode", {{"mobile", kMobile}})));
    EXPECT_TRUE(refused(CallFrom(stranger, "open/v4/user/sendSmsVerifyCode", {{"mobile", kMobile}})));
    // Ten wrong guesses would use up two codes if they were counted for the number alone.
    for (int guess = 0; guess < 10; ++guess)
        CallFrom(stranger, "open/v4/user/checkSmsVerifyCode", {{"mobile", kMobile}, {"vcode", "000000"}});
    EXPECT_EQ(ByCode(code).String("mobile"), kMobile) << "the owner's code still works";
}

// Each check of a password costs a worker its hashing, so the right password is limited as well as wrong ones: for the
// number at one address, and for the address over all numbers.
TEST_F(StandInServices, EveryPasswordCheckCountsRightOrWrong) {
    const auto refused = [](const Json& reply) { return reply.String("info") == "操作过于频繁，请稍后再试"; };
    const auto byPassword = [&](const std::string& from) {
        return CallFrom(from, "open/v4/user/ios/checkpd",
                        {{"mobile", kMobile}, {"password", "sea-horse"}, {"userId", ""}});
    };
    Call("open/v4/user/ios/changepd", {{"mobile", kMobile}, {"password", "sea-horse"}, {"vcode", SendCode()}});
    // Ten checks of the right password pass and the eleventh is refused, so success does not clear
    // the count.
    for (int check = 0; check < 10; ++check) EXPECT_EQ(byPassword("127.0.0.2").String("mobile"), kMobile) << check;
    EXPECT_TRUE(refused(byPassword("127.0.0.2")));
    EXPECT_EQ(byPassword("127.0.0.3").String("mobile"), kMobile) << "another address is counted apart";
    Kill();
    EXPECT_TRUE(refused(byPassword("127.0.0.2"))) << "a restart forgives nothing";
    // The count saved across the restart still runs out with time.
    Clock::Advance(901);
    EXPECT_EQ(byPassword("127.0.0.2").String("mobile"), kMobile);
}

TEST_F(StandInServices, AGuestBindsANumberAndComesBackByPasswordWithNoSecretStored) {
    const Json guest = LogInGuest("first-device"), stranger = LogInGuest("other-device");
    // The proof is the userPwd of a login, sent along with the guest's user id. A fresh code is
    // sent for each try, so the stranger's attempt fails for its proof and not for a used code.
    const auto bind = [&](const Json& proof) {
        return Call("open/v6/user/ios/dobbsnid", {{"snsId", "mobile:" + kMobile},
                                                  {"vcode", SendCode()},
                                                  {"userId", guest.String("userId")},
                                                  {"passwd", proof.String("userPwd")}});
    };
    const auto byPassword = [&](const char* password) {
        return Call("open/v4/user/ios/checkpd", {{"mobile", kMobile}, {"password", password}, {"userId", ""}});
    };
    EXPECT_NE(bind(stranger).Int("code"), 0);
    EXPECT_EQ(bind(guest).Int("code"), 0);
    // An account without a password must not be opened by an empty one.
    EXPECT_NE(byPassword("").Int("code"), 0) << "there is no password yet";
    Call("open/v4/user/ios/changepd", {{"mobile", kMobile}, {"password", "sea-horse"}, {"vcode", SendCode()}});
    Call("open/v4/user/role/create", As(guest));

    // What follows the restart can only come from what was saved: the password, the bound number,
    // the second role and the token handed out before.
    Kill();
    EXPECT_NE(byPassword("sea-horsf").Int("code"), 0);
    const Json back = byPassword("sea-horse");
    EXPECT_EQ(back.Int("userId"), guest.Int("userId"));
    EXPECT_EQ(back.At("userList").Size(), 2u);
    EXPECT_EQ(Call("open/v4/user/ios/lbtoken", {{"token", guest.String("token")}}).Int("userId"), guest.Int("userId"));
    // Looks through the raw bytes of the saved files, so a password, token or device name written
    // as plain text anywhere in them would be found.
    for (const std::string& file : Files::List(dataDir + "/server")) {
        const std::string bytes = Files::Read(dataDir + "/server/" + file);
        for (const std::string& secret : {std::string("sea-horse"), guest.String("token"), std::string("first-device")})
            EXPECT_EQ(bytes.find(secret), bytes.npos) << secret;
    }
}

TEST_F(StandInServices, CertificationTellsAMinorByTheDateOfBirth) {
    const Json guest = LogInGuest("first-device");
    // The three cards are then tried in turn on this one account, so an earlier outcome must not
    // block a later form.
    Change(guest.Int("userId"), R"({"certification": "none"})");
    // Digits 7 to 14 of a card number are the date of birth. 20001345 has a month 13 and is no
    // date, 20150101 makes a minor, and 19900101 an adult, for whom nothing is limited.
    const std::pair<const char*, int> cases[] = {
        {"110101200013450011", 30001}, {"110101201501010011", 30004}, {"11010119900101001X", 0}};
    for (const auto& [card, limit] : cases) {
        Utils::UrlParams form = As(guest);
        form.insert({{"name", "张三"}, {"idcard", card}});
        // The reply to the form is not looked at; the outcome is read from the separate request
        // below.
        Fetch("nautexo/user/doCertification?" + Utils::GetUrlParamsWithoutNicai(form));
        EXPECT_EQ(Call("nautexo/user/getCertificationInfo", As(guest)).At("result").Int("login_limited_code"), limit);
    }
}

TEST_F(StandInServices, TheLinkLogsInOnlyTheTokensOwnerAndOnlyInOnePlace) {
    Json login = LogInGuest("first-device");
    TestClient first(*server, login);
    EXPECT_THAT(first.TakeKeys(),
                ElementsAre("new_activity_update", "user_info", "game_data", "game_data", "room_list"));

    // The token is real but belongs to the other device's account, so pairing it with the first
    // user's id must get this link closed and leave the first one undisturbed.
    TestClient impostor(*server, LogInGuest("other-device").Set("userId", first.userId));
    EXPECT_THAT(impostor.TakeKeys(), ElementsAre("logout"));
    EXPECT_TRUE(impostor.closed);
    EXPECT_TRUE(first.TakeKeys().empty() && !first.closed);

    TestClient second(*server, login);
    // room_list is the last message of a login, so once it is here the new link is fully in and
    // the old one must have been told to go.
    second.TakeOne("room_list");
    EXPECT_THAT(first.TakeKeys(), ElementsAre("logout"));
    EXPECT_TRUE(first.closed);
}

TEST_F(StandInServices, GiftsCannotBeFarmed) {
    TestClient& client = Join();
    // Gold is set to 0 before each request, so the count afterwards is just what that request
    // paid. Sync waits for the server to get through it, whatever it answers.
    const auto goldAfter = [&](std::string_view cmd, std::string_view action, std::string_view code = "") {
        Change(client.userId, R"({"gold": 0})");
        client.Ask(cmd, action, Json::Object({{"giftsId", code}}));
        client.Sync();
        return PlayerOf(client.userId).Count(kGold);
    };
    // The first claim pays 10000 and the second nothing.
    for (const int gold : {10000, 0}) EXPECT_EQ(goldAfter("game", "certificationReward"), gold);
    EXPECT_EQ(goldAfter("game", "bindPhoneReward"), 0);
    EXPECT_EQ(goldAfter("user", "fishExCode", "REEF"), 0);
    for (const int gold : {50000, 0}) EXPECT_EQ(goldAfter("user", "fishExCode", "reefshot"), gold);
}

TEST_F(StandInServices, ABagHoldsNoMoreOfAnItemThanItsMost) {
    TestClient& client = Join();
    Change(client.userId, R"({"diamonds": 100000, "items": {"3101": 9990}})");
    // From 9990, ten more would make 10000 and are refused whole, nine reach 9999, and then not
    // even one fits. Only the nine are paid for, at 2 diamonds each.
    for (const auto& [count, code] : {std::pair{10, 1}, {9, 0}, {1, 1}}) {
        client.Ask("item_fish", "buy", Json::Object({{"itemId", 13101}, {"count", count}}));
        EXPECT_EQ(client.TakeOne("item_fish_buy").Int("code"), code) << count;
    }
    EXPECT_EQ(PlayerOf(client.userId).Count(3101), 9999);
    EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), 100000 - 9 * 2);

    // So does every other way in: a package that would pass the most is refused unpaid, and a gift stops at it.
    Change(client.userId, R"({"conches": 60, "items": {"3101": 9995}})");
    client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", "QV28TEXGIFTSTORE12209"}}));
    EXPECT_NE(client.TakeOne("store_fish_order_transaction").Int("code"), 0) << "5 locks more";
    Change(client.userId, R"({"items": {"3101": 9998}})");
    // The gift is still granted with 9998 in the bag, but the count must end at 9999 whatever the
    // gift holds.
    client.Ask("game", "gift_store_free_get", Json::Object({{"productId", "QV28GIFTSTORE12001"}}));
    EXPECT_EQ(client.TakeOne("game_gift_store_free_get").Int("code"), 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(3101), 9999);
    EXPECT_EQ(PlayerOf(client.userId).Count(kConches), 60);
}

TEST_F(StandInServices, SocketsThatNeverBindGoSoonAndFewAtATime) {
    int port = 0;
    server->With([&](Backend& backend) { port = backend.gamePort; });
    // Whether the server has closed the socket, once it has said what it says first.
    const auto closedByServer = [&](int socket) {
        char bytes[16];
        for (int poll = 0; poll < 50; ++poll) {
            const ssize_t got = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got == 0) return true;
            if (got < 0 && errno != EAGAIN) return true;
            server->Poll(0.002);
        }
        return false;
    };
    std::vector<int> idle;
    for (int link = 0; link < 5; ++link) {
        idle.push_back(ConnectFrom("127.0.0.2", port));
        // Polling after each connection lets the server take them in order, so the fifth is the
        // one turned away.
        server->Poll(0.01);
    }
    EXPECT_TRUE(closedByServer(idle.back())) << "another machine has four places to wait in";
    EXPECT_FALSE(closedByServer(idle.front()));
    // The four that were let in never logged in, and 3.5 seconds later the tick must have closed
    // them.
    Clock::Advance(3.5);
    server->Tick();
    for (int link = 0; link < 4; ++link) EXPECT_TRUE(closedByServer(idle[link])) << link;
    for (const int socket : idle) close(socket);
    TestClient& player = Join();
    player.Sync();
    EXPECT_FALSE(player.closed);
}

TEST_F(StandInServices, AFloodingLinkWaitsItsTurn) {
    TestClient &flood = Join(), &other = Join();
    // These frames are queued before the other client's single request, so serving strictly in
    // order of arrival would make it wait for all 300.
    for (int frame = 0; frame < 300; ++frame) flood.Ask("game", "match_list");
    other.Ask("item", "list");
    server->Poll(0.01);
    server->With([](Backend& backend) {
        EXPECT_EQ(backend.served["item/list"], 1);
        EXPECT_LE(backend.served["game/match_list"], 2 + 16);  // the joins' own, and one turn
    });
    int served = 0;
    // At 16 frames a turn, 300 take at least 19 turns; the limit of 100 polls only keeps a failure
    // from looping for ever.
    for (int poll = 0; poll < 100 && served < 2 + 300; ++poll) {
        server->Poll(0.001);
        server->With([&](Backend& backend) { served = backend.served["game/match_list"]; });
    }
    EXPECT_EQ(served, 2 + 300) << "and the rest in later turns";
}

TEST_F(StandInServices, RequestsThatTrickleInAreCutOffAndHoldUpNobody) {
    // The limit must cover the request as a whole: the thread below sends a byte every 50
    // milliseconds, so no link is ever silent for 0.3 seconds.
    Settings::Assign("standin.request_seconds=0.3");
    std::vector<int> slow;
    for (int link = 0; link < 6; ++link)
        slow.push_back(ConnectFrom("127.0.0.1", WebPortOf(*server)));  // more than a small pool
    std::atomic<bool> trickling = true;
    std::jthread drip([&](const std::stop_token& stop) {
        // 100 bytes at 50 milliseconds last about five seconds, which leaves plenty of time to see
        // the server cut the links first.
        for (int byte = 0; byte < 100 && !stop.stop_requested(); ++byte) {
            // MSG_NOSIGNAL is needed because the server closes these links while bytes are still
            // being sent; without it the write could end the process with SIGPIPE.
            for (const int link : slow) send(link, "G", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        trickling = false;
    });

    EXPECT_EQ(LogInGuest("a-device-of-its-own").Int("code"), 0);
    EXPECT_TRUE(trickling) << "the login waited for the trickles to end";
    for (const int link : slow) {
        char bytes[256];
        ssize_t got = 0;
        // Reads until the server closes the link or an error comes, so the check after it runs
        // once the link has been cut.
        while ((got = recv(link, bytes, sizeof bytes, 0)) > 0) {
        }
        EXPECT_TRUE(trickling) << "the server let a trickle run on";
        close(link);
    }
    drip.request_stop();
    // Settings outlive the test, so the short limit must not carry over to the ones that follow.
    Settings::Assign("standin.request_seconds=10");
}

TEST_F(StandInServices, AnswersEveryConnectionOfTheClientsOnThisMachineAtOnce) {
    // Two clients that fetch their content together hold a dozen connections each, all from the one address.
    std::vector<int> links;
    for (int link = 0; link < 24; ++link) {
        links.push_back(ConnectFrom("127.0.0.1", WebPortOf(*server)));
        // These 23 bytes are a request line without the empty line that ends the headers, so every
        // connection stays open and waiting until the second half is sent.
        send(links.back(), "GET /nowhere HTTP/1.1\r\n", 23, MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // so that the server holds them all at once
    for (size_t link = 0; link < links.size(); ++link) {
        send(links[link], "Host: x\r\n\r\n", 11, MSG_NOSIGNAL);
        std::string answer;
        char bytes[256];
        for (ssize_t got = 0; (got = recv(links[link], bytes, sizeof bytes, 0)) > 0;) answer.append(bytes, got);
        // The path does not exist, so a 404 is the proper answer; a connection turned away for
        // being one too many would give something else or nothing.
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 404")) << "link " << link << " had the answer \"" << answer << '"';
        close(links[link]);
    }
}

TEST_F(StandInServices, TheLinkOutlivesBadRequestsAndDropsASilentClient) {
    TestClient& client = Join();
    // Among them are an empty body, JSON cut short, JSON of the wrong shape and bodies that begin
    // with "$fs" but do not go on properly. The link must stay open through them, as the next
    // request is still answered.
    for (const char* body : {"", "{", "[]", R"({"cmd": "x", "params": 3})", "$fs", "$fs\x01short", "$fs\x63"})
        client.SendBody(body);
    client.Ask("item_fish", "buy", Json::Object({{"itemId", 13101}, {"count", -5}}));
    // Exactly one key: the bad bodies got no answer, and a purchase of -5 changed nothing in the
    // bag or the wallet.
    EXPECT_THAT(client.TakeKeys(), ElementsAre("item_fish_buy")) << "and no chg";
    Run(10);
    client.Sync();
    EXPECT_GE(client.heartbeats, 4);

    // After 61 seconds without a word from the client, the next tick closes the link.
    Clock::Advance(61);
    server->Tick();
    client.Sync();
    EXPECT_TRUE(client.closed);
}

}  // namespace
}  // namespace reef::standin
