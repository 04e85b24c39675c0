#pragma once

#include <string>

#include "engine/base/callback.h"

namespace reef {

class LuaHost;

namespace QhxRegister {

/// Prepares an interpreter for the hot-update module. Callbacks, vectors and the program's classes need nothing here:
/// every interpreter reaches them through their descriptions.
void Register(LuaHost& domain);

}  // namespace QhxRegister

/// Two services for the hot-update module.
namespace QhxUtility {

enum class Permission { Denied, Granted };

/// Copies a video into an album, a folder of the data folder's "gallery". `saved` gets the copy's path.
Permission SaveVideoToGallery(const std::string& filePath, const std::string& album, const std::string& fileName,
                              Callback<void(bool success, std::string path)> saved);

/// Copies a file that ships with the client to a path inside the sandbox folder, unless it is there already.
bool CopyStreammingFileToSandbox(const std::string& packageFileName, const std::string& destinationPath);

}  // namespace QhxUtility
}  // namespace reef
