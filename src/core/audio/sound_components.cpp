/*
 * Starts sounds from component events: after a delay, on enabling, or, for the lobby, from a list
 * of music names whose front is what should play. The begin and end events edit that list, and
 * PlayFront brings the music in line with it.
 */
#include "core/audio/sound_components.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "lobby/settings/setting_window.h"

namespace reef {

REEF_COMPONENT(AudioEvents);
REEF_COMPONENT(PlaySoundWhenEnabled);
REEF_COMPONENT(LobbyMusic);

void AudioEvents::Describe(Members<AudioEvents>& m) {
    m.Base<Component>();
    m.Field("audioName", &AudioEvents::audioName).Names("sound");
    m.Field("isBGM", &AudioEvents::isBGM);
    m.Field("delayTime", &AudioEvents::delayTime);
}

void AudioEvents::OnStart() { StartRoutine(PlayLater()); }

Routine AudioEvents::PlayLater() {
    co_await Seconds(delayTime);
    // Both fields are read after the wait, so a change made during it counts.
    if (isBGM) {
        Audio::PlayMusic(audioName);
    } else {
        Audio::PlayEffect(audioName);
    }
}

void PlaySoundWhenEnabled::Describe(Members<PlaySoundWhenEnabled>& m) {
    m.Base<Component>();
    m.Field("SoundName", &PlaySoundWhenEnabled::SoundName).Names("sound");
}

void PlaySoundWhenEnabled::OnEnable() {
    if (!SoundName.empty()) Audio::PlayEffect(SoundName);
}

void LobbyMusic::OnStart() {
    SettingWindow::Init();
    // Appended, so that music requested before the start stays in front.
    musics.push_back("bg_lobby");
    PlayFront();
}

void LobbyMusic::OnEnable() {
    Hear(Events::SPECIAL_GAME_MUSIC_BGN, &LobbyMusic::OnMusicBegin);
    Hear(Events::SPECIAL_GAME_MUSIC_END, &LobbyMusic::OnMusicEnd);
}

void LobbyMusic::OnMusicBegin(const Args& args) {
    musics.insert(musics.begin(), args.String(0));
    PlayFront();
}

void LobbyMusic::OnMusicEnd(const Args& args) {
    // Takes out one entry wherever it stands: with b, a, bg_lobby listed, ending a leaves b in
    // front and playing.
    const auto ended = std::find(musics.begin(), musics.end(), args.String(0));
    if (ended != musics.end()) musics.erase(ended);
    // A second argument, whatever it is, asks to let the present music run on.
    if (args.Count() == 1) PlayFront();
}

void LobbyMusic::PlayFront() {
    if (musics.empty() || musics.front() == currMusic) return;
    currMusic = musics.front();
    Audio::PlayMusic(currMusic);
}

}  // namespace reef
