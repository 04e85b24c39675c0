// No reply, however malformed, may crash the client or hold up the next one. It says most under the sanitizers.

#include "engine/text/regex.h"
#include "net/net_center.h"
#include "net/record.h"
#include "net/routing.h"
#include "tests/support/client_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

class MalformedReplies : public ClientFixture {
protected:
    MalformedReplies() {
        NetCenter::Listen("next", this, [this] { ++routed; });
        for (const std::string_view key : Replies::AllKeys()) NetCenter::Listen(key, this, [] {});
    }

    /// Returns the key whose absence stopped the reading, if that is what happened.
    std::optional<std::string> Feed(const std::string& key, const Json& result) {
        static const Regex kMissing(R"re(^NetCenter exception: "(\w+)[\w.]*": missing)re");
        errors.clear();
        const int before = routed;
        NetCenter::OnRecv(Json::Object({{"cmd", key}, {"result", result}}));
        net.Reply("next", "{}");
        EXPECT_EQ(routed, before + 1) << key << " " << result.Dump();
        // Even a "result" too broken to give its action leaves a line that leads to the reply.
        const std::string named = fmt::format("routing \"{}\"", key);
        for (const std::string& line : errors)
            EXPECT_TRUE(!line.starts_with("NetCenter") || line.find(named) != line.npos) << line;
        const auto missing = errors.empty() ? std::nullopt : kMissing.Match(errors.front());
        return missing ? std::optional(missing->at(1)) : std::nullopt;
    }

    /// Gives `filler` to the usual keys, and then to each further key that the record asks for.
    void FeedFilled(const std::string& key, const Json& filler) {
        Json result = Json::Object({{"userId", kUserId}});
        for (const char* name : {"res", "ret", "info", "rewards", "reward", "rwx", "list"}) result.Set(name, filler);
        while (const auto missing = Feed(key, result)) {
            if (result.Has(*missing)) break;
            result.Set(*missing, filler);
        }
        for (const char* name : {"code", "reason", "userId", "gameId", "seatId"}) result.Set(name, filler);
        Feed(key, result);
    }

    int routed = 0;
};

TEST_F(MalformedReplies, EveryKeySurvivesAnEmptyAWrongAndANullFilledResult) {
    for (const std::string& key : NetCenter::ListenedKeys()) {
        if (key == "next") continue;
        for (const char* result : {"{}", "null", "[]", "\"text\""}) Feed(key, Json::Parse(result));
        for (const char* filler : {"null", "\"text\"", "-7", "[]", "{}", "[null]", "[{}]", "[[]]"}) {
            FeedFilled(key, Json::Parse(filler));
        }
        Run(0.1f);
        if (UIPopup::IsReady()) UIPopup::Clear();
        net.Sent();
    }
}

}  // namespace
}  // namespace reef
