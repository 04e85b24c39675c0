// What stands on the login window itself: the large buttons, the row of icons and the connecting indicator.

#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/global.h"
#include "engine/anim/timers.h"
#include "engine/widgets/image.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/sdk_events.h"
#include "platform/login/login_panel.h"

namespace reef {

using AccountService::kGuestLogin;

// Up to three large buttons, one for each login type in `Global`. The sprites are chosen once at
// the start, while `ShowLoginButtons` reads the types anew on each call to decide which buttons
// appear and where they stand.
class LoginButtons final : public Component {
public:
    static void Describe(Members<LoginButtons>& m) {
        m.Base<Component>();
        REEF_FIELDS(LoginButtons, leftLoginBtn, rightLoginBtn, autoLoginBtn);
        m.Method("ShowLoginButtons", &LoginButtons::ShowLoginButtons);
        m.Method("HideLoginButtons", &LoginButtons::HideLoginButtons);
    }

private:
    /// From the centre to the inner edge of a button that shares the row.
    static constexpr float kBesideLeft = 12, kBesideRight = 14, kBesideMiddle = 120;

    void OnStart() override {
        UpdateButtonSprite(leftLoginBtn, Global::loginTypeLeft);
        UpdateButtonSprite(rightLoginBtn, Global::loginTypeRight);
        UpdateButtonSprite(autoLoginBtn, Global::loginTypeAuto);
    }

    static void UpdateButtonSprite(ObjectRef button, std::string_view type) {
        // A button without a type keeps the sprite it already has.
        if (type.empty()) return;
        // The account picture is the fallback for a type that none of the tests below recognises.
        const char* sprite = "login_btn_account";
        if (type == "ysdk_wx") sprite = "login_btn_wechat1";
        if (type == "ysdk_qq") sprite = "login_btn_qq";
        if (type == kGuestLogin || type == "ysdk_guest") sprite = "login_btn_tourist";
        button->GetComponent<Image>()->SetSprite(Asset::LoadSprite("atlas_login", sprite));
    }

    // The pivot decides which part of the button lands on `x`: 0 is its left edge, 0.5 its centre
    // and 1 its right edge. The height is read first and written back, so only the horizontal
    // place changes.
    static void Place(ObjectRef button, float pivotX, float x) {
        const float y = button->AnchoredPosition().y;
        button->SetPivot({pivotX, 0.5f});
        button->SetAnchoredPosition({x, y});
    }

    void Show(bool left, bool right, bool automatic) {
        leftLoginBtn->SetActive(left);
        rightLoginBtn->SetActive(right);
        autoLoginBtn->SetActive(automatic);
    }

    void ShowLoginButtons() {
        using namespace Global;
        const bool right = !loginTypeRight.empty();
        // The left button also appears when neither side has a type, so at least one of the two is
        // always shown.
        const bool left = !loginTypeLeft.empty() || !right;
        // The third button is dropped when it would repeat a neighbour: with "ysdk_qq" both on the
        // left and as the automatic type, only the left button offers it.
        const bool automatic =
            !loginTypeAuto.empty() && loginTypeAuto != loginTypeLeft && loginTypeAuto != loginTypeRight;
        Show(left, right, automatic);
        if (!automatic) {
            // A lone button moves to the centre. When both sides are shown, they stay where they
            // already are.
            if (left != right) Place(left ? leftLoginBtn : rightLoginBtn, 0.5f, 0);
        } else if (!right) {
            // Without a right button the left one is certain to be shown. It is not moved here;
            // only the automatic button is placed, with its left edge 12 right of the centre.
            Place(autoLoginBtn, 0, kBesideLeft);
        } else if (!left) {
            // The right button takes the left half of the row, ending at -14, and the automatic
            // one starts at 14, which leaves a gap of 28.
            Place(rightLoginBtn, 1, -kBesideRight);
            Place(autoLoginBtn, 0, kBesideRight);
        } else {
            // With three buttons the right one stands in the middle. The left one ends at -120 and
            // the automatic one starts at 120, whatever their widths.
            Place(leftLoginBtn, 1, -kBesideMiddle);
            Place(rightLoginBtn, 0.5f, 0);
            Place(autoLoginBtn, 0, kBesideMiddle);
        }
    }

    void HideLoginButtons() { Show(false, false, false); }

    ObjectRef leftLoginBtn, rightLoginBtn, autoLoginBtn;
};
REEF_COMPONENT(LoginButtons);

class LoginIcon final : public Component {
public:
    static void Describe(Members<LoginIcon>& m) {
        m.Base<Component>();
        REEF_FIELDS(LoginIcon, loginType, iconWidth);
        // Registered under a spelling that differs from the C++ member, so a lookup by name has to
        // use "Visiable".
        m.Property("Visiable", &LoginIcon::visible);
        m.Method("OnClick", &LoginIcon::OnClick);
    }

    int iconWidth = 0;
    bool visible = false;

private:
    // Settles the flag that `LoginTypes` reads when it lays out the row. A type that none of the
    // tests names stays visible, while an icon that has not woken yet still counts as hidden.
    void OnWake() override {
        visible = true;
        if (loginType == "apple") visible = Sdk().CanAppleLogin();
        if (loginType == kGuestLogin) visible = !Sdk().IsEmulator() && Sdk().HasDeviceAccount();
        if (loginType == "weixin") visible = Sdk().isWXAppInstalled();
    }

    void OnClick() { ShowLoginView(loginType); }

    std::string loginType;
};
REEF_COMPONENT(LoginIcon);

/// Centres the visible icons in one row.
class LoginTypes final : public ListeningComponent {
public:
    static void Describe(Members<LoginTypes>& m) {
        m.Base<Component>();
        REEF_FIELDS(LoginTypes, iconPadding, loginIcons);
        // Runs the ordinary layout, which reads the icons' flags and changes none of them. An icon
        // disappears only if its flag was cleared beforehand.
        m.Method("DisableGuest", &LoginTypes::UpdateLoginTypes);
    }

private:
    void OnStart() override { UpdateLoginTypes(); }
    void OnEnable() override { Hear(SdkEvents::UPDATE_LOGIN_TYPES, &LoginTypes::UpdateLoginTypes); }

    void UpdateLoginTypes() {
        // Starting one padding below zero cancels the padding added with the first icon. Two icons
        // of width 100 with padding 20 give -20 + 120 + 120 = 220.
        int width = -iconPadding;
        for (const Ref<LoginIcon>& icon : loginIcons) {
            icon->Object().SetActive(icon->visible);
            if (icon->visible) width += iconPadding + icon->iconWidth;
        }
        // The row's left edge. For a width of 220 it is -110, which puts two icons of width 100 at
        // -60 and 60.
        int left = -(width / 2);
        for (const Ref<LoginIcon>& icon : loginIcons) {
            if (!icon->visible) continue;
            icon->Object().SetAnchoredPosition({left + icon->iconWidth / 2, icon->Object().AnchoredPosition().y});
            left += icon->iconWidth + iconPadding;
        }
    }

    int iconPadding = 20;
    std::vector<Ref<LoginIcon>> loginIcons;
};
REEF_COMPONENT(LoginTypes);

/// Shows its spinner only when connecting takes long enough to be noticed.
class LoginConnectting final : public Component {
public:
    static void Describe(Members<LoginConnectting>& m) {
        m.Base<Component>();
        REEF_FIELDS(LoginConnectting, RotateBg, RotateTrans);
    }

private:
    static constexpr float kDelaySeconds = 1, kDegreesPerSecond = -360;

    // Each time the indicator is enabled, the delay starts afresh and the spinner is hidden again.
    void OnEnable() override { ResetInfo(); }

    void ResetInfo() {
        RotateBg->SetActive(false);
        delay.Reset();
        rotateTimer = 0;
    }

    void Update() override {
        if (delay.Update(Time::Delta())) RotateBg->SetActive(true);
        // The spinner's own active state tells whether the delay has passed. Until then no
        // rotation time accumulates, so the turn begins near angle zero.
        if (!RotateBg->ActiveSelf()) return;
        rotateTimer += Time::Delta();
        // The angle comes from the total time shown, not from the previous angle: a quarter of a
        // second gives -90 degrees, and a full turn takes one second.
        RotateTrans->SetLocalAngle(kDegreesPerSecond * rotateTimer);
    }

    ObjectRef RotateBg, RotateTrans;
    Timer delay = Timer::Once(kDelaySeconds);
    float rotateTimer = 0;
};
REEF_COMPONENT(LoginConnectting);

}  // namespace reef
