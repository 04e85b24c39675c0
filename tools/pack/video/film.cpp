/*
 * Reads a film's recipe from XML and paints its frames in memory. Reading checks the limits and
 * builds a tree of layers whose place, size, angle and alpha are tracks, that is, values over
 * time. DrawFrame turns a frame's number into seconds and has a Frame paint the sea, the layers
 * and the fade before it converts the result to bytes. A frame depends on the recipe, the art and
 * its number but on no other frame, so frames can be drawn in any order.
 */
#include "tools/pack/video/film.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/xml.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

/// The frame is as wide as the design, whatever its pixels.
constexpr float kDesignWidth = 1136;
constexpr int kLargestSide = 1920, kMostFps = 60;
constexpr float kLongestSeconds = 30;
constexpr int kMostBubbles = 200;

// The failure carries no place in the source; ReadLayer catches it and adds the attribute's.
float Number(std::string_view text) {
    const auto number = Strings::TryParseFloat(text);
    if (!number) Fail("\"{}\" is no number", text);
    return *number;
}

FilmLayer ReadLayer(const XmlNode& node) {
    if (node.tag != "layer" && node.tag != "group" && node.tag != "bubbles")
        node.place.Refuse(fmt::format("a film holds no <{}>", node.tag));
    FilmLayer layer{.where = node.place.ToString()};
    if (node.tag == "bubbles") {
        // Bubbles are laid out over the whole frame and ignore a layer's place, so attributes such
        // as x or scale are not accepted.
        node.AllowOnly({"count", "alpha"});
        layer.bubbles = node.Get<int>("count");
        if (layer.bubbles < 1 || layer.bubbles > kMostBubbles)
            node.place.Refuse(fmt::format("bubbles are from 1 to {}", kMostBubbles));
    } else {
        node.AllowOnly({"art", "x", "y", "scale", "angle", "alpha", "mirrored"});
    }
    // A missing attribute leaves the layer's default track as it is.
    const auto track = [&](const char* name, Track& into) {
        if (const auto* attribute = node.Find(name)) {
            try {
                into = Track::Parse(attribute->value);
            } catch (const std::exception& error) {
                attribute->place.Refuse(fmt::format("{}: {}", name, error.what()));
            }
        }
    };
    track("x", layer.x);
    track("y", layer.y);
    track("scale", layer.scale);
    track("angle", layer.angle);
    track("alpha", layer.alpha);
    layer.mirrored = node.Get<bool>("mirrored", false);
    if (node.tag == "layer") {
        layer.art = node.Get<std::string>("art");
        if (!node.children.empty()) node.place.Refuse("a layer is one picture; a <group> holds others");
    } else if (node.tag == "group") {
        if (node.Find("art")) node.place.Refuse("a group has no art of its own");
        // Groups may hold groups; the children keep their order, which is the order of painting.
        for (const XmlNode& child : node.children) layer.children.push_back(ReadLayer(child));
    }
    return layer;
}

void CollectArt(const std::vector<FilmLayer>& layers, std::vector<std::string>& art) {
    for (const FilmLayer& layer : layers) {
        // Keeps the order of first use and drops repeats: a, b, a gives a, b.
        if (!layer.art.empty() && std::find(art.begin(), art.end(), layer.art) == art.end()) art.push_back(layer.art);
        CollectArt(layer.children, art);
    }
}

/// x' = a x + b y + c, y' = d x + e y + f.
struct Affine {
    // The defaults leave each point where it is, so {} can stand as the parent of the outermost
    // layers.
    float a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;

    // The right-hand map is applied first: Move(10, 0) * Stretch(2, 2) takes an x of 3 to 16, and
    // the other order takes it to 26.
    Affine operator*(const Affine& o) const {
        return {a * o.a + b * o.d, a * o.b + b * o.e, a * o.c + b * o.f + c,
                d * o.a + e * o.d, d * o.b + e * o.e, d * o.c + e * o.f + f};
    }
    // Leads back from result to origin. For the map that takes 3 to 16 above, a becomes 0.5 and c
    // becomes -5, and 16 gives 3 again.
    Affine Inverse() const {
        const float det = a * e - b * d;
        return {e / det, -b / det, (b * f - c * e) / det, -d / det, a / det, (c * d - a * f) / det};
    }
};

Affine Move(float x, float y) { return {1, 0, x, 0, 1, y}; }
Affine Stretch(float x, float y) { return {x, 0, 0, 0, y, 0}; }
// Anticlockwise where y points up: 90 degrees take (1, 0) to (0, 1).
Affine Turn(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), -std::sin(radians), 0, std::sin(radians), std::cos(radians), 0};
}

/// Premultiplied, from 0 to 1.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

// Red sits in the lowest byte and alpha in the highest, the order in which Finish packs them.
Pixel Unpack(uint32_t packed) {
    return {static_cast<float>(packed & 255) / 255, static_cast<float>(packed >> 8 & 255) / 255,
            static_cast<float>(packed >> 16 & 255) / 255, static_cast<float>(packed >> 24) / 255};
}

/// Between the pixels' centres, clear outside the picture.
Pixel Sample(const Raster& picture, float x, float y) {
    // A pixel's centre lies at a half: an x of 2.5 reads pixel 2 alone, and an x of 3 takes half
    // of pixel 2 and half of pixel 3.
    const float fx = x - 0.5f, fy = y - 0.5f;
    // A bare cast would round -0.3 up to 0 and make a weight negative; floor gives -1.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Pixel sum;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = x0 + dx, py = y0 + dy;
            // A neighbour outside adds nothing, so the picture's border fades out smoothly instead
            // of ending in steps.
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            const float weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            const Pixel p = Unpack(picture.At(px, py));
            sum.r += p.r * weight, sum.g += p.g * weight, sum.b += p.b * weight, sum.a += p.a * weight;
        }
    }
    return sum;
}

// Holds references to the recipe and the art, so both must outlive it.
class Frame {
public:
    Frame(const FilmRecipe& film, const FilmArt& art, float seconds)
        : film(film), art(art), seconds(seconds), pixels(static_cast<size_t>(film.width) * film.height) {}

    void PaintSea() {
        for (int row = 0; row < film.height; ++row) {
            // Measured at the middle of the row: of 540 rows the first has a share of 0.5 / 540.
            const float share = (static_cast<float>(row) + 0.5f) / static_cast<float>(film.height);
            const Pixel colour{std::lerp(film.top.r, film.bottom.r, share), std::lerp(film.top.g, film.bottom.g, share),
                               std::lerp(film.top.b, film.bottom.b, share), 1};
            std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(row) * film.width, film.width, colour);
        }
    }

    /// Each bubble has its own lane, size and pace, from a fixed sequence, and rises and wobbles as it goes.
    void PaintBubbles(int count, float alpha) {
        // The same seed in each frame gives a bubble the same lane, size and pace throughout the
        // film. It must not be 0, from which this generator would never get away.
        uint32_t seed = 2463534242u;
        const auto next = [&seed] {
            seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
            return static_cast<float>(seed % 10000) / 10000;
        };
        for (int n = 0; n < count; ++n) {
            // Four draws to a bubble, in this order. A higher count thus adds bubbles without
            // changing the earlier ones. The size is a radius from 3 to 12 design units, and the
            // pace is the share of a full rise made in a second.
            const float lane = next(), start = next(), size = 3 + 9 * next(), pace = 0.08f + 0.12f * next();
            // Starts over after a full rise: from 0.9 at a pace of 0.1, two seconds lead to 1.1,
            // which becomes 0.1.
            const float rise = std::fmod(start + seconds * pace, 1.f);
            const float x = (lane + 0.015f * std::sin(seconds * 3 + lane * 40)) * static_cast<float>(film.width);
            // Runs from below the bottom edge to above the top. In a frame of 960 by 540 a bubble
            // goes from 594 to -54 with a radius of about 10 at most, so its jump back is out of
            // sight.
            const float y = (1.1f - 1.2f * rise) * static_cast<float>(film.height);
            PaintBubble(x, y, size * static_cast<float>(film.width) / kDesignWidth, alpha);
        }
    }

    void PaintLayers(const std::vector<FilmLayer>& layers, const Affine& parent, float parentAlpha) {
        for (const FilmLayer& layer : layers) {
            // Alphas multiply down the tree: 0.5 in a group of 0.5 gives 0.25. Each child is
            // blended by itself, so overlapping children of a faint group show through each other.
            const float alpha = parentAlpha * std::clamp(layer.alpha.At(seconds), 0.f, 1.f);
            const float scale = layer.scale.At(seconds);
            // Read from the right: the picture is mirrored and scaled about its pivot, then
            // turned, then moved, then placed by its parent. Mirroring comes before the turn and
            // so doesn't reverse the layer's own angle.
            const Affine place = parent * Move(layer.x.At(seconds), layer.y.At(seconds)) *
                                 Turn(layer.angle.At(seconds)) * Stretch(layer.mirrored ? -scale : scale, scale);
            // A clear group is skipped together with its children.
            if (alpha <= 0) continue;
            if (layer.bubbles) {
                PaintBubbles(layer.bubbles, alpha);
            } else if (layer.art.empty()) {
                PaintLayers(layer.children, place, alpha);
            } else {
                // The lookup throws for a missing name; FilmRecipe::Art lists the names that are
                // needed here.
                PaintPicture(art.at(layer.art), place, alpha);
            }
        }
    }

    // The darker of the two fades wins, and a fade of 0 is skipped before it can divide. In a film
    // of 4 seconds at 25 fps with a fade-out of 0.5, the last frame, at 3.96, has a light of 0.08.
    void Fade() {
        float light = 1;
        if (film.fadeIn > 0) light = std::min(light, seconds / film.fadeIn);
        if (film.fadeOut > 0) light = std::min(light, (film.seconds - seconds) / film.fadeOut);
        light = std::clamp(light, 0.f, 1.f);
        for (Pixel& p : pixels) p.r *= light, p.g *= light, p.b *= light;
    }

    Raster Finish() const {
        Raster out(film.width, film.height);
        // Clamped before the conversion, as a negative value would wrap to a huge unsigned one. A
        // value of 0.5 becomes 128.
        const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        for (size_t i = 0; i < pixels.size(); ++i)
            out.pixels[i] = byte(pixels[i].r) | byte(pixels[i].g) << 8 | byte(pixels[i].b) << 16 | 255u << 24;
        return out;
    }

    /// From design units about the centre, y up, to the frame's pixels from the top left.
    Affine Screen() const {
        // At a width of 960 a unit is 0.845 pixels, the origin lands at (480, y of the middle),
        // and an x of 568 reaches the right edge.
        const float perUnit = static_cast<float>(film.width) / kDesignWidth;
        return Move(static_cast<float>(film.width) / 2, static_cast<float>(film.height) / 2) *
               Stretch(perUnit, -perUnit);
    }

private:
    // The point must lie inside the frame; the callers clip their loops to it. The colour is
    // already multiplied by its own alpha, so the layer's alpha scales both. The alpha below is
    // left alone, because the sea has made it 1.
    void Over(int x, int y, Pixel p, float alpha) {
        Pixel& under = pixels[static_cast<size_t>(y) * film.width + x];
        const float keep = 1 - p.a * alpha;
        under.r = under.r * keep + p.r * alpha, under.g = under.g * keep + p.g * alpha;
        under.b = under.b * keep + p.b * alpha;
    }

    void PaintBubble(float cx, float cy, float radius, float alpha) {
        // Clipped to the frame with a pixel to spare. For a bubble wholly outside, the first bound
        // passes the last and the loops don't run.
        const int left = std::max(0, static_cast<int>(cx - radius - 1)),
                  right = std::min(film.width - 1, static_cast<int>(cx + radius + 1));
        const int top = std::max(0, static_cast<int>(cy - radius - 1)),
                  bottom = std::min(film.height - 1, static_cast<int>(cy + radius + 1));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                const float distance = std::sqrt(dx * dx + dy * dy) / radius;
                if (distance > 1) continue;
                // A bright rim, a clear middle and a glint at the upper left.
                const float rim =
                    std::clamp((distance - 0.7f) / 0.3f, 0.f, 1.f) * std::clamp((1 - distance) * radius, 0.f, 1.f);
                // Centred 0.35 of the radius left of and above the middle, and gone at a quarter
                // of the radius from there. Here y points down, so the negative offset is up.
                const float glint = std::max(0.f, 1 - std::hypot(dx / radius + 0.35f, dy / radius + 0.35f) / 0.25f);
                // At 0.9 of a radius of 10 the rim is 0.67, which gives 0.4 where there is no
                // glint. Over the last pixel the rim falls to 0, which softens the outline.
                const float a = 0.1f + 0.45f * rim + 0.5f * glint;
                Over(x, y, {0.85f * a, 0.95f * a, a, a}, 0.8f * alpha);
            }
        }
    }

    // The pivot is a share of the picture's size, with y counted from the bottom: in a picture of
    // 100 by 50, a pivot of (0.5, 0) is the pixel position (50, 50).
    void PaintPicture(const FilmPicture& picture, const Affine& place, float alpha) {
        const Raster& source = picture.pixels;
        const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
        // Picture pixels from the top left, to design units about its pivot, y up.
        const Affine fromPicture = Screen() * place * Stretch(1 / picture.scale, -1 / picture.scale) *
                                   Move(-picture.pivot.x * w, -(1 - picture.pivot.y) * h);
        // The loops walk over the frame and look up each pixel in the picture. Going the other way
        // would leave holes wherever the picture is enlarged.
        const Affine toPicture = fromPicture.Inverse();
        // The map keeps straight lines straight, so the outermost points of a turned picture are
        // among its four corners.
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const auto& [cx, cy] : {std::pair{0.f, 0.f}, {w, 0.f}, {0.f, h}, {w, h}}) {
            const float x = fromPicture.a * cx + fromPicture.b * cy + fromPicture.c;
            const float y = fromPicture.d * cx + fromPicture.e * cy + fromPicture.f;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
        const int x0 = std::max(0, static_cast<int>(std::floor(left))),
                  x1 = std::min(film.width - 1, static_cast<int>(std::ceil(right)));
        const int y0 = std::max(0, static_cast<int>(std::floor(top))),
                  y1 = std::min(film.height - 1, static_cast<int>(std::ceil(bottom)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // The pixel's centre, which Sample expects.
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const Pixel p = Sample(source, toPicture.a * px + toPicture.b * py + toPicture.c,
                                       toPicture.d * px + toPicture.e * py + toPicture.f);
                if (p.a > 0) Over(x, y, p, alpha);
            }
        }
    }

    const FilmRecipe& film;
    const FilmArt& art;
    float seconds;
    std::vector<Pixel> pixels;
};

}  // namespace

// Reads one of three forms: a wave, a single number that holds throughout, or keys such as
// "0:10,2:30".
Track Track::Parse(std::string_view text) {
    Track track;
    const auto words = Strings::Tokens(text, " ");
    if (!words.empty() && words[0] == "wave") {
        if (words.size() != 3 && words.size() != 4) Fail("a wave is written \"wave depth period [delay]\"");
        track.keys = {{0, 0}};
        track.waveDepth = Number(words[1]);
        track.wavePeriod = Number(words[2]);
        if (words.size() == 4) track.waveDelay = Number(words[3]);
        // At recognises a wave by a period above 0, and divides by it.
        if (track.wavePeriod <= 0) Fail("a wave's period is more than 0");
        return track;
    }
    for (const std::string& piece : Strings::Split(text, ',')) {
        const auto pair = Strings::Split(Strings::Trim(piece), ':');
        if (pair.size() == 1 && Strings::Split(text, ',').size() == 1) return Track{{{0, Number(pair[0])}}};
        if (pair.size() != 2) Fail("a track is one number or keys written seconds:value");
        const Key key{Number(pair[0]), Number(pair[1])};
        // Strictly rising times let At search from the front and keep its division away from 0.
        if (!track.keys.empty() && key.seconds <= track.keys.back().seconds) Fail("the keys' times must rise");
        track.keys.push_back(key);
    }
    return track;
}

// "wave 10 4 1" is a quarter of the way round at 2 seconds and gives 10. Keys hold the first value
// before their start and the last one after their end. There must be at least one key.
float Track::At(float seconds) const {
    if (wavePeriod > 0) return waveDepth * std::sin((seconds - waveDelay) * 2 * std::numbers::pi_v<float> / wavePeriod);
    if (seconds <= keys.front().seconds) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (seconds < keys[i].seconds) {
            const Key& from = keys[i - 1];
            // For "0:10,2:30" at 0.5 seconds the share is 0.25 and the value 15.
            return std::lerp(from.value, keys[i].value, (seconds - from.seconds) / (keys[i].seconds - from.seconds));
        }
    }
    return keys.back().value;
}

FilmRecipe FilmRecipe::Read(std::string_view path, std::string_view xml) {
    const XmlNode root = XmlNode::Read(xml, path);
    if (root.tag != "film") root.place.Refuse("a film recipe is a <film>");
    root.AllowOnly({"size", "fps", "seconds", "top", "bottom", "fade", "sound"});
    FilmRecipe film;
    const Vec2 size = root.Get<Vec2>("size", Vec2(960, 540));
    // The cast drops fractions; the comparison with the size as written then refuses a width such
    // as 960.5.
    film.width = static_cast<int>(size.x), film.height = static_cast<int>(size.y);
    if (film.width < 16 || film.height < 16 || film.width > kLargestSide || film.height > kLargestSide ||
        film.width % 2 || film.height % 2 || size.x != static_cast<float>(film.width) ||
        size.y != static_cast<float>(film.height))
        root.place.Refuse(fmt::format("a film's size is two even whole numbers from 16 to {}", kLargestSide));
    film.fps = root.Get<int>("fps", 25);
    if (film.fps < 1 || film.fps > kMostFps) root.place.Refuse(fmt::format("fps is from 1 to {}", kMostFps));
    film.seconds = root.Get<float>("seconds", 4);
    // Put as a negation so that a value that is not a number is refused too.
    if (!(film.seconds > 0 && film.seconds <= kLongestSeconds))
        root.place.Refuse(fmt::format("a film lasts more than 0 and at most {} seconds", kLongestSeconds));
    film.top = root.Get<Color>("top", film.top);
    film.bottom = root.Get<Color>("bottom", film.bottom);
    const Vec2 fade = root.Get<Vec2>("fade", Vec2(0));
    film.fadeIn = fade.x, film.fadeOut = fade.y;
    film.sound = root.Get<std::string>("sound", "");
    for (const XmlNode& child : root.children) film.layers.push_back(ReadLayer(child));
    return film;
}

// 4 seconds at 25 fps make 100 frames. A film of 0.01 seconds would round to none, so it gets one.
int FilmRecipe::FrameCount() const { return std::max(1, static_cast<int>(std::lround(seconds * fps))); }

std::vector<std::string> FilmRecipe::Art() const {
    std::vector<std::string> art;
    CollectArt(layers, art);
    return art;
}

Raster DrawFrame(const FilmRecipe& film, const FilmArt& art, int frame) {
    Frame picture(film, art, static_cast<float>(frame) / static_cast<float>(film.fps));
    // The sea overwrites each pixel and so comes first; the fade has to dim everything painted and
    // so comes last.
    picture.PaintSea();
    picture.PaintLayers(film.layers, {}, 1);
    picture.Fade();
    return picture.Finish();
}

}  // namespace reef
