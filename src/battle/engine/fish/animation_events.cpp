/*
 * Turns named events in the animation clips of fish and bosses into sounds, camera shakes, post
 * effects and event-center messages. Describe binds each name to a small handler, and the class
 * itself is local to this file, so the names are the way in. The component keeps no state:
 * handlers work on its own object, or on the cameras, sea and effect root that they look up at the
 * moment of the call. Where such a lookup finds nothing, that part of the handler is skipped and
 * the rest still runs.
 */
#include "battle/effects/game_effect.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/boss_events.h"
#include "core/events/event_center.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

/// What the clips of fish and bosses can make happen. Templates call these by name.
class AnimationEvents final : public Component {
public:
    // The strings are what clips refer to, so a handler may be renamed freely but its string may
    // not. Some kinds share a handler: 1506 and 1525 both move through Stomp.
    static void Describe(Members<AnimationEvents>& m) {
        using Self = AnimationEvents;
        m.Method("PlayBulletTimeEffect", &Self::PlayBulletTimeEffect);
        m.Method("PlayBulletTimeEffectEvent", &Self::PlayBulletTimeEffectEvent);
        m.Method(
            "PlayBossEvent", +[](Self& self, std::string_view text) {
                EventCenter::Trigger(Events::EVT_BOSS_EVENT, {text, self.Object()});
            });
        m.Method(
            "DestroySelf", +[](Self& self) { Destroy(self.Object()); });
        m.Method("playAudioEffect", &Self::SoundHere);
        m.Method(
            "playAudioEffectStr", +[](Self&, std::string_view name) { Audio::PlayEffect(name); });
        m.Method("PerspectiveCameraEffect", &Self::PerspectiveCameraEffect);

        // The hammer crab's clips mark its swing and its start; nothing here follows from them.
        m.Method(
            "Boss_1403_fire", +[](Self&) {});
        m.Method(
            "Boss_1403_start", +[](Self&) {});
        m.Method(
            "Boss_1504_Move", +[](Self& self) { self.SoundHere("boss_1504_move"); });
        m.Method(
            "Boss_1505_Scream", +[](Self& self) {
                // Only a draw of 1 sounds the scream; on any other draw the clip plays on without
                // it.
                if (Random::Range(1, 3) == 1) self.SoundHere("boss_1505_scream");
            });
        m.Method("Boss_1506_Move", &Self::Stomp);
        m.Method("Boss_1506_Shake1", &Self::Jolt);
        m.Method(
            "Boss_1506_Shake2", +[](Self&) { Shake(1, 0.1f); });
        m.Method(
            "Boss_1508_Scream", +[](Self& self) { self.SoundHere("boss_1508_scream_1"); });
        m.Method(
            "Boss_1508_Shout", +[](Self& self) { self.SoundHere("boss_1508_shout"); });
        m.Method("Boss_1510_shout", &Self::Roar);
        m.Method(
            "Boss_1512_ScatterCoins", +[](Self&) { Audio::PlayEffect("boss_1512_scatter_coins"); });
        m.Method("Boss_1525_Move", &Self::Stomp);
        m.Method(
            "Boss_1525_Rotate", +[](Self&) { EventCenter::Trigger(Events::EVT_BOSS_YEAR_CATTLE_ROTATE); });
        m.Method(
            "Boss_1525_Run", +[](Self&) { EventCenter::Trigger(Events::EVT_BOSS_YEAR_CATTLE_RUN, {1}); });
        m.Method(
            "Boss_1532_XiuXian", +[](Self& self) {
                Audio::PlayEffect("boss_1532_xiuxian");
                self.PerspectiveCameraEffect("1532_xiuxian");
            });
        m.Method(
            "Boss_1532_XiuXian2",
            +[](Self&) { Destroy(UIPopup::Load("effect", "moyuan_scene_effect_ston", false), 5); });
    }

private:
    static void Shake(float seconds, float strength) {
        // While there is no GameEffect the shake is dropped, not kept for later.
        if (GameEffect::inst) GameEffect::inst->ScreenShakeCustomize(seconds, strength);
    }

    void SoundHere(std::string_view name) { Audio::PlayEffect(name, true, Object()); }

    void PlayBulletTimeEffect(float speed) {
        // The speed stays in force until something sets another, so a clip that slows itself down
        // needs a second event to get back to normal.
        if (const auto animator = GetComponent<Animator>()) animator->speed = speed;
    }

    void PlayBulletTimeEffectEvent(std::string_view text) {
        if (const auto animator = GetComponent<Animator>())
            EventCenter::Trigger(Events::EVT_BOSS_BULLET_TIME, {text, animator});
    }

    /// The sea's camera may play the moment too, with a post effect of its own.
    void PerspectiveCameraEffect(std::string_view state) {
        // Both cameras are tried, and either may be absent. HasState keeps a camera that lacks
        // this moment from being told to play it.
        for (const char* name : {"Camera_PerspectiveEffect", "Camera_Sea"}) {
            const ObjectRef camera = World::Find(name);
            const Ref<Animator> animator = camera ? camera->GetComponent<Animator>() : nullptr;
            if (animator && animator->HasState(state)) animator->Play(state);
        }
    }

    void Stomp() {
        SoundHere("boss_1506_move_1");
        Shake(0.6f, 0.03f);
    }

    void Jolt(int direction) {
        constexpr float kDistance = 0.05f, kSeconds = 0.06f;
        // The comparisons yield 0 or 1: direction 1 gives (0, 0.05), 2 gives (0.05, 0), 3 gives
        // (0, -0.05), and any other number gives no shift.
        const Vec2 offset = Vec2(direction == 2, (direction == 1) - (direction == 3)) * kDistance;
        const auto move = [](Vec2 by) { return GAction::MoveBy(kSeconds, by)->Ease(EaseType::ExpoOut); };
        // The second move is the exact opposite of the first, so the sea ends where it began,
        // after 0.12 seconds in all.
        if (const ObjectRef sea = World::Find("Root3D")) RunAction(sea, GAction::Sequence(move(offset), move(-offset)));
    }

    void Roar() {
        Audio::PlayEffect("boss_1508_scream_1");
        Shake(2, 0.05f);
        // Sound and shake do not depend on the effect root; only the picture needs a parent to
        // hang from.
        if (const ObjectRef root = World::FindWithTag("EffectRoot"))
            Destroy(Asset::LoadPrefab(root, "effect", "effect_longhou_y"), 4);
    }
};

}  // namespace

REEF_COMPONENT(AnimationEvents);

}  // namespace reef
