#pragma once

#include <cstdint>
#include <string>

namespace reef::DesktopNotices {

/// Whether the player lets the game post notices, from the setting "desktop.notices".
bool Allowed();
/// The desktop asks nobody: allowing is turning the setting on for this run.
void Allow();

/// Shows the notice when its delay has passed, while the game runs: on the desktop's notification service where there
/// is one, and else in the log. An alarm that is scheduled again replaces the earlier one.
void Schedule(int alarmId, int64_t delayMilliseconds, std::string title, std::string content);
void Cancel(int alarmId);
void CancelAll();

/// The param of the notice that started the game, from the setting "desktop.notice_param".
std::string LaunchParam();

}  // namespace reef::DesktopNotices
