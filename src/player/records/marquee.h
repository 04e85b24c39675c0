#pragma once

#include <map>

#include "net/record.h"

namespace reef {

/// "led" and the "led_" keys: a broadcast for the marquee.
struct MsgLedData : MsgBase {
    std::string action, scope, ts;
    std::string text_shuihu;  ///< the one text of a notice that has a `ts`
    int gameId = 0;
    std::vector<std::map<std::string, std::string>> text;  ///< the entries of one that has none
    OrderedMap<std::string, Json> param_s;
    static void Describe(Keys<MsgLedData>& k);
};

/// The routing keys of MsgLedData.
inline constexpr std::string_view kLedKeys[] = {"led",
                                                "led_prepareGrabEvlp",
                                                "led_grabingEvlp",
                                                "led_killboss",
                                                "led_severRestart",
                                                "led_killPhonefareBoss",
                                                "led_phonefareBossStart",
                                                "led_cmTbMatchAdvNotice",
                                                "led_shuihuReward",
                                                "led_chineseNewYear",
                                                "led_zhounianLed",
                                                "led_smallNianComing",
                                                "led_fortune_king_led",
                                                "led_bignian2022"};

}  // namespace reef
