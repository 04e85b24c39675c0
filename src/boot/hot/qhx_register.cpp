#include "boot/hot/qhx_register.h"

#include "core/logging.h"
#include "engine/io/files.h"
#include "engine/resources/patch_manager.h"
#include "engine/script/lua_host.h"
#include "platform/bridge/framework.h"

namespace reef {
namespace {

constexpr std::string_view kLogRedirection = R"(
    Debug = {}
    function Debug.Log(value) print(Traceback(tostring(value) .. "\n" .. ("-"):rep(71))) end
)";

/// Scripts have no files of their own, so the paths that they give must not lead out of the sandbox folder.
std::string InSandbox(std::string_view path) {
    const std::string root = PatchManager::SandboxRoot();
    if (path.starts_with(root + "/")) path.remove_prefix(root.size() + 1);
    return Files::Inside(root, path);
}

}  // namespace

void QhxRegister::Register(LuaHost& domain) { domain.Run(kLogRedirection, "log redirection"); }

QhxUtility::Permission QhxUtility::SaveVideoToGallery(const std::string& filePath, const std::string& album,
                                                      const std::string& fileName,
                                                      Callback<void(bool, std::string)> saved) {
    std::string path;
    const bool success = Guard("saving a video", [&] {
        path = Files::Inside(Files::DataDir() + "/gallery", album + "/" + fileName);
        Files::Write(path, Files::Read(InSandbox(filePath)));
    });
    saved(success, success ? path : "");
    return Permission::Granted;
}

bool QhxUtility::CopyStreammingFileToSandbox(const std::string& packageFileName, const std::string& destinationPath) {
    const std::string destination = InSandbox(destinationPath);
    if (Files::Exists(destination)) return true;
    const std::string bytes = Sdk().readAssetFile(packageFileName);
    if (bytes.empty()) {
        GameLogger::LogError("Failed copy streamming asset file : " + packageFileName);
        return false;
    }
    Files::Write(destination, bytes);
    GameLogger::Info("Succeed copy streamming asset file : " + packageFileName);
    return true;
}

REEF_EXPOSE(QhxUtility, s) {
    s.Function("SaveVideoToGallery", &QhxUtility::SaveVideoToGallery);
    s.Function("CopyStreammingFileToSandbox", &QhxUtility::CopyStreammingFileToSandbox);
}

}  // namespace reef
