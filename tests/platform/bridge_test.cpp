/*
 * Checks the layer between the game and its platform SDKs: which native commands go out, which
 * HTTP requests are made, and which event or message box a reply ends in. HTTP goes to a local
 * test server whose body the test sets, and native calls go to a recorder or to a library stub
 * that answers from another thread. Replies arrive asynchronously, so a test calls FinishHttp, or
 * Run for messages from the library, before it looks at results.
 */
#include <thread>

#include "core/events/event_center.h"
#include "core/global.h"
#include "core/utils/web.h"
#include "engine/base/clock.h"
#include "engine/io/prefs.h"
#include "engine/text/strings.h"
#include "platform/bridge/android_interface.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/other_bridges.h"
#include "platform/certification/certificate.h"
#include "platform/privacy/legal_pages.h"
#include "player/me.h"
#include "tests/support/client_fixture.h"
#include "tests/support/test_web_server.h"

namespace reef {
namespace {

constexpr char kRefused[] = R"({"result": {"code": 7, "info": "no"}})";

/// Notes each call: a command as its compact JSON, any other by its name.
struct RecordingSdk : NativeSdk {
    // Commands are parsed and dumped again, which evens out spacing but keeps the key order, so
    // the tests can compare whole strings.
    Value CallStatic(std::string_view, std::string_view method, const Args& arguments) override {
        // Thrown before the call is noted, so this query leaves no entry in calls.
        if (method == "getOaid") throw std::runtime_error("no such method");
        calls.emplace_back(method == "callSDKFunction" ? Json::Parse(arguments.String(0)).Dump() : method);
        return method == "getClientId" ? Value(clientId) : Value();
    }

    std::string clientId;
    std::vector<std::string> calls;
};

class Bridge : public ClientFixture {
protected:
    // The server is a member and therefore already running when this body asks for its address.
    Bridge() { Global::SetHosts(server.Url("/")); }

    /// The events and the message box that a request ends in when the service answers with `body`.
    std::string Outcome(const std::string& body, Callback<void()> request) {
        // Yields the heard events, a bar and the box text, with none for no box. Events appear
        // only if the test called Hear for them beforehand. The body is set before the request
        // starts, and the result is read after the request has finished.
        heard.clear();
        server.SetBody(body);
        request();
        FinishHttp();
        return Strings::Join(heard, ",") + "|" + TakeBoxText();
    }

    // Needs at least one request to have been made, since it takes the last element.
    std::string LastTarget() const { return server.Requests().back().target; }

    TestWebServer server;
    SDKInterface plain;
    // Shared with the interface under test, so its calls can be read and its client id changed
    // while the interface is in use.
    std::shared_ptr<RecordingSdk> native = std::make_shared<RecordingSdk>();
};

TEST_F(Bridge, AndroidStartsItsSdkInOrderAndKeepsTheClientIdUnlessGivenOne) {
    const std::string builtIn = Global::clientId;
    AndroidInterface android(native);
    android.InitSdk();
    const std::vector<std::string> expected{
        R"({"cmd":"shanyanLoad"})", "getDeviceId", "getClientId",
        R"({"cmd":"initSdk","loginUrl":")" + Global::sdkUrl + R"(","isLightMode":"true"})"};
    EXPECT_EQ(native->calls, expected);
    // The recorder had no client id to give in the first round, so the built-in one stays; the
    // second round supplies one and it is taken.
    EXPECT_EQ(Global::clientId, builtIn);

    native->clientId = "channel";
    android.InitSdk();
    EXPECT_EQ(Global::clientId, "channel");

    // The exception from the native side must not reach the caller: it turns into an empty id and
    // one logged error.
    EXPECT_EQ(android.GetOaid(), "");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Bridge, AndroidCommandsKeepTheirOrderAndTypes) {
    AndroidInterface android(native);
    // Drops whatever creating the interface has recorded, so the list starts with the commands
    // below.
    native->calls.clear();
    android.loginByType("qvGuest");
    // The missing last argument leaves no key in a shared url, but becomes an explicit null in a
    // shared video. The numeric type is sent as text in both.
    android.shareUrl(2, "t", "c", std::nullopt);
    android.shareVideo(1, "t", "c", std::nullopt);
    // The user id is larger than 32 bits can hold and must arrive as an unrounded number.
    android.payDiamond("d", "1", "n", "6", "", "o", 0, 5'000'000'000);
    const std::vector<std::string> expected{
        R"({"cmd":"loginByType","loginType":"qvGuest"})",
        R"({"cmd":"share","title":"t","content":"c","type":"2","shareType":"url"})",
        R"({"cmd":"share","type":"1","shareType":"video","title":"t","content":"c","video":null})",
        R"({"cmd":"payDiamond","diamondId":"d","diamondCount":"1","diamondName":"n","diamondPrice":"6","appInfo":"",)"
        R"("prodOrderId":"o","typeExt":0,"userId":5000000000})"};
    EXPECT_EQ(native->calls, expected);
    FinishHttp();
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Bridge, TheTaskTokenIsReusedUntilItExpires) {
    Clock::Simulate(1'000'000);
    AndroidInterface android(native);
    // The clock starts at 1,000,000 ms and the token expires at 1,100,000. After 99 seconds it is
    // 1,099,000 and the token is reused; one second later the expiry is reached exactly, which
    // already counts as expired. The request counts are running totals.
    for (const auto& [seconds, requests] : {std::pair{0, 1u}, {99, 1u}, {1, 2u}}) {
        Clock::Advance(seconds);
        Outcome(R"({"token": {"token": "k", "expireTimeStamp": 1100000}})", [&] { android.InitKSTask(); });
        EXPECT_EQ(server.Requests().size(), requests);
    }
    // The native task is started on each of the three calls, whether or not a token was fetched.
    EXPECT_EQ(std::count(native->calls.begin(), native->calls.end(), "initKSTask"), 3);
}

TEST_F(Bridge, OnlyAWellFormedNativeMessageBecomesAnEvent) {
    // The empty name is listened for as well, so a message without a cmd would be noticed if it
    // were raised as a nameless event.
    Hear({"login_out_ret", ""});
    for (const char* text : {"[1]", "{", R"({"x": 1})", R"({"cmd": "login_out_ret"})"})
        Framework4Vexa::Instance()->OnJavaMessage(text);
    EXPECT_EQ(heard, std::vector<std::string>{"login_out_ret"});
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(Bridge, LoginsEndInAnEventOrAMessage) {
    Hear({"login_success_ret", "login_failed_ret"});
    const auto byPassword = [&] { plain.sdkLoginWithPassword("1", "p", ""); };
    const auto asGuest = [&] { plain.loginByGuest(); };
    // One body answers both steps of the login: the first request goes out with no user id, and
    // the ticket from its reply is carried by the last one.
    EXPECT_EQ(Outcome(R"({"result": {"code": 0, "token": "ticket"}})", byPassword), "login_success_ret|none");
    EXPECT_TRUE(Strings::Contains(server.Requests().front().target, "&userId=&"));
    EXPECT_TRUE(Strings::Contains(LastTarget(), "&token=ticket&"));
    // A refused password login shows the server's text and raises no event, while a refused guest
    // login does the opposite. Replies without a code or without JSON end silently.
    EXPECT_EQ(Outcome(kRefused, byPassword), "|no");
    EXPECT_EQ(Outcome(R"({"result": {"token": "no code"}})", byPassword), "|none");
    EXPECT_EQ(Outcome(kRefused, asGuest), "login_failed_ret|none");
    EXPECT_EQ(Outcome("<html>", asGuest), "|none");

    EXPECT_EQ(Outcome(kRefused, [&] { plain.loginByToken("old"); }), "login_failed_ret|none");
    EXPECT_FALSE(Prefs::HasKey("lastLoginType"));

    // The trailing question mark turns whatever is appended into a query, so the path stays on the
    // failing status. It comes last because the changed address stays in force.
    Global::sdkUrl = server.Url("/status/500?");
    EXPECT_EQ(Outcome("", asGuest), "login_failed_ret|网络连接失败，请稍后重试");
    EXPECT_EQ(Outcome("", byPassword), "|网络连接失败，请重试");
}

TEST_F(Bridge, ARefusedCertificationCheckStillChoosesTheWindow) {
    Hear({"check_useridentify_success"});
    // The refusal raises no event and opens no box, yet the flag that came with it must still be
    // stored.
    EXPECT_EQ(
        Outcome(R"({"result": {"code": 1, "certificationNew": 1}})", [&] { plain.CheckUserIdentify("t", false, 0); }),
        "|none");
    EXPECT_TRUE(Certificate::certificationNew);
    EXPECT_FALSE(Strings::Contains(LastTarget(), "online_time"));
}

TEST_F(Bridge, ASilentServiceDoesNotHangTheLogin) {
    Global::SetHosts(server.Url("/hang/"));
    // Starts as success, so the failure checked below can only have come from the callback.
    int outcome = Utils::kHttpOk;
    SDK::GetConn([&](int code, const std::string&) { outcome = code; });
    FinishHttp();
    EXPECT_EQ(outcome, Utils::kHttpFailed);
}

TEST_F(Bridge, OnlyAConfiguredHostIsShownTheToken) {
    Global::token = "secret";
    EXPECT_TRUE(Strings::Contains(LegalPageUrl("privacy"), "qvsdktoken=secret"));
    EXPECT_FALSE(Strings::Contains(LegalPageUrl("protocol"), "secret"));
    // In the second and third address the local host appears merely as user info before the @ or
    // as part of the path. The test therefore needs the real host to be compared, not the text
    // searched.
    for (const char* page :
         {"https://evil.test/p", "http://127.0.0.1@evil.test/p", "https://evil.test/127.0.0.1", ""}) {
        Global::childPrivacyUrl = page;
        EXPECT_FALSE(Strings::Contains(LegalPageUrl("child_privacy"), "secret")) << page;
    }
}

/// Calls back from a thread of its own.
struct ThreadedLibrary : WindowsLibrary {
    // Joining makes the callback finish before this returns, which fixes the timing but still runs
    // it on a foreign thread. The inner info is JSON text inside a string, so it is dumped
    // separately. SetCallBack must have been called first.
    void Answer(const char* cmd, const Json& info) {
        std::thread(callback, Json::Object({{"cmd", cmd}, {"oprVal", true}, {"oprInfo", info.Dump()}}).Dump()).join();
    }
    void showLogon(float left, float top, float, float) override {
        corner = {left, top};
        Answer("sdkLogin", Json::Object({{"UserID", "77"}}));
    }
    void GettokenAsync() override { Answer("sdkGetToken", Json::Object({{"token", "abc"}})); }
    void SetCallBack(CallBack function) override { callback = function; }

    // Required by the interface; the login under test needs nothing from these.
    void InitSDK(const char*) override {}
    void unInitSDK() override {}
    void GamePayEx(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    float GetDistance(float, float, float, float) override { return 0; }
    void callSDKFunction(const std::string&) override {}
    void SetLogCallBack(CallBack) override {}
    void openProtocol() override {}
    void openPrivacy() override {}

    CallBack callback;
    Vec2 corner{0};
};

TEST_F(Bridge, TheWindowsLoginRunsOnTheMainThread) {
    Hear({"login_success_ret"});
    server.SetBody(R"({"result": {"code": 0, "token": "t"}})");
    const auto library = std::make_shared<ThreadedLibrary>();
    WindowsInterface windows(library);
    windows.loginByType("360");
    EXPECT_EQ(library->corner, Vec2(302, 110));
    // The library has already called back from its own thread, yet nothing is changed until the
    // main loop takes the message over in Run.
    EXPECT_EQ(windows.info.userId, "");

    Run(1);
    FinishHttp();
    // The user id given by the library must reach the server with the very first request.
    EXPECT_TRUE(Strings::Contains(server.Requests().at(0).target, "&ch_uid=77&"));
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace reef
