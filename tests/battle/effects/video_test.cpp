/*
 * Runs film decoding, the video player and three screens built on it, in frames of fixed length
 * over tiny generated clips. A clip is mounted as packed content or served by a local web server,
 * a template builds the scene around it, and Pass moves time on. Tests then compare the reported
 * stages, the widgets and the count of finish callbacks. Files written on the way go to a
 * temporary folder, which also shows whether a clip was cached.
 */
#include <gmock/gmock.h>

#include "app/desktop_sdk.h"
#include "battle/effects/video/media_view_control.h"
#include "battle/effects/video/play_movie.h"
#include "battle/effects/video/play_movie_popup.h"
#include "core/global.h"
#include "engine/io/files.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/video/movie.h"
#include "lobby/header/lobby_ui.h"
#include "tests/support/test_web_server.h"

namespace reef {
namespace {

// At five pictures a second, one picture lasts four of these frames.
constexpr float kFrame = 0.05f;

/// A grey film of 16x16 pixels and five pictures a second, each brighter than the last.
std::string Clip(int pictures) {
    std::string clip = "YUV4MPEG2 W16 H16 F5:1 Ip A1:1 C420jpeg\n";
    for (int n = 0; n < pictures; ++n) {
        // A picture is 256 bytes of brightness and 128 of colour, two planes of 8x8 at the neutral
        // value 0x80. Brightness starts at 16, black in video range, and rises by 20, so the tenth
        // picture has 196.
        clip += "FRAME\n" + std::string(256, static_cast<char>(16 + 20 * n)) + std::string(128, '\x80');
    }
    return clip;
}

void Pass(float seconds) {
    // Rounds rather than truncates, because a quotient such as 0.95 / 0.05 may come out just under
    // 19 and lose a frame.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) World::Step(kFrame);
}

class VideoTest : public testing::Test {
protected:
    void SetUp() override {
        Files::UseDataDir(folder.Path());
        NativeSdk::installed = MakeDesktopSdk();
        Content::MountFiles({{"short.y4m", Clip(5)}, {"long.y4m", Clip(500)}, {"junk.y4m", "no film"}});
    }
    void TearDown() override {
        World::Clear();
        Http::Shutdown();
    }

    template <class T>
    Ref<T> Make(const std::string& xml) {
        // The markup goes directly into the root node, so the wanted component must stand there at
        // the top level and not in a child node.
        root = Template::Compile("<Node name='root'>" + xml + "</Node>", "test.xml")->Instantiate();
        return root->GetComponent<T>();
    }

    Ref<PlayMoviePopup> MakePopup(const std::string& videoName) {
        const auto popup = Make<PlayMoviePopup>(R"(
            <VideoPlayer/>
            <PlayMoviePopup vp='@.' targetUI='@picture' btn_skip='@btn_skip' needWaitTime='true' videoName=')" +
                                                videoName + R"('/>
            <Node name='picture'><RawImage/></Node>
            <Node name='anchor'><Node name='side'>
              <Node name='img_bg'><Node name='img_loading'/></Node>
              <Node name='topUI'><Node name='btn_skip' active='false'><Button/></Node></Node>
            </Node></Node>)");
        // Counts the calls instead of setting a flag, so a test can tell one finish from two.
        popup->finishMovie = [this] { ++finished; };
        return popup;
    }

    Files::TempFolder folder;
    ObjectRef root;
    int finished = 0;
};

TEST_F(VideoTest, PicturesAreDecodedScaledAndFoundByTime) {
    Movie movie(Clip(10));
    EXPECT_NEAR(movie.Duration(), 2, 1e-3);
    // The target size differs from the film's in both directions, so this reads the far corner of
    // a scaled picture.
    EXPECT_NEAR(movie.NextPicture(32, 8).At(31, 7).g, 0, 0.02);
    movie.Seek(1.3);
    // At 1.3 seconds picture 6 is showing, from 1.2 to 1.4. Its brightness is 120 above black on a
    // range of 219, about 0.55.
    EXPECT_NEAR(movie.NextPicture(16, 16).At(3, 3).g, 20 * 6 / 219.0, 0.02);
    EXPECT_FALSE(movie.OpenSound(0));
}

TEST_F(VideoTest, ThePlayerReportsEachStageAndAClipThatCannotPlay) {
    const auto player = Make<VideoPlayer>("<VideoPlayer clip='short.y4m'/>");
    std::string story;
    player->prepareCompleted.Add([&] { story += "prepared "; });
    player->started.Add([&] { story += "started "; });
    player->loopPointReached.Add([&] { story += "ended "; });
    player->errorReceived.Add([&] { story += "failed "; });
    // The clip lasts one second and starts without a call to Play. At 0.95 it has not ended yet;
    // 0.3 later it has.
    Pass(0.95f);
    EXPECT_EQ(story, "prepared started ");
    Pass(0.3f);
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    Pass(1.25f);
    for (const char* clip : {"junk.y4m", "missing.y4m"}) {
        player->Stop();
        player->clip = clip;
        player->Play();
        Pass(0.2f);
    }
    // The second play starts without being prepared again, and a clip that is broken or missing
    // fails without reporting a start.
    EXPECT_EQ(story, "prepared started ended started ended failed failed ");
}

TEST_F(VideoTest, PlayMovieShowsTheTemplatesClipSlidesItsBarsAndFinishesOnce) {
    // The url is blank but not empty, and must still count as none, so that the template's clip
    // plays.
    const auto movie = Make<PlayMovie>(R"(
        <VideoPlayer clip='short.y4m'/>
        <PlayMovie vp='@.' targetUI='@picture' topSide='@top' bottomSide='@bottom' url='   '/>
        <Node name='picture'><RawImage/><Node name='img_left' active='false'/><Node name='img_right'/></Node>
        <Node name='bars' active='false'><Node name='top'/><Node name='bottom'/></Node>)");
    movie->finishMovie = [this] { ++finished; };
    EXPECT_FALSE(movie->targetUI->Enabled());
    movie->OpenSkipBtn();
    Pass(0.15f);
    EXPECT_TRUE(movie->targetUI->Enabled() && root->Find("picture/img_left")->ActiveSelf());
    // Caught while the bar is still sliding, at six tenths of 128, which is 76.8.
    EXPECT_NEAR(movie->bottomSide->LocalPosition().y, -128 * 0.6, 0.1);
    EXPECT_TRUE(movie->topSide->ActiveInHierarchy());
    Pass(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(movie->topSide->ActiveInHierarchy());
}

TEST_F(VideoTest, ThePopupCachesAPackedClipAndStaysSkippedDuringItsHold) {
    const auto popup = MakePopup("short.y4m");
    // The popup has copied the packed clip to a file and points the player at it. Nothing plays
    // until PlayFunc is called.
    EXPECT_EQ(Files::Read(popup->vp->url), Clip(5));
    Pass(0.1f);
    EXPECT_FALSE(popup->vp->IsPlaying() || popup->targetUI->Enabled());

    LobbyUI::hasPrepareVideo = true;
    popup->PlayFunc();
    Pass(0.1f);
    EXPECT_TRUE(popup->targetUI->Enabled() && popup->btn_skip->Object().ActiveSelf());
    // Skipped 0.1 seconds into a clip of one second. The finish comes between 0.2 and 0.5 seconds
    // later, so it is the skip that ends the show and not the clip's own end.
    popup->btn_skip->onClick.Emit();
    Pass(0.2f);
    EXPECT_EQ(finished, 0);
    Pass(0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(popup->vp->IsPlaying());
    // StopFunc reports a finish of its own, even after the skip has reported one.
    popup->StopFunc();
    EXPECT_EQ(finished, 2);
}

TEST_F(VideoTest, ThePopupFallsBackToTheContentNetworkAndCachesNothing) {
    TestWebServer server;
    server.SetBody(Clip(5));
    // The address and the flag are set before the popup is made, as it starts its download and
    // plays without a further call.
    Global::cdnUrl1 = server.Url("/cdn/");
    LobbyUI::hasPrepareVideo = true;
    MakePopup("promo.mp4");
    Pass(0.1f);
    FinishHttp();
    Pass(1.3f);
    // The clip itself is over after one second; the wait that the popup asks for delays the finish
    // beyond 1.3.
    EXPECT_EQ(finished, 0);
    Pass(0.7f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(server.Requests().at(0).target, "/cdn/" + Global::cdnVer + "/android/promo.mp4");
    EXPECT_THAT(Files::ListTree(Files::DataDir()), testing::IsEmpty());
}

TEST_F(VideoTest, TheControlsPauseSeekAndIgnoreAHastyClick) {
    const auto control = Make<MediaViewControl>(R"(
        <MediaPlayer clip='long.y4m'/>
        <MediaViewControl MyMediaPlayer='@.' BottomBar='@bar' MediaCanvasGroup='@icon' PlayImage='@play'
                          ChangeButton='@icon' SwitchButton='@bar' SeekSlider='@seek' TimeText='@time'/>
        <Node name='icon'><CanvasGroup/><Button/><Node name='play'><Image/></Node></Node>
        <Node name='bar'><Button/><Node name='seek'><Slider/></Node><Node name='time'><Text/></Node></Node>)");
    control->InitViewControl(60, [this] { ++finished; });
    Pass(2.3f);
    control->ChangeButton->onClick.Emit();
    Pass(0.4f);
    // The second click comes 0.4 seconds after the first. Were both taken, the film would be
    // playing again at the check below.
    control->ChangeButton->onClick.Emit();
    Pass(0.3f);
    EXPECT_FALSE(control->MyMediaPlayer->IsPlaying());
    EXPECT_EQ(control->TimeText->GetText(), "00:02 / 01:40");
    EXPECT_EQ(control->BottomBar->AnchoredPosition().y, 0);

    // The film has 500 pictures and so lasts 100 seconds; three quarters of that is 75, shown at
    // once although playback is paused.
    control->SeekSlider->SetValue(0.75f);
    EXPECT_EQ(control->TimeText->GetText(), "01:15 / 01:40");
    control->ChangeButton->onClick.Emit();
    control->SwitchButton->onClick.Emit();
    Pass(1);
    // One second of playing after the seek to 75 gives 76. The bar has moved down by the 60 passed
    // to InitViewControl, and the callback has run once.
    EXPECT_NEAR(control->MyMediaPlayer->CurrentTime(), 76, 0.1);
    EXPECT_EQ(control->BottomBar->AnchoredPosition().y, -60);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace reef
