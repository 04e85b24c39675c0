/*
 * Turns the text of chords and patterns into notes with a step, a length and a MIDI key.
 * ParsePattern has the text split and checked into one word per step, then tries each word as a
 * drum stroke, a fixed key, a whole chord and a chord degree, in that order. The last two look up
 * the staff's harmony, which ParseHarmony builds beforehand. Words are views into the caller's
 * text, which must outlive them.
 */
#include "tools/pack/sound/notation.h"

#include <algorithm>
#include <map>

#include "engine/base/error.h"
#include "tools/pack/sound/dsp.h"

namespace reef::synth {
namespace {

constexpr int kOctave = 12;
constexpr float kGhostStrength = 0.45f;

/// Takes a letter and its accidental off the front of `text`; the result is in semitones above C.
std::optional<int> TakePitchClass(std::string_view& text) {
    // A letter's position in this string is its semitone: C is 0, E 4, F 5 and B 11.
    const size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == text.npos) return {};
    // The result may leave the range 0 to 11: "Cb" gives -1 and "B#" gives 12.
    const int accidental = text.size() < 2 ? 0 : text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

Chord ParseChord(std::string_view name) {
    // Looked up by all that follows the root, so "Bbm7" is root 10 with "m7". DegreeInterval picks
    // tones by position, so the order within each list matters; in "sus2" the second stands in the
    // third's place.
    static const std::map<std::string_view, std::vector<int>> kQualities{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},   {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}}};
    std::string_view suffix = name;
    const auto root = TakePitchClass(suffix);
    const auto quality = kQualities.find(suffix);
    if (!root || quality == kQualities.end()) Fail("unknown chord \"{}\"", name);
    return {*root, quality->second};
}

/// The lowest key of a pitch class that is not below `lowest`.
int KeyFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave; }

std::optional<int> DegreeInterval(std::string_view degree, const Chord& chord) {
    const auto& tones = chord.intervals;
    if (degree == "1") return 0;
    if (degree == "3") return tones[1];
    if (degree == "5") return tones[2];
    // A plain triad has no fourth tone, so its "7" plays the octave. For "6" or "add9" it is the
    // added note.
    if (degree == "7") return tones.size() > 3 ? tones[3] : kOctave;
    if (degree == "8") return kOctave;
    if (degree == "10") return tones[1] + kOctave;
    if (degree == "12") return tones[2] + kOctave;
    return {};
}

const Chord& ChordAt(int step, const Staff& staff, std::string_view word) {
    if (!staff.harmony || staff.harmony->empty()) Fail("\"{}\" is not a note", word);
    const auto& bar = staff.harmony->at(step / staff.stepsPerBar);
    // Multiplying before dividing shares the bar out: with 8 steps and two chords, step 3 gives 3
    // * 2 / 8 = 0 and step 4 gives 1.
    return bar[step % staff.stepsPerBar * bar.size() / staff.stepsPerBar];
}

void AddNotes(std::vector<Note>& notes, std::string_view word, int step, const Staff& staff) {
    if (word == "x" || word == "o") {
        notes.push_back({.step = step, .strength = word == "x" ? 1 : kGhostStrength});
    } else if (const auto key = ParseKey(word)) {
        // Must come before the chord lookup, which fails without a harmony; a pattern of fixed
        // keys needs none.
        notes.push_back({.step = step, .key = key});
    } else if (const Chord& chord = ChordAt(step, staff, word); word == "*") {
        // Keeping every chord within one octave makes the voices move by small steps.
        for (int interval : chord.intervals) {
            // Each tone is placed on its own, so a chord may be inverted: G from a lowest key of
            // 60 becomes 67, 71 and 62.
            notes.push_back({.step = step, .key = KeyFrom(staff.lowestKey, chord.root + interval)});
        }
    } else if (const auto interval = DegreeInterval(word, chord)) {
        // Here only the root is placed and the interval is added on top, so degrees keep their
        // order: from 36, G's root is 43 and its "10" is 59.
        notes.push_back({.step = step, .key = KeyFrom(staff.lowestKey, chord.root) + *interval});
    } else {
        Fail("\"{}\" is not a note", word);
    }
}

std::vector<std::string_view> Steps(std::string_view text, const Staff& staff) {
    std::vector<std::string_view> steps;
    int bars = 0;
    for (std::string_view bar : Words(text, "|")) {
        const auto words = Words(bar);
        // Blank stretches between bar lines do not count as bars.
        if (words.empty()) continue;
        ++bars;
        if (staff.bars > 0 && std::ssize(words) != staff.stepsPerBar) {
            Fail("bar {} has {} steps instead of {}", bars, words.size(), staff.stepsPerBar);
        }
        steps.insert(steps.end(), words.begin(), words.end());
    }
    if (bars == 0) Fail("the pattern is empty");
    // Two bars fill eight by repeating, three do not. A staff without bars passes, as 0 leaves no
    // remainder.
    if (staff.bars % bars != 0) Fail("a pattern of {} bars does not fill {} bars", bars, staff.bars);
    return steps;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
        // For the last word this is npos: substr then stops at the end of the text, and the next
        // search finds nothing and ends the loop.
        const size_t end = text.find_first_of(separators, begin);
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<int> ParseKey(std::string_view name) {
    const auto pitchClass = TakePitchClass(name);
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '9') return {};
    // The octave is a single digit, and octave 0 starts at key 12: "C4" is (4 + 1) * 12 + 0 = 60.
    return (name[0] - '0' + 1) * kOctave + *pitchClass;
}

float KeyFrequency(int key) {
    constexpr int kA4 = 69;
    constexpr float kConcertPitch = 440;
    return kConcertPitch * SemitoneRatio(key - kA4);
}

Harmony ParseHarmony(std::string_view text) {
    Harmony harmony;
    for (std::string_view bar : Words(text, "|")) {
        std::vector<Chord> chords;
        for (std::string_view name : Words(bar)) chords.push_back(ParseChord(name));
        if (!chords.empty()) harmony.push_back(std::move(chords));
    }
    return harmony;
}

std::vector<Note> ParsePattern(std::string_view text, const Staff& staff) {
    const auto steps = Steps(text, staff);
    const int count = staff.bars > 0 ? staff.bars * staff.stepsPerBar : static_cast<int>(steps.size());
    std::vector<Note> notes;
    size_t firstHeld = 0;
    for (int i = 0; i < count; ++i) {
        const std::string_view word = steps[i % steps.size()];
        if (word == "-") {
            // Lengthens every note of the last step that was not a "-": "C4+E4 - -" gives two
            // notes of 3 steps. After a "." there is nothing to lengthen. A pattern that begins
            // with "-" holds its last notes across each repeat.
            for (size_t n = firstHeld; n < notes.size(); ++n) ++notes[n].steps;
            continue;
        }
        firstHeld = notes.size();
        if (word == ".") continue;
        for (std::string_view part : Words(word, "+")) {
            // Steps count from the start of the piece, as the harmony's bars do: with 16 steps a
            // bar and a first bar of 4, the pattern's step 3 is 67.
            AddNotes(notes, part, staff.firstBar * staff.stepsPerBar + i, staff);
        }
    }
    return notes;
}

}  // namespace reef::synth
