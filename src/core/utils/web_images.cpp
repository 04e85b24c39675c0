/*
 * Loads pictures from the web into images, memory and files. HttpImg and HttpImgPngToNative go
 * through Download, which turns failures into warnings. ShowPicture first sets a sprite from the
 * atlas, then notes the wanted source and lets Fetch look in memory, in the data folder and on the
 * web, in that order. Both ways share the textures kept by address, so a picture loaded by one is
 * at hand for the other.
 */
#include "core/utils/web_images.h"

#include <map>

#include "core/assets/asset.h"
#include "core/global.h"
#include "core/logging.h"
#include "core/utils/web.h"
#include "engine/base/error.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/widgets/image.h"

namespace reef::Utils {
namespace {

constexpr int kNoTimeout = 0;

/// By address, for the whole run.
std::map<std::string, TexturePtr, std::less<>>& Textures() {
    static auto& textures = *new std::map<std::string, TexturePtr, std::less<>>;  // outlives the display
    return textures;
}

void Show(Image& img, const TexturePtr& texture) {
    // The sprite is copied so that the new pivot applies to this copy and not to the object
    // FromTexture returned.
    const auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(texture));
    sprite->pivot = {0, 0};
    img.SetSprite(sprite);
}

void Download(std::string_view url, Callback<void(const std::string& file)> use) {
    if (url.empty()) return GameLogger::LogWarning("HttpImgCoroutine : URL is empty or null.");
    HttpGet(url, kNoTimeout, [use](int code, const std::string& text) {
        if (code != kHttpOk) return GameLogger::LogWarning(text);
        // `use` decodes or writes what arrived, so bytes that are no picture end here as a warning
        // instead of leaving the HTTP callback as an exception.
        try {
            use(text);
        } catch (const Error& error) {
            GameLogger::LogWarning(error.what());
        }
    });
}

constexpr int kPictureTimeout = 20;  // seconds
constexpr std::string_view kAtlasPrefix = "atlas_";

// Without a "/", rfind gives npos and adding 1 wraps to 0, so the whole address is the name.
std::string_view FileName(std::string_view address) { return address.substr(address.rfind('/') + 1); }

// "heads/fish.png" gives "fish". A name without a dot is kept whole, and ".png" gives an empty
// stem.
std::string_view Stem(std::string_view address) {
    const std::string_view file = FileName(address);
    return file.substr(0, file.rfind('.'));
}

/// The images that wait for a picture, by its source, so that many rows of one picture fetch it once; and the
/// source that each image wants last, so that a late arrival does not cover a newer one.
std::map<std::string, std::vector<Ref<Image>>, std::less<>>& Waiting() {
    static std::map<std::string, std::vector<Ref<Image>>, std::less<>> waiting;
    return waiting;
}
// The pointer is a key for comparing and is not dereferenced through this map.
std::map<const Image*, std::string>& Wanted() {
    static std::map<const Image*, std::string> wanted;
    return wanted;
}

// Hashing gives a file name of fixed length with none of the address's characters. The extension
// is the same whatever format the bytes have.
std::string CachePath(std::string_view source) {
    return Files::DataDir() + "/pictures/" + Crypto::Md5Hex(source) + ".png";
}

// An image may be gone or reused when its picture arrives. If a row asked for A and then B, a late
// A finds B wanted and is dropped.
void ShowFetched(Ref<Image> img, const std::string& source, const TexturePtr& texture) {
    if (!img) return;
    const auto wanted = Wanted().find(img.Get());
    if (wanted == Wanted().end() || wanted->second != source) return;
    img->SetSprite(Sprite::FromTexture(texture));
}

void Fetch(Ref<Image> img, const std::string& source) {
    if (const auto cached = Textures().find(source); cached != Textures().end())
        return ShowFetched(img, source, cached->second);
    const std::string path = CachePath(source);
    if (const std::optional<std::string> kept = Files::TryRead(path)) {
        try {
            const TexturePtr texture = Texture::Decode(*kept);
            Textures()[source] = texture;
            return ShowFetched(img, source, texture);
        } catch (const Error&) {
            Files::Remove(path);  // a damaged copy is fetched again
        }
    }
    std::vector<Ref<Image>>& waiting = Waiting()[source];
    waiting.push_back(img);
    // A longer list means that a request for this source is under way; its callback will serve
    // this image too.
    if (waiting.size() > 1) return;
    HttpGet(source, kPictureTimeout, [source, path](int code, const std::string& body) {
        // The list is taken and erased before the outcome is looked at. If it stayed after a
        // failure, later calls would join it and no new request would be sent.
        const std::vector<Ref<Image>> waiters = std::move(Waiting()[source]);
        Waiting().erase(source);
        if (code != kHttpOk)
            return GameLogger::LogWarning(fmt::format("the picture {} did not come: {}", source, body));
        TexturePtr texture;
        try {
            // Decoding comes before the write, so bytes that do not decode never reach the data
            // folder.
            texture = Texture::Decode(body);
        } catch (const Error& error) {
            return GameLogger::LogWarning(fmt::format("the picture {} is none: {}", source, error.what()));
        }
        Textures()[source] = texture;
        Files::MakeFolders(path.substr(0, path.rfind('/')));
        Files::Write(path, body);
        for (const Ref<Image>& waiter : waiters) ShowFetched(waiter, source, texture);
    });
}

}  // namespace

std::string PictureSource(std::string_view address, std::string_view atlas) {
    if (address.starts_with("http://") || address.starts_with("https://"))
        return Global::IsConfiguredHost(address) ? std::string(address) : std::string();
    // Folders in a bare address are dropped: "x/fish.png" with "atlas_head" becomes
    // "head/fish.png" after picturesUrl, which must bring its own separator. The ":" test turns
    // away other schemes.
    const std::string_view file = FileName(address);
    if (Global::picturesUrl.empty() || address.find(':') != address.npos || !Files::IsPlainName(file) ||
        Stem(file).empty())
        return {};
    if (atlas.starts_with(kAtlasPrefix)) atlas.remove_prefix(kAtlasPrefix.size());
    return fmt::format("{}{}/{}", Global::picturesUrl, atlas, file);
}

void ShowPicture(Ref<Image> img, std::string_view address, std::string_view atlas, std::string_view fallback) {
    const std::string_view stem = Stem(address);
    // With a fallback to show, a name that the atlas lacks is worth a line.
    SpritePtr sprite = stem.empty() ? nullptr : Asset::LoadSprite(atlas, stem, !fallback.empty());
    if (!sprite && !fallback.empty()) sprite = Asset::LoadSprite(atlas, fallback);
    if (!img) return;
    // A null sprite is set as well, so a reused image does not go on showing its former picture.
    img->SetSprite(sprite);
    const std::string source = PictureSource(address, atlas);
    if (source.empty()) {
        // Forgetting the wanted source keeps an earlier request, still under way, from covering
        // this sprite.
        Wanted().erase(img.Get());
        return;
    }
    // This must precede Fetch, which may show a cached texture at once and checks the wanted
    // source first.
    Wanted()[img.Get()] = source;
    Fetch(img, source);
}

void HttpImg(Ref<Image> img, std::string_view url) {
    if (const auto cached = Textures().find(url); cached != Textures().end()) return Show(*img, cached->second);
    // The address is copied because the view may no longer be valid when the response arrives.
    Download(url, [img, address = std::string(url)](const std::string& file) {
        if (!img) return;
        const TexturePtr texture = Texture::Decode(file);
        Show(*img, texture);
        Textures()[address] = texture;
    });
}

void HttpImgPngToNative(std::string_view url) {
    // Decoding and encoding again makes the file a PNG whatever format came. Both finish before
    // the write, so a bad download leaves an earlier file in place.
    Download(url, [](const std::string& file) { Files::Write(SharePicturePath(), Bitmap::Decode(file).EncodePng()); });
}

std::string SharePicturePath() { return Files::DataDir() + "/beauty_share.png"; }

}  // namespace reef::Utils
