#pragma once

#include "engine/base/signal.h"
#include "engine/io/http.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace reef {

class Movie;
class Voice;

/// Plays a clip, with its sound, into a texture. Its signals are raised from its update, never from a call.
class VideoPlayer : public Component {
public:
    static void Describe(Members<VideoPlayer>& m);

    VideoPlayer();
    ~VideoPlayer() override;

    /// Prepares the clip when that is still to do, and goes on from a pause or starts again from the end.
    void Play();
    void Pause();
    /// Lets go of the clip; the texture keeps the last picture.
    void Stop();
    void Seek(double seconds);

    bool IsPrepared() const { return movie != nullptr; }
    bool IsPlaying() const { return playing; }
    double CurrentTime() const { return time; }
    /// 0 until the clip is prepared, and infinite when the file does not tell.
    double Duration() const;

    /// A file's path or a web address. A clip from the web is fetched whole before it starts.
    std::string url;
    /// The name of a content file, for when `url` is empty.
    std::string clip;
    bool playOnAwake = true;
    bool isLooping = false;
    /// After a slow frame, pictures are skipped to keep time; otherwise the clip waits for them.
    bool skipOnDrop = false;
    /// Pictures are stretched to its size. Without one, the player makes one of the clip's size.
    TexturePtr targetTexture;

    Signal<> prepareCompleted;
    /// Also when it goes on after a pause.
    Signal<> started;
    Signal<> loopPointReached;
    Signal<std::string> errorReceived;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void Update() override;

    std::optional<std::string> FetchClip();
    void Prepare();
    void OpenSound();
    void Advance(double seconds);
    void ShowDuePicture();
    bool AtEnd() const;

    std::unique_ptr<Movie> movie;
    std::unique_ptr<Voice> voice;
    HttpTask download;
    bool wantsToPlay = false, playing = false;
    double time = 0, shownUntil = 0;
};

}  // namespace reef
