#include <map>

#include "core/assets/asset_loading.h"
#include "core/logging.h"

namespace reef::Asset {
namespace {

/// A stay in the battle or the lobby. A handle may be in both: releasing it twice is harmless.
class Phase {
public:
    explicit Phase(std::string_view leftoverWarning) : leftoverWarning(leftoverWarning) {}

    bool IsOn() const { return on; }
    size_t Size() const { return handles.size(); }

    /// False when the phase holds the asset already.
    bool Keep(const AssetHandle& handle) { return handles.try_emplace(handle.Held(), handle).second; }

    void Begin() {
        if (std::exchange(on, true)) return;
        if (!handles.empty()) GameLogger::LogWarning(leftoverWarning);
        handles.clear();
    }

    void End() {
        if (!std::exchange(on, false)) return;
        for (auto& [asset, handle] : std::exchange(handles, {})) handle.Release();
        ReleaseAllAtlas();
        Resources::UnloadUnusedAssets();
    }

private:
    std::string_view leftoverWarning;
    bool on = false;
    std::map<const void*, AssetHandle> handles;
};

Phase battle("Fish asset cache handles is not empty.");
Phase lobby("Lobby asset cache handles is not empty.");

/// A battle loads the same bullets, coins and fish for hours, so a further hold of an asset that the phases hold
/// already is released at once.
void Record(const AssetHandle& handle, bool inBattle, bool inLobby) {
    if (!handle.Held() || !(inBattle || inLobby)) return;
    bool kept = false;
    if (inBattle) kept = battle.Keep(handle);
    if (inLobby) kept = lobby.Keep(handle) || kept;
    if (!kept) AssetHandle(handle).Release();
}

}  // namespace

void BeginRecordingFish() { battle.Begin(); }
void EndRecordingFish() { battle.End(); }
void RecordFishHandle(const AssetHandle& handle) { Record(handle, true, false); }

void BeginRecordingLobby() { lobby.Begin(); }
void EndRecordingLobby() { lobby.End(); }
void RecordLobbyHandle(const AssetHandle& handle) { Record(handle, false, true); }

size_t RecordedHandles() { return battle.Size() + lobby.Size(); }

void Record(const AssetHandle& handle) { Record(handle, battle.IsOn(), lobby.IsOn()); }

REEF_EXPOSE(Asset, s) {
    s.Function("BeginRecordingFish", &BeginRecordingFish);
    s.Function("EndRecordingFish", &EndRecordingFish);
    s.Function("BeginRecordingLobby", &BeginRecordingLobby);
    s.Function("EndRecordingLobby", &EndRecordingLobby);
}

}  // namespace reef::Asset
