// The picture that goes with a share: a glimpse of the sea with its light and bubbles, drawn here so that the stand-in
// needs no files.

#include <cmath>

#include "engine/render/bitmap.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

constexpr int kWidth = 640, kHeight = 360, kBubbles = 24;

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
    // Bubbles rising in a loose column: a bright rim and a glint on each.
    for (int bubble = 0; bubble < kBubbles; ++bubble) {
        const float cx = 470 + 60 * std::sin(bubble * 1.7f), cy = kHeight - 30 - bubble * 13.f;
        const float radius = 4 + (bubble * 7 % 11);
        for (int y = static_cast<int>(cy - radius - 1); y <= cy + radius + 1; ++y) {
            for (int x = static_cast<int>(cx - radius - 1); x <= cx + radius + 1; ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                const float distance = std::hypot(x - cx, y - cy);
                const float rim = std::max(0.f, 1 - std::abs(distance - radius) / 1.5f);
                const float glint =
                    std::max(0.f, 1 - std::hypot(x - (cx - radius * 0.4f), y - (cy - radius * 0.4f)) / (radius * 0.3f));
                const float share = std::min(1.f, rim * 0.7f + glint);
                if (share > 0) picture.Set(x, y, Mix(picture.At(x, y), light, share));
            }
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
