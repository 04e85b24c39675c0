// The legal pages as windows, and the login window's checkbox and links.

#include "platform/privacy/legal_pages.h"

#include "core/global.h"
#include "engine/io/prefs.h"
#include "engine/text/date_time.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/web_view.h"
#include "platform/bridge/framework.h"
#include "player/me.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

// Holds 1 after the box is ticked and 0 after it is cleared.
constexpr char kAgreed[] = "userAgreePrivacy";

}  // namespace

std::string LegalPageUrl(std::string_view kind) {
    // This address is returned as the SDK gives it, without the time stamp that the other pages
    // receive.
    if (kind == "delete_account") return Sdk().AccountCancellationUrl();
    // The stamp changes every second, so a page cached under an earlier address does not match. It
    // also opens the query string, which is why further parameters are joined with "&".
    const std::string stamp = "?t=" + DateTime::Now().Format("yyyyMMddHHmmss");
    // Any kind that is not named in this function, an empty one included, leads to the user
    // agreement.
    if (kind != "privacy" && kind != "child_privacy") return Global::protocolUrl + stamp;
    const std::string page = (kind == "privacy" ? Global::privacyUrl : Global::childPrivacyUrl) + stamp;
    // The account parameters are added only if the page lies on a configured host, so that they
    // are not sent to another one.
    return Global::IsConfiguredHost(page) ? page + "&" + Sdk().GetDeleteAccountParams() : page;
}

bool StoredPrivacyAgreement() { return Prefs::GetInt(kAgreed) != 0; }

class Legal final : public WindowBase {
public:
    static void Describe(Members<Legal>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(Legal, webView, viewType);
    }

    void OnShown() override {
        webView->SetActive(true);
        const Ref<WebView> view = webView->GetOrAddComponent<WebView>();
        // The callback is set before the page loads, so a request to close is already handled
        // while loading.
        view->shouldClose = {this, &Legal::OnViewShouldClose};
        view->Load(LegalPageUrl(viewType));
    }

private:
    bool OnViewShouldClose() {
        // The reference is dropped before the window closes, so this component no longer points to
        // the view's object from then on.
        webView = nullptr;
        CloseWindow();
        return true;
    }

    ObjectRef webView;
    std::string viewType;
};
REEF_COMPONENT(Legal);

class PrivacyChecker final : public Component {
public:
    static void Describe(Members<PrivacyChecker>& m) {
        m.Base<Component>();
        REEF_FIELDS(PrivacyChecker, privacyToggle);
        m.Method("onCheckBox", &PrivacyChecker::onCheckBox);
    }

private:
    void OnEnable() override {
        // Agreement given in this session or stored by an earlier one is enough.
        // `LoginRules::RequirePrivacy` reads the resulting flag.
        Me::privacyChecked = Me::privacyChecked || StoredPrivacyAgreement();
        // Setting the toggle silently keeps `onCheckBox` from running, which would write the
        // preference without a click.
        privacyToggle->SetOnWithoutNotify(Me::privacyChecked);
    }

    void onCheckBox() {
        // Clearing the box is stored as well, so the withdrawn agreement does not return at the
        // next start.
        Me::privacyChecked = privacyToggle->IsOn();
        Prefs::SetInt(kAgreed, Me::privacyChecked);
        Prefs::Save();
    }

    Ref<Toggle> privacyToggle;
};
REEF_COMPONENT(PrivacyChecker);

class PrivacyTips final : public Component {
public:
    static void Describe(Members<PrivacyTips>& m) {
        m.Base<Component>();
        m.Method("OnUserProtocolBtnClick", &PrivacyTips::OnUserProtocolBtnClick);
        m.Method("OnPrivacyBtnClick", &PrivacyTips::OnPrivacyBtnClick);
        m.Method("OnChildPrivacyBtnClick", &PrivacyTips::OnChildPrivacyBtnClick);
    }

private:
    void OnUserProtocolBtnClick() { UIPopup::Load("ui_login", "user_protocol", false); }
    void OnPrivacyBtnClick() { UIPopup::Load("ui_login", "privacy", false); }
    void OnChildPrivacyBtnClick() { UIPopup::Load("ui_login", "child_privacy", false); }
};
REEF_COMPONENT(PrivacyTips);

}  // namespace reef
