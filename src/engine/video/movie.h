#pragma once

#include <memory>
#include <string>

#include "engine/audio/sample_stream.h"
#include "engine/render/bitmap.h"

struct AVFrame;
struct SwsContext;

namespace reef {

class TrackDecoder;

/// An open video file: its pictures in order, and its sound.
class Movie {
public:
    /// Throws for bytes that are no video.
    explicit Movie(std::string bytes);
    Movie(const Movie&) = delete;
    ~Movie();

    int Width() const;
    int Height() const;
    /// Infinite when the file does not tell.
    double Duration() const;

    bool HasNextPicture() const { return next; }
    /// When the next picture is due.
    double NextTime() const;
    /// The next picture, stretched to a size.
    Bitmap NextPicture(int width, int height);
    void DropPicture();

    /// The next picture becomes the first that is due at or after that time, less one picture's length.
    void Seek(double seconds);
    /// The time between the last two pictures.
    double Interval() const { return interval; }

    /// The sound from that time on; null for a silent film.
    std::unique_ptr<SampleStream> OpenSound(double fromSeconds) const;

private:
    std::shared_ptr<const std::string> file;
    std::unique_ptr<TrackDecoder> pictures;
    const AVFrame* next = nullptr;
    double interval = 0;
    SwsContext* scaler = nullptr;
};

}  // namespace reef
