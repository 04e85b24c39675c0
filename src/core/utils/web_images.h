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

/// Saves the picture as a PNG file at `SharePicturePath`.
void HttpImgPngToNative(std::string_view url);
std::string SharePicturePath();

}  // namespace Utils
}  // namespace reef
