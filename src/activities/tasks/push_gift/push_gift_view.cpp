// The push-gift tab of the activity centre: the weekly claim, which needs the device to allow notices.

#include "activities/tasks/push_gift_model.h"
#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/store_events.h"
#include "core/utils/ui_helpers.h"
#include "engine/render/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr int kPermissionDeclinedEvent = 120230;

}  // namespace

// Draws what ActivityPushGiftModel holds and changes none of it: a press sends a request, and the
// reply comes back through the model's event.
class PushGiftView final : public ListeningComponent {
public:
    static void Describe(Members<PushGiftView>& m) {
        REEF_FIELDS(PushGiftView, GetButton, SettingBtn, TxtHint);
        m.Method("RefreshView", &PushGiftView::RefreshView);
    }

    Ref<Button> GetButton, SettingBtn;
    Ref<Text> TxtHint;

private:
    void OnWake() override {
        GetButton->onClick.Add(this, &PushGiftView::OnClickGetButton);
        SettingBtn->onClick.Add(this, &PushGiftView::OnClickSettingButton);
        // The reply to this request triggers the event that OnEnable hears, and so brings the view
        // up to date.
        ActivityPushGiftModel::SendUpdateGiftInfoMessage();
    }

    void OnEnable() override { Hear(Events::EVT_PUSH_GIFT_UPDATE, &PushGiftView::RefreshView); }

    // Back from the device's notice settings, the answer may have changed.
    void Update() override {
        if (Input::Happened(InputEvent::Kind::FocusGained)) RefreshView();
    }

    void RefreshView() {
        // ErrorCode starts at -1, so until a good reply has come the view keeps the look it was
        // loaded with.
        if (ActivityPushGiftModel::ErrorCode != 0) return;
        const bool claimed = ActivityPushGiftModel::IsGetReward();
        // Only the look turns grey. The button still takes presses, and OnClickGetButton answers
        // them with a message.
        claimed ? Utils::SetGray(TxtHint) : Utils::SetNormal(TxtHint);
        GetButton->GetComponent<Image>()->SetSprite(Asset::LoadSprite(
            "atlas_activity_push_gift", claimed ? "activity_push_gift_btngrey" : "activity_push_gift_btn_yellow"));
    }

    void OnClickGetButton() {
        if (ActivityPushGiftModel::ErrorCode != 0) return;
        if (!ActivityPushGiftModel::IsEnableNotification()) {
            // This press claims nothing, whichever way it is answered: after allowing notices the
            // player has to press again. Declining is only reported.
            return MessageBox::Inst()->Show([] { ActivityPushGiftModel::OpenMobileNotificationView(); },
                                            [] { BI::Inst().ReportBi(kPermissionDeclinedEvent); },
                                            "尚未开启推送通知，是否前往设置");
        }
        // The model marks the gift as claimed as soon as a claim succeeds, so a further press is
        // stopped here even before the next info reply.
        if (ActivityPushGiftModel::IsGetReward()) return MessageTip::Inst()->Show("您本周已经领取过奖励", 2);
        ActivityPushGiftModel::SendGetGiftMessage();
    }

    void OnClickSettingButton() { UIPopup::Load("ui_activity_push_gift", "push_setting", true); }
};

REEF_COMPONENT(PushGiftView);

}  // namespace reef
