/*
 * Loads the notice page into a web view when the window is shown, and closes the window either on
 * the view's own close request or on the close button, which first calls ShowNotice on the shared
 * LobbyPopNotice.
 */
#include "lobby/notices/notice.h"

#include "engine/io/files.h"
#include "engine/text/date_time.h"
#include "engine/widgets/web_view.h"
#include "lobby/header/lobby_state.h"
#include "player/hall.h"

namespace reef {

void Notice::Describe(Members<Notice>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(Notice, webView);
    m.Method("OnBtnClose", &Notice::OnBtnClose);
}

std::string Notice::PageAddress(const std::string& noticeUrl) {
    // The stamp changes each second, as in "?t=20250131093005", so two openings a second apart ask
    // for different addresses.
    if (noticeUrl.starts_with("http")) return noticeUrl + "?t=" + DateTime::Now().Format("yyyyMMddHHmmss");
    return Files::IsPlainPath(noticeUrl) ? noticeUrl : "";
}

void Notice::OnShown() {
    const Ref<WebView> view = webView->AddComponent<WebView>();
    view->shouldClose = {this, [this] {
                             webView = nullptr;
                             CloseWindow();
                             return true;
                         }};
    webView->SetActive(true);
    view->Load(PageAddress(Hall::notice_url));
    view->Show();
}

void Notice::OnBtnClose() {
    LobbyPopNotice::inst.ShowNotice();
    CloseWindow();
}

REEF_COMPONENT(Notice);

}  // namespace reef
