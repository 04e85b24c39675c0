// The equipment window's wing tab: the wings on the left, the chosen one, its time, skill and action on the right.

#include "lobby/wings/wing_view.h"

#include <fmt/format.h>

#include "config/cannons.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/player_events.h"
#include "core/utils/ui_helpers.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_player.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "lobby/wings/wing.h"
#include "net/requests/cannon.h"
#include "player/me.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

// Text keys that also name the button's action: WingView keeps the current one in buttonKey, and
// OnBtnEquip branches on it.
constexpr std::string_view kWear = "string_zhuangbei", kTakeOff = "string_xiezai", kGet = "string_huoqu";
// Turns client ids into the ids that the server and the wing prefabs use: 3901 becomes 13901.
constexpr int kServerOffset = 10000;
constexpr int kSecondsPerMinute = 60, kSecondsPerHour = 3600, kSecondsPerDay = 86400;
constexpr Vec3 kNoticeStart{-68, 0, 0};
constexpr Vec2 kNoticeRise{0, 50};

// Relies on the four skill wings having consecutive ids, 3901 to 3904. A skill wing outside that
// range would be called permanent by WingTimeLeftText.
bool IsSkillWing(int wingId) { return wingId >= Wing::kProlong && wingId <= Wing::kFuryUp; }

// A selection travels as an event, from a click as from BuildList: the items, the page and the
// skill switch hear it and update themselves.
void SelectWing(int wingId) { EventCenter::Trigger(Events::EVT_CLICK_WING_ITEM, {wingId}); }

}  // namespace

/// What is left of a wing, or nothing once it has run out; a wing without a skill is the player's for good.
std::string WingTimeLeftText(int wingId, int seconds) {
    // Comes first, so that a wing without a skill also shows nothing once it has run out.
    if (seconds <= 0) return "";
    if (!IsSkillWing(wingId)) return Config::Str("永久");
    if (seconds < kSecondsPerMinute) return Config::Str("string_youxiaoqishengyu1fen");
    if (seconds < kSecondsPerHour)
        return fmt::format(fmt::runtime(Config::Str("string_youxiaoqishengyuXfen")), seconds / kSecondsPerMinute);
    // Units are whole and rounded down: 119 seconds give 1 minute, 86399 give 23 hours, 90000 give
    // 1 day.
    if (seconds >= kSecondsPerDay)
        return fmt::format(fmt::runtime(Config::Str("string_youxiaoqishengyuXtian")), seconds / kSecondsPerDay);
    return fmt::format(fmt::runtime(Config::Str("string_youxiaoqishengyuXxiaoshi")), seconds / kSecondsPerHour);
}

/// One wing of the list.
class WingItem final : public ListeningComponent {
public:
    static void Describe(Members<WingItem>& m) {
        REEF_FIELDS(WingItem, icon, selectLight, lock, equipment, wingId);
        m.Method("OnBtnItem", &WingItem::OnBtnItem);
    }

    void SetItemData(int id) {
        wingId = id;
        if (const auto row = Config::GetConfigWing(id))
            icon->SetSprite(Asset::LoadSprite("atlas_wing", row->wingPicture));
        const bool owned = Wing::InEffect(id);
        lock->Object().SetActive(!owned);
        equipment->Object().SetActive(owned && id == Wing::dressedWingId);
        // Only puts the light out; lighting it is left to OnSelected.
        if (!owned) selectLight->Object().SetActive(false);
    }

    void OnBtnItem() { SelectWing(wingId); }

    Ref<Image> icon, selectLight, lock, equipment;
    int wingId = 0;

private:
    void OnEnable() override { Hear(Events::EVT_CLICK_WING_ITEM, &WingItem::OnSelected); }

    // All enabled items hear a selection, so the one lit before goes dark by itself.
    void OnSelected(const Args& args) {
        selectLight->Object().SetActive(args.Int(0) == wingId);
        equipment->Object().SetActive(wingId == Wing::dressedWingId);
    }
};

/// The chosen wing's picture, name, words, time left and action.
class WingView final : public Component {
public:
    static void Describe(Members<WingView>& m) {
        REEF_FIELDS(WingView, nameImage, descText, descBg, timeText, btnText, noticeText, modelParent, list, selectedId,
                    buttonKey);
        m.Method("OnBtnEquip", &WingView::OnBtnEquip);
    }

    void OnBtnEquip() {
        // No state is changed here: the page follows when EVT_WING_DRESS brings the result.
        if (buttonKey == kWear) return NetSender::SendDressWingMsg(selectedId + kServerOffset);
        if (buttonKey == kTakeOff) return NetSender::SendDressWingMsg(0);
        if (buttonKey == kGet) {
            if (const auto row = Config::GetConfigWing(selectedId)) MessageBox::Inst()->Show(Config::Str(row->obtain));
        }
    }

    Ref<Image> nameImage;
    Ref<Text> descText, timeText, btnText, noticeText;
    ObjectRef modelParent, list;
    /// The description's backing, which goes with it: a wing without a skill would leave it empty on the page.
    ObjectRef descBg;
    int selectedId = 0;
    std::string buttonKey;

private:
    void OnStart() override {
        // Listening comes before BuildList, because the selection made there is what first fills
        // the page.
        EventCenter::Listen(Events::EVT_CLICK_WING_ITEM, this, &WingView::OnSelected);
        EventCenter::Listen(Events::EVT_WING_DRESS, this, &WingView::OnDressed);
        BuildList();
    }

    void OnDestroy() override {
        EventCenter::Ignore(Events::EVT_CLICK_WING_ITEM, this, &WingView::OnSelected);
        EventCenter::Ignore(Events::EVT_WING_DRESS, this, &WingView::OnDressed);
    }

    void BuildList() {
        list->DestroyChildren();
        const std::vector<int>& ids = Wing::GetAllWingIds();
        for (const int id : ids) {
            const auto item = Asset::LoadPrefab<WingItem>(list, "ui_lobby", "wing_item");
            if (!item) continue;
            item->Object().SetName(fmt::format("wing_item_{}", id));
            item->SetItemData(id);
        }
        // Comes after the items are made, since they light themselves on this event. The worn wing
        // is preferred, then the first; with no wings and none worn, nothing is selected.
        if (Wing::dressedWingId > 0) {
            SelectWing(Wing::dressedWingId);
        } else if (!ids.empty()) {
            SelectWing(ids.front());
        }
    }

    void OnSelected(const Args& args) {
        const int id = args.Int(0);
        const auto row = Config::GetConfigWing(id);
        // An id without a row leaves the page and selectedId as they were.
        if (!row) return;
        selectedId = id;
        nameImage->SetSprite(Asset::LoadSprite("atlas_gun", row->namePicture));
        // In the table the word "null" stands for no description.
        const bool described = row->skillDescribe != "null";
        descText->Object().SetActive(described);
        if (descBg) descBg->SetActive(described);
        // Each "|" begins a new bullet: "a|b" becomes " ·a", a line break and " ·b".
        if (described) descText->SetText(" ·" + Strings::Replace(Config::Str(row->skillDescribe), "|", "\n ·"));
        const std::string left = WingTimeLeftText(id, Wing::GetLeftTime(id));
        timeText->Object().SetActive(!left.empty());
        timeText->SetText(left);

        modelParent->DestroyChildren();
        const ObjectRef model = Asset::LoadPrefab(modelParent, "ui_wing", std::to_string(id + kServerOffset), false);
        if (!model) return;
        for (const auto& skeleton : model->GetComponentsInChildren<SkeletonPlayer>())
            skeleton->AddAnimation(0, "standby", true);
        Utils::Convert2UINode(model, false);
        if (const auto animator = model->GetComponentInChildren<Animator>()) animator->Play("Show2");
        model->SetLocalScale(row->ui_scale);

        // Time left is asked first: a worn wing that has run out offers kGet, not kTakeOff.
        buttonKey = !Wing::InEffect(id) ? kGet : id == Wing::dressedWingId ? kTakeOff : kWear;
        btnText->SetText(Config::Str(buttonKey));
    }

    void OnDressed(const Args& args) {
        // The event is sent for any player's wing; the notice is for the own one only.
        if (args.Long(0) != Me::userId) return;
        noticeText->SetText(Config::Str(args.Int(1) != 0 ? "string_yizhuangbei" : "string_yixiezai"));
        const ObjectRef notice = noticeText->Object();
        // A notice still under way is stopped and put back, or the next would start from wherever
        // it had risen to.
        StopAllActions(notice);
        notice->SetLocalPosition(kNoticeStart);
        RunAction(notice, GAction::Sequence(GAction::FadeTo(0.1f, 1), GAction::MoveBy(0.5f, kNoticeRise),
                                            GAction::FadeTo(0.1f, 0)));
        // dressedWingId already holds the new wing when this event comes, so rebuilding moves the
        // worn mark, selects the worn wing, or the first after taking off, and thereby sets the
        // button anew.
        BuildList();
    }
};

/// The chosen wing's skill switch. The switch shows the server's word: a refused change puts it back.
class WingViewSkill final : public ListeningComponent {
public:
    static void Describe(Members<WingViewSkill>& m) { REEF_FIELDS(WingViewSkill, selectedId); }

    int selectedId = 0;

private:
    void OnEnable() override {
        if (const ObjectRef found = Object().FindDeep("toggleSkill")) {
            toggle = found->GetComponent<Toggle>();
            if (toggle) toggle->onValueChanged.Add(this, &WingViewSkill::OnSwitched);
        }
        Hear(Events::EVT_CLICK_WING_ITEM, &WingViewSkill::OnSelected);
        Hear(Events::EVT_WING_SKILL_STATE, &WingViewSkill::ShowState);
    }

    void OnDisable() override {
        ListeningComponent::OnDisable();
        // Pairs with OnEnable, which adds the listener at each enabling; without this, one switch
        // would be reported twice after a second enabling.
        if (toggle) toggle->onValueChanged.Remove(this, &WingViewSkill::OnSwitched);
    }

    void OnSelected(const Args& args) {
        selectedId = args.Int(0);
        ShowState();
    }

    void ShowState() {
        if (!toggle) return;
        const int state = Wing::GetWingState(selectedId);
        // The stored state does not change when the time runs out, so both are asked.
        const bool shown = state > WingInfo::kNotOwned && Wing::InEffect(selectedId);
        toggle->Object().SetActive(shown);
        // Set silently: OnSwitched is for the player's own hand, not for a state that is merely
        // being shown.
        if (shown) toggle->SetOnWithoutNotify(state == WingInfo::kSkillOn);
    }

    void OnSwitched(bool on) {
        const int state = Wing::GetWingState(selectedId);
        // Sends only a real change and leaves the stored state alone. The message carries 1 or 0,
        // unlike kSkillOn and kSkillOff, which are 2 and 1.
        if (state > WingInfo::kNotOwned && (state == WingInfo::kSkillOn) != on)
            NetSender::SetWingSkill(selectedId + kServerOffset, on ? 1 : 0);
    }

    Ref<Toggle> toggle;
};

REEF_COMPONENT(WingItem);
REEF_COMPONENT(WingView);
REEF_COMPONENT(WingViewSkill);

}  // namespace reef
