#include "core/utils/web_images.h"

#include <map>

#include "core/logging.h"
#include "core/utils/web.h"
#include "engine/base/error.h"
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
    const auto sprite = std::make_shared<Sprite>(*Sprite::FromTexture(texture));
    sprite->pivot = {0, 0};
    img.SetSprite(sprite);
}

void Download(std::string_view url, Callback<void(const std::string& file)> use) {
    if (url.empty()) return GameLogger::LogWarning("HttpImgCoroutine : URL is empty or null.");
    HttpGet(url, kNoTimeout, [use](int code, const std::string& text) {
        if (code != kHttpOk) return GameLogger::LogWarning(text);
        try {
            use(text);
        } catch (const Error& error) {
            GameLogger::LogWarning(error.what());
        }
    });
}

}  // namespace

void HttpImg(Ref<Image> img, std::string_view url) {
    if (const auto cached = Textures().find(url); cached != Textures().end()) return Show(*img, cached->second);
    Download(url, [img, address = std::string(url)](const std::string& file) {
        if (!img) return;
        const TexturePtr texture = Texture::Decode(file);
        Show(*img, texture);
        Textures()[address] = texture;
    });
}

void HttpImgPngToNative(std::string_view url) {
    Download(url, [](const std::string& file) { Files::Write(SharePicturePath(), Bitmap::Decode(file).EncodePng()); });
}

std::string SharePicturePath() { return Files::DataDir() + "/beauty_share.png"; }

}  // namespace reef::Utils
