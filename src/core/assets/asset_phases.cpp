#include "core/assets/asset_loading.h"
#include "core/logging.h"

namespace reef::Asset {
namespace {

/// A stay in the battle or the lobby. A handle may be in both: releasing it twice is harmless.
class Phase {
public:
    explicit Phase(std::string_view leftoverWarning) : leftoverWarning(leftoverWarning) {}

    bool IsOn() const { return on; }
    void Add(const AssetHandle& handle) { handles.push_back(handle); }

    void Begin() {
        if (std::exchange(on, true)) return;
        if (!handles.empty()) GameLogger::LogWarning(leftoverWarning);
        handles.clear();
    }

    void End() {
        if (!std::exchange(on, false)) return;
        for (AssetHandle& handle : std::exchange(handles, {})) handle.Release();
        ReleaseAllAtlas();
        Resources::UnloadUnusedAssets();
    }

private:
    std::string_view leftoverWarning;
    bool on = false;
    std::vector<AssetHandle> handles;
};

Phase battle("Fish asset cache handles is not empty.");
Phase lobby("Lobby asset cache handles is not empty.");

}  // namespace

void BeginRecordingFish() { battle.Begin(); }
void EndRecordingFish() { battle.End(); }
void RecordFishHandle(const AssetHandle& handle) { battle.Add(handle); }

void BeginRecordingLobby() { lobby.Begin(); }
void EndRecordingLobby() { lobby.End(); }
void RecordLobbyHandle(const AssetHandle& handle) { lobby.Add(handle); }

void Record(const AssetHandle& handle) {
    if (battle.IsOn()) RecordFishHandle(handle);
    if (lobby.IsOn()) RecordLobbyHandle(handle);
}

REEF_EXPOSE(Asset, s) {
    s.Function("BeginRecordingFish", &BeginRecordingFish);
    s.Function("EndRecordingFish", &EndRecordingFish);
    s.Function("BeginRecordingLobby", &BeginRecordingLobby);
    s.Function("EndRecordingLobby", &EndRecordingLobby);
}

}  // namespace reef::Asset
