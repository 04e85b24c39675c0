/*
 * Checks sprites, textures, materials and input with no window open: the tests feed in small
 * files, strings and events and compare the results with values worked out by hand. Mounted
 * content, the screen size, the sprite cache and the input queue are reached through static calls,
 * so they outlast a single check. That is why the sprite tests mount their own files and release
 * unused sprites between sizes, and why the input tests step frame by frame. The last test tries
 * to open a display where there is none and expects an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/render/display.h"
#include "engine/render/input.h"
#include "engine/render/material.h"
#include "engine/render/quads.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/resources/content.h"
#include "tests/support/packed_texture.h"

namespace reef {
namespace {

using Kind = InputEvent::Kind;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Sprites, AnAtlasGivesRegionTrimBorderAndPivot) {
    Content::MountFiles({{"atlas/kit.atlas",
                          "fin\t0\t16\t8\t32\t16\t8\t0\t64\t32\t2\t0.25\t0.5\t0\t0\t0\t0\n"
                          "panel\t0\t0\t32\t32\t32\t0\t0\t32\t32\t2\t0.5\t0.5\t2\t4\t6\t8\n"},
                         {"atlas/kit.0.tex", PackedTexture(64, 64)},
                         {"textures/sea.tex", PackedTexture(8, 4)},
                         {"textures/cut.tex", PackedTexture(8, 4).substr(0, 40)}});
    const SpritePtr fin = Sprite::Find("kit/fin");
    ASSERT_TRUE(fin);
    // The region starts 16 across and 8 down and measures 32 by 16 on a 64 by 64 page. Across that
    // is 16/64 to 48/64; v counts from the bottom, so rows 8 to 24 become 1 - 24/64 = 0.625 to 1 -
    // 8/64 = 0.875.
    EXPECT_EQ(fin->uv, (Rect{{0.25f, 0.625f}, {0.75f, 0.875f}}));
    // At 2 pixels a point the untrimmed 64 by 32 picture is 32 by 16 points. The trim leaves 8
    // pixels free on the left and none on top, so the visible part runs from 4 to 20 across and
    // fills the upper 8 points.
    EXPECT_EQ(fin->Visible({{0, 0}, fin->size}), (Rect{{4, 8}, {20, 16}}));
    EXPECT_EQ(fin->pivot, Vec2(0.25f, 0.5f));
    // The index gives 2 4 6 8 pixels, halved to 1 2 3 4 points; the second and fourth values
    // change places in the Vec4.
    EXPECT_EQ(Sprite::Find("kit/panel")->border, Vec4(1, 4, 3, 2));
    EXPECT_EQ(Sprite::Find("textures/sea")->size, Vec2(4, 2));
    for (const char* name : {"kit/none", "none/fin", "fin", "", "textures/none"})
        EXPECT_FALSE(Sprite::Find(name)) << name;
    // A missing file gives a null sprite, but one that is there and cut short must throw.
    EXPECT_THAT([] { Sprite::Find("textures/cut"); }, ThrowsMessage<Error>(HasSubstr("damaged")));

    // A weak pointer does not keep the texture alive, so it shows whether the cache let go. `fin`
    // is still held here and must come back as the same object.
    const std::weak_ptr<Texture> sea = Texture::Find("textures/sea");
    Sprite::ReleaseUnused();
    EXPECT_TRUE(sea.expired());
    EXPECT_EQ(Sprite::Find("kit/fin"), fin);
}

TEST(Sprites, ASmallScreenReadsHalfPagesWithTheSameRegions) {
    const std::string index = "fin\t0\t16\t8\t32\t16\t8\t0\t64\t32\t2\t0.25\t0.5\t0\t0\t0\t0\n";
    Content::MountFiles({{"atlas/pair.atlas", index},
                         {"atlas/pair.0.tex", PackedTexture(64, 64)},
                         {"atlas/pair.0.half.tex", PackedTexture(32, 32)},
                         {"atlas/odd.atlas", index},
                         {"atlas/odd.0.tex", PackedTexture(63, 63)},
                         {"atlas/odd.0.half.tex", PackedTexture(32, 32)},
                         {"atlas/lone.atlas", index},
                         {"atlas/lone.0.tex", PackedTexture(64, 64)}});
    const struct {
        int width, height;
        bool half;
    } screens[] = {{1136, 640, true}, {1024, 768, true}, {1680, 720, true}, {1920, 1080, false}, {2272, 1280, false}};
    for (const auto& screen : screens) {
        Screen::NoteSize(screen.width, screen.height);
        // Drops the sprites of the previous screen, so that the pages are read again at the new
        // size.
        Sprite::ReleaseUnused();
        EXPECT_EQ(Texture::ReadsHalfPages(), screen.half) << screen.width;
        const SpritePtr fin = Sprite::Find("pair/fin"), odd = Sprite::Find("odd/fin");
        EXPECT_EQ(fin->texture->Width(), screen.half ? 32 : 64) << screen.width;
        EXPECT_EQ(fin->uv, (Rect{{0.25f, 0.625f}, {0.75f, 0.875f}}));
        EXPECT_EQ(fin->size, Vec2(32, 16));
        // Pixel positions are halved along with the page: 16 becomes 8 on a page 32 wide. The full
        // page is 63 wide, so the two quotients differ.
        EXPECT_EQ(odd->uv.min.x, screen.half ? 8 / 32.f : 16 / 63.f);
        // Without a half page the page itself serves.
        EXPECT_EQ(Sprite::Find("lone/fin")->texture->Width(), 64);
    }

    // A page in use follows the screen across the limit, where its two sizes agree.
    Screen::NoteSize(1136, 640);
    const SpritePtr fin = Sprite::Find("pair/fin"), odd = Sprite::Find("odd/fin");
    ASSERT_EQ(fin->texture->Width(), 32);
    // Taken as found, because sprites from the last screen of the loop may still be cached with
    // the full page.
    const int oddWidth = odd->texture->Width();
    for (const int width : {1920, 1136}) {
        Screen::NoteSize(width, width * 9 / 16);
        EXPECT_EQ(fin->texture->Width(), width > 1136 ? 64 : 32);
        EXPECT_EQ(fin->texture->Height(), width > 1136 ? 64 : 32);
        EXPECT_EQ(fin->uv, (Rect{{0.25f, 0.625f}, {0.75f, 0.875f}}));
        EXPECT_EQ(odd->texture->Width(), oddWidth) << "63 is not twice 32";
    }
    // The size is shared state, so later tests get the design size back.
    Screen::NoteSize(Screen::kDesignWidth, Screen::kDesignHeight);
}

TEST(Sprites, SlicingKeepsTheBorderUntilItMustSqueezeIt) {
    const Sprite panel{.size = {40, 40}, .border = {10, 10, 10, 10}};
    std::vector<Vertex> quads;
    AppendSliced(quads, panel, {{0, 0}, {200, 100}}, {});
    ASSERT_EQ(quads.size(), 9u * 4);
    // The third vertex of the first patch is its inner corner, one border in from each side; in
    // the texture that is 10/40 = 0.25.
    EXPECT_EQ(quads[2].position, Vec3(10, 10, 0));
    EXPECT_EQ(quads[2].uv, Vec2(0.25f));

    quads.clear();
    // Two borders of 10 do not fit in a width of 10, so each shrinks to 5. The middle column has
    // no width left and is dropped: 2 columns by 3 rows make 6 quads. The height still has room,
    // so y stays at 10.
    AppendSliced(quads, panel, {{0, 0}, {10, 100}}, {});
    ASSERT_EQ(quads.size(), 6u * 4);
    EXPECT_EQ(quads[2].position, Vec3(5, 10, 0));
}

TEST(Textures, BadPicturesAndBlocksAreRefused) {
    const std::string png = Bitmap::Filled(8, 8, {}).EncodePng();
    std::string huge = png;
    // A PNG keeps its width big-endian in bytes 16 to 19, so 8 turns into 0x7008, which is 28680.
    huge[18] = 0x70;  // the width's second byte
    for (const std::string& file : {std::string(), std::string("<html>"), png.substr(0, 45), huge})
        EXPECT_THROW(Texture::Decode(file), Error);
    // A block 2 wide at x = 7 would reach column 9 of a picture 8 wide.
    EXPECT_THROW(Texture::Decode(png)->Update(7, 0, Bitmap::Filled(2, 2, {})), Error);
}

TEST(Materials, ValuesAreReadAndFaultsNameTheMaterial) {
    const MaterialPtr material = Material::Parse("m", "<Material _Color='#ff000033' _Center='1 -2' _Slider='0.5'/>");
    // The last pair of digits is alpha: 0x33 is 51, and 51/255 = 0.2.
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(material->GetVector("_Center"), Vec4(1, -2, 0, 0));
    EXPECT_EQ(material->GetFloat("_Slider"), 0.5f);
    for (const char* xml : {"<Material", "<Thing/>", "<Material shader='none'/>", "<Material blend='soft'/>",
                            "<Material _A='#12345'/>", "<Material _A='1 2 3 4 5'/>", "<Material _A='textures/none'/>"})
        EXPECT_THAT([&] { Material::Parse("glow", xml); }, ThrowsMessage<Error>(HasSubstr("\"glow\""))) << xml;
}

TEST(InputFrames, AQuickTapIsHeldForOneFrameWhereItWentDown) {
    Input::Post({Kind::PointerDown, {1, 2}});
    Input::Post({Kind::PointerMove, {5, 6}});
    Input::Post({Kind::PointerUp, {5, 6}});
    // This release has no press of its own; it must not leave anything over for the third frame.
    Input::Post({Kind::PointerUp, {9, 9}});
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld() && !Input::PointerWentUp());
    // The move to (5, 6) was posted before the frame began, yet the frame of the press still
    // reports where the pointer went down.
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 2));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerHeld() && !Input::PointerWentDown());
    Input::BeginFrame();
    EXPECT_TRUE(Input::Events().empty());
}

TEST(InputFrames, AHeldBackKeyGoesDownOnce) {
    Input::Post({.kind = Kind::KeyDown, .key = Key::Escape});
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    Input::Post({.kind = Kind::KeyDown, .key = Key::Escape, .repeat = true});
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
}

TEST(Window, WithoutADisplayItFailsInOneLine) {
    // Names the driver so that SDL cannot fall back on one that works without an X server.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    EXPECT_THAT([] { Display display({}); },
                ThrowsMessage<Error>(testing::AllOf(HasSubstr("no display"), testing::Not(HasSubstr("\n")))));
    // A constructor that throws gets no destructor call, so the failed display must not stay
    // behind as the current one.
    EXPECT_FALSE(Display::Current());
}

}  // namespace
}  // namespace reef
