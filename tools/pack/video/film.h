#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "tools/pack/art/raster.h"

namespace reef {

/// A number over a film's time: "3" holds, "0:-200, 4:900" runs straight between its keys and holds past the ends,
/// and "wave 12 1.5" swings from -12 to 12 and back every 1.5 seconds; "wave 12 1.5 0.2" does so 0.2 seconds late.
struct Track {
    struct Key {
        float seconds, value;
    };
    std::vector<Key> keys;
    float waveDepth = 0, wavePeriod = 0, waveDelay = 0;

    /// Throws for text that is no track.
    static Track Parse(std::string_view text);
    float At(float seconds) const;
};

/// One piece of a scene: a picture, or a group that moves the pieces inside it. Positions are design units from the
/// frame's centre, y up; angles are degrees, anticlockwise.
struct FilmLayer {
    /// "atlas/fish/angelfish.svg#angelfish_body", or a file that is one picture; empty for a group.
    std::string art;
    Track x{{{0, 0}}}, y{{{0, 0}}}, scale{{{0, 1}}}, angle{{{0, 0}}}, alpha{{{0, 1}}};
    bool mirrored = false;
    /// A <bubbles> layer: this many rising over the whole frame, each on its own lane, size and pace.
    int bubbles = 0;
    std::vector<FilmLayer> children;
    std::string where;
};

/// A short film drawn from the content's own art: a sea of two colours, and layers of pictures and bubbles moved along
/// tracks, with a fade in and out of black.
struct FilmRecipe {
    int width = 960, height = 540, fps = 25;
    float seconds = 4;
    Color top = Color::FromBytes(18, 120, 190), bottom = Color::FromBytes(4, 30, 70);
    float fadeIn = 0, fadeOut = 0;
    /// A sound recipe's name (content/sounds), played from the start and faded out with the pictures; empty for none.
    std::string sound;
    std::vector<FilmLayer> layers;

    /// Mistakes are thrown as "path:line: message".
    static FilmRecipe Read(std::string_view path, std::string_view xml);

    int FrameCount() const;
    /// Every art reference of the layers, groups included, in order.
    std::vector<std::string> Art() const;
};

/// A picture of the art as a film draws it.
struct FilmPicture {
    Raster pixels;
    /// Pixels to a design unit.
    float scale = 1;
    /// The point that the layer's position places, in shares of the picture from its bottom left.
    Vec2 pivot{0.5f};
};

/// The pictures of a film's art, by reference.
using FilmArt = std::map<std::string, FilmPicture>;

/// One picture of the film: premultiplied pixels as a `Raster` holds them, fully opaque.
Raster DrawFrame(const FilmRecipe& film, const FilmArt& art, int frame);

}  // namespace reef
