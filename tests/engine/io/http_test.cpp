/*
 * Runs HTTP requests against a local test server and checks delivery, address rules, downloads,
 * time-outs and cancelling, then checks which addresses the browser helper passes on and how it
 * starts the desktop's opener. Most requests go through Fetch, which sends one, pumps until it has
 * finished and returns its response.
 */
#include "engine/io/http.h"

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/io/browser.h"
#include "engine/io/files.h"
#include "tests/support/test_web_server.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

HttpResponse Fetch(HttpRequest request) {
    const HttpTask task = Http::Send(std::move(request));
    FinishHttp();
    return task.Response();
}

TEST(Http, DeliversOnlyThroughThePumpAndPastAFailingCallback) {
    const TestWebServer server;
    std::string body;
    Http::Get(server.Url("/"), [](const HttpResponse&) { Fail("a callback fails"); });
    const HttpTask task =
        Http::Get(server.Url("/bytes/3"), [&](const HttpResponse& response) { body = response.body; });
    // Waiting for the network does not complete the task; FinishHttp does, and it reaches the
    // second callback although the first one fails.
    Http::WaitForResponse(60);
    EXPECT_FALSE(task.IsDone());
    FinishHttp();
    EXPECT_EQ(body, "xxx");
}

TEST(Http, RefusesUnsafeAddressesWithoutQuotingThem) {
    const TestWebServer server;
    // The second host merely begins like the loopback address, and in the third "localhost" is a
    // user name in front of the real host.
    for (const char* url :
         {"http://192.0.2.1/?token=secret", "http://127.0.0.1.invalid/", "http://localhost@192.0.2.1/"}) {
        const std::string error = Fetch({.url = url, .timeoutSeconds = 5}).error;
        EXPECT_THAT(error, HasSubstr("http.allow_plain")) << url;
        EXPECT_THAT(error, Not(HasSubstr("secret")));
    }
    EXPECT_THAT(Fetch({.url = "file:///etc/passwd"}).error, HasSubstr("Not an http"));
    // The rule also holds for the address that a redirect leads to.
    EXPECT_THAT(Fetch({.url = server.Url("/goto?http://192.0.2.1/")}).error, HasSubstr("Unsupported protocol"));
    EXPECT_TRUE(Fetch({.url = server.Url("/"), .headers = {{"A", "b\r\nC: d"}}}).IsNetworkError());
}

TEST(Http, ADownloadAppearsOnlyWhenWholeAndGood) {
    const TestWebServer server;
    const Files::TempFolder folder;
    EXPECT_EQ(Fetch({.url = server.Url("/status/404"), .downloadPath = folder / "missing"}).status, 404);
    // The limit is one byte below the size of the body. Neither this download nor the 404 may
    // leave a file, which the listing at the end confirms.
    EXPECT_FALSE(Fetch({.url = server.Url("/bytes/100000"), .downloadPath = folder / "long", .maxBytes = 99'999}).Ok());
    const HttpTask task = Http::Send({.url = server.Url("/bytes/100000"), .downloadPath = folder / "good"});
    FinishHttp();
    EXPECT_EQ(task.ReceivedBytes(), 100'000);
    EXPECT_EQ(Files::Size(folder / "good"), 100'000);
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("good"));
}

TEST(Http, ASilentServerEndsInATimeOutOrACancellation) {
    const TestWebServer server;
    // The callback fails the test if it runs: a cancelled request ends without calling back.
    HttpTask cancelled = Http::Get(server.Url("/hang"), [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_TRUE(Http::IsBusy());
    cancelled.Cancel();
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_TRUE(cancelled.Response().IsNetworkError());
    EXPECT_TRUE(Fetch({.url = server.Url("/hang"), .timeoutSeconds = 0.02}).timedOut);
}

TEST(Browser, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Browser::Redirect([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x()", "example.org", "https://example.org/a"}) {
        Browser::Open(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/a"));
}

// Without an opener on the path the caller hears of it and can show the address its own way.
TEST(Browser, SaysSoWhenTheDesktopHasNoOpener) {
    // An empty handler brings the desktop's opener back. The handler set by the test above refers
    // to a vector that is gone by now.
    Browser::Redirect({});
    const Files::TempFolder bin;
    const std::string saved = getenv("PATH") ? getenv("PATH") : "";
    // With an empty folder as the whole search path, no opener can be found.
    setenv("PATH", bin.Path().c_str(), 1);
    EXPECT_FALSE(Browser::Open("https://example.org/a"));

    const std::string opened = bin / "opened";
    Files::Write(bin / "xdg-open", "#!/bin/sh\necho \"$1\" > '" + opened + "'\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    EXPECT_TRUE(Browser::Open("https://example.org/a"));
    setenv("PATH", saved.c_str(), 1);
    // The opener runs on its own, so this polls for up to 500 * 10 ms = 5 seconds. The shell
    // creates the file before echo fills it, hence the check for an empty one.
    for (int i = 0; i < 500 && (!std::filesystem::exists(opened) || std::filesystem::is_empty(opened)); ++i)
        usleep(10'000);
    EXPECT_THAT(Files::Read(opened), HasSubstr("https://example.org/a"));
}

}  // namespace
}  // namespace reef
