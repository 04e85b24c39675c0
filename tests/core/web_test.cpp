/*
 * Checks how requests are signed and sent, how service addresses are built and what the analytics
 * reporter posts. Requests go to a test server inside the process, and FinishHttp has to run
 * before results or received requests are looked at. Settings, hosts, consent and the reporter are
 * shared by the whole process, so what one test changes can reach the next; the analytics fixture
 * sets its part anew.
 */
#include "core/utils/web.h"

#include <gmock/gmock.h>

#include "core/analytics/bi.h"
#include "core/global.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/settings.h"
#include "engine/text/regex.h"
#include "player/me.h"
#include "tests/support/test_web_server.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;
using testing::StartsWith;

const Utils::UrlParams kParams{{"b", "x y"}, {"a", "1/2"}};

// The two signatures were worked out with other tools, over "a=1/2&b=x y".
TEST(Signing, SignsTheRawValuesAndSendsTheEncodedOnes) {
    // The parameters are given with b first and come out sorted by key. In the third case Z
    // precedes a, as capitals sort first, an empty value is kept, and 鱼 is escaped as its three
    // UTF-8 bytes.
    EXPECT_EQ(Utils::GetUrlParamsWithNicai("sign", kParams), "a=1%2F2&b=x+y&sign=25C3BCF9DE575E8CA094E633BEA6A4F4");
    EXPECT_EQ(Utils::GetUrlParamsWithCode(kParams), "a=1%2F2&b=x+y&code=6e7cb62292b5640b21f37e857dc2999f");
    EXPECT_EQ(Utils::GetUrlParamsWithoutNicai({{"a", "-_.!*()~'鱼"}, {"Z", ""}}), "Z=&a=-_.!*()%7E%27%E9%B1%BC");
    EXPECT_THAT(Utils::GetUrlParams({}), StartsWith("&code="));
}

TEST(Signing, AlwaysFillsWithZeroCharacters) {
    const std::string key = "12345678";
    // The text fills a whole 8-byte block, yet a further block of the character '0' is added. ECB
    // encrypts blocks independently, so the two parts can be made separately and joined.
    EXPECT_EQ(Utils::EncryptDesEcb("8 bytes!", key),
              Utils::Encrypt8("8 bytes!", key) + Utils::Encrypt8("00000000", key));
    const auto settings = Settings::All();
    // Relies on the key being in the list, since the search result is dereferenced unchecked. The
    // value is copied out before the next line replaces it.
    const std::string kept = (*std::ranges::find(settings, "sign.des_key", &Setting::Key))->Text();
    Settings::Set("sign.des_key", "short");
    EXPECT_THROW(Utils::GetUrlParams(kParams), Error);
    Settings::Set("sign.des_key", kept);  // every later request in the process is signed with it
}

TEST(Web, ReportsEachOutcomeByItsCode) {
    const TestWebServer server;
    std::vector<std::pair<int, std::string>> results;
    const auto get = [&](auto request, const std::string& url) {
        request(url, 60, [&](int code, const std::string& text) { results.emplace_back(code, text); });
        FinishHttp();
    };
    get(Utils::HttpGet, server.Url("/"));
    get(Utils::HttpGet, server.Url("/status/404"));
    get(Utils::HttpGet2, server.Url("/status/404"));
    get(Utils::HttpGet2, "nonsense");
    // HttpGet reports a 404 as -1. HttpGet2 keeps -1 for an address it cannot request and gives -2
    // for an error status.
    EXPECT_THAT(results, ElementsAre(Pair(0, "ok"), Pair(-1, EndsWith("404")), Pair(-2, EndsWith("404")),
                                     Pair(-1, StartsWith("Not an http"))));
}

TEST(Web, PostsASignedFormAndSparesADeadOwner) {
    const TestWebServer server;
    {
        const Tracked window;
        // The owner is gone before FinishHttp runs. The request must still reach the server, but
        // the callback must not be called.
        Utils::HttpPost(server.Url("/form"), kParams, 60, {&window, [] { ADD_FAILURE(); }});
    }
    FinishHttp();
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, Utils::GetUrlParams(kParams));
}

TEST(Hosts, ASettingMovesOneService) {
    // Set before SetHosts, which builds the addresses; services without a setting of their own
    // take the common host.
    Settings::Set("host.cdn", "https://cdn.test");
    Global::SetHosts("https://game.test");
    EXPECT_EQ(Global::cdnUrl1, "https://cdn.test/vx3/release/");
    EXPECT_EQ(Global::cdnUrl2, "https://game.test/vx3/release/");
    EXPECT_EQ(Global::sdkUrl, "https://game.test/");

    // Only these hosts may be shown the account's token.
    for (const auto& [url, ours] : {std::pair{"https://game.test/account?x=1", true},
                                    {"https://cdn.test", true},
                                    {"https://game.test.elsewhere.test/", false},
                                    {"https://game.test@elsewhere.test/", false},
                                    {"https://elsewhere.test/game.test", false},
                                    {"game.test", false},
                                    {"", false}}) {
        // The whole host has to match: a longer name that begins with ours, our name before an @,
        // or our name in the path does not count.
        EXPECT_EQ(Global::IsConfiguredHost(url), ours) << url;
    }
}

class AnalyticsTest : public testing::Test {
protected:
    /// The reporter lives as long as the process, so each test points it at its own server and starts it without
    /// the player's consent.
    AnalyticsTest() {
        // The hosts come first, because the next line reads the address that they determine.
        Global::SetHosts(server.Url(""));
        BI::Inst().InitULR(Global::analyticsUrl);
        Me::privacyChecked = false;
    }

    Json LastRecord() {
        FinishHttp();
        const auto requests = server.Requests();
        if (requests.empty()) {
            ADD_FAILURE() << "nothing was posted";
            return {};
        }
        // Accepts exactly one part between the opening and closing boundary, and captures its
        // content; a body of another shape makes value() throw.
        const Regex onlyPart("^--\\S+\r\nContent-Disposition: form-data\r\n\r\n(.*)\r\n--\\S+--\r\n$");
        return Json::Parse(onlyPart.Match(requests.back().body).value().at(1));
    }

    TestWebServer server;
};

TEST_F(AnalyticsTest, PostsOneRecordWithTheCallersPairsLast) {
    Clock::Simulate(1'700'000'000'123);
    Me::privacyChecked = true;
    Me::userId = 42;
    BI::Inst().ReportBi(BIEvents::GRAPHIC_FPS, {"quality", 1, "name", "x"});
    const Json record = LastRecord();
    EXPECT_EQ(server.Requests().back().target, "/api/bilog5/ga");
    EXPECT_THAT(record.Dump(), testing::HasSubstr(R"("event_time":1700000000123,"event":"120220","type":"track",)"
                                                  R"("device_id":"","user_id":"42","lib":{},"properties":{)"));
    EXPECT_THAT(record.Dump(), EndsWith(R"("quality":1,"name":"x"}})"));

    BI::Inst().InitULR(server.Url("/moved"));
    // Three items do not form pairs. The last property is then the reporter's own, so the caller's
    // items were not appended.
    BI::Inst().ReportBi(BIEvents::AF_REPORT, {"odd", 1, "list"});
    EXPECT_EQ(LastRecord().String("event"), "af_report");
    EXPECT_EQ(LastRecord().At("properties").Members().back().key, "proj_af_device_id");
    EXPECT_EQ(server.Requests().back().target, "/moved");
}

TEST_F(AnalyticsTest, SendsNothingWithoutConsentAndAOnceEventOnlyOnce) {
    // Without consent nothing is sent, yet the call uses up id 1: the later 1 is dropped as a
    // repeat, as is the second 2, which leaves a single request.
    BI::Inst().ReportBiJustOnce(1);
    Me::privacyChecked = true;
    for (const int id : {1, 2, 2}) BI::Inst().ReportBiJustOnce(id);
    EXPECT_EQ(LastRecord().String("event"), "2");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(AnalyticsFixture, EachTestReportsToItsOwnServerAndWaitsForConsent) {
    struct Reporting : AnalyticsTest {
        void TestBody() override {}
        using AnalyticsTest::server;
    };
    {
        // Leaves consent given and the address moved, to a server that then goes away. The second
        // fixture's constructor has to undo both, so its first report is dropped and the next one
        // arrives.
        Reporting first;
        Me::privacyChecked = true;
        BI::Inst().InitULR(first.server.Url("/moved"));
    }
    Reporting second;
    BI::Inst().ReportBi(BIEvents::GRAPHIC_FPS);
    Me::privacyChecked = true;
    BI::Inst().ReportBi(BIEvents::GRAPHIC_FPS);
    FinishHttp();
    EXPECT_EQ(second.server.Requests().size(), 1u);
}

}  // namespace
}  // namespace reef
