// What the activity centre's pages share: a text that scrolls, and the button that shares the game.

#include "core/events/event_center.h"
#include "core/events/social_events.h"
#include "core/global.h"
#include "core/utils/web_images.h"
#include "engine/widgets/text.h"
#include "net/requests/account.h"
#include "platform/share/share_mgr.h"

namespace reef {
namespace {

constexpr float kRoomBelowText = 20;
constexpr std::string_view kSharePage = "wx_share_3d_activity";

}  // namespace

/// A block of rules or news that scrolls when it is longer than its page.
class ActivityText final : public Component {
public:
    static void Describe(Members<ActivityText>& m) {
        REEF_FIELDS(ActivityText, desc, content);
        m.Method("SetText", &ActivityText::SetText);
    }

    /// The content, pinned to the top of its view, grows downwards to hold the text.
    void SetText(const std::string& text) {
        desc->SetText(text);
        content->SetOffsets(Vec2(0, -(desc->PreferredHeight() + kRoomBelowText)), Vec2(0));
    }

    Ref<Text> desc;
    ObjectRef content;
};

/// Invites friends, with the game's picture, which it fetches as soon as it is shown.
class ActivityShare final : public Component {
public:
    static void Describe(Members<ActivityShare>& m) { m.Method("OnBtnShare", &ActivityShare::OnBtnShare); }

    void OnBtnShare() {
        EventCenter::Trigger(Events::EVT_CLICK_SHARE_BTN);
        NetSender::SendShareInfo(kSharePage, ShareMgr::inst().shareFrom.at(0), 0, 0, 0, 0);
        NetSender::ReportNotify(kSharePage);
    }

private:
    void OnWake() override { Utils::HttpImgPngToNative(Global::sharePictureUrl); }
};

REEF_COMPONENT(ActivityText);
REEF_COMPONENT(ActivityShare);

}  // namespace reef
