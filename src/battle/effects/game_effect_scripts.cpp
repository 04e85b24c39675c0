// What templates and the hot-update module see of the catalogue.

#include "battle/effects/game_effect.h"
#include "battle/engine/fish/fish_view.h"
#include "engine/base/expose.h"

namespace reef {

REEF_COMPONENT(GameEffect);

// The strings are the names by which scripts call the catalogue. Renaming a method in C++ must
// leave its string alone, or the scripts that use it no longer find it; a new entry is unknown to
// them until it is listed here.
void GameEffect::Describe(Members<GameEffect>& m) {
    m.Base<Component>();
    // `freezeGo` and `LockGo` are left out, so scripts change the overlays and marks through the
    // methods that keep those slots in order.
    REEF_FIELDS(GameEffect, goTurntable, isCustomizeShake, targetOffset);
    // The C++ `AddEffect` is a template and has no single address to bind, so scripts name the
    // class as a string instead. The plus turns the lambda into a plain function pointer. As in
    // C++, the caller initialises the component it gets back.
    m.Method(
        "AddEffect", +[](GameEffect& self, std::string_view className, std::string_view name) {
            return self.AddHost(name)->AddComponent(className);
        });
    // The parameter lists are bound as they stand, including arguments that an entry ignores, such
    // as the position in `GoldScroll`. Taking one out would shift the arguments of every script
    // call.
    m.Method("GoldFly", &GameEffect::GoldFly);
    m.Method("GoldPie", &GameEffect::GoldPie);
    m.Method("GoldPieNodelay", &GameEffect::GoldPieNodelay);
    m.Method("GoldScroll", &GameEffect::GoldScroll);
    m.Method("GoldTurntable", &GameEffect::GoldTurntable);
    m.Method("FloatScroll", &GameEffect::FloatScroll);
    m.Method("FloatTurntable", &GameEffect::FloatTurntable);
    m.Method("GoldNum", &GameEffect::GoldNum);
    m.Method("BigWin", &GameEffect::BigWin);
    m.Method("GoldFlyFake", &GameEffect::GoldFlyFake);
    m.Method("GoldFlyFakeNoNumber", &GameEffect::GoldFlyFakeNoNumber);
    m.Method("Summon", &GameEffect::Summon);
    m.Method("PearlFly", &GameEffect::PearlFly);
    // Apart from `AddEffect` the only method here that returns something, so a script has to allow
    // for null.
    m.Method("CompetitionFly", &GameEffect::CompetitionFly);
    m.Method("FreezeEffect", &GameEffect::FreezeEffect);
    m.Method("UnFreezeEffect", &GameEffect::UnFreezeEffect);
    m.Method("LockEffect", &GameEffect::LockEffect);
    m.Method("UnLockEffect", &GameEffect::UnLockEffect);
    m.Method("FuryEffect", &GameEffect::FuryEffect);
    m.Method("UnFuryEffect", &GameEffect::UnFuryEffect);
    m.Method("BeastLoseHp", &GameEffect::BeastLoseHp);
    m.Method("BossComing", &GameEffect::BossComing);
    m.Method("Star_Particle_Small", &GameEffect::Star_Particle_Small);
    m.Method("Star_Particle_Big", &GameEffect::Star_Particle_Big);
    m.Method("Smoke_Particle", &GameEffect::Smoke_Particle);
    m.Method("Firework_Particle", &GameEffect::Firework_Particle);
    m.Method("Explode_Flash", &GameEffect::Explode_Flash);
    m.Method("Gold_Explode", &GameEffect::Gold_Explode);
    m.Method("Firework_Blue", &GameEffect::Firework_Blue);
    m.Method("Firework_Yellow", &GameEffect::Firework_Yellow);
    // Accepts an empty view and then does nothing, unlike the `DieEffect` methods below.
    m.Method("GoldBigExplode", &GameEffect::GoldBigExplode);
    m.Method("GoldEruptionFall", &GameEffect::GoldEruptionFall);
    m.Method("ScreenShake_1", &GameEffect::ScreenShake_1);
    m.Method("ScreenShake_2", &GameEffect::ScreenShake_2);
    m.Method("ScreenShake_3", &GameEffect::ScreenShake_3);
    m.Method("ScreenShakeCustomize", &GameEffect::ScreenShakeCustomize);
    m.Method("CameraScaleEffect", &GameEffect::CameraScaleEffect);
    // From here on the view is used without a test, so a script must pass one that exists. Each
    // method only starts the effect and returns; it does not wait for the fish to be gone.
    m.Method("DieEffectStopAnim", &GameEffect::DieEffectStopAnim);
    m.Method("DieEffectFastAnim", &GameEffect::DieEffectFastAnim);
    m.Method("DieEffectCatchAnim", &GameEffect::DieEffectCatchAnim);
    m.Method("DieEffectZoomOutFade", &GameEffect::DieEffectZoomOutFade);
    m.Method("DieEffectRandRotate", &GameEffect::DieEffectRandRotate);
    m.Method("DieEffectZoomIn1", &GameEffect::DieEffectZoomIn1);
    m.Method("DieEffectZoomIn2", &GameEffect::DieEffectZoomIn2);
    m.Method("DieEffectShake", &GameEffect::DieEffectShake);
    m.Method("DieEffectFadeout1", &GameEffect::DieEffectFadeout1);
    m.Method("DieEffectFadeout2", &GameEffect::DieEffectFadeout2);
    m.Method("DieEffectRotateFade", &GameEffect::DieEffectRotateFade);
    m.Method("DieEffectRotateFade2", &GameEffect::DieEffectRotateFade2);
}

// Passed by address and not by value, because it is empty until a catalogue wakes and changes when
// another one does.
REEF_EXPOSE(GameEffect, s) { s.Variable("inst", &GameEffect::inst); }

// Labels for the parts of a template, by which a script finds them.
class GameEffectFish final : public Component {};
// Holds no data: that an object carries it is all it says.
class GameEffectPositionNode final : public Component {};

REEF_COMPONENT(GameEffectFish);
REEF_COMPONENT(GameEffectPositionNode);

namespace GoldEffect {

// The constants go out under their C++ names, so renaming one here breaks the scripts that read
// it.
REEF_EXPOSE(GoldEffect, s) {
    REEF_VARIABLES(NUMBER, GOLD_FLY, GOLD_FLY_BIG, GOLD_SCROLL, GOLD_TURNTABLE, FLOAT_SCROLL, FLOAT_TURNTABLE, BIGWIN);
}

}  // namespace GoldEffect

/// The codes of a fish's `dieEffect` list, which only the module reads.
namespace DieEffect {

// The numbers stand in the fishes' lists, so an existing code must keep its value. They have gaps,
// such as 7, 9 and 10, and cannot be used to index a table without holes. `DEFULT` is spelled this
// way for scripts too.
constexpr int DEFULT = 0, FAST_ANIM = 1, CATCH_ANIM = 2, ZOOM_FADE = 3, RANDOM_ROTATE = 4, ZOOM_IN_15 = 5,
              ZOOM_IN_18 = 6, BOSS_SHAKE = 8, FADEOUT_1 = 11, FADEOUT_2 = 12, ROTATE_FADE = 13, ROTATE_SINK1 = 14,
              ROTATE_SINK2 = 15, ROTATE_FADE2 = 16, HIDE = 17, SHAKE_SCENE_1 = 21, SHAKE_SCENE_2 = 22,
              SHAKE_SCENE_3 = 23, P_STAR_SMALL = 31, P_STAR_BIG = 32, P_SMOKE = 33, P_FIREWORK = 34, SHARP_EXPLODE = 41,
              GOLD_EXPLODE = 42, EXPLODE_EFF_1 = 43, EXPLODE_EFF_2 = 44, EXPLODE_EFF_3 = 45, COIN_EXPLODE_BIG = 46;

// Repeats every code above by name; a new one has to be added to both lists before the module can
// read it.
REEF_EXPOSE(DieEffect, s) {
    REEF_VARIABLES(DEFULT, FAST_ANIM, CATCH_ANIM, ZOOM_FADE, RANDOM_ROTATE, ZOOM_IN_15, ZOOM_IN_18, BOSS_SHAKE,
                   FADEOUT_1, FADEOUT_2, ROTATE_FADE, ROTATE_SINK1, ROTATE_SINK2, ROTATE_FADE2, HIDE, SHAKE_SCENE_1,
                   SHAKE_SCENE_2, SHAKE_SCENE_3, P_STAR_SMALL, P_STAR_BIG, P_SMOKE, P_FIREWORK, SHARP_EXPLODE,
                   GOLD_EXPLODE, EXPLODE_EFF_1, EXPLODE_EFF_2, EXPLODE_EFF_3, COIN_EXPLODE_BIG);
}

}  // namespace DieEffect
}  // namespace reef
