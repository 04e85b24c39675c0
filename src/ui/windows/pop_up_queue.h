#pragma once

#include <string_view>

/// Windows that wait to be opened one at a time, in a fixed order of precedence.
namespace reef::PopUpQueue {

/// Queues the window. Throws for a template that has no precedence.
void Show(std::string_view bundleName, std::string_view prefabName);

/// Opens the first window that waits, if any.
void StartPopTask();
inline void ContinuePopTask() { StartPopTask(); }

}  // namespace reef::PopUpQueue
