// The picture that goes with a share: a glimpse of the sea, drawn here so that the stand-in needs no files.

#include <cmath>

#include "engine/render/bitmap.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

constexpr int kWidth = 640, kHeight = 360;

Color Mix(Color a, Color b, float share) {
    return {std::lerp(a.r, b.r, share), std::lerp(a.g, b.g, share), std::lerp(a.b, b.b, share), 1};
}

std::string Draw() {
    const Color surface{0.16f, 0.62f, 0.92f, 1}, deep{0.02f, 0.13f, 0.36f, 1}, light{0.85f, 0.96f, 1, 1};
    Bitmap picture = Bitmap::Filled(kWidth, kHeight, deep);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Color colour = Mix(surface, deep, static_cast<float>(y) / kHeight);
            // Light shafts from the surface, fading with depth.
            const float shaft = std::pow(std::max(0.f, std::sin((x + y * 0.45f) * 0.018f)), 8.f);
            colour = Mix(colour, light, shaft * 0.35f * (1 - static_cast<float>(y) / kHeight));
            picture.Set(x, y, colour);
        }
    }
    return picture.EncodePng();
}

WebReply SharePicture(const WebCall&) {
    static const std::string png = Draw();
    return {"image/png", png};
}

const Route kRoutes[] = {{"vx3/web/share/fish_share.jpg", {Signed::No, &SharePicture}}};

}  // namespace
}  // namespace reef::standin
