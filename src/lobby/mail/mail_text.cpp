/*
 * Turns a mail's fixed wording into the player's language. The text is tried against a list of
 * patterns; the first that matches gives a text key and the captured parts, and the translation of
 * that key is filled with those parts. A text that matches none is looked up whole.
 */
#include "lobby/mail/mail_text.h"

#include <array>
#include <vector>

#include "config/texts.h"
#include "engine/base/value.h"
#include "engine/text/format_values.h"
#include "engine/text/regex.h"

namespace reef::Mail {
namespace {

/// A known wording, the key that formats it, and which of its groups are text keys in their own right.
struct Wording {
    Regex pattern;
    std::string_view key;
    // Index 0 stands for the first captured group, so {false, true, false} sends the second one
    // through the text table.
    std::array<bool, 3> groupIsKey{};
};

const std::vector<Wording>& Wordings() {
    // Built on the first call and kept, so the patterns are compiled once.
    static const std::vector<Wording> wordings = {
        {Regex(R"(恭喜您在昨日狩猎大白鲨活动中，伤害爆炸，获得了第(\d+)名，奖励(\d+)个激光(\d+)，请尽快领取！)"),
         "恭喜您在昨日狩猎大白鲨活动中，伤害爆炸，获得了第{0}名，奖励{1}个激光{2}，请尽快领取！"},
        {Regex(R"(狩猎大白鲨活动圆满结束，恭喜您获得了英雄榜第(\d+)名，奖励(\d+)个激光(\d+)，请尽快领取！)"),
         "狩猎大白鲨活动圆满结束，恭喜您获得了英雄榜第{0}名，奖励{1}个激光{2}，请尽快领取！"},
        {Regex(R"(购买月会员，获得(\d+)天会员卡,(\d+)个金币)"), "购买月会员，获得{0}天会员卡,{1}个金币"},
        {Regex(R"(购买0.99美元优惠大礼包，获得(\d+)颗钻石,(\d+)个锁定,(\d+)个金币)"),
         "购买0.99美元优惠大礼包，获得{0}颗钻石,{1}个锁定,{2}个金币"},
        {Regex(R"(购买(\d+)点券，获得(\d+)张点券)"), "购买{0}点券，获得{1}张点券"},
        {Regex(R"(您购买了有效期(\d+)天的(.*)，已激活该翅膀技能，有效期结束后，翅膀技能将失效。)"),
         "您购买了有效期{0}天的{1}，已激活该翅膀技能，有效期结束后，翅膀技能将失效。",
         {false, true, false}},
        {Regex(R"(购买(.*)美元超值大转盘，获得(\d+)金币)"), "购买{0}美元超值大转盘，获得{1}金币"},
        {Regex(R"(财神来敲门！(.*)捕获金猪后抽中奖池大奖，瓜分了奖池(\d+)金币)"),
         "财神来敲门！{0}捕获金猪后抽中奖池大奖，瓜分了奖池{1}金币"},
        {Regex(R"(【恭喜您在鸿运当头活动中排名(\d+)，奖励(.*)，请注意查收，祝您游戏愉快！】)"),
         "【恭喜您在鸿运当头活动中排名{0}，奖励{1}，请注意查收，祝您游戏愉快！】",
         {false, true, false}},
        {Regex(R"(购买月会员，获得(\d+)个金币,(\d+)天会员卡)"),
         "购买月会员，获得{0}个金币,{1}天会员卡",
         {false, true, false}},
    };
    return wordings;
}

}  // namespace

std::string TranslateText(std::string_view text) {
    // The first match wins, so a broader pattern must stand after a narrower one that it would
    // also match.
    for (const Wording& wording : Wordings()) {
        const auto match = wording.pattern.Match(text);
        if (!match) continue;
        std::vector<Value> arguments;
        // Group 0 is the whole match and is skipped. For "购买100点券，获得5张点券" the arguments are "100"
        // and "5", which fill {0} and {1}. A fourth group would be left out unless groupIsKey
        // grows.
        for (size_t group = 1; group < match->size() && group <= wording.groupIsKey.size(); ++group) {
            const std::string& part = (*match)[group];
            arguments.push_back(Value::OfText(wording.groupIsKey[group - 1] ? Config::Str(part) : part));
        }
        return FormatValues(Config::Str(wording.key), arguments);
    }
    return Config::Str(text);
}

}  // namespace reef::Mail
