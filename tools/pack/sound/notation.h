#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The text form of notes and chords; docs/sound.md describes it. Pitches are MIDI keys: C4 is 60.
namespace reef::synth {

/// "C4", "F#5" or "Bb2".
std::optional<int> ParseKey(std::string_view name);
float KeyFrequency(int key);

struct Chord {
    int root = 0;                ///< Semitones above C.
    std::vector<int> intervals;  ///< Above the root: itself, the third, the fifth, then the seventh or added note.
};

/// The chords of each bar, which share it equally.
using Harmony = std::vector<std::vector<Chord>>;

/// "C | Am7 | Dm G7". Throws for a chord that it does not know.
Harmony ParseHarmony(std::string_view text);

struct Note {
    int step = 0, steps = 1;
    std::optional<int> key;  ///< None for a drum stroke.
    float strength = 1;
};

/// Where a pattern is played. Without bars it is played once and names no chord tones.
struct Staff {
    int stepsPerBar = 0;
    int firstBar = 0, bars = 0;
    int lowestKey = 0;  ///< Of the chord tones.
    const Harmony* harmony = nullptr;
};

/// The notes of a pattern, repeated to fill the staff's bars. Throws for a bad word or a bar of the wrong length.
std::vector<Note> ParsePattern(std::string_view text, const Staff& staff);

std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace reef::synth
