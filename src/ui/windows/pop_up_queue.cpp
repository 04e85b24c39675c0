/*
 * Keeps a sorted list of windows to open and hands them to UIPopup one per call. Show files a
 * window by the precedence of its template, and each StartPopTask opens the front one.
 */
#include "ui/windows/pop_up_queue.h"

#include <algorithm>

#include "engine/base/error.h"
#include "ui/windows/ui_popup.h"

namespace reef::PopUpQueue {
namespace {

struct PopWinInfo {
    std::string bundleName, prefabName;
    int prority = 0;
};

constexpr std::pair<std::string_view, int> popPrority[] = {{"3day_gift", 1}, {"sign_in", 2}};

/// Lowest priority number first.
std::vector<PopWinInfo> popWinList;

int PriorityOf(std::string_view prefabName) {
    for (const auto& [name, priority] : popPrority)
        if (name == prefabName) return priority;
    Fail("the window \"{}\" has no place in the popup queue", prefabName);
}

}  // namespace

void Show(std::string_view bundleName, std::string_view prefabName) {
    const int priority = PriorityOf(prefabName);
    // Stops at the first strictly greater number, so equals keep their order of arrival: with 1
    // and 2 waiting, another 1 goes between them.
    const auto place = std::find_if(popWinList.begin(), popWinList.end(),
                                    [&](const PopWinInfo& waiting) { return waiting.prority > priority; });
    popWinList.insert(place, {std::string(bundleName), std::string(prefabName), priority});
}

void StartPopTask() {
    if (popWinList.empty()) return;
    // Copied and removed before the load, since a window that wakes may call Show or StartPopTask
    // and change the list.
    const PopWinInfo first = popWinList.front();
    popWinList.erase(popWinList.begin());
    UIPopup::Load(first.bundleName, first.prefabName, false);
}

REEF_EXPOSE(PopUpQueue, s) {
    s.Function("Show", &Show);
    s.Function("StartPopTask", &StartPopTask);
    s.Function("ContinuePopTask", &ContinuePopTask);
}

}  // namespace reef::PopUpQueue
