// The shark hunt's page in the activity centre, and the roads to it: the lobby's button and the notice of a torpedo
// caught in battle.

#include "activities/chance/activity_road.h"
#include "activities/chance/shark_hunt/hunt_shark_views.h"
#include "core/assets/asset.h"
#include "core/events/activity_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/utils/web_images.h"
#include "engine/text/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "net/net_sender.h"
#include "net/requests/account.h"
#include "player/hall.h"
#include "ui/docks/dock.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr char kMainTab[] = "tab1", kHeroTab[] = "tab2", kHurtTab[] = "tab3";
constexpr char kHeroDot[] = "gan_nian_shou";

}  // namespace

namespace HuntSharkViews {

void SetWebSprite(std::string_view url, Image& image) { Utils::ShowPicture(Ref<Image>(image), url, "atlas_icon"); }

}  // namespace HuntSharkViews

using HuntSharkViews::kBundle;

REEF_COMPONENT(ActivityRank);

void ActivityRank::Describe(Members<ActivityRank>& m) {
    REEF_FIELDS(ActivityRank, imgMedal, txtRank, outRank);
    m.Method("SetRank", &ActivityRank::SetRank);
}

void ActivityRank::SetRank(int rank) {
    constexpr int kNotRanked = -1, kMedals = 3;
    const bool medal = rank >= 1 && rank <= kMedals;
    imgMedal->Object().SetActive(medal);
    txtRank->Object().SetActive(!medal && rank != kNotRanked);
    if (outRank) outRank->SetActive(rank == kNotRanked);
    if (medal) imgMedal->SetSprite(Asset::LoadSprite("atlas_common", Format("common_medal_{0}", rank)));
    if (!medal && rank != kNotRanked) txtRank->SetText(std::to_string(rank));
}

REEF_COMPONENT(HuntShark);

void HuntShark::Describe(Members<HuntShark>& m) {
    m.Base<Component>();
    REEF_FIELDS(HuntShark, group, torpedo, shark, rank1, rank2, tab, data, currTabName, currTab);
    m.Method("OnToggle", &HuntShark::OnToggle);
    m.Method("OnBtnGetTorpedo", &HuntShark::OnBtnGetTorpedo);
}

void HuntShark::OnEnable() {
    Hear(Events::EVT_HUNT_SHARK_BASE_INFO, &HuntShark::OnBaseInfo);
    Hear(Events::EVT_UPDATE_NEW_YEAR_DATA, &HuntShark::ShowTorpedoes);
}

void HuntShark::OnStart() {
    NetSender::SendFishMsg("game", "get_cny_info");
    NetSender::SendFishMsg("game", "enterCNYDefend");
    const auto hook = [this](Toggle& toggle, std::string name) {
        if (group) toggle.group = group;
        toggle.onValueChanged.Add(this, [this, name = std::move(name)](bool on) { OnToggle(name, on); });
    };
    hook(*shark, kMainTab);
    hook(*rank1, kHeroTab);
    hook(*rank2, kHurtTab);
    ShowTorpedoes();
    // A toggle that is on already says nothing when it is switched on again.
    if (shark->IsOn()) return OnToggle(kMainTab, true);
    shark->SetOn(true);
}

void HuntShark::OnToggle(const std::string& tabName, bool isOn) {
    if (!isOn) {
        if (currTab) Destroy(currTab);
        currTab = {};
        currTabName.clear();  // so that the tab is made again when it is chosen again
        return;
    }
    if (tabName != currTabName) {
        currTabName = tabName;
        if (currTab) Destroy(currTab);
        currTab = Asset::LoadPrefab(tab, kBundle, tabName);
    }
    if (tabName == kMainTab && !data.IsNull() && currTab) {
        if (const auto main = currTab->GetComponentInChildren<HuntSharkMain>()) main->Init(data);
    }
    if (tabName == kHeroTab) NetSender::ReportNotify(kHeroDot);
}

void HuntShark::OnBtnGetTorpedo() { UIPopup::Load(kBundle, "get_torpedo", true); }

void HuntShark::OnBaseInfo(const Args& args) {
    data = args.Get<Json>(0).At("result").At("info").At("info");
    if (!currTab) return;
    if (const auto main = currTab->GetComponentInChildren<HuntSharkMain>()) main->Init(data);
}

void HuntShark::ShowTorpedoes() { torpedo->SetText(std::to_string(ActivityHuntShark::torpedo)); }

/// The lobby's button.
class HuntSharkBtn final : public Component {
public:
    static void Describe(Members<HuntSharkBtn>& m) { m.Method("OnBtnHuntShark", &HuntSharkBtn::OnBtnHuntShark); }

    void OnBtnHuntShark() { ActivityRoad::Open(*this, HuntSharkViews::kTabTitle); }
};

REEF_COMPONENT(HuntSharkBtn);

/// The notice of a torpedo caught in battle, which offers the way to the hunt.
class HuntSharkDropTorpedo final : public WindowBase {
public:
    static void Describe(Members<HuntSharkDropTorpedo>& m) {
        m.Base<WindowBase>();
        m.Method("OnBtnOK", &HuntSharkDropTorpedo::OnBtnOK);
        m.Method("OnBtnCancel", &HuntSharkDropTorpedo::OnBtnCancel);
    }

    void OnBtnOK() {
        ActivityRoad::Open(HuntSharkViews::kTabTitle);
        Destroy(Object());
    }
    void OnBtnCancel() { Destroy(Object()); }
};

REEF_COMPONENT(HuntSharkDropTorpedo);

/// Shown while the hunt is open.
class DockHuntShark final : public Dock {
public:
    DockHuntShark() : Dock("ui_lobby", "btnShark", Position::Right, 4, false) {}

private:
    static constexpr char kActivity[] = "chinese_new_year";

    // Heard until the bar goes, also while it is hidden, so that the button is right when the bar shows again.
    void OnStart() override {
        EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, this, &DockHuntShark::Check);
        Check();
    }
    void OnDestroy() override { EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, this, &DockHuntShark::Check); }
    void Check() { SetVisible(Hall::HasActivity(kActivity)); }
};

REEF_COMPONENT(DockHuntShark);

}  // namespace reef
