#include "engine/io/system_info.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>

namespace reef::SystemInfo {
namespace {

std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

bool LeadsOutside(const ifaddrs& interface) {
    const bool hasAddress =
        interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

Reachability InternetReachability() {
    constexpr std::string_view kModemPrefix = "ww";
    Reachability best = Reachability::NotReachable;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return best;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!LeadsOutside(*interface)) continue;
        const bool modem = std::string_view(interface->ifa_name).starts_with(kModemPrefix);
        best = std::max(best, modem ? Reachability::Carrier : Reachability::LocalNetwork);
    }
    return best;
}

std::string Language() {
    static constexpr std::pair<std::string_view, const char*> kNames[] = {{"zh_TW", "ChineseTraditional"},
                                                                          {"zh_HK", "ChineseTraditional"},
                                                                          {"zh", "ChineseSimplified"},
                                                                          {"en", "English"},
                                                                          {"C", "English"},
                                                                          {"POSIX", "English"},
                                                                          {"ja", "Japanese"},
                                                                          {"ko_", "Korean"},
                                                                          {"de", "German"},
                                                                          {"fr", "French"},
                                                                          {"es", "Spanish"},
                                                                          {"pt", "Portuguese"},
                                                                          {"ru", "Russian"}};
    for (const auto& [prefix, name] : kNames) {
        if (LocaleName().starts_with(prefix)) return name;
    }
    return "Unknown";
}

}  // namespace reef::SystemInfo
