// The switches of the notices that the server plans for the device. A change takes effect when the window closes,
// by asking for the plan again.

#include <cmath>

#include "activities/tasks/push_gift_model.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/requests/account.h"
#include "ui/windows/back_key.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr float kKnobX = 61, kSlideSeconds = 0.15f;
constexpr Color kOnColour = Color::FromBytes(0x7d, 0xff, 0x9a), kOffColour = Color::FromBytes(0xaa, 0xb4, 0xc8);
constexpr int kFirstSharedNotice = 10012, kLastSharedNotice = 10018;  // the switch of 10011 stands for them

float KnobX(bool on) { return on ? -kKnobX : kKnobX; }

}  // namespace

class PushSettingElement final : public Component {
public:
    static void Describe(Members<PushSettingElement>& m) {
        REEF_FIELDS(PushSettingElement, Desc, ToggleBtn, ToggleTxt, toggleState, isMoving, moveTimer, NoticeType);
        m.Method("OnClickToogle", &PushSettingElement::OnClickToogle);
    }

    void InitElement(int noticeId, const std::string& description) {
        NoticeType = noticeId;
        Desc->SetText(description);
        SetToogleStateImmediate(ActivityPushGiftModel::IsNoticeOn(noticeId));
    }

    void SetToogleStateImmediate(bool on) {
        toggleState = on;
        ShowState();
        MoveKnob(KnobX(on));
    }

    void OnClickToogle() {
        if (isMoving) return;
        toggleState = !toggleState;
        ShowState();
        ActivityPushGiftModel::SetNoticeOn(NoticeType, toggleState);
        moveTimer = 0;
        isMoving = true;
    }

    bool ToggleState() const { return toggleState; }

    Ref<Text> Desc;
    Ref<Button> ToggleBtn;
    Ref<Text> ToggleTxt;
    bool toggleState = true, isMoving = false;
    float moveTimer = 0;
    int NoticeType = 0;

private:
    void OnWake() override { ToggleBtn->onClick.Add(this, &PushSettingElement::OnClickToogle); }

    void Update() override {
        if (!isMoving) return;
        moveTimer += Time::Delta();
        const float share = std::min(moveTimer / kSlideSeconds, 1.f);
        MoveKnob(std::lerp(KnobX(!toggleState), KnobX(toggleState), share));
        if (moveTimer > kSlideSeconds) isMoving = false;
    }

    void ShowState() {
        ToggleTxt->SetText(toggleState ? "开" : "关");
        ToggleTxt->SetColor(toggleState ? kOnColour : kOffColour);
    }

    void MoveKnob(float x) { ToggleBtn->Object().SetAnchoredPosition(Vec2(x, 0)); }
};

class PushSettingView final : public WindowBase {
public:
    static void Describe(Members<PushSettingView>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(PushSettingView, ElementTemplate, CloseBtn, Settings, RecordStates, empty);
        m.Method("OnClickCloseBtn", &PushSettingView::OnClickCloseBtn);
    }

    /// Asks for the plan again when a switch differs from what it was, so that the notices follow.
    void OnClickCloseBtn() {
        bool changed = false;
        for (size_t row = 0; row < Settings.size(); ++row) {
            changed = changed || Settings[row]->ToggleState() != RecordStates.at(row);
        }
        if (changed) NetSender::GetPushNoticeInfo();
        CloseWindow();
    }

    ObjectRef ElementTemplate;
    Ref<Button> CloseBtn;
    std::vector<Ref<PushSettingElement>> Settings;
    std::vector<bool> RecordStates;
    /// Says why there is nothing to switch.
    ObjectRef empty;

private:
    // The back key closes it the same way as the button, so that a change is not left for the next login.
    void OnWake() override {
        WindowBase::OnWake();
        DelBackKey();
        BackKey::RegisterBackKey({this, &PushSettingView::OnClickCloseBtn});
        for (const ActivityPushGiftModel::NoticeWrapper& notice : ActivityPushGiftModel::Notices) {
            if (notice.NoticeType >= kFirstSharedNotice && notice.NoticeType <= kLastSharedNotice) continue;
            const ObjectRef row = Clone(*ElementTemplate, ElementTemplate->Parent());
            row->SetActive(true);
            const Ref<PushSettingElement> element = row->GetComponent<PushSettingElement>();
            element->InitElement(notice.NoticeType, notice.UI);
            Settings.push_back(element);
            RecordStates.push_back(ActivityPushGiftModel::IsNoticeOn(notice.NoticeType));
        }
        empty->SetActive(Settings.empty());
    }

    void OnDestroy() override {
        BackKey::DelBackKey({this, &PushSettingView::OnClickCloseBtn});
        WindowBase::OnDestroy();
    }
};

REEF_COMPONENT(PushSettingElement);
REEF_COMPONENT(PushSettingView);

}  // namespace reef
