// Turns the server's broadcasts into the marquee's texts.

#include "player/records/marquee.h"

#include <algorithm>

#include "config/fish.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "engine/base/random.h"
#include "engine/text/strings.h"
#include "engine/text/utf.h"
#include "net/handler.h"
#include "player/handler_state.h"

namespace reef::Handler {
namespace {

// Broadcasts under the keys in kLedKeys meet in one handler, which drops those out of scope and
// then picks a text by the action. The server's parameters are woven into the configured texts,
// and the result leaves as an EVT_LED event. The scope test needs two entries in gameType that the
// login's game data handler fills; until both are there, nothing is shown. A missing parameter
// ends some messages silently and others through Fail.
constexpr int kJoiningGameId = 38;  ///< the entries of its plain notices are the pieces of one text
constexpr int kRemarks = 5;
constexpr size_t kJoinerLength = 2;  ///< every gain's text ends in a word that leads to the next

// Decides which gains are mentioned: a name that isn't listed here is left out of the text.
constexpr std::pair<std::string_view, std::string_view> kGainTexts[] = {
    {"chip", "string_led_jinbi"},          {"dmd", "string_led_zuanshi"},         {"item:13106", "string_led_jiguang1"},
    {"item:13107", "string_led_jiguang2"}, {"item:13108", "string_led_jiguang3"}, {"item:13109", "string_led_jiguang4"},
    {"item:3553", "string_led_jiguang5"}};

void Show(const std::string& text) { EventCenter::Trigger(Events::EVT_LED, {text}); }

bool IsInScope(const std::string& scope) {
    // Tested before the lookups because operator[] would insert an empty scope, which the login's
    // try_emplace would then leave in place.
    return gameType.contains("scope") && gameType.contains("scope2") &&
           (scope == gameType["scope"] || scope == gameType["scope2"]);
}

bool HasParams(const MsgLedData& msg, std::initializer_list<const char*> names) {
    return std::ranges::all_of(names, [&](const char* name) { return msg.param_s.count(name) > 0; });
}

const Json& Param(const MsgLedData& msg, const std::string& name) {
    const auto found = msg.param_s.find(name);
    // The next line relies on Fail not returning, as the iterator has no element to refer to here.
    // The reference returned points into the message and is valid only as long as that is.
    if (found == msg.param_s.end()) Fail("the broadcast \"{}\" lacks \"{}\"", msg.action, name);
    return found->second;
}

/// The text of `key` with the values between its pieces, which "$$" or "|" separates.
std::string Weave(std::string_view key, const std::vector<std::string>& values) {
    // Both separators are brought to one, so a single split is enough: "A$$B|C" gives A, B and C,
    // and the values x and y make it "AxByC".
    const auto pieces = Strings::Split(Strings::Replace(Config::Str(key), "$$", "|"), '|');
    // Each value needs a piece after it, so two values need three pieces. With fewer, the loop
    // would read past the end; surplus pieces are left out.
    if (pieces.size() <= values.size()) Fail("the text \"{}\" has too few pieces", key);
    std::string text = pieces[0];
    for (size_t i = 0; i < values.size(); ++i) text += values[i] + pieces[i + 1];
    return text;
}

/// Shows nothing when a parameter is missing.
void ShowWoven(const MsgLedData& msg, std::string_view key, std::initializer_list<const char*> names) {
    if (!HasParams(msg, names)) return;
    std::vector<std::string> values;
    for (const char* name : names) values.push_back(Param(msg, name).AsString());
    Show(Weave(key, values));
}

void ShowPlain(const MsgLedData& msg) {
    std::vector<std::string> texts;
    for (const auto& entry : msg.text) {
        if (const auto text = entry.find("text"); text != entry.end()) texts.push_back(text->second);
    }
    // For this game the entries "ab" and "cd" make one message, "abcd"; for others they are shown
    // as two.
    if (msg.gameId == kJoiningGameId && !msg.text.empty()) return Show(Strings::Join(texts, ""));
    for (const std::string& text : texts) Show(text);
}

std::string GainText(const Json& gain) {
    std::string text;
    // The text follows the order of the broadcast's members, not that of the table.
    for (const auto& [name, amount] : gain.Members()) {
        for (const auto& [known, key] : kGainTexts) {
            if (name == known) text += Config::StrFormat(key, amount.AsString());
        }
    }
    const size_t length = Utf::Length16(text);
    // Cuts the joining word after the last gain: of 10 units, 8 remain. When no gain is known the
    // text is empty, and std::min keeps the unsigned difference from wrapping round.
    return Utf::Substring16(text, 0, length - std::min(length, kJoinerLength));
}

void ShowBossKill(const MsgLedData& msg) {
    // The text needs a piece for each index that can be drawn, because at() throws past the end.
    const std::string remark = Strings::Split(Config::Str("string_led1_1"), '|').at(Random::Range(0, kRemarks));
    if (!HasParams(msg, {"gain", "name", "fishId"})) return;
    const std::string fish = Config::Str(Config::GetFish(Param(msg, "fishId").AsInt())->fishName);
    // Three values call for at least four pieces in this text. The remark is added after the last
    // piece used.
    Show(Weave("string_led1", {Param(msg, "name").AsString(), fish, GainText(Param(msg, "gain"))}) + remark);
}

void OnMsgLedDate(const MsgLedData& msg) {
    if (!IsInScope(msg.scope)) return;
    const std::string& action = msg.action;
    // An empty action marks a plain notice. An action that has no branch below is ignored.
    if (action.empty()) {
        ShowPlain(msg);
    } else if (action == "prepareGrabEvlp") {
        Show(Config::Str("string_led4"));
    } else if (action == "grabingEvlp") {
        Show(Config::Str("string_led5"));
    } else if (action == "phonefareBossStart") {
        Show(Config::Str("string_led11"));
    } else if (action == "killboss") {
        ShowBossKill(msg);
    } else if (action == "severRestart") {
        ShowWoven(msg, "string_led8", {"startTime", "takeMinutes"});
    } else if (action == "smallNianComing") {
        ShowWoven(msg, "string_led14", {"name", "roomName"});
    } else if (action == "chineseNewYear") {
        ShowWoven(msg, "string_led15", {"name"});
    } else if (action == "bignian2022") {
        // Sends the action as a second argument, which Show doesn't, so listeners can tell this
        // broadcast from the others.
        EventCenter::Trigger(Events::EVT_LED, {Param(msg, "content").AsString(), action});
    } else if (action == "shuihuReward") {
        if (!msg.text_shuihu.empty()) Show(msg.text_shuihu);
    } else if (action == "fortune_king_led") {
        Show(Config::StrFormat("string_led_caishendao", Param(msg, "userName").AsString(),
                               Param(msg, "chip").AsString()));
    }
}

}  // namespace

REEF_HANDLERS(InitLed) {
    for (const std::string_view key : kLedKeys) NetCenter::Listen(key, &OnMsgLedDate);
}

}  // namespace reef::Handler
