/*
 * Plays a movie into a texture by a clock that advances with each update. Play only records the
 * wish; Update then fetches the clip, opens it, starts it and moves it on, over as many updates as
 * a download takes. `time` is the clock, and `shownUntil` is when the picture on show has had its
 * turn. Sound is a separate voice, opened anew at `time` whenever playback starts, resumes or
 * seeks.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_output.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/resources/content.h"
#include "engine/video/movie.h"

namespace reef {

REEF_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Members<VideoPlayer>& m) {
    m.Base<Component>();
    m.Field("url", &VideoPlayer::url);
    m.Field("clip", &VideoPlayer::clip);
    m.Field("playOnAwake", &VideoPlayer::playOnAwake);
    m.Field("isLooping", &VideoPlayer::isLooping);
    m.Field("skipOnDrop", &VideoPlayer::skipOnDrop);
    m.Field("prepareCompleted", &VideoPlayer::prepareCompleted);
    m.Field("started", &VideoPlayer::started);
    m.Field("loopPointReached", &VideoPlayer::loopPointReached);
    m.Property("isPlaying", &VideoPlayer::IsPlaying);
    m.Property("time", &VideoPlayer::CurrentTime);
    m.Property("length", &VideoPlayer::Duration);
    m.Method("Play", &VideoPlayer::Play);
    m.Method("Pause", &VideoPlayer::Pause);
    m.Method("Stop", &VideoPlayer::Stop);
    m.Method("Seek", &VideoPlayer::Seek);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnStart() {
    if (playOnAwake && !(url.empty() && clip.empty())) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Play() {
    // At the end no picture is left, so playing again has to rewind first.
    if (movie && AtEnd()) Seek(0);
    wantsToPlay = true;
}

void VideoPlayer::Pause() {
    wantsToPlay = playing = false;
    // Nothing of the voice is kept; resuming opens the sound again from `time`.
    voice.reset();
}

void VideoPlayer::Stop() {
    Pause();
    if (download) std::exchange(download, {}).Cancel();
    movie.reset();
    time = shownUntil = 0;
}

void VideoPlayer::Seek(double seconds) {
    if (!movie || !std::isfinite(seconds)) return;
    // The inner max keeps the upper bound from falling below 0, as clamp requires. An infinite
    // duration sets no upper limit.
    time = shownUntil = std::clamp(seconds, 0.0, std::max(Duration(), 0.0));
    movie->Seek(time);
    // Runs while paused as well, so a seek can change the picture without playing.
    ShowDuePicture();
    if (playing) OpenSound();
}

double VideoPlayer::Duration() const { return movie ? movie->Duration() : 0; }

// The last picture still gets its full interval after it has been taken from the movie. Needs an
// open movie.
bool VideoPlayer::AtEnd() const { return !movie->HasNextPicture() && time >= shownUntil; }

void VideoPlayer::Update() {
    // Any listener may stop the player, so each step looks afresh.
    if (wantsToPlay && !movie) Prepare();
    if (playing) {
        Advance(Time::UnscaledDelta());
    } else if (wantsToPlay && movie) {
        // Set before the signal, so that a listener's Pause or Stop has the last word.
        playing = true;
        ShowDuePicture();
        OpenSound();
        started.Emit();
    }
    if (voice) voice->Update({});
}

// An empty result means that the download is still running, and Prepare asks again on the next
// update.
std::optional<std::string> VideoPlayer::FetchClip() {
    if (url.empty()) {
        auto bytes = Content::Read(clip);
        if (!bytes) Fail("there is no clip \"{}\"", clip);
        return bytes;
    }
    if (!url.starts_with("http://") && !url.starts_with("https://")) return Files::Read(url);
    if (!download) download = Http::Get(url);
    if (!download.IsDone()) return {};
    // Emptying `download` lets a later Prepare start a fresh request.
    const HttpTask finished = std::exchange(download, {});
    const HttpResponse& response = finished.Response();
    if (!response.Ok()) Fail("the download failed with status {} {}", response.status, response.error);
    return response.body;
}

void VideoPlayer::Prepare() {
    try {
        auto bytes = FetchClip();
        if (!bytes) return;
        movie = std::make_unique<Movie>(std::move(*bytes));
    } catch (const Error& error) {
        // Stopping clears the wish to play, so a broken clip is not retried on every update. It
        // comes before the signal so that a listener may start another clip.
        Stop();
        Log::Warning("cannot play the video: {}", error.what());
        errorReceived.Emit(error.what());
        return;
    }
    if (!targetTexture) targetTexture = Texture::Blank(movie->Width(), movie->Height());
    prepareCompleted.Emit();
}

void VideoPlayer::OpenSound() {
    const auto& output = AudioEngine::Output();
    auto sound = output ? movie->OpenSound(time) : nullptr;
    // Without an output or a sound track the voice is null and the clip plays on silently, since
    // the clock does not depend on it.
    voice = sound ? output->Play(std::move(sound)) : nullptr;
}

void VideoPlayer::Advance(double seconds) {
    time += seconds;
    if (skipOnDrop) {
        while (movie->HasNextPicture() && movie->NextTime() + movie->Interval() < time) movie->DropPicture();
    }
    ShowDuePicture();
    // Holds the clock back after a slow frame. With pictures 0.04 apart and the next due at 1.04,
    // a time of 1.30 becomes 1.08, so that picture is shown on the next update.
    if (movie->HasNextPicture()) time = std::min(time, std::max(movie->NextTime(), 0.0) + movie->Interval());
    if (!AtEnd()) return;
    if (isLooping) {
        Seek(0);
    } else {
        time = std::min(time, Duration());
        // Moving this along with `time` keeps AtEnd true, which Play relies on to start over.
        shownUntil = time;
        Pause();
    }
    // Comes last because a listener may stop the player and so destroy the movie.
    loopPointReached.Emit();
}

void VideoPlayer::ShowDuePicture() {
    if (!movie->HasNextPicture() || movie->NextTime() > time) return;
    const double due = movie->NextTime();
    if (targetTexture) targetTexture->Update(0, 0, movie->NextPicture(targetTexture->Width(), targetTexture->Height()));
    movie->DropPicture();
    // Dropping the picture has just updated the interval, so this is when its successor is due.
    // For the last picture, the previous interval stands in.
    shownUntil = due + movie->Interval();
}

}  // namespace reef
