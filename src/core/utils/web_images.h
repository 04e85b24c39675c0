#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace reef {

class Image;

/// Pictures from the web. A failure is a warning in the log and changes nothing.
namespace Utils {

/// Shows the picture: at once if it has been shown before in this run, and else when it has arrived.
void HttpImg(Ref<Image> img, std::string_view url);

/// A picture that the server names by its address, such as a prize's or a player's head: the sprite of the atlas
/// that has the address's file name shows at once, or else the atlas's `fallback`. The picture itself then comes from
/// the web when the address is on one of the game's own hosts, or from the content network's pictures when it is a
/// bare name, and is kept in the data folder for the next time. What the web cannot give leaves the sprite.
void ShowPicture(Ref<Image> img, std::string_view address, std::string_view atlas, std::string_view fallback = {});
/// Where `ShowPicture` fetches an address from, or nothing for an address that is left to the sprite.
std::string PictureSource(std::string_view address, std::string_view atlas);

/// Saves the picture as a PNG file at `SharePicturePath`.
void HttpImgPngToNative(std::string_view url);
std::string SharePicturePath();

}  // namespace Utils
}  // namespace reef
