/*
 * Turns short recipe texts into samples and judges them by measurement: the strength of one
 * frequency, the peak and the loudness. Book parses a text and Make synthesises the recipe named
 * "a" from it. The loudness meter that these tests rely on is itself checked against computed
 * tones. Further tests follow a loop through the Vorbis encoder and back, chord patterns into
 * notes, and mistakes into their messages.
 */
#include <gmock/gmock.h>

#include "engine/audio/sample_stream.h"
#include "tools/pack/sound/loudness.h"
#include "tools/pack/sound/synthesiser.h"
#include "tools/pack/sound/vorbis_encoder.h"

namespace reef::synth {
namespace {

RecipeBook Book(const std::string& recipes) {
    RecipeBook book;
    book.Add("test", "test.xml", "<sounds>\n" + recipes + "</sounds>");
    book.CheckReferences();
    return book;
}

Channels Make(const std::string& recipes) {
    const RecipeBook book = Book(recipes);
    return Synthesise(book, book.At("a"));
}

// Correlates the samples with a cosine and a sine, so the phase of the tone does not matter. The
// factor 2 / size makes a steady sine of amplitude 1 read about 1. The samples must not be empty.
float Amplitude(const Samples& samples, double hertz) {
    double real = 0, imaginary = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        real += samples[i] * std::cos(2 * kPi * hertz * i / kSampleRate);
        imaginary += samples[i] * std::sin(2 * kPi * hertz * i / kSampleRate);
    }
    return static_cast<float>(2 * std::hypot(real, imaginary) / samples.size());
}

float Peak(const Samples& samples) {
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-*low, *high);
}

TEST(Synthesiser, EveryPitchedGeneratorIsInTune) {
    for (const std::string generator : {"sine", "triangle", "saw", "square", "pluck", "bell partials='1:1 3:0.3'"}) {
        // A4 is 440 Hz and a pitch of 12 semitones doubles it to 880. Half a second of sound
        // separates frequencies about 2 Hz apart, so 870 and 890 pick up little of a tone that is
        // in tune.
        const Samples sound =
            Make("<instrument name='i'><" + generator + " length='0.5'/></instrument>" +
                 "<sound name='a' family='cue' reverb='0'><use sound='i' note='A4' pitch='12'/></sound>")[0];
        for (const double off : {870, 890}) EXPECT_GT(Amplitude(sound, 880), 5 * Amplitude(sound, off)) << generator;
    }
}

TEST(Synthesiser, EffectsReachTheirLoudnessWithSoftEdgesAndNeverClip) {
    // The gains differ a thousandfold, yet both sounds must be brought to the same loudness.
    for (const std::string gain : {"0.01", "10"}) {
        const Channels tone = Make(
            "<sound name='a' family='cue' loudness='-20' reverb='0'><sine freq='997' "
            "length='0.5' gain='" +
            gain + "'/></sound>");
        EXPECT_NEAR(MomentaryMax(tone), -20, 0.1);
    }
    // Far too loud for the ceiling: the limiter holds its peaks down and it stays as loud as that allows.
    const Channels bang = Make("<sound name='a' family='cue' loudness='-3'><noise decay='0.01' gain='10'/></sound>");
    EXPECT_LE(TruePeak(bang), kTruePeakCeiling + 0.05);
    EXPECT_GT(MomentaryMax(bang), -12);
    // Both ends must be near zero, since a jump from or to silence is heard as a click.
    EXPECT_NEAR(bang[0].front(), 0, 1e-3);
    EXPECT_NEAR(bang[0].back(), 0, 1e-3);
}

TEST(Synthesiser, AFamilySetsTheLoudnessAndABigWinLowersTheMusic) {
    // The first sound takes loudness and ducking from its family; the second sets its own ducking
    // and still takes the family's loudness.
    const RecipeBook book = Book(
        "<sound name='a' family='bigwin'><sine length='1'/></sound>"
        "<sound name='b' family='click' duck='3'><sine length='1'/></sound>");
    EXPECT_EQ(book.At("a").loudness, FindFamily("bigwin")->loudness);
    EXPECT_GT(book.At("a").event.duck, 0);
    EXPECT_EQ(book.At("b").loudness, FindFamily("click")->loudness);
    EXPECT_EQ(book.At("b").event.duck, 3);
    EXPECT_THAT([] { Book("<sound name='a' family='loud'><sine/></sound>"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("family must be one of click, shot")));
}

// The amplitude is linear with 1 as full scale, and the phase is in radians.
Samples Sine(double hertz, double amplitude, double seconds, double phase = 0) {
    Samples samples(Frames(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(amplitude * std::sin(2 * kPi * hertz * i / kSampleRate + phase));
    }
    return samples;
}

TEST(Loudness, TheMeterReadsTheBroadcastReferences) {
    // A stereo 1 kHz tone at -23 dBFS reads -23 LUFS, however it is measured.
    const double reference = std::pow(10, -23.0 / 20);
    // A sine's mean power is 3 dB below its peak level, and adding the second channel makes up for
    // that. One channel alone therefore reads -26.
    const Channels tone{Sine(1000, reference, 20), Sine(1000, reference, 20)};
    EXPECT_NEAR(Integrated(tone, false), -23, 0.1);
    EXPECT_NEAR(Integrated(tone, true), -23, 0.1);
    EXPECT_NEAR(MomentaryMax(tone), -23, 0.1);

    // Silence and a far quieter stretch fall under the gates, and count for nothing.
    Channels gated{Sine(1000, reference, 20)};
    // A hundredth of the amplitude is 40 dB down. If all 40 seconds counted, the energy of the
    // first 20 would be spread over twice the time and read about -29.
    const Samples quiet = Sine(1000, reference / 100, 10);
    gated[0].insert(gated[0].end(), quiet.begin(), quiet.end());
    gated[0].resize(gated[0].size() + Frames(10));
    EXPECT_NEAR(Integrated(gated, false), -26, 0.1);

    // The low bass counts for less, the presence range for more.
    EXPECT_LT(MomentaryMax({Sine(40, reference, 1)}), -27);
    // At 1 kHz this single channel would read about -26, so the two limits lie 1 to either side of
    // that.
    EXPECT_GT(MomentaryMax({Sine(4000, reference, 1)}), -25);

    // Sampled at its zero crossings' midpoints, a tone at a quarter of the rate shows samples 3 dB under its crests.
    const Channels quarter{Sine(kSampleRate / 4.0, 0.5, 0.1, kPi / 4)};
    // With this phase each sample falls at 45 degrees from a crest: 0.5 / sqrt(2) is about 0.354.
    // The true peak must still find the 0.5 between the samples, about -6 dB.
    EXPECT_NEAR(*std::ranges::max_element(quarter[0]), 0.5 / std::sqrt(2), 1e-3);
    EXPECT_NEAR(TruePeak(quarter), 20 * std::log10(0.5), 0.2);
}

TEST(Synthesiser, ALoopCarriesItsTailOverTheSeamAndKeepsItsLengthWhenEncoded) {
    const Channels loop = Make(R"(
        <instrument name='i'><sine decay='0.5'/></instrument>
        <music name='a' bpm='240'><chords>A</chords><track on='i' steps='2'>. 1</track></music>)");
    const Samples& left = loop.at(0);
    // One bar of four beats at 240 a minute lasts one second. The note starts on the second of two
    // steps, at 0.5 s, so any 220 Hz in the opening can come only from its tail wrapped round the
    // end.
    ASSERT_EQ(left.size(), Frames(1));
    const Samples opening(left.begin(), left.begin() + Frames(0.1));
    EXPECT_GT(Amplitude(opening, 220), 0.1 * Peak(left));
    EXPECT_NEAR(left.front(), left.back(), 0.04 * Peak(left));

    // Room for two rounds in stereo. Played once, the sound must stop after the first round;
    // looped, it must fill the buffer.
    std::vector<int16_t> decoded(4 * left.size());
    EXPECT_EQ(OpenVorbis(EncodeVorbis(loop), false)->Read(decoded), 2 * left.size());
    ASSERT_EQ(OpenVorbis(EncodeVorbis(loop), true)->Read(decoded), decoded.size());
    for (size_t i = 0; i < left.size(); i += 97) {
        // The index skips the first round, so this compares the samples after the seam with the
        // start of the loop.
        ASSERT_NEAR(decoded[2 * (left.size() + i)] / 32768.f, left[i], 0.1 * Peak(left)) << i;
    }
}

TEST(Synthesiser, PatternsFollowTheChords) {
    const Harmony harmony = ParseHarmony("C | Am G7");
    std::string played;
    for (const Note& note :
         ParsePattern("* - 3 7", {.stepsPerBar = 4, .bars = 2, .lowestKey = 60, .harmony = &harmony})) {
        played += fmt::format("{}:{}x{} ", note.step, *note.key, note.steps);
    }
    // Each entry is step:key x length. The star plays the whole chord, folded into the octave from
    // key 60, so Am gives 69, 60, 64; the dash holds it for a second step. Digits count up from
    // the root: over G7 on 67, 3 is 71 and 7 is 77. C has no seventh, so 7 gives its root an
    // octave up, 72.
    EXPECT_EQ(played, "0:60x2 0:64x2 0:67x2 2:64x1 3:72x1 4:69x2 4:60x2 4:64x2 6:71x1 7:77x1 ");
}

TEST(Synthesiser, MistakesAreRefusedWithTheirLine) {
    const std::string music = "<music name='a'><chords>C | F</chords>\n";
    const std::pair<std::string, std::string> cases[] = {
        {"<sound name='a' family='cue'>\n<sine frq='1'/></sound>", "test.xml:3: <sine> has no attribute \"frq\""},
        {"<sound name='a' family='cue'>\n<sine freq='-5'/></sound>", "test.xml:3: freq: -5 is not between"},
        {"<sound name='a' family='cue'>\n<kazoo/></sound>", "test.xml:3: unknown layer"},
        {"<sound name='a' family='cue'><use sound='b'/></sound>", "test.xml:2: unknown recipe \"b\""},
        {"<sound name='a' family='cue'><use sound='a'/></sound>", "test.xml:2: \"a\" contains itself"},
        {"<sound name='a' family='cue'><sine/></sound>\n<alias name='a' sound='a'/>",
         "test.xml:3: the name \"a\" is taken"},
        {"<sound name='a' family='cue'><sine/></sound>\n<alias name='b' sound='a' parameter='p'/>",
         "test.xml:3: \"a\" has no parameter"},
        {music + "<track on='a' steps='2'>C4 . | C4</track></music>", "test.xml:3: bar 2 has 1 steps instead of 2"},
        {music + "<track on='a' steps='1'>H4</track></music>", "test.xml:3: \"H4\" is not a note"},
        {music + "<track on='a' steps='1' bars='2 3'>1</track></music>", "test.xml:3: the track's bars lie outside"},
    };
    for (const auto& [recipes, message] : cases) {
        // A plain reference for the lambda to capture, as not every compiler lets a lambda capture
        // a structured binding.
        const std::string& text = recipes;
        EXPECT_THAT([&] { Book(text); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace reef::synth
