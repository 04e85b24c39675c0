/*
 * Plays music and effects through the audio layer and checks what the engine reports as sounding,
 * with its gain and pan, while the world is stepped in fixed frames. The fixture builds a sound
 * bank and an event map in memory, so the lengths, voice limits and gains in the tests come from
 * the table in SetUp. The final test uses the packed sounds instead and measures the samples that
 * reach a recording output.
 */
#include "core/audio/audio.h"

#include <gmock/gmock.h>

#include "core/audio/event_map.h"
#include "core/audio/sound_3d.h"
#include "core/audio/sound_components.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/resources/content.h"
#include "tests/support/packed_content.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The durations handed to Pass are whole multiples of this, so the times in the tests are exact
// frame counts.
constexpr float kFrame = 0.025f;

void Pass(float seconds) {
    // Rounding keeps a float quotient just under a whole number from losing a frame: 0.3 s is
    // always 12 frames.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) World::Step(kFrame);
}

std::vector<std::string> Heard() {
    std::vector<std::string> events;
    for (const auto& sounding : AudioEngine::NowSounding()) events.push_back(sounding.event);
    return events;
}

// `at` throws for a missing sound, so a wrong count shows up as a failure instead of a read past
// the end.
float Gain(size_t index) { return AudioEngine::NowSounding().at(index).gain; }

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // With `calm` at 1 the tests hear a gain of 0.5, and without it a gain of 1. The map's
        // calm_lobby and calm_roar both set it to 1, on the lobby music and on the roar.
        const EventParameter calm{"calm", {1, 0.5f}};
        const std::vector<SoundEvent> events{
            {.path = "event:/shot", .seconds = 1, .maxVoices = 3, .minGap = 0.04f},
            {.path = "event:/roar", .seconds = 1, .is3D = true, .maxVoices = 20, .parameters = {calm}},
            {.path = "event:/bg_lobby", .loops = true, .parameters = {calm}},
            {.path = "event:/bigwin", .seconds = 1, .duck = 8},
            {.path = "event:/a", .loops = true},
            {.path = "event:/b", .loops = true}};
        AudrixSound::AudrixEventMapScriptable map{
            {"test"},
            {{"calm_lobby", {true, "event:/bg_lobby", "calm", 1}}, {"calm_roar", {false, "event:/roar", "calm", 1}}}};
        // The map's key is the path without its prefix, so "event:/shot" is played as "shot".
        for (const SoundEvent& event : events) {
            map.audrixEventMap.push_back({event.path.substr(kEventPrefix.size()), {.eventName = event.path}});
        }
        Content::MountFiles(
            {{"sounds/test.bank", WriteSoundBank(events)}, {"sounds/EventMapConfig.json", map.ToJson()}});
        // Comes after the mounting, so that the bank and the map are there to be read. TearDown
        // clears the world, so each test has to initialise the audio again.
        Audio::InitAudio();
    }
    /// The volumes are the player's settings and outlive the audio's objects.
    void TearDown() override {
        World::Clear();
        Audio::SetMusicVolume(1);
        Audio::SetEffectVolume(1);
    }
};

// The second shot falls within the 0.04 s gap and is refused. The next eight come 0.05 s apart and
// all pass the gap, but three voices is the limit. A new shot replaces an older one rather than
// being refused: the last starts at 0.4 s and is the one still heard at 1.4 s, when the first
// three, begun by 0.1 s, would be long over.
TEST_F(AudioTest, RapidFireKeepsToItsGapAndVoices) {
    Audio::PlayEffect("shot");
    Audio::PlayEffect("shot");
    EXPECT_EQ(Heard().size(), 1);
    for (int shot = 0; shot < 8; ++shot) {
        Pass(0.05f);
        Audio::PlayEffect("shot");
    }
    EXPECT_EQ(Heard().size(), 3);
    Pass(1);
    EXPECT_THAT(Heard(), ElementsAre("shot"));
    Pass(0.15f);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioTest, EveryEmitterReturnsToThePoolWhichGrowsAfterItsSceneIsGone) {
    // Destroys the pool's own object first, so the plays that follow must manage without the
    // emitters it held.
    DestroyNow(World::Find("/" + TypeName(typeid(AudrixSound::AudrixSound3D))));
    for (int n = 0; n < 12; ++n) Audio::PlayEffect("roar");
    Audio::PlayEffect("shot");
    // An unknown name is accepted as a plain effect and refused as a positional one. Neither
    // sounds, so the count below is the 12 roars and the shot.
    EXPECT_TRUE(Audio::PlayEffect("unknown"));
    EXPECT_FALSE(Audio::PlayEffect("unknown", true));
    EXPECT_EQ(Heard().size(), 13);
    Audio::StopEffect("roar");
    Pass(0.1f);
    // Stopping the roars returns their emitters within 0.1 s; the one still in use belongs to the
    // shot, which lasts a second.
    EXPECT_EQ(Audio::soundPool3D()->InUse().size(), 1);
    Pass(1);
    EXPECT_THAT(Audio::soundPool3D()->InUse(), IsEmpty());
}

TEST_F(AudioTest, EachVolumeTouchesOnlyItsOwnKind) {
    Audio::PlayMusic("a");
    // Music given an object of its own sounds beside the first piece instead of replacing it, so
    // there are two music gains to check.
    Audio::PlayMusic("b", true, SceneObject::Create("band"));
    Audio::PlayEffect("shot");
    Pass(0.5f);
    Audio::SetEffectVolume(0.25f);
    EXPECT_THAT((std::vector{Gain(0), Gain(1), Gain(2)}), ElementsAre(1, 1, 0.25f));
    Audio::SetMusicVolume(0.5f);
    // Starts after the effect volume was changed, so the volume must apply to new sounds as well
    // as to those already playing.
    Audio::PlayEffect("roar");
    EXPECT_THAT((std::vector{Gain(0), Gain(1), Gain(2), Gain(3)}), ElementsAre(0.5f, 0.5f, 0.25f, 0.25f));
}

TEST_F(AudioTest, MusicIgnoresARepeatAndMovesOnATransition) {
    EXPECT_TRUE(Audio::PlayMusic("bg_lobby"));
    EXPECT_FALSE(Audio::PlayMusic("bg_lobby"));
    Pass(1);
    // calm_lobby maps to the event that is already playing, so the piece goes on with its
    // parameter changed. Hence one start in total and a gain of 0.5.
    Audio::PlayMusic("calm_lobby");
    Pass(1);
    EXPECT_EQ(AudioEngine::TimesStarted("bg_lobby"), 1);
    EXPECT_EQ(Gain(0), 0.5f);

    Audio::PlayMusic("a");
    Audio::PauseMusic();
    EXPECT_THAT(Heard(), IsEmpty());
    Audio::ContinueMusic();
    EXPECT_THAT(Heard(), ElementsAre("a"));
    Audio::StopMusic();
    // Asking for the same piece straight after StopMusic is expected to leave silence, so this is
    // no way to restart it.
    Audio::PlayMusic("a");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioTest, ABigWinLowersTheMusicWhileItSoundsAndItComesBackAfter) {
    Audio::PlayMusic("bg_lobby");
    Pass(1);
    EXPECT_EQ(Gain(0), 1);
    Audio::PlayEffect("shot");
    Audio::PlayEffect("bigwin");
    Pass(0.3f);
    // The big win ducks by 8 decibels, which is a factor of 10^(-8/20), about 0.4. The win itself,
    // at index 2, keeps its full gain.
    EXPECT_NEAR(Gain(0), std::pow(10.f, -8.f / 20), 1e-3);
    EXPECT_EQ(Gain(2), 1);
    Pass(0.8f);
    EXPECT_THAT(Heard(), ElementsAre("bg_lobby"));
    // At 1.1 s the win is over but the music is still on its way up: the gain returns gradually,
    // not in one jump.
    EXPECT_LT(Gain(0), 0.9f);
    Pass(1);
    EXPECT_EQ(Gain(0), 1);
}

// Setting a parameter starts the roar if it is silent; the second call finds it sounding and adds
// no voice. While effects are paused a new one is refused outright, not queued for later.
TEST_F(AudioTest, AParameterStartsItsSoundOnlyWhenSilentAndPausedEffectsAreRefused) {
    Audio::SetParameterEffect("calm_roar");
    Audio::SetParameterEffect("calm_roar");
    EXPECT_THAT(Heard(), ElementsAre("roar"));
    EXPECT_EQ(Gain(0), 0.5f);
    Audio::PauseEffect();
    EXPECT_FALSE(Audio::PlayEffect("shot"));
    EXPECT_THAT(Heard(), IsEmpty());
    Audio::ContinueEffect();
    EXPECT_TRUE(Audio::PlayEffect("shot"));
}

TEST_F(AudioTest, APositionalSoundFollowsItsObjectWhileThatIsActive) {
    const ObjectRef boss = SceneObject::Create("boss");
    boss->SetPosition(Vec3(-4, 1, 30));
    const auto emitter = Audio::PlayEffect("roar", true, boss);
    EXPECT_LT(AudioEngine::NowSounding().at(0).pan, 0);
    boss->SetPosition(Vec2(4, 2));
    Pass(0.1f);
    boss->SetActive(false);
    // Moved while inactive, so the emitter must stay at 4, 2 and keep its pan to the right.
    boss->SetPosition(Vec2(-4, 0));
    Pass(0.1f);
    EXPECT_EQ(emitter->Object().Position(), Vec3(4, 2, 0));
    EXPECT_GT(AudioEngine::NowSounding().at(0).pan, 0);
}

TEST_F(AudioTest, AnEmitterLetsItsOneShotFinishWhenItMovesOnToALoop) {
    const auto emitter = SceneObject::Create("emitter")->AddComponent<Audio::Emitter>();
    // The two roars end by themselves and are left to finish, while the loop "a" would never end
    // and is cut off when "b" takes over. The spaces around the last path must be trimmed for it
    // to be found.
    for (const char* path : {"event:/roar", "event:/roar", "event:/a", " event:/b "}) {
        emitter->SetEventNmae(path);
        emitter->Play();
    }
    EXPECT_THAT(Heard(), ElementsAre("roar", "roar", "b"));
}

TEST_F(AudioTest, LobbyMusicStacksFeatureMusicAndComponentsPlayOnCue) {
    const ObjectRef lobby = SceneObject::Create("lobby");
    lobby->AddComponent<LobbyMusic>();
    const auto cue = lobby->AddComponent<AudioEvents>();
    cue->audioName = "shot";
    cue->delayTime = 0.5f;
    // Stops short of the cue's 0.5 s delay; the later 0.2 s carries the time past it, and the shot
    // is heard.
    Pass(0.4f);
    EXPECT_THAT(Heard(), ElementsAre("bg_lobby"));
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, {"a"});
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, {"b"});
    EXPECT_THAT(Heard(), ElementsAre("b"));
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, {"b"});
    // Ending "b" brings back "a", the piece beneath it. Ending "a" with true leaves it playing, so
    // the lobby's own music is not heard again.
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, {"a", true});
    Pass(0.2f);
    EXPECT_THAT(Heard(), ElementsAre("a", "shot"));
}

/// The loudest sample on one side (0 is the left) while the game runs for a while.
float RecordPeak(AudioOutput& output, float seconds, size_t side = 0) {
    float peak = 0;
    for (float passed = 0; passed < seconds; passed += kFrame) {
        // The world moves on by as much time as is recorded, which keeps the game and the sound
        // together.
        World::Step(kFrame);
        const std::vector<float> mix = output.Record(kFrame);
        // Left and right samples alternate in the mix, so one side is every second sample from
        // `side` on.
        for (size_t i = side; i < mix.size(); i += 2) peak = std::max(peak, std::abs(mix[i]));
    }
    return peak;
}

TEST(AudioOutputTest, ThePackedSoundsReachTheSpeakers) {
    MountPackedContent();
    const auto output = AudioOutput::OpenRecorder();
    ASSERT_TRUE(output);
    AudioEngine::SetOutput(output);
    Audio::InitAudio();

    const ObjectRef boss = SceneObject::Create("boss");
    boss->SetPosition(Vec2(5, 0));
    const auto peakOfRoar = [&](size_t side) {
        // Each side is measured on a fresh play of the same sound from the same place, so the two
        // peaks can be compared.
        Audio::PlayEffect("boss_1508_shout", true, boss);
        return RecordPeak(*output, 4, side);
    };
    const float left = peakOfRoar(0), right = peakOfRoar(1);
    EXPECT_GT(left, 0.01f);
    EXPECT_GT(right, 1.3f * left);

    // A little more than one round of the shortest loop, with a stall that drains the stream.
    Audio::PlayMusic("bg_lobby_match");
    RecordPeak(*output, 1);
    // Draws four seconds of sound without a single step of the world.
    output->Record(4);
    // Each second is checked on its own, so a gap at the loop's seam or after the stall fails with
    // the second it fell in.
    for (int second = 0; second < 18; ++second) EXPECT_GT(RecordPeak(*output, 1), 0.03f) << second;
    Audio::StopMusic();
    // Leaves a second for the music to die away before silence is measured.
    RecordPeak(*output, 1);
    EXPECT_LT(RecordPeak(*output, 0.2f), 1e-3f);
    World::Clear();
}

}  // namespace
}  // namespace reef
