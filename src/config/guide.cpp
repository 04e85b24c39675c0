/*
 * Binds the columns of the guide table to ConfigGuideInfo and looks a step up by its guideId in
 * the shared store.
 */
#include "config/guide.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {

void ConfigGuideInfo::Describe(Columns<ConfigGuideInfo>& c) {
    c.Key("guideId", &ConfigGuideInfo::guideId);
    // The third argument is a second name for the same field, here differing from the first in one
    // letter's case. Both are plain text, so renaming the member changes neither, and the compiler
    // does not notice a misspelt one.
    c.Column("isShowBG", &ConfigGuideInfo::isShowBG, "isShowBg");
    c.Column("guideText", &ConfigGuideInfo::guideText);
    c.Column("dialogDir", &ConfigGuideInfo::dialogDir, "DialogPos");
    c.State("delayTime", &ConfigGuideInfo::delayTime);
    c.Column("showFinger", &ConfigGuideInfo::showFinger);
    c.Column("startEvent", &ConfigGuideInfo::startEvent, "event");
    c.Column("showType", &ConfigGuideInfo::showType);
    c.State("maskType", &ConfigGuideInfo::maskType);
    c.Column("clickType", &ConfigGuideInfo::clickType);
    c.Column("clickEvent", &ConfigGuideInfo::clickEvent, "clickAction");
    c.Column("nextId", &ConfigGuideInfo::nextId);
    c.Column("isShowText", &ConfigGuideInfo::isShowText);
}

// A guideId without a row gives a null row, so test the result before reading a step, also when
// following nextId.
Row<ConfigGuideInfo> GetConfigGuideInfo(int guideId) { return inst.guideInfoDic.Find(guideId); }

REEF_EXPOSE(Config, s) { s.Function("GetConfigGuideInfo", &GetConfigGuideInfo); }

}  // namespace reef::Config
