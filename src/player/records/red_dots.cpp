/*
 * Reads the two red-dot replies into maps of modules by name. Both go through ReadModules and
 * differ just in the test that decides whether an entry wants a report.
 */
#include "player/records/red_dots.h"

#include "net/keys.h"

namespace reef {
namespace {

// Only 1 counts as yes; 0, 2 or -1 mean no.
bool NeedsReport(const Json& module) { return module.Int("needReport") == 1; }

bool HasReportFlag(const Json& module) { return module.Bool("report"); }

// The test is a template argument, so each instance is a plain function that Describe can pass as
// a reader.
template <bool (*wantsReport)(const Json&)>
OrderedMap<std::string, NotifyBase> ReadModules(const Json& modules) {
    OrderedMap<std::string, NotifyBase> list;
    for (const Json& module : modules.Elements()) {
        const NotifyBase entry{module.String("name"), module.Int("type"), module.Int("count"), wantsReport(module)};
        if (!list.emplace(entry._name, entry).second) Fail("the module \"{}\" is listed twice", entry._name);
    }
    return list;
}

}  // namespace

REEF_REPLY("module_tip_update", MsgGameNotify);
REEF_REPLY("module_tip_report", MsgGameNotifyReport);

void MsgGameNotify::Describe(Keys<MsgGameNotify>& k) {
    k.Required("modules", REEF_FIELD(notifyList), ReadModules<NeedsReport>);
}

void MsgGameNotifyReport::Describe(Keys<MsgGameNotifyReport>& k) {
    k.Required("modules", REEF_FIELD(notifyList), ReadModules<HasReportFlag>);
}

}  // namespace reef
