#pragma once

#include <string>

namespace reef::SystemInfo {

enum class Reachability { NotReachable, Carrier, LocalNetwork };

/// Judged by the network interfaces that are up; nothing is sent.
Reachability InternetReachability();

/// The user's language by its English name, such as "English" or "ChineseSimplified"; "Unknown" for a rare one.
std::string Language();

}  // namespace reef::SystemInfo
