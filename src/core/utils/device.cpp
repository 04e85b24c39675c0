/*
 * Identifies the installation and lists files.
 */
#include "core/utils/device.h"

#include "core/utils/signing.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"

namespace reef::Utils {

std::string GetDeviceName() { return "android"; }

std::string GetDeviceUUID() {
    constexpr std::string_view kPreference = "device_uuid";
    // Only an empty preference leads to a new identifier; saving at once keeps it across a sudden
    // exit.
    if (Prefs::GetString(kPreference).empty()) {
        Prefs::SetString(kPreference, GenerateDeviceUUID());
        Prefs::Save();
    }
    return Prefs::GetString(kPreference);
}

std::string GenerateDeviceUUID() { return GetMd5(Crypto::NewUuid()); }

void GetAllFiles(const std::string& dir, std::vector<std::string>& list) {
    for (const std::string& file : Files::ListTree(dir)) {
        // `ListTree` gives paths relative to the folder, so the folder is put back in front.
        if (!file.ends_with(".meta")) list.push_back(dir + "/" + file);
    }
}

}  // namespace reef::Utils
