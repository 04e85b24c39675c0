#pragma once

#include <string>

#include "config/row.h"

namespace reef::Config {

/// A step of the guide; its three flags are on when 1 (ct_guide).
struct ConfigGuideInfo {
    int guideId = 0;
    int isShowBG = 0;
    std::string guideText;
    int dialogDir = 0;  ///< side of the text box
    float delayTime = 0;
    int showFinger = 0;
    std::string startEvent;
    int showType = 0;
    int maskType = 0;
    int clickType = 0;
    std::string clickEvent;
    int nextId = 0;
    int isShowText = 0;

    static void Describe(Columns<ConfigGuideInfo>& c);
};

Row<ConfigGuideInfo> GetConfigGuideInfo(int guideId);

}  // namespace reef::Config
