#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/base/settings.h"

namespace reef {

/// Every setting with its help, for the end of a program's --help.
inline std::string SettingsHelp() {
    std::string help = "Settings:";
    for (const Setting* setting : Settings::All()) help += fmt::format("\n  {:<28}{}", setting->Key(), setting->Help());
    return help;
}

}  // namespace reef
