#pragma once

#include "core/events/listening_component.h"

namespace reef {

/// Plays a sound or a piece of music some time after its object starts.
class AudioEvents final : public Component {
public:
    static void Describe(Members<AudioEvents>& m);

    std::string audioName;
    bool isBGM = false;
    float delayTime = 0;

private:
    void OnStart() override;
    Routine PlayLater();
};

/// Plays an effect each time it is enabled.
class PlaySoundWhenEnabled final : public Component {
public:
    static void Describe(Members<PlaySoundWhenEnabled>& m);

    std::string SoundName;

private:
    void OnEnable() override;
};

/// The lobby's music, under a stack of the music that open features ask for.
class LobbyMusic final : public ListeningComponent {
private:
    void OnStart() override;
    void OnEnable() override;

    void OnMusicBegin(const Args& args);
    void OnMusicEnd(const Args& args);
    void PlayFront();

    std::vector<std::string> musics;
    std::string currMusic;
};

}  // namespace reef
