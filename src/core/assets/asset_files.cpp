/*
 * Turns short names of fonts, texts and sound data into locations and loads them synchronously.
 * Fonts and audio clips go through LoadRecorded, so a running phase keeps hold of them, while
 * texts are copied out and their handle is released at once. A failed load is logged by Check, and
 * the caller gets null or an empty optional.
 */
#include "core/assets/asset_loading.h"
#include "engine/base/log.h"
#include "engine/resources/audio_clip.h"
#include "engine/widgets/text/font.h"

namespace reef::Asset {
namespace {

constexpr std::string_view kConfigFolder = "Assets/Config/";

// The prefix picks the folder but stays in the file name: ct_item ends up as
// Assets/Config/ct/ct_item. The loose names need their own test, because otherwise they would fall
// through to tracks/.
std::string_view SubFolderOfText(std::string_view fileName) {
    for (const std::string_view loose : {"fishes", "path", "prefab_atlas", "prefab_bundle"})
        if (fileName == loose) return "";
    if (fileName.starts_with("ct_")) return "ct/";
    if (fileName.starts_with("cj_")) return "json/";
    return "tracks/";
}

}  // namespace

bool Check(const AssetHandle& handle, std::string_view failure, std::string_view path) {
    if (!handle.Succeeded()) Log::Error("{}{}", failure, path);
    return handle.Succeeded();
}

FontPtr LoadFnt(std::string_view fontName, std::string_view) {
    return LoadFntEx(fmt::format("Assets/UI/Fnt/{}.fontsettings", fontName));
}

FontPtr LoadFntEx(std::string_view path) { return LoadRecorded<Font>(path, "加载字体资源失败 : "); }

std::optional<std::string> LoadText(std::string_view fileName) {
    return LoadTextEx(fmt::format("{}{}{}", kConfigFolder, SubFolderOfText(fileName), fileName));
}

std::optional<std::string> LoadTextEx(std::string_view path) { return LoadByteEx(path); }

std::optional<std::string> LoadByte(std::string_view fileName) {
    // No subfolder is chosen here, unlike in LoadText, so fileName must bring its own.
    return LoadByteEx(fmt::format("{}{}", kConfigFolder, fileName));
}

std::optional<std::string> LoadByteEx(std::string_view path) {
    AssetHandle handle = Resources::LoadSync<TextAsset>(path);
    if (!Check(handle, "加载配置资源失败 : ", path)) return std::nullopt;
    // Copied before Release, so that the result does not depend on the asset staying loaded.
    std::string bytes = handle.Object<TextAsset>()->bytes;
    handle.Release();
    return bytes;
}

std::shared_ptr<const TextAsset> LoadAudrixObject(std::string_view fileName) {
    return LoadAudrixObjectEx(fmt::format("Assets/Audio_Audrix/{}", fileName));
}

std::shared_ptr<const TextAsset> LoadAudrixObjectEx(std::string_view path) {
    const AssetHandle handle = Resources::LoadSync<TextAsset>(path);
    return Check(handle, "加载AUDRIX资源失败 : ", path) ? handle.Object<TextAsset>() : nullptr;
}

std::shared_ptr<const AudioClip> LoadAudioEx(std::string_view path) {
    return LoadRecorded<AudioClip>(path, "加载音频资源失败 : ");
}

REEF_EXPOSE(Asset, s) {
    s.Function("LoadFnt", &LoadFnt);
    s.Function("LoadText", &LoadText);
}

}  // namespace reef::Asset
