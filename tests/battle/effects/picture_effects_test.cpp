// Pixel tests of the battle's shaders, with the real renderer.

#include <gtest/gtest.h>

#include "battle/effects/post/camera_bloom.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/render_texture.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/support/packed_content.h"

namespace reef {
namespace {

/// A white square of 100 pixels in the middle.
const std::string kSquare = R"(<SpriteRenderer name="square" drawSize="1 1"/>)";

// Holds one offscreen display and the last picture taken of it. Tests call Show to build and draw
// a scene, then read pixels through At. As a member, the display exists before the constructor
// body mounts the content, and it is destroyed after the destructor body has cleared the world, so
// the scene goes while its renderer is still there.
class PictureEffects : public testing::Test {
protected:
    PictureEffects() {
        MountPackedContent();
        // An error logged during a test fails it, with the logged line as the message. The
        // destructor clears the world before it removes the observer, so errors logged while the
        // scene goes still count.
        Log::Observe([](Log::Level level, std::string_view line) { EXPECT_NE(level, Log::Level::Error) << line; });
    }
    ~PictureEffects() override {
        World::Clear();
        Log::Observe(nullptr);
    }

    /// Replaces the scene and draws it.
    void Show(const std::string& onCamera, const std::string& objects) {
        // Some tests call Show several times, and objects left from the scene before would appear
        // in the next picture.
        World::Clear();
        Template::Compile("<Node><Camera name=\"camera\">" + onCamera + "</Camera>" + objects + "</Node>", "test")
            ->Instantiate();
        Draw();
    }

    // Steps the world once, by no time unless told otherwise, so a changed scene can be drawn
    // again without its animations moving on. The step comes first because the picture must show
    // its result.
    void Draw(float seconds = 0) {
        World::Step(seconds);
        DrawScene();
        shot = display.Screenshot();
    }

    /// From the centre, y up.
    Color At(int x, int y = 0) const { return shot.At(shot.width / 2 + x, shot.height / 2 - y); }

    Display display{{.offscreen = true}};
    Bitmap shot;
};

// The white square ends 50 pixels from the centre, so a pixel at 54 is lit just by glow that has
// left it, to the right and downwards alike. The dim square covers -450 to -350: its middle must
// keep its 0.2, and 4 pixels beyond its edge must stay nearly black.
TEST_F(PictureEffects, EveryFormOfBloomSpreadsWhatIsBrightAndLeavesWhatIsDim) {
    const std::string dim = R"(<SpriteRenderer name="dim" drawSize="1 1" at="-4 0" color=".2 .2 .2"/>)";
    for (const char* bloom :
         {R"(<CameraBloom intensity="2"/>)", R"(<CameraBloom intensity="2" highQuality="true" antiFlicker="false"/>)",
          R"(<CameraBloom1 blurSize="6"/>)",
          R"(<CameraBloom1 blurSize="6" resolution="High" downsample="1" antiFlicker="true"
                                               blurType="Sgx" blurIterations="2"/>)"}) {
        SCOPED_TRACE(bloom);
        Show(bloom, kSquare + dim);
        EXPECT_GT(At(54).r, 0.08f);
        EXPECT_GT(At(0, -54).r, 0.08f);
        EXPECT_NEAR(At(-400).r, 0.2f, 0.02f);
        EXPECT_LT(At(-454).r, 0.02f);
    }
}

// The pyramid is kept in half floats: eight bits would cut the faint edge of a strong glow to nothing.
TEST_F(PictureEffects, AStrongBloomKeepsTheFaintEdgeOfItsGlow) {
    if (!RenderTexture::HdrDrawable()) GTEST_SKIP() << "this display cannot draw into half floats";
    Show(R"(<CameraBloom intensity="40" threshold="0.9"/>)", kSquare);
    // The glow must still be visible 75 pixels beyond the square's edge and have faded 150 pixels
    // beyond it.
    EXPECT_GT(At(125).r, 0.03f);
    EXPECT_LT(At(200).r, 0.02f);
}

// The pyramid is computed from the image height alone, so this test goes without the fixture and
// its display. A height of 1 still gets one level, and 8640 stops at the cap.
TEST(BloomPyramid, GrowsWithTheImageWithinItsBounds) {
    const CameraBloom bloom;
    EXPECT_EQ(bloom.PyramidFor(1080).levels, 5);
    EXPECT_NEAR(bloom.PyramidFor(1080).sampleScale, 1.08f, 0.01f);
    EXPECT_EQ(bloom.PyramidFor(1).levels, 1);
    EXPECT_EQ(bloom.PyramidFor(8640).levels, CameraBloom::MaxIterations);
}

TEST_F(PictureEffects, AnEffectWithoutItsShaderPassesTheImageOnAndSwitchesItselfOff) {
    // Asks for a shader that does not exist and draws nothing in Render, so a white centre
    // afterwards means the image was passed on around it. The fixture's log observer also demands
    // that this is not logged as an error.
    struct Lost final : CameraEffect {
        Lost() : CameraEffect("nowhere") {}
        void Render(Material&, const RenderTexturePtr&, const RenderTexturePtr&) override {}
    };
    Show("", kSquare);
    const Ref<Lost> effect = World::Find("camera")->AddComponent<Lost>();
    Draw();
    EXPECT_EQ(At(0).r, 1);
    EXPECT_FALSE(effect->Enabled());
}

TEST_F(PictureEffects, ARestingCameraCostsNothingAndItsBloomSparesLaterSortingLayers) {
    Show("", kSquare + R"(
        <Camera name="sea" depth="-2" exceptLayers="EffectBloom" lastSortingLayer="Effect"/>
        <Camera name="bloom" depth="-1" layers="EffectBloom" restsWhenEmpty="true"><CameraBloom intensity="2"/></Camera>
        <Edit path="camera"><Camera exceptLayers="EffectBloom" firstSortingLayer="UI"/></Edit>
        <SpriteRenderer name="label" drawSize="1 1" at="4 0" sortingLayer="UI"/>
        <SpriteRenderer name="spark" drawSize=".1 .1" at="-4 0" layer="EffectBloom" active="false"/>)");
    // The two calls are the square, drawn by the sea camera, and the label, drawn by the main one.
    // The bloom camera sees one layer, whose single object is inactive, so it adds neither a call
    // nor a glow.
    EXPECT_EQ(DrawStats().drawCalls, 2);
    EXPECT_EQ(At(54).r, 0);

    // The spark is 10 pixels wide and lies 400 to the left, so light at 54 must come from the
    // square, which the camera of lower depth had already drawn. The label is drawn after the
    // bloom and keeps its hard edge at 450.
    World::Roots().front()->Find("spark")->SetActive(true);
    Draw();
    EXPECT_GT(At(54).r, 0.08f);
    EXPECT_EQ(At(400).r, 1);
    EXPECT_LT(At(454).r, 0.02f);
}

TEST_F(PictureEffects, ProfileEffectsFollowTheirSettings) {
    const std::string profile = "<PostProcessLayer/><PostProcessVolume/>";
    // RadialBlur itself has radius 0, so the smear has to come from the values of
    // ArtPostProcessChange. With the centre on the left edge, the square smears to the right, past
    // 50, while its left side stays sharp.
    Show(profile + R"(<RadialBlur BlurRadius="0" QualityLevel="very-high"/>
                      <ArtPostProcessChange postProcessVolume="@." mRadialBlur="true" BlurRadius="1"
                                            RadialCenterX="0" RadialCenterY=".5"/>)",
         kSquare);
    EXPECT_GT(At(90).r, 0.2f) << "smeared away from the left edge";
    EXPECT_EQ(At(-60).r, 0);

    Show(profile + R"(<Sharpen/>)", R"(<SpriteRenderer name="grey" drawSize="1 1" color=".5 .5 .5"/>)");
    EXPECT_NEAR(At(0).r, 0.5f, 0.02f);
    // The flat grey inside is left alone, and the last pixel before the black surroundings is
    // raised from 0.5 to 0.7.
    EXPECT_NEAR(At(49).r, 0.7f, 0.02f);

    Show(profile + R"(<DepthOfField focusDistance=".3" aperture="1"/>)", kSquare);
    EXPECT_GT(At(52).r, 0.1f);
    Show(profile + "<DepthOfField/>", kSquare);
    EXPECT_EQ(At(52).r, 0);
}

TEST_F(PictureEffects, OnlyMarkedModelsAreOutlinedAndOnlyOutside) {
    // The marked square is blue, so red can come from the outline alone: present 3 pixels outside
    // the edge, absent 5 inside. The plain square ends at 350 and must have none at 353.
    Show(R"(<OutlinePostEffectCmdBuffer shader="post_outline" outlineShader="outline_mask"
                                        Orthographic_Camera="@." targetObject_Orthographic="@fish"/>)",
         R"(<Node name="fish">
              <SpriteRenderer name="marked" drawSize="1 1" color="0 0 1">
                <OutlineBreath outLightStrengh="1" breathMinLight="1"/>
              </SpriteRenderer>
              <SpriteRenderer name="plain" drawSize="1 1" at="3 0"/>
            </Node>)");
    EXPECT_GT(At(53).r, 0.5f);
    EXPECT_EQ(At(45).r, 0);
    EXPECT_EQ(At(353).r, 0);

    DestroyNow(World::Find("marked"));
    Draw();
    // The one call left is the plain square.
    EXPECT_EQ(DrawStats().drawCalls, 1) << "with nothing to outline, the effect rests";
}

TEST_F(PictureEffects, MasksCutWhereTheirObjectsAre) {
    Show("", R"(
        <ParticleMask name="window" size="2 2">
          <ParticleSystem name="masked" material="particle_mask" burst="1" life="9" speed="0" startSize="400" color="1 0 0"/>
          <ParticleSystem name="free" additive="true" burst="1" life="9" speed="0" startSize="400" color="0 1 0"/>
        </ParticleMask>)");
    // The window reaches 100 pixels from the centre. Red stops there, while green, which ignores
    // the mask and is additive, goes on at 110.
    Draw(0.1f);
    EXPECT_GT(At(90).r, 0.5f);
    EXPECT_EQ(At(110).r, 0);
    EXPECT_GT(At(110).g, 0.5f);

    Show("", R"(
        <SpriteRenderer name="veil" drawSize="12 7" material="fish_mask"><FishMask target1="@a" target2="@b"/></SpriteRenderer>
        <Node name="a" at="-3 0"/> <Node name="b" at="3 1"/>)");
    EXPECT_EQ(At(0).r, 1);
    EXPECT_EQ(At(-300).r, 0);
    EXPECT_EQ(At(300, 100).r, 0);

    // Stretched to a wide screen, the veil keeps its holes on their objects.
    Show("", R"(
        <SpriteRenderer name="veil" drawSize="6 7" scale="2 1" material="fish_mask"><FishMask target1="@a" target2="@b"/></SpriteRenderer>
        <Node name="a" at="-3 0"/> <Node name="b" at="3 1"/>)");
    EXPECT_EQ(At(0).r, 1);
    EXPECT_EQ(At(-300).r, 0);
    EXPECT_EQ(At(300, 100).r, 0);
    // Half the width at twice the scale covers the same 12 units, but the object at -3 is now at
    // -1.5 in the veil's own measure. This pixel shows that no hole has landed there.
    EXPECT_EQ(At(-150).r, 1);
}

TEST_F(PictureEffects, AGlowCrossesItsImageAndRests) {
    Show("", R"(<Canvas name="canvas">
                  <Image name="sign" size="200 200" color="0 0 0"><ImageGlow glowImage="textures/glow_streak"/></Image>
                </Canvas>)");
    // Moves on by exactly the given number of frames of 0.125 seconds, the last of them in Draw,
    // and tells whether the left and the right half are lit. The sign is black, so light comes
    // from the streak.
    const auto after = [&](int frames) {
        while (frames-- > 1) World::Step(0.125f);
        Draw(0.125f);
        return std::pair(At(-50).r > 0.4f, At(50).r > 0.4f);
    };
    // The checks fall at 0.375, 0.625, 1.375 and 2.375 seconds: streak on the left, on the right,
    // resting, and on the left again.
    EXPECT_EQ(after(3), std::pair(true, false));
    EXPECT_EQ(after(2), std::pair(false, true));
    EXPECT_EQ(after(6), std::pair(false, false));
    EXPECT_EQ(after(8), std::pair(true, false));
}

}  // namespace
}  // namespace reef
