/*
 * Finds assets by location and counts the holds on them. Complete takes a handle from Loading to
 * Success or Failed and adds a hold, and Release takes that hold away. The table of holds owns its
 * assets too, so one stays loaded after its handles are dropped without a release.
 */
#include "engine/resources/asset_handle.h"

#include <map>

#include "engine/render/sprite.h"
#include "engine/resources/content.h"
#include "engine/resources/location.h"
#include "engine/resources/modules.h"
#include "engine/scene/template.h"

namespace reef {
namespace {

/// The number of unreleased handles of each asset. It outlives the program's end, as the graphics context may not.
std::map<std::shared_ptr<const void>, int64_t>& Holds() {
    static auto& holds = *new std::map<std::shared_ptr<const void>, int64_t>;
    return holds;
}

}  // namespace

std::shared_ptr<const TextAsset> TextAsset::Find(std::string_view name) {
    const auto stored = StoredNameOf(name);
    return stored ? std::make_shared<TextAsset>(Content::Read(*stored).value()) : nullptr;
}

struct AssetHandle::State {
    std::string location;
    Kind kind;
    Status status = Status::Loading;
    std::shared_ptr<const void> asset;
};

AssetHandle::AssetHandle(std::string location, Kind kind)
    : state(std::make_shared<State>(State{std::move(location), kind})) {}

void AssetHandle::Complete() {
    if (IsDone()) return;
    try {
        // A location without an asset name leaves the asset null, which ends as Failed with
        // nothing logged.
        if (const auto name = AssetNameAt(state->location)) state->asset = state->kind.find(*name);
    } catch (const std::exception& error) {
        Modules::Log(Modules::LogLevel::Exception, error.what());
    }
    state->status = state->asset ? Status::Success : Status::Failed;
    if (state->asset) ++Holds()[state->asset];
}

AssetHandle::Status AssetHandle::GetStatus() const { return state->status; }

std::shared_ptr<const void> AssetHandle::ObjectOf(const std::type_info& type) const {
    // The types must match exactly, a base class does not count: Object casts the untyped pointer
    // back on the strength of this test.
    return *state->kind.type == type ? state->asset : nullptr;
}

ObjectRef AssetHandle::Instantiate(ObjectRef parent) const {
    const auto held = Object<Template>();
    return held ? held->Instantiate(parent) : nullptr;
}

void AssetHandle::Release() {
    state->status = Status::Released;
    // The exchange empties the shared state first, so a second Release, even through a copy, finds
    // null and leaves the count alone. With two holds the count drops to 1 and the entry stays; at
    // 0 it is erased.
    if (const auto asset = std::exchange(state->asset, nullptr); asset && --Holds()[asset] == 0) Holds().erase(asset);
}

const void* AssetHandle::Held() const { return state->asset.get(); }

bool Resources::Contains(std::string_view location) {
    const auto name = AssetNameAt(location);
    return name && StoredNameOf(*name);
}

void Resources::UnloadUnusedAssets() {
    Template::DropUnused();
    Sprite::ReleaseUnused();
}

}  // namespace reef
