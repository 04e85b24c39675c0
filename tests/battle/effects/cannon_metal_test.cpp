// The cannons' polished metal, as the real cannon meets the real camera of a scene, drawn by the real renderer.

#include <numbers>

#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "engine/io/prefs.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::IsEmpty;

/// The display comes first, so that the scene's pictures have somewhere to go.
struct WithDisplay {
    Display display{{.offscreen = true}};
};

class CannonMetal : public WithDisplay, public ClientFixture {
protected:
    CannonMetal() {
        cannon = Asset::LoadPrefab(World::Find("/main_canvas"), "cannon", "cannon_1");
        World::Step(0);
    }
    ~CannonMetal() override { EXPECT_THAT(errors, IsEmpty()); }

    static void SetLevel(int level) {
        Prefs::SetInt("quality_level", level);
        EventCenter::Trigger("set_graphic_quality", {level});
    }

    const MaterialPtr& MaterialOf(std::string_view part) const {
        return cannon->FindDeep(part)->GetComponent<Renderer>()->SharedMaterial();
    }

    /// Lets time pass until the circling light stands at that angle, and draws.
    Bitmap WithLightAt(float angle) {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>, kSpeed = 0.5f;  // radians a second
        const float now = std::fmod(static_cast<float>(Time::Now()) * kSpeed, kTurn);
        Run(std::fmod(angle - now + 2 * kTurn, kTurn) / kSpeed);
        DrawScene();
        return display.Screenshot();
    }

    /// The pixels of the cannon that are clearly brighter in the one picture than in the other.
    static int Glinting(const Bitmap& lit, const Bitmap& unlit) {
        constexpr float kClearly = 0.1f;
        int count = 0;
        for (int y = -20; y < 100; ++y)
            for (int x = -40; x < 40; ++x) {
                const auto brightness = [&](const Bitmap& shot) {
                    const Color pixel = shot.At(shot.width / 2 + x, shot.height / 2 - y);
                    return pixel.r + pixel.g + pixel.b;
                };
                count += brightness(lit) > brightness(unlit) + kClearly;
            }
        return count;
    }

    ObjectRef cannon;
};

TEST_F(CannonMetal, ItsPartsTakeTheMaterialOfEachLevelAndKeepItForOthers) {
    const MaterialPtr plain = Material::Find("default"), brass = Material::Find("shiny"),
                      polished = Material::Find("shiny_polished");
    for (const auto& [level, expected] : {std::pair(2, polished), {0, plain}, {1, brass}, {3, brass}, {-1, brass}}) {
        SetLevel(level);
        EXPECT_EQ(MaterialOf("barrel"), expected) << level;
        EXPECT_EQ(MaterialOf("breech"), expected) << level;
    }
}

TEST_F(CannonMetal, GlintsOnlyWhileTheCirclingLightIsInFrontAndOnlyWhenPolished) {
    constexpr float kAcross = 1.2f, kBehind = std::numbers::pi_v<float>;
    constexpr int kSomeOfIt = 500;  // of the 9,600 pixels around the cannon
    SetLevel(2);
    const Bitmap unlit = WithLightAt(kBehind);
    EXPECT_GT(Glinting(WithLightAt(kAcross), unlit), kSomeOfIt);
    EXPECT_EQ(Glinting(WithLightAt(kBehind), unlit), 0) << "the light has come round";

    // The camera has told the metal what it needs.
    const Properties& globals = Shader::Globals();
    EXPECT_EQ(*std::get_if<TexturePtr>(globals.Lookup("_NHxRoughness")), Texture::Find("textures/runghnessLUT"));
    EXPECT_EQ(*std::get_if<Mat4>(globals.Lookup("_Wolrd2HV")) * Vec4(1, 0, 0, 0), Vec4(1, 0, 1, 0));

    SetLevel(0);
    EXPECT_EQ(Glinting(WithLightAt(kAcross), unlit), 0);
}

}  // namespace
}  // namespace reef
