// Pixel tests with the real renderer, offscreen.

#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/command_buffer.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/gl/unchanged_frames.h"
#include "engine/render/painter.h"
#include "engine/render/post/bloom.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/content.h"
#include "engine/scene/world.h"
#include "engine/widgets/text/glyph_page.h"
#include "tests/support/packed_texture.h"

namespace reef {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite{1, 1, 1};

MATCHER_P(Is, wanted, fmt::format("is near ({}, {}, {})", wanted.r, wanted.g, wanted.b)) {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    return glm::length(Vec3(arg.r - wanted.r, arg.g - wanted.g, arg.b - wanted.b)) < 0.02f;
}

/// The least that a widget is: it fills its rectangle and sorts by its canvas.
class Patch final : public Renderer {
public:
    Patch() : Renderer(Sorting::ByCanvas) {}
    void Draw(Painter& painter) override { painter.Quad(Object().LocalRect(), {}, color); }

    Color color;
};

/// Small sprites of two textures, drawn one by one or as a swarm.
class Swarm final : public Renderer {
public:
    Swarm() : Renderer(Sorting::ByCanvas) {}
    void Draw(Painter& painter) override {
        // Both ways must give the same picture; the swarm test below draws the same list through
        // each and compares them.
        if (together) return painter.DrawSprites(placed, color);
        for (const PlacedSprite& one : placed) painter.DrawSprite(*one.sprite, one.rect, color);
    }

    // The entries point at sprites without owning them, so whoever fills the list must hold each
    // SpritePtr for as long as the swarm is drawn.
    std::vector<PlacedSprite> placed;
    Color color;
    bool together = false;
};

/// A square of one world unit, which is 100 pixels.
Ref<SpriteRenderer> Square(Color color, Vec3 at = Vec3(0), ObjectRef parent = {}) {
    const Ref<SpriteRenderer> square = SceneObject::Create("square", parent)->AddComponent<SpriteRenderer>();
    // With no sprite set, the square is drawn as a plain area of its colour. A test that needs a
    // picture assigns one afterwards, and the colour then tints it.
    square->drawSize = Vec2(1);
    square->color = color;
    square->Object().SetLocalPosition(at);
    return square;
}

/// Each test runs with the calls into OpenGL made where they are recorded, and then on a render thread.
class Drawing : public testing::TestWithParam<bool> {
protected:
    // The display is a member and so exists before this body runs; World::Clear in the destructor
    // likewise comes before the display is destroyed.
    Drawing() { camera = SceneObject::Create("camera")->AddComponent<Camera>(); }
    ~Drawing() override { World::Clear(); }

    static ObjectRef AddPatch(ObjectRef parent, Color color, Vec2 size) {
        const ObjectRef object = SceneObject::Create("patch", parent);
        object->SetSize(size);
        object->AddComponent<Patch>()->color = color;
        return object;
    }

    static ObjectRef AddCanvas() { return SceneObject::Create("canvas")->AddComponent<Canvas>()->Object(); }

    /// Draws a frame and reads the pixel at (x, y) from the centre, y up.
    Color Pixel(int x = 0, int y = 0) {
        // A step of no time brings the scene up to date without moving any animation on.
        World::Step(0);
        DrawScene();
        const Bitmap shot = display.Screenshot();
        // Rows count from the top, so y is subtracted. On the default 1136 by 640 screen,
        // Pixel(-40, 40) reads column 528 and row 280.
        return shot.At(shot.width / 2 + x, shot.height / 2 - y);
    }

    Display display{{.offscreen = true, .renderThread = GetParam()}};
    Ref<Camera> camera;
};

INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "OnARenderThread" : "AtOnce";
});

TEST_P(Drawing, PicturesAreUprightFlipAndTakeLaterUpdates) {
    Bitmap picture = Bitmap::Filled(100, 100, kBlue);
    // i % 20 and i / 20 run through a block of 20 by 20 pixels in the top left corner.
    for (int i = 0; i < 400; ++i) picture.Set(i % 20, i / 20, kRed);
    const TexturePtr texture = Texture::Decode(picture.EncodePng());
    // This change comes before the texture is first drawn; the later one, after it has been drawn,
    // takes the other path.
    texture->Update(80, 0, Bitmap::Filled(20, 20, kGreen));
    const auto square = Square(kWhite);
    square->sprite = Sprite::FromTexture(texture);
    // The picture's 100 pixels cover -50 to 50 on the screen, so (-40, 40) is about texel (10,
    // 10), in the red corner. A picture drawn upside down would show blue there.
    EXPECT_THAT(Pixel(-40, 40), Is(kRed));
    EXPECT_THAT(Pixel(40, 40), Is(kGreen));
    EXPECT_THAT(Pixel(-40, -40), Is(kBlue));
    EXPECT_THAT(Pixel(-52, 40), Is(kBlack));

    square->flipX = true;
    EXPECT_THAT(Pixel(40, 40), Is(kRed));

    // It was opaque so far, and drawn without blending.
    camera->background = kGreen;
    // The patch covers columns 40 to 59 and rows 60 to 79. The pixel read next, (0, -20), is about
    // texel (50, 70), which stays inside the patch when the square is flipped.
    texture->Update(40, 60, Bitmap::Filled(20, 20, kWhite.WithAlpha(0)));
    EXPECT_THAT(Pixel(0, -20), Is(kGreen));
}

TEST_P(Drawing, CoverageDrawsAsTintedAlphaBeforeAndAfterItsUploadAndTakesNoColours) {
    const TexturePtr coverage = Texture::BlankCoverage(10, 10);
    // Each of the 10 texels covers 10 screen pixels. The left five columns are now filled, so x =
    // -25 falls on a full texel and x = 25 on an empty one that shows the background.
    coverage->UpdateCoverage(0, 0, 5, 10, std::vector<uint8_t>(50, 255));
    camera->background = kBlue;
    const auto square = Square(kRed);
    square->sprite = Sprite::FromTexture(coverage);
    EXPECT_THAT(Pixel(-25, 0), Is(kRed));
    EXPECT_THAT(Pixel(25, 0), Is(kBlue));

    // An odd width after the upload: rows of one byte a pixel are not padded.
    coverage->UpdateCoverage(5, 0, 3, 10, std::vector<uint8_t>(30, 128));
    // x = 15 falls on column 6, inside the strip just written. Its coverage of 128 / 255 is about
    // a half, so red and the blue background mix equally.
    EXPECT_THAT(Pixel(15, 0), Is(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(Pixel(-25, 0), Is(kRed));
    EXPECT_THROW(coverage->Update(0, 0, Bitmap::Filled(1, 1, kWhite)), Error);
    // 10 * 10 texels of one byte each.
    EXPECT_EQ(coverage->Bytes(), 100u);
}

// A page that takes many glyphs at once writes them a shelf at a time, before its upload and after it; what it
// shows must be what the same glyphs added one by one show.
TEST_P(Drawing, GlyphPagesShowTheSameWhetherTheirGlyphsComeTogetherOrOneByOne) {
    std::vector<GlyphRequest> first, second;
    for (const char32_t code : std::u32string_view(U"深海里的金色鲨鱼 gold"))
        first.push_back({Typeface::Body, code, 30, static_cast<int>(code % 3)});
    for (const char32_t code : std::u32string_view(U"龙虾章鱼海龟 2万"))
        second.push_back({Typeface::Title, code, 44, static_cast<int>(code % 4) * 2});
    // This glyph is on the page already, so the batch holds one request that must be found and not
    // break the layout of the rest.
    second.push_back(first.front());
    GlyphPage oneByOne, together;
    const auto square = Square(kWhite);
    square->drawSize = Vec2(10.24f, 5.12f);  // the page's top left corner, a pixel for each of its pixels
    const auto shot = [&](const GlyphPage& page) {
        const TexturePtr& texture = page.GetTexture();
        // Takes the same 1024 by 512 texels from either page, so the two screenshots can be
        // compared byte by byte.
        square->sprite = std::make_shared<Sprite>(Sprite{.texture = texture, .uv = texture->Region(0, 0, 1024, 512)});
        World::Step(0);
        DrawScene();
        return display.Screenshot();
    };
    // The first pass fills both pages before they are drawn at all. Drawing them uploads their
    // textures, so the second pass adds its glyphs to pages that are already in use.
    for (const auto* requests : {&first, &second}) {
        for (const GlyphRequest& request : *requests) ASSERT_TRUE(oneByOne.Get(request));
        together.Prepare(*requests);
        const Bitmap expected = shot(oneByOne), actual = shot(together);
        ASSERT_NE(std::count(expected.rgba.begin(), expected.rgba.end(), 255), 0);
        EXPECT_EQ(actual.rgba, expected.rgba) << (requests == &first ? "before the upload" : "after it");
    }
}

// Its half-size copy is made before the upload when it is first drawn small, and by the driver when it shrinks later;
// an odd width gives the copy OpenGL's size, or the texture would be incomplete and draw black.
TEST_P(Drawing, ArtDrawnAtAQuarterOfItsPixelsKeepsItsThinLines) {
    for (const int width : {400, 401}) {
        std::string rows(size_t(width) * 400 * 4, 0);
        // One texel in four is white. In the 400 wide picture this makes upright lines; at 401 the
        // rows are not a multiple of four, so the lines shift by one texel each row.
        for (size_t pixel = 0; pixel < size_t(width) * 400; pixel += 4) rows.replace(pixel * 4, 4, 4, '\xff');
        Content::MountFiles({{"textures/lines.tex", PackedTexture(width, 400, rows)}});
        for (const bool firstLarge : {false, true}) {
            SCOPED_TRACE(fmt::format("{} pixels wide, first drawn {}", width, firstLarge ? "large" : "small"));
            World::Clear();
            // Runs after the world has let go of its squares, so that the old picture is unused
            // and Find below loads a new one that has not been drawn yet.
            Sprite::ReleaseUnused();
            camera = SceneObject::Create("camera")->AddComponent<Camera>();
            const auto square = Square(kWhite);
            square->sprite = Sprite::Find("textures/lines");
            if (firstLarge) {
                // At 4 units the picture covers 400 pixels, about its own size, so the first draw
                // does not shrink it. Going down to 1 unit then makes it small after its upload.
                square->drawSize = Vec2(4);
                Pixel();
                square->drawSize = Vec2(1);
            }
            // Each screen pixel stands for four texels across, one of them white, which averages
            // to 0.25. A linear read of the full picture would blend just two neighbours and could
            // miss the line.
            EXPECT_THAT(Pixel(), Is(Color{0.25f, 0.25f, 0.25f}));
            EXPECT_THAT(Pixel(30, -20), Is(Color{0.25f, 0.25f, 0.25f}));
        }
    }
}

// A batch too long to read the copy wherever one of its quads is small, such as a swarm of coins, reads it where most
// are.
TEST_P(Drawing, ALongBatchDrawnSmallReadsTheHalfSizeCopyToo) {
    constexpr int kSide = 100, kColumns = 30;
    std::string rows(size_t(kSide) * kSide * 4, 0);
    for (size_t pixel = 0; pixel < size_t(kSide) * kSide; pixel += 4) rows.replace(pixel * 4, 4, 4, '\xff');
    Content::MountFiles({{"textures/lines.tex", PackedTexture(kSide, kSide, rows)}});
    const SpritePtr lines = Sprite::Find("textures/lines");
    for (const int count : {300, 450}) {
        SCOPED_TRACE(fmt::format("{} in one batch", count));
        World::Clear();
        camera = SceneObject::Create("camera")->AddComponent<Camera>();
        for (int i = 0; i < count; ++i) {
            // The squares stand 30 pixels apart in rows of 30, starting at x = -450 and y = -210.
            // Both counts fill at least ten rows, so square 225, in column 15 and row 7, covers
            // the centre that is read below.
            const auto square = Square(kWhite, {(i % kColumns - kColumns / 2) * 0.3f, (i / kColumns - 7) * 0.3f, 0});
            square->sprite = lines;
            // 25 pixels for a picture of 100, again a quarter of its size.
            square->drawSize = Vec2(0.25f);
        }
        EXPECT_THAT(Pixel(), Is(Color{0.25f, 0.25f, 0.25f}));
        // Column 5 of row 2, so the check does not rest on a single square.
        EXPECT_THAT(Pixel(-300, -150), Is(Color{0.25f, 0.25f, 0.25f}));
        EXPECT_EQ(DrawStats().drawCalls, 1);
    }
}

TEST_P(Drawing, AlphaAndAdditiveShareACallAndGreyHasNoColour) {
    Square(kBlue);
    const auto top = Square(kRed.WithAlpha(0.5f));
    // Half red over blue gives (0.5, 0, 0.5). With the additive material below, the red is added
    // and the blue stays whole: (0.5, 0, 1).
    EXPECT_THAT(Pixel(), Is(Color{0.5f, 0, 0.5f}));
    top->SetMaterial(Material::Find("additive"));
    EXPECT_THAT(Pixel(), Is(Color{0.5f, 0, 1}));
    // One draw call has one blend state, so a single state has to serve both kinds of blending.
    EXPECT_EQ(DrawStats().drawCalls, 1);

    top->color = kRed;
    top->SetMaterial(Material::Find("grey"));
    // Pure red turns into its brightness, 0.3, in all three channels.
    EXPECT_THAT(Pixel(), Is(Color{0.3f, 0.3f, 0.3f}));
}

// Each change to the red square uses a key that outranks the one before and turns the result over.
// First the later object in the tree wins, then the smaller depth, then the sorting order, then
// the layer.
TEST_P(Drawing, OrderGoesByLayerThenOrderThenDepthThenTree) {
    const auto red = Square(kRed);
    Square(kGreen);
    EXPECT_THAT(Pixel(), Is(kGreen));
    red->Object().SetLocalPosition(Vec3(0, 0, -0.01f));
    EXPECT_THAT(Pixel(), Is(kRed));
    red->SetSortingOrder(-1);
    EXPECT_THAT(Pixel(), Is(kGreen));
    red->SetSortingLayer("Popup");
    EXPECT_THAT(Pixel(), Is(kRed));
    red->SetEnabled(false);
    EXPECT_THAT(Pixel(), Is(kGreen));
}

TEST_P(Drawing, RenderersThatComeAndGoOnAnObjectAreDrawnWhileTheyAreThere) {
    Square(kBlue);
    const ObjectRef top = Square(kRed)->Object();
    // Two renderers on one object draw in the order they were added, so green covers red.
    const Ref<SpriteRenderer> second = top->AddComponent<SpriteRenderer>();
    second->drawSize = Vec2(1);
    second->color = kGreen;
    EXPECT_THAT(Pixel(), Is(kGreen));
    DestroyNow(second);
    EXPECT_THAT(Pixel(), Is(kRed));
    // Removes the one renderer left on the object, which uncovers the blue square. Adding another
    // to the now bare object must make it drawn again.
    DestroyNow(top->GetComponent<SpriteRenderer>());
    EXPECT_THAT(Pixel(), Is(kBlue));
    const Ref<SpriteRenderer> again = top->AddComponent<SpriteRenderer>();
    again->drawSize = Vec2(1);
    again->color = kGreen;
    EXPECT_THAT(Pixel(), Is(kGreen));
}

TEST_P(Drawing, ASpriteFitsBetweenACanvasAndItsOverrideAndRayCastsSeeTheSameOrder) {
    const ObjectRef canvas = AddCanvas();
    const ObjectRef popup = AddPatch(canvas, kBlue, {20, 20});
    const ObjectRef mask = AddPatch(canvas, kRed, {400, 400});
    const auto fish = Square(kGreen);
    fish->SetSortingOrder(1);
    const Ref<Canvas> inner = popup->AddComponent<Canvas>();
    inner->SetSortingOrder(2);
    // Without overrideSorting, the inner canvas's order of 2 has no effect. The popup stays under
    // the mask, which comes later in the tree, and the fish with order 1 lies above both.
    EXPECT_THAT(Pixel(), Is(kGreen));

    inner->overrideSorting = true;
    // The popup now lies above the fish. From the centre outwards, the popup reaches to 10 pixels,
    // the fish to 50 and the mask to 200, so the three reads each meet a different one.
    EXPECT_THAT(Pixel(), Is(kBlue));
    EXPECT_THAT(Pixel(30), Is(kGreen));
    EXPECT_THAT(Pixel(150), Is(kRed));

    std::vector<DrawItem> items;
    CollectDrawOrder(items);
    std::vector<ObjectRef> order;
    for (const DrawItem& item : items) order.push_back(item.renderer->Object());
    // The list runs from back to front, so the object on top comes last.
    EXPECT_EQ(order, (std::vector<ObjectRef>{mask, fish->Object(), popup}));
}

TEST_P(Drawing, GroupsMultiplyAndClipsIntersect) {
    const ObjectRef outer = SceneObject::Create("outer", AddCanvas());
    const ObjectRef inner = SceneObject::Create("inner", outer);
    outer->SetSize({100, 400});
    inner->SetSize({400, 100});
    inner->SetLocalPosition(Vec2(0, 30));
    for (const ObjectRef& object : {outer, inner}) {
        object->AddComponent<RectClip>();
        object->AddComponent<CanvasGroup>()->alpha = 0.5f;
    }
    AddPatch(inner, kRed, {600, 600});
    // The clips overlap from -50 to 50 across and, with the inner one raised by 30, from -20 to 80
    // upwards. This pixel lies near the corner of that area, and the two groups give 0.5 * 0.5 =
    // 0.25.
    EXPECT_THAT(Pixel(45, 75), Is(Color{0.25f, 0, 0}));
    // Inside the inner clip but 5 pixels beyond the outer one; the next read is inside the outer
    // clip but 5 pixels below the inner one.
    EXPECT_THAT(Pixel(55, 0), Is(kBlack));
    EXPECT_THAT(Pixel(0, -25), Is(kBlack));
}

TEST_P(Drawing, TheCanvasFollowsTheScreenAndTheCamera) {
    const ObjectRef canvas = AddCanvas();
    const ObjectRef corner = AddPatch(canvas, kRed, {20, 20});
    // Pins the patch to the canvas's top right corner, so a wrong canvas size or place would move
    // it away from the pixels read below.
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({0, 0});
    // Moving the camera must not shift the patch on the screen, because the canvas follows.
    camera->Object().SetLocalPosition(Vec3(3, 1, -10));

    // This screen is narrower in shape than 1136 by 640, so the canvas keeps its width of 1136 and
    // grows in height: 768 * 1136 / 1024 = 852. Half of that, at 100 units to one of the world, is
    // the camera's 4.26.
    display.Resize(1024, 768);
    EXPECT_THAT(Pixel(508, 380), Is(kRed));
    // The patch reaches 10 canvas units in from the corner, about 9 pixels at this scale, so it
    // starts near x = 503.
    EXPECT_THAT(Pixel(498, 380), Is(kBlack));
    EXPECT_EQ(canvas->Size(), Vec2(1136, 852));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.26f);
    EXPECT_FLOAT_EQ(canvas->LocalScale().x, 0.01f);

    // A wider shape keeps the height of 640 and grows sideways instead.
    display.Resize(1600, 640);
    EXPECT_THAT(Pixel(795, 315), Is(kRed));
    EXPECT_EQ(canvas->Size(), Vec2(1600, 640));
}

TEST_P(Drawing, CamerasDrawTheirLayersInDepthOrderAndProjectAsTheyDraw) {
    const auto deep = SceneObject::Create("perspective")->AddComponent<Camera>();
    deep->orthographic = false;
    deep->fieldOfView = 90;
    deep->depth = 1;
    deep->cullingMask = 1 << 9;
    deep->Object().SetLocalPosition(Vec3(0, 0, -2));
    camera->cullingMask = 1;
    const Vec3 place(2, 1, 6);
    Square(kGreen, place)->Object().SetLayer(9);
    // Its projection would land in the centre of the screen, which is read as black below.
    Square(kBlue, {0, 0, -3})->Object().SetLayer(9);  // behind the camera
    Square(kRed, {0.8f, 0.4f, 0});

    const Vec3 screen = deep->WorldToScreen(place);
    // The place lies 8 units in front of the camera. At 90 degrees, half the screen's height, 320
    // pixels, spans 8 units there, so a unit is 40 pixels and (2, 1) becomes (80, 40). The third
    // number is the distance.
    EXPECT_LT(glm::distance(screen, Vec3(568 + 80, 320 + 40, 8)), 0.01f);
    EXPECT_LT(glm::distance(deep->ScreenToWorld(screen), place), 0.001f);
    EXPECT_THAT(Pixel(80, 40), Is(kGreen));
    // The green square is 40 pixels wide and ends at x = 100; the red one, from the other camera,
    // reaches to 130.
    EXPECT_THAT(Pixel(110, 40), Is(kRed));
    // The first camera would show the green square here if its mask let layer 9 through.
    EXPECT_THAT(Pixel(200, 100), Is(kBlack));
    EXPECT_THAT(Pixel(), Is(kBlack));
    // The perspective camera now draws first, so the other one's red square is what remains.
    deep->depth = -1;
    EXPECT_THAT(Pixel(80, 40), Is(kRed));
}

TEST_P(Drawing, MergingBatchesKeepsThePictureAndCullingDropsTheUnseen) {
    constexpr int kSquares = 300;
    const Color colours[] = {kRed, kGreen, kBlue};
    std::vector<SpritePtr> sprites;
    for (const Color colour : colours)
        sprites.push_back(Sprite::FromTexture(Texture::FromBitmap(Bitmap::Filled(2, 2, colour))));
    // The fixed seed gives the same overlaps on each run.
    std::mt19937 random(7);
    std::vector<Ref<SpriteRenderer>> squares;
    for (int i = 0; i < kSquares; ++i) {
        const Vec2 at{int(random() % 1000) - 500, int(random() % 600) - 300};
        squares.push_back(Square(colours[i % 3], {at / 100.f, 0}));
    }
    // 2000 pixels to the right, far off the screen. This square and the fully transparent one
    // after it must not count as quads.
    Square(kWhite, {20, 0, 0});
    Square(kWhite.WithAlpha(0));
    DrawScene();
    const Bitmap inOneBatch = display.Screenshot();
    EXPECT_EQ(DrawStats().drawCalls, 1);
    EXPECT_EQ(DrawStats().quads, kSquares);

    // Each texture has the colour that its squares are tinted with already, and full red times
    // full red is red, so the picture must not change.
    for (int i = 0; i < kSquares; ++i) squares[i]->sprite = sprites[i % 3];
    DrawScene();
    EXPECT_TRUE(display.Screenshot().rgba == inOneBatch.rgba);
    // Squares that follow one another differ in texture and would need 300 calls if drawn strictly
    // in turn. Merging may move a square to another batch only where no overlap shows the
    // difference.
    EXPECT_LT(DrawStats().drawCalls, kSquares / 5);
}

TEST_P(Drawing, ASwarmDrawsAsItsSpritesOneByOneWhereverItIsTurned) {
    const SpritePtr red = Sprite::FromTexture(Texture::FromBitmap(Bitmap::Filled(2, 2, kRed)));
    const SpritePtr blue = Sprite::FromTexture(Texture::FromBitmap(Bitmap::Filled(2, 2, kBlue)));
    const ObjectRef canvas = AddCanvas();
    AddPatch(canvas, kGreen, {300, 300});
    const ObjectRef object = SceneObject::Create("swarm", canvas);
    const Ref<Swarm> swarm = object->AddComponent<Swarm>();
    // Being translucent makes the order visible: where two sprites overlap, swapping them would
    // change the mixed colour.
    swarm->color = kWhite.WithAlpha(0.6f);
    std::mt19937 random(3);
    for (int i = 0; i < 400; ++i) {
        // Runs of each texture, some of them off the screen.
        const Vec2 at{int(random() % 1400) - 700, int(random() % 800) - 400};
        // The texture changes after every seven sprites. The raw pointers stay valid because red
        // and blue live until the end of the test.
        swarm->placed.push_back({(i / 7) % 2 ? red.get() : blue.get(), {at, at + Vec2(24)}});
    }
    // Comes after the swarm in the tree, so it must still cover the swarm's middle.
    AddPatch(canvas, kBlack, {40, 40});
    for (const float angle : {0.f, 30.f}) {
        object->SetLocalAngle(angle);
        swarm->together = false;
        DrawScene();
        const Bitmap oneByOne = display.Screenshot();
        // Copied before the next DrawScene, whose own numbers are compared with these.
        const RenderStats stats = DrawStats();
        swarm->together = true;
        DrawScene();
        EXPECT_TRUE(display.Screenshot().rgba == oneByOne.rgba) << angle;
        EXPECT_EQ(DrawStats().drawCalls, stats.drawCalls) << angle;
        EXPECT_EQ(DrawStats().quads, stats.quads) << angle;
        EXPECT_GT(stats.drawCalls, 3) << "the two textures take turns in places";
    }
}

TEST_P(Drawing, OnlyALongBatchIsHandedOverInPartsAndTheOrderHolds) {
    // Thousands of squares over one another: the last one drawn is the one seen.
    const SpritePtr red = Sprite::FromTexture(Texture::FromBitmap(Bitmap::Filled(2, 2, kRed)));
    const SpritePtr blue = Sprite::FromTexture(Texture::FromBitmap(Bitmap::Filled(2, 2, kBlue)));
    struct Case {
        std::vector<std::pair<SpritePtr, int>> runs;  // squares of one texture each, in turn
        int drawCalls;
        // How many quads the frame held in all at each hand-over, so the last number is the
        // frame's total.
        std::vector<uint32_t> handOvers;
        Color seen;
    };
    // A batch is handed over when it reaches 2048 quads itself. In the last case the 1000 red ones
    // stay behind, the blue batch is full at 1000 + 2048 = 3048, and the other 452 blue and 10 red
    // go at the end. The split blue batch makes 4 calls out of 3 runs. In the second case neither
    // run reaches 2048, so all 3000 go together.
    const Case cases[] = {
        {{{red, 4100}}, 3, {2048, 4096, 4100}, kRed},
        {{{red, 1500}, {blue, 1500}}, 2, {3000}, kBlue},
        {{{red, 1000}, {blue, 2500}, {red, 10}}, 4, {3048, 3510}, kRed},
    };
    for (const Case& each : cases) {
        for (const auto& [sprite, count] : each.runs)
            for (int i = 0; i < count; ++i) Square(kWhite)->sprite = sprite;
        std::vector<gl::Quad> quads;
        std::vector<uint32_t> handOvers;
        gl::Batcher::Shared().RecordInto(&quads, &handOvers);
        EXPECT_THAT(Pixel(), Is(each.seen));
        // Recording must stop here, as both vectors end with this pass of the loop.
        gl::Batcher::Shared().RecordInto(nullptr);
        EXPECT_EQ(DrawStats().drawCalls, each.drawCalls);
        EXPECT_EQ(handOvers, each.handOvers);
        EXPECT_EQ(quads.size(), each.handOvers.back());
        World::Clear();
        // Clearing the world took the camera too, and the next case needs one.
        camera = SceneObject::Create("camera")->AddComponent<Camera>();
    }
}

// The vertices of each flush go into storage that the buffer keeps while they fit: fewer of them after many draw
// only what they are, and more than it holds make it grow.
TEST_P(Drawing, TheVerticesOfAFlushDrawTheSameWhetherTheyShrinkOrOutgrowTheBuffer) {
    std::mt19937 random(5);
    const auto frame = [&](int squares, Color last) {
        World::Clear();
        camera = SceneObject::Create("camera")->AddComponent<Camera>();
        for (int i = 0; i < squares; ++i) {
            // All on the screen, clear of the pixels that the test reads.
            const Vec2 at{int(random() % 370) + 150, int(random() % 540) - 270};
            Square(kRed, {at / 100.f, 0});
        }
        // Added last and so drawn on top, at the centre. It shows whether the end of the vertex
        // data reached the screen.
        Square(last);
    };
    // From 3000 squares down to a single one, then up beyond the first size, then down again.
    for (const auto& [squares, last] : {std::pair{3000, kBlue}, {0, kGreen}, {7000, kWhite}, {10, kBlue}}) {
        frame(squares, last);
        EXPECT_THAT(Pixel(), Is(last)) << squares;
        // The scattered squares begin at x = 100, so anything seen here would be left over or
        // misplaced.
        EXPECT_THAT(Pixel(-300, 0), Is(kBlack)) << squares;
        EXPECT_EQ(DrawStats().quads, squares + 1);
    }
}

TEST_P(Drawing, AUniformComesFromOverrideThenMaterialThenGlobal) {
    // The shader shows _Paint in the upper half of the world and white in the lower, so reads at y
    // = 20 and y = -20 tell the uniform's value from a shader that did not run.
    Content::MountFiles(
        {{"shaders/paint.glsl",
          "// name: Test/Paint\nuniform vec4 _Paint; vec4 Shade() { return vWorld.y > 0.0 ? _Paint : vec4(1); }"},
         {"materials/paint.xml", "<Material shader='Test/Paint'/>"}});
    const auto left = Square(kWhite, {-1, 0, 0}), right = Square(kWhite, {1, 0, 0});
    for (const auto& square : {left, right}) square->SetMaterial(Material::Find("paint"));
    Shader::Globals().SetColor("_Paint", kRed);
    // Gives the left square a material of its own. The right one still uses the shared material,
    // which has no value for _Paint, and so falls back to the global red.
    left->OwnMaterial().SetColor("_Paint", kGreen);
    EXPECT_THAT(Pixel(-100, 20), Is(kGreen));
    EXPECT_THAT(Pixel(100, 20), Is(kRed));
    EXPECT_THAT(Pixel(100, -20), Is(kWhite));
    // Set on the renderer itself, this wins over the green in its material.
    left->Overrides().SetColor("_Paint", kBlue);
    EXPECT_THAT(Pixel(-100, 20), Is(kBlue));
}

TEST_P(Drawing, ABrokenShaderIsLoggedOnceAndDrawnPlain) {
    std::vector<std::string> errors;
    Log::Observe([&](Log::Level, std::string_view line) { errors.emplace_back(line); });
    Square(kRed)->SetMaterial(std::make_shared<Material>(std::make_shared<Shader>("broken", "vec4 Shade() {")));
    // Draws the first of two frames, so that a message logged every frame would show up twice.
    Pixel();
    EXPECT_THAT(Pixel(), Is(kRed));
    // The observer writes into a local vector, so it must be removed before the test ends.
    Log::Observe(nullptr);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_P(Drawing, ACommandBufferDrawsChosenRenderersIntoATexture) {
    const auto kept = Square(kWhite, {0, 2, 0}), gone = Square(kWhite, {0, -2, 0});
    // An eighth of the screen each way. The square at y = 2 lies 200 pixels above the centre, at
    // row (320 - 200) / 8 = 15, and the one at -2 at row (320 + 200) / 8 = 65.
    const RenderTexturePtr target = RenderTexture::Create(142, 80);
    const auto material = std::make_shared<Material>(
        std::make_shared<Shader>("paint", "uniform vec4 _Paint; vec4 Shade() { return _Paint; }"));
    CommandBuffer buffer;
    buffer.SetRenderTarget(target);
    buffer.ClearRenderTarget(kBlue);
    buffer.SetGlobalColor("_Paint", kGreen);
    buffer.DrawRenderer(kept, material);
    // Setting a global is recorded in order like the draws, so the first square keeps green
    // although red is recorded before anything runs.
    buffer.SetGlobalColor("_Paint", kRed);
    buffer.DrawRenderer(gone, material);
    // Destroyed between recording and running: its draw must be skipped, which leaves the clear
    // colour at row 65.
    DestroyNow(gone);
    buffer.Execute(camera->CurrentView());
    EXPECT_THAT(target->Read().At(71, 15), Is(kGreen));
    EXPECT_THAT(target->Read().At(71, 65), Is(kBlue));
}

TEST_P(Drawing, BloomSparesLaterCamerasAndGivesItsTexturesBack) {
    Content::MountFiles({{"shaders/post_bloom.glsl", Files::Read("content/shaders/post_bloom.glsl")}});
    camera->cullingMask = 1;
    const auto overlay = SceneObject::Create("overlay")->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->cullingMask = 2;
    Square(kWhite, {0, 1, 0});
    Square(kWhite, {3, 1, 0})->Object().SetLayer(1);
    // 3 pixels beyond the square's right edge, where there is no light until the bloom spreads
    // some.
    EXPECT_THAT(Pixel(53, 100), Is(kBlack));
    // Taken before the bloom exists, as the base for the two counts below.
    const int plainTextures = DrawStats().liveTextures;

    camera->Object().AddComponent<PostProcessLayer>();
    camera->Object().AddComponent<PostProcessVolume>();
    const Ref<Bloom> bloom = camera->Object().AddComponent<Bloom>();
    EXPECT_GT(Pixel(53, 100).r, 0.1f);
    EXPECT_THAT(Pixel(300, 100), Is(kWhite));
    // The same distance from the overlay's square, which a later camera draws and which must not
    // glow.
    EXPECT_THAT(Pixel(353, 100), Is(kBlack));
    EXPECT_EQ(DrawStats().liveTextures, plainTextures + 3);

    bloom->intensity = 0;
    // The textures need not go at once; they have 40 frames in which to be given back.
    for (int frame = 0; frame < 40; ++frame) DrawScene();
    EXPECT_EQ(DrawStats().liveTextures, plainTextures);
}

// A frame that would draw what is on the screen is left out, and the picture stays; whatever the picture depends on,
// changed, draws it again.
TEST_P(Drawing, AStillFrameIsDrawnOnceAndAnythingThatChangesItDrawsAgain) {
    const auto square = Square(kRed);
    const TexturePtr texture = Texture::FromBitmap(Bitmap::Filled(4, 4, kWhite));
    square->sprite = Sprite::FromTexture(texture);
    const RenderTexturePtr target = RenderTexture::Create(8, 8);
    const auto shown = Square(kWhite, {3, 0, 0});
    shown->sprite = Sprite::FromTexture(target);
    const auto drawn = [&] {
        World::Step(0);
        DrawScene();
        // Whether this frame was drawn is read before Present. The world is stepped by no time, so
        // a still scene stays as it is.
        const bool wasDrawn = DrawStats().drawn;
        display.Present();
        return wasDrawn;
    };
    // A texture's first drawing tells whether it is opaque, which the next one draws without blending.
    const auto still = [&](std::string_view after, bool newTexture = false) {
        EXPECT_TRUE(drawn()) << after;
        if (newTexture) drawn();
        EXPECT_FALSE(drawn()) << after;
    };
    still("the first frame", true);
    EXPECT_FALSE(drawn());
    // Pixel draws once more, and the picture has to be right although frames were left out before
    // it.
    EXPECT_THAT(Pixel(), Is(kRed));
    EXPECT_THAT(Pixel(300, 0), Is(kBlack));
    EXPECT_GT(DrawStats().quads, 0);

    square->color = kBlue;
    still("a colour");
    EXPECT_THAT(Pixel(), Is(kBlue));
    texture->Update(0, 0, Bitmap::Filled(4, 4, kGreen));
    still("a texture's pixels");
    // The green texture is tinted by the blue square, and the two share no channel, so the result
    // is black.
    EXPECT_THAT(Pixel(), Is(Color{0, 0, 0}));
    // Fills the render texture that the second square shows. No object of the scene changes, so
    // the texture itself must tell that it did.
    Blit(*texture, target);
    still("a texture drawn into outside a frame");
    EXPECT_THAT(Pixel(300, 0), Is(kGreen));
    camera->background = kBlue;
    still("the camera's background");
    texture->SetRepeating(true);
    still("a texture's sampling");
    square->sprite = Sprite::FromTexture(Texture::FromBitmap(Bitmap::Filled(4, 4, kWhite)));
    still("a new texture", true);
    gl::RedrawNextFrame();
    still("a redraw asked for, as when the window is exposed");
    display.Resize(200, 100);
    still("a new size");
    display.UseRenderThread(!GetParam());
    still("a change of thread");
    display.UseRenderThread(GetParam());
    // Another picture shown in between, as the benchmark's floors show theirs.
    display.Present();
    still("another picture shown");

    // After a long run of frames that all change, a still one is still found, within a few frames.
    for (int frame = 0; frame < 100; ++frame) {
        // Moves the square by a tenth of a pixel each time; even so small a step counts as a
        // change.
        square->Object().SetLocalPosition({(frame + 1) * 0.001f, 0, 0});
        EXPECT_TRUE(drawn());
    }
    // The limit of 20 ends the loop even if no still frame is found. Up to 8 frames may pass
    // first, since noticing stillness is allowed some delay after constant change.
    int drawnBeforeStill = 0;
    while (drawn() && drawnBeforeStill < 20) ++drawnBeforeStill;
    EXPECT_LE(drawnBeforeStill, 8);
    EXPECT_FALSE(drawn());
    // The square has moved 100 * 0.001 units, or 10 pixels, and still covers the centre.
    EXPECT_THAT(Pixel(0, 0), Is(kBlue));

    gl::SkipUnchangedFrames(false);
    EXPECT_TRUE(drawn());
    EXPECT_TRUE(drawn());
    // The switch is not tied to this test's display, so it is turned back on for the tests that
    // follow.
    gl::SkipUnchangedFrames(true);
}

/// Frames of a busy scene drawn at once and then on a render thread: the same pixels, frame by frame.
class DrawingOnARenderThread : public testing::Test {
public:
    ~DrawingOnARenderThread() override { World::Clear(); }

    static SpritePtr Disc(int side, Color color) {
        Bitmap disc = Bitmap::Filled(side, side, color);
        // Measures from the middle of each pixel and fades alpha over the last pixel of the
        // radius. For a side of 40, pixel (39, 20) lies about 19.5 from the centre and gets an
        // alpha of about 0.5.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                disc.Set(x, y, color.WithAlpha(Clamp01(side / 2.f - glm::length(Vec2(x, y) + 0.5f - side / 2.f))));
        return Sprite::FromTexture(Texture::FromBitmap(disc));
    }

    /// Builds the scene afresh, then draws `frames` frames, calling `move` before each; every other frame is kept.
    std::vector<Bitmap> Film(bool threaded, void (DrawingOnARenderThread::*build)(),
                             void (DrawingOnARenderThread::*move)(int frame), int frames = 8) {
        // Clearing the world first lets go of its sprites, so that the unused pictures can be
        // released and each film loads its own.
        World::Clear();
        Sprite::ReleaseUnused();
        fishes.clear();
        // Chosen before the scene is built, so that creating its textures goes through the same
        // path as drawing them.
        display.UseRenderThread(threaded);
        (this->*build)();
        std::vector<Bitmap> shots;
        for (int frame = 0; frame < frames; ++frame) {
            (this->*move)(frame);
            World::Step(0);
            DrawScene();
            // A screenshot has to wait until the frame is finished. Taking it on odd frames alone
            // leaves the even ones free to overlap with the recording of the next; 8 frames give 4
            // shots.
            if (frame % 2) shots.push_back(display.Screenshot());
            display.Present();
        }
        display.UseRenderThread(false);
        return shots;
    }

    /// A sea, fish of parts from three pictures at mixed depths, a swarm of coins over them, a picture written to as
    /// it is drawn, a second camera over the first with a bloom, and a command buffer that draws into a texture.
    void BuildStorm() {
        Content::MountFiles({{"shaders/post_bloom.glsl", Files::Read("content/shaders/post_bloom.glsl")}});
        const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
        camera->cullingMask = 1;
        camera->Object().AddComponent<PostProcessLayer>();
        camera->Object().AddComponent<PostProcessVolume>();
        camera->Object().AddComponent<Bloom>()->threshold = 0.5f;
        const auto overlay = SceneObject::Create("overlay")->AddComponent<Camera>();
        overlay->depth = 1;
        overlay->cullingMask = 2;
        // Keeps the first camera's picture underneath.
        overlay->clear = false;

        Bitmap sea(1136, 640, std::vector<uint8_t>(size_t(1136) * 640 * 4));
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 1136; ++x) sea.Set(x, y, Color{0, y / 1280.f, 0.3f + x / 4000.f});
        // Depth 50 puts it behind the fish, whose depths run from 0 to 29, and its size covers the
        // whole 1136 by 640 screen.
        const auto background = Square(kWhite, {0, 0, 50});
        background->sprite = Sprite::FromTexture(Texture::FromBitmap(sea));
        background->drawSize = Vec2(11.36f, 6.4f);

        const SpritePtr parts[] = {Disc(48, kRed), Disc(64, {1, 0.8f, 0.2f}), Disc(40, kGreen)};
        for (int i = 0; i < 60; ++i) {
            const ObjectRef fish = SceneObject::Create("fish");
            // Ten columns and six rows. Since 7 and 30 share no factor, i * 7 % 30 takes every
            // depth from 0 to 29 twice over the 60 fish, in an order unlike the tree's.
            fish->SetLocalPosition(Vec3((i % 10 - 4.5f) * 1.1f, (i / 10 - 2.5f) * 1.0f, i * 7 % 30));
            for (int part = 0; part < 3; ++part) {
                const auto piece = Square(kWhite.WithAlpha(0.8f), {part * 0.25f, 0, 0}, fish);
                // Each fish starts with another picture, so neighbouring pieces keep changing
                // texture and give the batching work to do.
                piece->sprite = parts[(i + part) % 3];
                piece->drawSize = Vec2(0.4f + 0.1f * part);
            }
            fishes.push_back(fish);
        }

        const ObjectRef canvas = SceneObject::Create("canvas")->AddComponent<Canvas>()->Object();
        canvas->SetLayer(1);
        // Held by the fixture because the swarm's list keeps plain pointers to it.
        coin = Disc(40, {1, 0.9f, 0.3f});
        swarm = SceneObject::Create("coins", canvas)->AddComponent<Swarm>();
        swarm->color = kWhite;
        swarm->together = true;
        swarm->Object().SetLayer(1);

        written = Texture::Blank(64, 64);
        const auto screen = Square(kWhite, {-4, 2, -1});
        screen->sprite = Sprite::FromTexture(written);
        screen->Object().SetLayer(1);

        const RenderTexturePtr target = RenderTexture::Create(128, 128);
        const auto shown = Square(kWhite, {4, 2, -1});
        shown->sprite = Sprite::FromTexture(target);
        shown->Object().SetLayer(1);
        const auto painted = Square(kBlue, {0, 0, 0});
        // Layer 2 is in neither camera's mask, so this square appears through the command buffer
        // alone.
        painted->Object().SetLayer(2);
        const auto buffer = std::make_shared<CommandBuffer>();
        buffer->SetRenderTarget(target);
        buffer->ClearRenderTarget(kGreen.WithAlpha(0.5f));
        buffer->DrawRenderer(painted, std::make_shared<Material>());
        overlay->AddCommandBuffer(buffer);
    }

    void MoveStorm(int frame) {
        for (size_t i = 0; i < fishes.size(); ++i) fishes[i]->SetLocalAngle(float(frame * 11 + i * 23));
        // Seeded by the frame number, so frame 5 has the same coins in both films.
        std::mt19937 random(frame);
        swarm->placed.clear();
        for (int i = 0; i < 700; ++i) {
            const Vec2 at{int(random() % 1200) - 600, int(random() % 700) - 350};
            swarm->placed.push_back({coin.get(), {at, at + Vec2(20 + i % 20)}});
        }
        // Writes one strip of 16 columns a frame, while the frame before may still be on its way
        // through the render thread. From frame 4 on, the strips are written over with new
        // colours.
        written->Update(frame % 4 * 16, 0, Bitmap::Filled(16, 64, Color{frame / 8.f, 0.5f, 1 - frame / 8.f}));
        // A picture that first comes in the middle of the film.
        if (frame == 3) Square(kWhite, {0, -2, -2})->sprite = Disc(90, kBlue);
    }

    /// Docks of patches, a clipped list whose rows scroll, a dimmed panel over them.
    void BuildLobby() {
        SceneObject::Create("camera")->AddComponent<Camera>();
        const ObjectRef canvas = SceneObject::Create("canvas")->AddComponent<Canvas>()->Object();
        for (int i = 0; i < 24; ++i) {
            const ObjectRef dock = SceneObject::Create("dock", canvas);
            dock->SetSize({80, 80});
            dock->SetLocalPosition(Vec2((i % 12 - 5.5f) * 90, i < 12 ? -270 : 270));
            dock->AddComponent<Patch>()->color = Color{i / 24.f, 0.4f, 1 - i / 24.f};
        }
        list = SceneObject::Create("list", canvas);
        list->SetSize({400, 300});
        list->AddComponent<RectClip>();
        rows = SceneObject::Create("rows", list);
        for (int i = 0; i < 30; ++i) {
            const ObjectRef row = SceneObject::Create("row", rows);
            row->SetSize({380, 40});
            // Rows are 45 apart, and the list shows 150 units either way from its centre. At the
            // start rows 3 to 10 show at least in part, and the others are clipped away.
            row->SetLocalPosition(Vec2(0, 300 - i * 45));
            row->AddComponent<Patch>()->color = i % 2 ? kWhite : Color{0.2f, 0.6f, 0.9f};
        }
        const ObjectRef panel = SceneObject::Create("panel", canvas);
        panel->SetSize({600, 200});
        panel->SetLocalPosition(Vec2(100, 60));
        // Dims the panel, which comes last in the tree and blends over the docks and the list.
        panel->AddComponent<CanvasGroup>()->alpha = 0.6f;
        panel->AddComponent<Patch>()->color = kRed;
    }

    // 37 is no multiple of the row spacing, so the list looks different from frame to frame. By
    // frame 7 it has moved 259 units and shows rows 9 to 16.
    void MoveLobby(int frame) { rows->SetLocalPosition(Vec2(0, frame * 37.f)); }

    // Declared before the sprites and textures below and so destroyed after them, while the
    // fixture's destructor has already cleared the world.
    Display display{{.offscreen = true}};
    std::vector<ObjectRef> fishes;
    SpritePtr coin;
    Ref<Swarm> swarm;
    TexturePtr written;
    ObjectRef list, rows;
};

TEST_F(DrawingOnARenderThread, AStormAndALobbyDrawTheSamePixelsAsAtOnce) {
    using Self = DrawingOnARenderThread;
    const std::pair<void (Self::*)(), void (Self::*)(int)> scenes[] = {{&Self::BuildStorm, &Self::MoveStorm},
                                                                       {&Self::BuildLobby, &Self::MoveLobby}};
    for (const auto& [build, move] : scenes) {
        const std::vector<Bitmap> atOnce = Film(false, build, move);
        const std::vector<Bitmap> onThread = Film(true, build, move);
        // The loop below indexes both films by the same number, so a missing shot must stop the
        // test here.
        ASSERT_EQ(atOnce.size(), onThread.size());
        for (size_t shot = 0; shot < atOnce.size(); ++shot) {
            EXPECT_TRUE(atOnce[shot].rgba == onThread[shot].rgba)
                << (build == &Self::BuildStorm ? "storm " : "lobby ") << "shot " << shot;
            // Compares each shot with the next, and the last with the first. Two films of a frozen
            // or empty scene would match as well and prove nothing.
            EXPECT_NE(atOnce[shot].rgba, atOnce[(shot + 1) % atOnce.size()].rgba) << "the scene moves";
        }
    }
}

}  // namespace
}  // namespace reef
