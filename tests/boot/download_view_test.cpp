/*
 * Checks the download panel on a hand-built view: the ring with its end marker, and the waiting
 * text with its size.
 */
#include "boot/downloads/loading.h"
#include "engine/widgets/text.h"
#include "tests/support/ui_fixture.h"

namespace reef {
namespace {

class DownloadRing : public UiFixture {
protected:
    DownloadRing() {
        view->download = Block({}, {});
        view->waiting = Block({}, {});
        view->progress = view->download->AddComponent<Image>();
        view->end = Block({}, {}, view->download);
        view->sizeText = view->waiting->AddComponent<Text>();
    }

    Ref<DownloadView> view = canvas->AddComponent<DownloadView>();
};

TEST_F(DownloadRing, TheMarkerNeverSitsBehindTheRingsStart) {
    // The marker turns by -360 degrees times the ratio, but at least 10.8 degrees, which is
    // reached at 0.03. The fill itself keeps the true ratio.
    for (const auto& [ratio, angle] : {std::pair{0.f, -10.8f}, {0.02f, -10.8f}, {0.03f, -10.8f}, {0.5f, -180.f}}) {
        view->SetProgress(ratio);
        EXPECT_FLOAT_EQ(view->progress->FillAmount(), ratio);
        // The remainder compares angles modulo a full turn, so 349.2 counts as -10.8.
        EXPECT_NEAR(std::remainder(view->end->LocalAngle() - angle, 360.f), 0, 1e-3) << ratio;
    }
}

TEST_F(DownloadRing, TheWaitingPanelCountsAStartedMegabyteAsOne) {
    view->ShowDownload();
    EXPECT_TRUE(view->download->ActiveSelf());
    EXPECT_FALSE(view->waiting->ActiveSelf());
    // Sizes round up: 3 GiB is exactly 3072 MB, and one byte more makes it 3073.
    for (const auto& [bytes, text] :
         {std::pair{int64_t{1}, "1\nMB"}, {int64_t{1} << 20, "1\nMB"}, {(int64_t{3} << 30) + 1, "3073\nMB"}}) {
        view->ShowWaiting(bytes);
        EXPECT_EQ(view->sizeText->GetText(), text);
    }
    EXPECT_FALSE(view->download->ActiveSelf());
    EXPECT_TRUE(view->waiting->ActiveSelf());
}

}  // namespace
}  // namespace reef
