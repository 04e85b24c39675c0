/*
 * Packs small film recipes and checks the resulting MP4 files by decoding them with Movie, down to
 * single colours and sound samples. The recipes draw on one shared sheet of art, written into a
 * new project by each test that needs it. The encoder is also called directly with generated
 * pictures to show that its output is repeatable, and mistaken recipes must be refused with their
 * line.
 */
#include <gmock/gmock.h>

#include "engine/resources/content.h"
#include "engine/resources/mount.h"
#include "engine/video/movie.h"
#include "tests/support/pack_project.h"
#include "tools/pack/video/mp4_writer.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// About 13 of 255 levels, which leaves room for the losses of video compression.
constexpr float kTolerance = 0.05f;

void ExpectColour(Color seen, Color wanted, std::string_view where) {
    EXPECT_NEAR(seen.r, wanted.r, kTolerance) << where;
    EXPECT_NEAR(seen.g, wanted.g, kTolerance) << where;
    EXPECT_NEAR(seen.b, wanted.b, kTolerance) << where;
}

// A green square on a sea that goes from red to blue, sliding in from the left and fading out of black.
constexpr std::string_view kFilm = R"(<film size="64 48" fps="10" seconds="1.5" top="#ff0000" bottom="#0000ff"
    fade="0 0.5">
  <layer art="atlas/kit/marks.svg#square" x="0:-600, 1:0"/>
</film>)";

// Two pictures in one file, so a layer must say which it wants after a #. One of the mistakes
// below depends on that.
constexpr std::string_view kMarks = R"(<svg>
  <svg id="square" width="200" height="200" data-scale="1"><rect width="200" height="200" fill="#00ff00"/></svg>
  <svg id="dot" width="10" height="10"><circle cx="5" cy="5" r="5"/></svg>
</svg>)";

TEST(PackedFilm, IsAnMp4ThatThePlayerDecodesPictureByPicture) {
    const PackProject project;
    project.Write("content/atlas/kit/marks.svg", kMarks);
    project.Write("content/video/intro.xml", kFilm);
    ASSERT_THAT(project.Pack().problems, IsEmpty());
    MountPackedFolder(project.Packed());

    const std::string bytes = Content::Read("video/intro.mp4").value();
    // An MP4 file starts with a box: four bytes of size, then its type.
    EXPECT_EQ(bytes.substr(4, 4), "ftyp");
    Movie movie(bytes);
    EXPECT_EQ(movie.Width(), 64);
    EXPECT_EQ(movie.Height(), 48);
    // The margin is a little over one picture, which lasts 0.1 s.
    EXPECT_NEAR(movie.Duration(), 1.5, 0.11);

    // At the start the square is still off the frame: only the sea shows, red at the top and blue at the bottom.
    const Bitmap first = movie.NextPicture(64, 48);
    // Row 1 of 48 is already about 3 per cent down the gradient, so a little blue has come into
    // the red.
    ExpectColour(first.At(32, 1), Color::FromBytes(250, 0, 5), "top");
    ExpectColour(first.At(32, 46), Color::FromBytes(5, 0, 250), "bottom");
    int pictures = 0;
    Bitmap last = first;
    for (; movie.HasNextPicture(); ++pictures) {
        // NextPicture does not move on; DropPicture does. That is why the picture fetched before
        // the loop is counted here as well.
        last = movie.NextPicture(64, 48);
        movie.DropPicture();
    }
    // Ten pictures a second for 1.5 s make 15. The last stands at 1.4 s, with 0.1 s of the 0.5 s
    // fade still to go, so green is down to 255 * 0.1 / 0.5 = 51.
    EXPECT_EQ(pictures, 15);
    // By the end the square has come to the middle, and the fade has half darkened it.
    ExpectColour(last.At(32, 24), Color::FromBytes(0, 51, 0), "middle at the end");
}

TEST(PackedFilm, CarriesTheSoundThatItNamesAsLongAsItself) {
    const PackProject project;
    project.Write("content/sounds/tones.xml", R"(<sounds>
        <sound name="hum" family="cue"><sine freq="440" attack="0.01" length="3" release="0.1"/></sound></sounds>)");
    project.Write("content/video/loud.xml", R"(<film size="32 32" fps="5" seconds="1" sound="hum"/>)");
    project.Write("content/video/quiet.xml", R"(<film size="32 32" fps="5" seconds="1"/>)");
    ASSERT_THAT(project.Pack().problems, IsEmpty());
    MountPackedFolder(project.Packed());

    // A film that names no sound has none to open.
    EXPECT_FALSE(Movie(Content::Read("video/quiet.mp4").value()).OpenSound(0));
    // The Movie is a temporary, gone at the end of this line, so the sound has to be readable
    // without it.
    const auto sound = Movie(Content::Read("video/loud.mp4").value()).OpenSound(0);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Channels(), 2);
    // Room for two seconds in stereo, twice what is expected, so a sound that was not cut would
    // show as too long.
    std::vector<int16_t> samples(static_cast<size_t>(sound->Rate()) * 4);
    const size_t read = sound->Read(samples);
    // The three seconds of the tone are cut to the film's one, give or take the encoder's padding.
    EXPECT_NEAR(static_cast<double>(read) / 2 / sound->Rate(), 1, 0.05);
    // The search stops at what was read, as the rest of the buffer is still zeros. The limit below
    // it proves that the track is not silent.
    const auto loudest = *std::max_element(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(read));
    EXPECT_GT(loudest, 2000);

    project.Write("content/video/loud.xml", R"(<film size="32 32" sound="none"/>)");
    EXPECT_THAT(project.Pack().problems, ElementsAre(HasSubstr("loud.xml:1: there is no sound \"none\"")));
}

TEST(PackedFilm, TheSameFilmGivesTheSameBytes) {
    // The pictures brighten from one to the next and the sound is a plain sine, so nothing but the
    // shade differs between two calls.
    const auto frames = [](int shade) {
        FilmFrames film{32, 16, 5, 6, [shade](int n) {
                            Raster picture(32, 16);
                            for (uint32_t& pixel : picture.pixels)
                                pixel = 0xFF000000u | static_cast<uint32_t>(shade + 20 * n);
                            return picture;
                        }};
        film.sound = {std::vector<float>(30000)};
        for (size_t i = 0; i < film.sound[0].size(); ++i) film.sound[0][i] = std::sin(static_cast<float>(i) / 9);
        return film;
    };
    // Both sides are built and encoded afresh, so a time stamp or an uninitialised byte in the
    // output would break the equality. The next check shows that the pictures do reach the bytes.
    EXPECT_EQ(EncodeMp4(frames(40)), EncodeMp4(frames(40)));
    EXPECT_NE(EncodeMp4(frames(40)), EncodeMp4(frames(60)));
}

TEST(PackedFilm, AMistakenRecipeIsRefusedWithItsLine) {
    const struct {
        std::string_view recipe, problem;
    } cases[] = {
        {R"(<film size="63 48"/>)", "intro.xml:1: a film's size is two even whole numbers"},
        {R"(<film seconds="0"/>)", "intro.xml:1: a film lasts more than 0"},
        {"<film>\n<layer art=\"atlas/kit/marks.svg#round\"/></film>",
         "intro.xml:2: \"atlas/kit/marks.svg\" has no picture \"round\""},
        {"<film>\n<layer art=\"atlas/kit/marks.svg\"/></film>", "holds several pictures; name one after a #"},
        {"<film>\n<layer art=\"atlas/kit/gone.svg\"/></film>",
         "intro.xml:2: the art \"atlas/kit/gone.svg\" cannot be read"},
        {"<film>\n\n<layer art=\"atlas/kit/marks.svg#dot\" x=\"1:0, 0:5\"/></film>",
         "intro.xml:3: x: the keys' times must rise"},
        {"<film>\n<picture/></film>", "intro.xml:2: a film holds no <picture>"},
        {"<film>\n<bubbles count=\"0\"/></film>", "intro.xml:2: bubbles are from 1 to 200"},
        {"<film>\n<group art=\"atlas/kit/marks.svg#dot\"/></film>", "intro.xml:2: a group has no art of its own"},
    };
    for (const auto& [recipe, problem] : cases) {
        // A new project for each case keeps one mistake from showing up in the next, where exactly
        // one problem is expected.
        const PackProject project;
        project.Write("content/atlas/kit/marks.svg", kMarks);
        project.Write("content/video/intro.xml", recipe);
        EXPECT_THAT(project.Pack().problems, ElementsAre(HasSubstr(problem))) << recipe;
    }
}

}  // namespace
}  // namespace reef
