#pragma once

#include <string>
#include <vector>

namespace reef::Utils {

/// The kind of device, as the services know this client.
std::string GetDeviceName();

/// 32 upper-case hexadecimal digits, made on first use and kept for the life of the installation.
std::string GetDeviceUUID();
std::string GenerateDeviceUUID();

/// Appends the path of every file below the folder, except the ".meta" ones.
void GetAllFiles(const std::string& dir, std::vector<std::string>& list);

}  // namespace reef::Utils
