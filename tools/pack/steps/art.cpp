/*
 * Turns SVG sources into atlases, single textures and PNG icons. PackArt takes the sources by
 * folder, groups the atlas sheets by the folder they are in, and shares one ArtLibrary between the
 * queueing functions. Those cut the drawings at once, because the job's key is made from them, and
 * leave the drawing and encoding to the job.
 */
#include <map>
#include <memory>

#include "engine/base/error.h"
#include "engine/render/bitmap.h"
#include "engine/text/strings.h"
#include "tools/pack/art/art_library.h"
#include "tools/pack/art/atlas.h"

namespace reef {
namespace {

constexpr std::string_view kExtension = ".svg";

using Library = std::shared_ptr<const ArtLibrary>;

void QueueAtlas(PackRun& run, const Library& art, const std::string& stem, const std::vector<std::string>& sheets) {
    std::vector<Drawing> drawings;
    std::map<std::string, std::string> drawnAt;
    std::string key = stem;
    for (const std::string& sheet : sheets) {
        // "atlas/<atlas>/<group>/<sheet>.svg"
        const auto folders = Strings::Split(sheet, '/');
        // "atlas/ui/shop/a.svg" has four parts and the group "shop"; "atlas/ui/a.svg" has three
        // and no group.
        const std::string group = folders.size() > 3 ? folders[2] : "";
        for (Drawing& drawing : art->CutSource(sheet)) {
            drawing.pageGroup = group;
            // The group travels to BuildAtlas with the drawing, so moving a sheet to another group
            // must change the key.
            key += group;
            // Names are unique across all sheets of an atlas; emplace keeps the first place for
            // the message.
            if (const auto [first, added] = drawnAt.emplace(drawing.name, drawing.where); !added)
                Fail("{}: the sprite \"{}\" is already drawn at {}", drawing.where, drawing.name, first->second);
            key += art->Key(drawing);
            drawings.push_back(std::move(drawing));
        }
    }
    // Captured by value, since the job runs after this function has returned; the shared pointer
    // keeps the library alive until then.
    run.Queue({key, [=] { return BuildAtlas(stem, drawings, art->Draw(drawings)); }});
}

void QueueTexture(PackRun& run, const Library& art, const std::string& source) {
    const auto drawings = art->CutSource(source);
    if (drawings.size() != 1) Fail("{}: a texture is one picture; sheets belong in an atlas", drawings[1].where);
    const std::string name = source.substr(0, source.size() - kExtension.size()) + ".tex";
    // The name is part of the result, so it is part of the key as well.
    run.Queue({name + art->Key(drawings[0]), [=] {
                   return std::vector<PackedAsset>{{name, art->Draw(drawings)[0].Encode(drawings[0].scale)}};
               }});
}

/// The desktop wants a window's icon as a plain picture, with straight alpha.
std::string AsPng(const Raster& raster) {
    Bitmap picture{raster.width, raster.height};
    for (const uint32_t pixel : raster.pixels) {
        const uint32_t alpha = pixel >> 24;
        // Divides the alpha out again: a red of 64 under an alpha of 128 becomes 127. Clear pixels
        // become black, which avoids a division by zero.
        for (const int shift : {0, 8, 16}) picture.rgba.push_back(alpha ? (pixel >> shift & 255) * 255 / alpha : 0);
        picture.rgba.push_back(alpha);
    }
    return picture.EncodePng();
}

void QueueIcon(PackRun& run, const Library& art, const std::string& source) {
    const auto drawings = art->CutSource(source);
    const std::string name = source.substr(0, source.size() - kExtension.size()) + ".png";
    run.Queue({name + art->Key(drawings.at(0)), [=] {
                   return std::vector<PackedAsset>{{name, AsPng(art->Draw(drawings)[0])}};
               }});
}

void PackArt(PackRun& run) {
    const auto textures = run.Take("textures", kExtension);
    std::map<std::string, std::vector<std::string>> sheetsOfAtlas;
    for (const std::string& name : run.Take("atlas", kExtension)) {
        const auto folders = Strings::Split(name, '/');
        // "atlas/a.svg" splits into two parts and names no atlas. The other sheets are still
        // looked at, so one run can report several.
        if (folders.size() < 3)
            run.Refuse(name, 1, "a sheet belongs in the folder of its atlas");
        else
            sheetsOfAtlas["atlas/" + folders[1]].push_back(name);
    }

    const Library art = std::make_shared<ArtLibrary>(run);
    for (const auto& [stem, sheets] : sheetsOfAtlas) QueueAtlas(run, art, stem, sheets);
    for (const std::string& source : textures) QueueTexture(run, art, source);
    for (const std::string& source : run.Take("icon", kExtension)) QueueIcon(run, art, source);
}

const PackStep kStep{"art", PackArt};

}  // namespace
}  // namespace reef
