#pragma once

#include <optional>

#include "engine/resources/asset_handle.h"
#include "engine/scene/scene_object.h"

namespace reef {

struct AudioClip;
struct Font;
struct Sprite;
class Template;

/// The game's one way to its resources. Every load is synchronous; one that fails logs and gives nothing. The entries
/// that end in Ex take a whole location ("Assets/..."), the others the short names that the game uses.
namespace Asset {

/// Reads the list of fish and effect templates. Throws when it is missing or broken.
void InitAsset();

// Templates. The bundle is "fish", "effect", "cannon" or "ui_<group>"; any other throws. Without `warning`, a template
// that does not exist gives nothing silently.
ObjectRef LoadPrefab(ObjectRef parent, std::string_view bundleName, std::string_view prefabName, bool warning = true);
ObjectRef LoadEffectFishPrefab(ObjectRef parent, std::string_view prefabName, bool warning = true);
ObjectRef LoadGeneralPrefab(ObjectRef parent, std::string_view bundleName, std::string_view prefabName,
                            bool warning = true);
ObjectRef LoadPrefabEx(ObjectRef parent, std::string_view path, bool warning = true);
/// The template itself, held as LoadPrefab holds it, to look at without making a window of it; nothing when it does
/// not exist.
std::shared_ptr<const Template> FindPrefab(std::string_view bundleName, std::string_view prefabName);

/// The new instance's T, which is added when the template has none.
template <class T>
Ref<T> LoadPrefab(ObjectRef parent, std::string_view bundleName, std::string_view prefabName, bool warning = true) {
    const ObjectRef instance = LoadPrefab(parent, bundleName, prefabName, warning);
    return instance ? instance->GetOrAddComponent<T>() : nullptr;
}

/// The atlas is named "atlas_<folder of content/atlas>". `warning` is about a sprite that the atlas lacks.
std::shared_ptr<const Sprite> LoadSprite(std::string_view atlasName, std::string_view spriteName, bool warning = true);
std::shared_ptr<const Sprite> LoadSpriteEx(std::string_view atlasPath, std::string_view spriteName,
                                           bool warning = true);
void ReleaseAllAtlas();

/// The bundle's name plays no part.
std::shared_ptr<const Font> LoadFnt(std::string_view fontName, std::string_view bundleName = {});
std::shared_ptr<const Font> LoadFntEx(std::string_view path);

/// A table ("ct_item", "cj_public"), "path", "fishes", or else a track.
std::optional<std::string> LoadText(std::string_view fileName);
std::optional<std::string> LoadTextEx(std::string_view path);
std::optional<std::string> LoadByte(std::string_view fileName);
std::optional<std::string> LoadByteEx(std::string_view path);

/// A sound bank or the sound event map, as it is stored.
std::shared_ptr<const TextAsset> LoadAudrixObject(std::string_view fileName);
std::shared_ptr<const TextAsset> LoadAudrixObjectEx(std::string_view path);

std::shared_ptr<const AudioClip> LoadAudioEx(std::string_view path);

// While a phase is on, the handles of templates, fonts and clips are recorded, one for each asset. Its end releases
// them and every atlas.
void BeginRecordingFish();
void EndRecordingFish();
void RecordFishHandle(const AssetHandle& handle);
void BeginRecordingLobby();
void EndRecordingLobby();
void RecordLobbyHandle(const AssetHandle& handle);
/// The handles that the phases hold.
size_t RecordedHandles();

}  // namespace Asset
}  // namespace reef
