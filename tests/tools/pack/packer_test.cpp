/*
 * Packs small projects written on the spot and reads the result back through the engine's own
 * classes. A typical test writes sources, packs, expects no problems, mounts the packed folder and
 * then looks at sprites, texts or manifests. Packing the same project again shows what the packer
 * carries over from one run to the next: changed references, refused sources and version numbers.
 * Halving a page is tested on a raster alone.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/resources/content.h"
#include "engine/resources/location.h"
#include "engine/resources/manifest.h"
#include "engine/resources/mount.h"
#include "engine/resources/source_pack.h"
#include "tests/support/pack_project.h"
#include "tools/pack/art/raster.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Reads the pixel in the middle of the sprite's place on its page. The sprite's v runs upwards and
// the raster's rows run downwards, hence 1 - y. Pixels have alpha in the top byte, then blue,
// green and red, so opaque red is 0xFF0000FF.
uint32_t CentrePixel(const Sprite& sprite) {
    const Raster page = Raster::Decode(Content::Read(sprite.texture->Name() + ".tex").value());
    const Vec2 centre = (sprite.uv.min + sprite.uv.max) / 2.f;
    return page.At(static_cast<int>(centre.x * page.width), static_cast<int>((1 - centre.y) * page.height));
}

// A gradient with a single stop paints one flat colour, so a test can change the colour of a shape
// without touching the file that holds the shape.
std::string SharedPaint(std::string_view colour) {
    return fmt::format(R"(<svg><linearGradient id="paint"><stop stop-color="{}"/></linearGradient></svg>)", colour);
}

TEST(Packer, CutsSheetsIntoTrimmedPremultipliedSprites) {
    const PackProject project;
    project.Write("content/defs/paint.svg", SharedPaint("#f00"));
    // The sheet uses #paint without defining it; the definition comes from content/defs. Both
    // sprites draw the same small block, so they differ just in their size and attributes.
    project.Write("content/atlas/kit/sheet.svg", R"x(<svg fill-opacity="0.4">
        <defs><rect id="block" x="10" y="2" width="10" height="4" fill="url(#paint)"/></defs>
        <svg id="chip" x="500" width="20" height="20" data-pivot="0.5 0"><use href="#block"/></svg>
        <svg id="plate" width="30" height="20" data-border="1 2 3 4" data-scale="1"><use href="#block"/></svg>
    </svg>)x");
    ASSERT_THAT(project.Pack().problems, IsEmpty());
    MountPackedFolder(project.Packed());

    const SpritePtr chip = Sprite::Find("kit/chip"), plate = Sprite::Find("kit/plate");
    ASSERT_TRUE(chip && plate);
    EXPECT_EQ(chip->size, Vec2(20, 20));
    EXPECT_EQ(chip->pivot, Vec2(0.5f, 0));
    // The chip is packed at two pixels a unit, 40 by 40. Its block covers 20 to 40 across and 28
    // to 36 up from the bottom; one pixel of margin makes that 19 to 40, cut at the sprite's edge,
    // and 27 to 37.
    EXPECT_EQ(chip->visible.min, Vec2(19, 27) / 40.f);
    EXPECT_EQ(chip->visible.max, Vec2(40, 37) / 40.f);
    // An opacity of 0.4 gives 0.4 * 255 = 102 = 0x66 for alpha, and premultiplied red comes to the
    // same value.
    EXPECT_EQ(CentrePixel(*chip), 0x66000066u);
    EXPECT_EQ(plate->size, Vec2(30, 20));
    // The source says 1 2 3 4: the second and fourth widths change places in the sprite.
    EXPECT_EQ(plate->border, Vec4(1, 4, 3, 2));
    // The plate is not trimmed, although its block covers a small part of it.
    EXPECT_EQ(plate->visible.Size(), Vec2(1));
    // Each page has a copy at half size, its pixels the means of four.
    const Raster page = Raster::Decode(Content::Read(chip->texture->Name() + ".tex").value());
    const Raster half = Raster::Decode(Content::Read(chip->texture->Name() + ".half.tex").value());
    EXPECT_EQ(half.width, (page.width + 1) / 2);
    EXPECT_EQ(half.height, (page.height + 1) / 2);
    // UVs are fractions of the page, so the same ones find the sprite on the half-size copy. The
    // centre lies inside the flat block, where a mean of four equal pixels leaves the colour as it
    // was.
    const Vec2 centre = (chip->uv.min + chip->uv.max) / 2.f;
    EXPECT_EQ(half.At(static_cast<int>(centre.x * half.width), static_cast<int>((1 - centre.y) * half.height)),
              0x66000066u);

    // The cache must notice a change that reaches the sprite only through two references.
    project.Write("content/defs/paint.svg", SharedPaint("blue"));
    ASSERT_THAT(project.Pack().problems, IsEmpty());
    MountPackedFolder(project.Packed());
    EXPECT_EQ(CentrePixel(*Sprite::Find("kit/chip")), 0x66660000u);
}

TEST(Packer, SpillsAnAtlasOverPagesAndGivesItsFoldersPagesOfTheirOwn) {
    const PackProject project;
    // Writes one sprite to a file. It takes its name from the atlas and the file, as in "big/red".
    const auto square = [&](std::string_view path, std::string_view colour, int side) {
        project.Write(fmt::format("content/atlas/{}.svg", path),
                      fmt::format(R"(<svg viewBox="0 0 {0} {0}"><rect width="{0}" height="{0}" fill="{1}"/></svg>)",
                                  side, colour));
    };
    square("big/red", "red", 600);
    square("big/lime", "lime", 600);
    square("big/dot", "blue", 10);
    // The folders below the atlas decide the page but drop out of the name: this one is found as
    // "big/pin", and the next as "big/peg".
    square("big/table/pin", "blue", 10);
    square("big/table/deep/peg", "red", 10);
    ASSERT_THAT(project.Pack().problems, IsEmpty());
    MountPackedFolder(project.Packed());
    EXPECT_EQ(CentrePixel(*Sprite::Find("big/red")), 0xFF0000FFu);
    EXPECT_EQ(CentrePixel(*Sprite::Find("big/lime")), 0xFF00FF00u);
    EXPECT_EQ(CentrePixel(*Sprite::Find("big/pin")), 0xFFFF0000u);
    const auto page = [](std::string_view name) { return Sprite::Find(name)->texture; };
    EXPECT_NE(page("big/red"), page("big/lime"));
    // The dot fits beside either large square, and the test leaves open which.
    EXPECT_TRUE(page("big/dot") == page("big/red") || page("big/dot") == page("big/lime"));
    // A folder's sprites keep their names and share a small page, with its subfolders, apart from the rest.
    EXPECT_EQ(page("big/pin"), page("big/peg"));
    for (const char* other : {"big/red", "big/lime", "big/dot"}) EXPECT_NE(page("big/pin"), page(other));
    // The width shows that a page shrinks to what it holds.
    EXPECT_LE(page("big/pin")->Width(), 64);
}

TEST(Packer, HalvesAPageByMeansOfFourAndClearsBeyondAnOddEdge) {
    Raster page(3, 2);
    page.pixels = {0xFF0000FF, 0xFF0000FF, 0x80808080,  // opaque red twice, then a half-clear grey
                   0x00000000, 0xFF0000FF, 0x80808080};
    const Raster half = page.Halved();
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // 255 * 3 / 4 is 191, or 0xBF, in both alpha and red. In the next pixel the missing fourth
    // column counts as clear: two pixels of 0x80 and two of 0 average 0x40.
    EXPECT_EQ(half.At(0, 0), 0xBF0000BFu);  // three of four red
    EXPECT_EQ(half.At(1, 0), 0x40404040u);  // the grey column beside a clear one
}

TEST(Packer, MergesTextsAndTheHotModule) {
    const PackProject project;
    // The comment, the carriage return and the blank line must go, but the space after the text
    // must stay.
    project.Write("content/texts/a.tsv", "# about a\nstring_a\t甲 \r\n\n");
    // A key with a tab and nothing after it is a valid, empty text.
    project.Write("content/texts/b.tsv", "string_b\t\n");
    project.Write("hot/login/panel.lua", "return 1\n");
    ASSERT_THAT(project.Pack().problems, IsEmpty());
    MountPackedFolder(project.Packed());

    EXPECT_EQ(Content::Read(kLanguageTableAsset), "key\tstring_zhcn\nstring_a\t甲 \nstring_b\t\n");
    const std::string module = Content::Read(kHotModuleAsset).value();
    EXPECT_THAT(SourcePack::Decode(module), ElementsAre(testing::Pair("login/panel.lua", "return 1\n")));
    // A module that lacks its last byte must throw, not decode in part.
    EXPECT_ANY_THROW(SourcePack::Decode(module.substr(0, module.size() - 1)));
}

TEST(Packer, RefusesWithFileAndLineUntilMended) {
    // This sound project is what the cases below break. Its text, sprite and effect are also the
    // first holders of the names that some cases define again.
    const PackProject project;
    project.Write("content/groups/all.tsv", "scenes/boot.\tbuiltin\n");
    project.Write("content/texts/a.tsv", "string_a\ta\n");
    project.Write("content/atlas/kit/dot.svg", R"(<svg width="4" height="4"/>)");
    project.Write("content/effect/a/spark.xml", R"(<Node name="spark"/>)");
    ASSERT_THAT(project.Pack().problems, IsEmpty());
    const auto goodPack = Files::List(project.Packed());

    // The expected problem is what follows the path, so it begins with the line number.
    const struct {
        const char *path, *text, *problem;
    } cases[] = {
        {"content/texts/b.tsv", "\nstring_a\tagain",
         ":2: the key \"string_a\" is already defined at content/texts/a.tsv:1"},
        {"content/texts/b.tsv", "string_b has no tab", ":1: expected a key"},
        {"content/tables/ct_a.tsv", "id\tname\n1\tone\n2\n", ":3: 1 cells"},
        {"content/tables/cj_a.json", "{", ":1: "},
        {"hot/main.lua", "local a = 1\nlocal = 2", ":2: <name> expected"},
        {"content/atlas/kit/b.svg", "<svg>\n<g>\n</svg>", ":3: "},
        {"content/atlas/kit/b.svg", "<svg width='4' height='4'>\n<use href='#gone'/></svg>", ":2: nothing has the id"},
        {"content/atlas/kit/b.svg", "<svg width='4' height='4' data-border='3'/>", ":1: data-border does not fit"},
        {"content/atlas/kit/e.svg", "<svg>\n<svg id='dot' width='4' height='4'/></svg>",
         ":2: the sprite \"dot\" is already"},
        {"content/effect/b/spark.xml", "<Node name='spark'/>", ":1: content/effect/a/spark.xml has the same name"},
        {"content/ui/a/b.xml", "<Node name='b'>\n<NoSuchThing/></Node>", ":2: "},
        {"content/ui/a/b.xml", "<Node name='b'>\n<Image sprite='kit/gone'/></Node>", ":2: "},
        {"content/ui/a/b.xml", "<Node name='b'>\n<Text text='string_gone'/></Node>",
         ":2: unknown text \"string_gone\""},
        {"content/ui/a/b.xml", "<Node name='b'>\n<Button sound='gone'/></Node>", ":2: unknown sound \"gone\""},
        {"content/scenes/boot.xml", "<Scene>\n<Image name='a' sprite='kit/dot'/></Scene>", ":2: "},
    };
    for (const auto& [path, text, problem] : cases) {
        project.Write(path, text);
        // The second run must report the same problem: a refusal may not be cached as work already
        // done.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(project.Pack().problems, ElementsAre(StartsWith(std::string(path) + problem))) << text;
        // Exactly one problem is expected each time, so a case must not leave its mistake behind
        // for the next.
        project.Remove(path);
    }
    // No run since the good one has succeeded, so the packed folder must still list the same
    // files.
    EXPECT_EQ(Files::List(project.Packed()), goodPack);
}

TEST(Packer, RepublishesOnlyWhatChanged) {
    const PackProject project;
    // Both lines match a/early.txt, and it goes to the builtin group, as the last check of this
    // test shows.
    project.Write("content/groups/all.tsv", "a/\tlobby\na/early\tbuiltin\n");
    project.Write("content/a/early.txt", "early");
    project.Write("content/a/late.txt", "late");
    EXPECT_EQ(project.Pack().version, 1);
    EXPECT_TRUE(project.Pack().upToDate);
    const auto first = ReadPackedManifest(project.Packed());
    EXPECT_EQ(first->BundleOf("a/late.txt")->group, "lobby");

    // Bundles are stored under their hash. Losing one is no change of content, so packing again
    // keeps version 1.
    Files::Remove(project.Packed() + "/" + first->BundleOf("a/early.txt")->hash);
    EXPECT_EQ(project.Pack().version, 1);

    project.Write("content/a/late.txt", "later");
    EXPECT_EQ(project.Pack().version, 2);
    const auto second = ReadPackedManifest(project.Packed());
    // The untouched bundle keeps its hash and therefore its file, while the replaced one is
    // deleted from the folder.
    EXPECT_EQ(second->BundleOf("a/early.txt")->hash, first->BundleOf("a/early.txt")->hash);
    EXPECT_FALSE(Files::Exists(project.Packed() + "/" + first->BundleOf("a/late.txt")->hash));

    // This mounts the builtin group without the lobby's, so a/late.txt must not be listed.
    MountBuiltIn(project.Packed());
    EXPECT_THAT(Content::List("a/"), ElementsAre("a/early.txt"));
}

}  // namespace
}  // namespace reef
