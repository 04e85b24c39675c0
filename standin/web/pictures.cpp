// The pictures of the content network: an atlas's sprite as a picture of its own, cut from the packed folder, for
// the addresses that the game's replies give its prizes and players' heads ("pictures/icon/icon_gold6.png").

#include <map>
#include <memory>
#include <mutex>

#include "engine/render/sprite.h"
#include "engine/resources/bundle_store.h"
#include "engine/resources/mount.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

constexpr std::string_view kFolder = "vx3/web/pictures/", kExtension = ".png";

/// The packed folder's assets and the pictures already cut from them. They are cut outside the backend's lock, so
/// that a first picture does not hold up the game; a lock of their own keeps them.
struct Pictures {
    std::mutex lock;
    std::string folder;
    std::unique_ptr<BundleSource> content;
    std::map<std::string, std::string, std::less<>> cut;  ///< by path, as PNG files
};

/// Empty for an address of no sprite, which is not kept: those are as many as callers care to make up.
std::string Cut(Pictures& pictures, const std::string& path) {
    if (const auto known = pictures.cut.find(path); known != pictures.cut.end()) return known->second;
    std::string png;
    // "atlas/sprite.png", with plain names only: nothing else of the folder is reachable by the address.
    const size_t slash = path.find('/');
    if (slash == path.npos || path.find('/', slash + 1) != path.npos || !path.ends_with(kExtension)) return png;
    const std::string atlas = path.substr(0, slash);
    const std::string sprite = path.substr(slash + 1, path.size() - slash - 1 - kExtension.size());
    if (atlas.empty() || sprite.empty() || atlas.starts_with('.')) return png;
    const std::optional<std::string> index = pictures.content->Read("atlas/" + atlas + ".atlas");
    const std::optional<AtlasCell> cell = index ? AtlasCell::Find(*index, sprite) : std::nullopt;
    if (!cell) return png;
    const std::string page = fmt::format("atlas/{}.{}.tex", atlas, cell->page);
    const std::optional<std::string> file = pictures.content->Read(page);
    if (!file) return png;
    png = cell->Cut(Texture::UnpackPage(*file, page)).EncodePng();
    pictures.cut[path] = png;
    return png;
}

WebReply ServePicture(const WebCall& call) {
    static Pictures pictures;
    const std::string folder = call.backend.contentFolder, path = call.path.substr(kFolder.size());
    std::string png = call.WithoutLock([&] {
        const std::scoped_lock held(pictures.lock);
        if (!pictures.content || pictures.folder != folder) {
            pictures.folder = folder;
            pictures.content = std::make_unique<BundleSource>(
                ReadPackedManifest(folder), std::make_shared<BundleStore>(folder, BundleStore::Shipped::Everything));
            pictures.cut.clear();
        }
        return Cut(pictures, path);
    });
    if (png.empty()) return WebReply(kNotFound);
    return {"image/png", std::move(png)};
}

const Route kPictures{std::string(kFolder), {Signed::No, &ServePicture}};

}  // namespace
}  // namespace reef::standin
