/*
 * Decides at start-up whether the consent tips appear or the launcher starts straight away. The
 * start asks the server for the present terms; the reply brings the policies' addresses into
 * Global and a version, which is compared with the one saved at the last agreement. Equal versions
 * run the agree button's own method, while a failed request, a first start or a changed version
 * brings up the tips. The legal pages open one at a time, each in a fresh clone of a template
 * object.
 */
#include "core/global.h"
#include "engine/base/application.h"
#include "engine/io/prefs.h"
#include "engine/text/date_time.h"
#include "engine/widgets/web_view.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/framework.h"
#include "platform/privacy/legal_pages.h"
#include "player/me.h"

namespace reef {

/// The consent at start-up. The launcher stays inactive until the player has agreed to the present terms.
class PrivacyView final : public Component {
public:
    static void Describe(Members<PrivacyView>& m) {
        m.Base<Component>();
        REEF_FIELDS(PrivacyView, privacyTips, privacyContentNew, privacyContextUpdate, privacyView, userProtocolTitle,
                    userPrivacyTitle, childPrivacyTitle, webView, gameLauncher);
        m.Method("OnAgreeBtnClick", &PrivacyView::OnAgreeBtnClick);
        // Refusing the terms quits the application: the button's name is bound straight to
        // ExitGame.
        m.Method("OnDisagreeBtnClick", &PrivacyView::ExitGame);
        m.Method("ShowUserProtocolView", &PrivacyView::ShowUserProtocolView);
        m.Method("ShowUserPrivacyView", &PrivacyView::ShowUserPrivacyView);
        m.Method("ShowChildPrivacy", &PrivacyView::ShowChildPrivacy);
        m.Method("ClosePrivacyView", &PrivacyView::ClosePrivacyView);
    }

private:
    static constexpr char kAgreedVersion[] = "privacy_version";

    void OnStart() override { CheckPrivacy(); }

    void CheckPrivacy() {
        Me::privacyChecked = StoredPrivacyAgreement();
        // Until the reply arrives this is the version last agreed to, empty when there was none.
        // If the request fails it stays so, and agreeing then saves the old value again.
        privacy_version = Prefs::GetString(kAgreedVersion);
        Utils::HttpGet2(
            Global::agreementUrl + "agreement/qv/byVersion.json?t=" + DateTime::Now().Format("yyyyMMddHHmmss"),
            AccountService::kShortTimeoutSeconds, {this, &PrivacyView::OnVersionReply});
    }

    void OnVersionReply(int code, const std::string& text) {
        const Json terms = Json::TryParse(text).value_or(nullptr);
        if (code != Utils::kHttpOk || !terms.IsObject()) return ShowFirstPrivacyTips();
        // The present address is the fallback, so a reply without the field leaves it as it was.
        Global::protocolUrl = terms.String("service_url", Global::protocolUrl);
        Global::privacyUrl = terms.String("policy_url", Global::privacyUrl);
        Global::childPrivacyUrl = terms.String("child_policy_url", Global::childPrivacyUrl);
        // The exchange hands out the saved version and puts the reply's in its place, because
        // OnAgreeBtnClick saves whatever privacy_version holds. With "3" saved and "4" in the
        // reply, the update tips appear and agreeing saves "4".
        const std::string agreed = std::exchange(privacy_version, terms.String("version"));
        if (agreed.empty()) return ShowFirstPrivacyTips();
        agreed == privacy_version ? OnAgreeBtnClick() : ShowUpdatePrivacyTips();
    }

    void ShowFirstPrivacyTips() { ShowTips(privacyContentNew); }
    void ShowUpdatePrivacyTips() { ShowTips(privacyContextUpdate); }

    void ShowTips(ObjectRef content) {
        for (const ObjectRef& text : {privacyContentNew, privacyContextUpdate}) text->SetActive(text == content);
        privacyTips->SetActive(true);
        privacyView->SetActive(false);
    }

    void OnAgreeBtnClick() {
        Sdk().RequestStoragePerm();
        // Saved before the launcher wakes, so the next start can compare against it.
        Prefs::SetString(kAgreedVersion, privacy_version);
        Prefs::Save();
        privacyTips->SetActive(false);
        gameLauncher->SetActive(true);
    }

    void ExitGame() { Application::Quit(); }

    void ShowUserProtocolView() { ShowPage(userProtocolTitle, "protocol"); }
    void ShowUserPrivacyView() { ShowPage(userPrivacyTitle, "privacy"); }
    void ShowChildPrivacy() { ShowPage(childPrivacyTitle, "child_privacy"); }

    void ShowPage(ObjectRef title, std::string_view kind) {
        // Comparing each title with the chosen one also switches off the title of the page shown
        // before.
        for (const ObjectRef& each : {userProtocolTitle, userPrivacyTitle, childPrivacyTitle})
            each->SetActive(each == title);
        privacyView->SetActive(true);
        // A page opened over another replaces it: the old clone goes first, since webViewWrapper
        // can hold only one. The template itself gets no WebView and can be cloned again.
        Destroy(webViewWrapper);
        webViewWrapper = Clone(*webView, webView->Parent());
        webViewWrapper->SetActive(true);
        const Ref<WebView> view = webViewWrapper->AddComponent<WebView>();
        // Closing the page (Escape) takes its panel too: left up, the panel would be an empty frame over the consent.
        view->shouldClose = {this, [this] {
                                 ClosePrivacyView();
                                 return true;
                             }};
        view->Load(LegalPageUrl(kind));
    }

    void ClosePrivacyView() {
        privacyView->SetActive(false);
        Destroy(webViewWrapper);
    }

    ObjectRef privacyTips, privacyContentNew, privacyContextUpdate;
    ObjectRef privacyView, userProtocolTitle, userPrivacyTitle, childPrivacyTitle;
    /// The place of a page, and the copy of it that shows one.
    ObjectRef webView, webViewWrapper;
    ObjectRef gameLauncher;
    std::string privacy_version;
};
REEF_COMPONENT(PrivacyView);

}  // namespace reef
