// The growth fund: its lobby button, its page in the activity centre with a free and a paid reward for each cannon
// level, one column of that page, and the window that sells the paid track.

#include <algorithm>

#include "battle/protocol/game.h"
#include "boot/downloads/res.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/task_events.h"
#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "net/requests/store.h"
#include "player/hall.h"
#include "player/wallet.h"
#include "player/weapon_upgrade.h"
#include "store/offers/growth_data.h"
#include "store/purchase/store_ex.h"
#include "ui/docks/dock.h"
#include "ui/lists/ui_scroll_view.h"
#include "ui/notices/common_tips.h"
#include "ui/notices/message_box.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

using Cell = MsgGrowUpItemData;

constexpr std::string_view kFundProduct = "QV28TEXGUF0198001";
constexpr int kFundPrice = 1980;
// Serves both as the product's name for StoreEx::Buy and as the page named in EVT_SHOW_ACTIVITY,
// so changing the text changes both.
constexpr char kFundName[] = "成长基金";
constexpr float kRowWidth = 120, kScrollSeconds = 0.5f;
// With nineteen levels the last column that can stand at the left edge is 19 - 5 = 14, and 14 ×
// -120 = -1680 is the bound of the right arrow. A change to the number of levels, the row width or
// the visible rows must be carried into that bound.
constexpr int kVisibleRows = 5;
/// The arrows' bounds, for the fund's nineteen levels.
constexpr float kLeftArrowFrom = -10, kRightArrowUntil = -1680;
constexpr Vec3 kWingScale{0.88f, 0.88f, 1}, kPaidIconScale{0.5f, 0.5f, 1};

// The same request travels as a table message during play and as a game message otherwise. Nothing
// waits for the answer here; the page redraws when EVT_GROWUP_UPDATE arrives.
void AskFund() {
    Game::playing ? NetSender::SendTableMsg("table_call2", "grow_up_fund_list")
                  : NetSender::SendFishMsg("game", "grow_up_fund_list");
}

void OpenFundBuy() { UIPopup::Load("ui_activity_growth_big_gift", "buy"); }

// Gives callers a list in every case. The empty one is static because the function returns a
// reference, which would dangle if it pointed to a local vector.
const std::vector<Cell>& Track(const std::optional<std::vector<Cell>>& track) {
    static const std::vector<Cell> none;
    return track ? *track : none;
}

void SetTip(const Ref<ActivityTipsPointer>& tip, const Cell& cell) {
    if (!tip) return;
    tip->title = cell.itemName;
    tip->desc = cell.itemDesc;
}

}  // namespace

/// One cannon level of the fund: its free reward above, its paid one below.
class GrowthBigGiftItem final : public Component {
public:
    static void Describe(Members<GrowthBigGiftItem>& m) {
        m.Base<Component>();
        REEF_FIELDS(GrowthBigGiftItem, multiple, finished, btnUp, nameUp, iconUp, countUp, checkUp, pointerUp, btnFund,
                    nameFund, iconFund, countFund, checkFund, pointerFund, btnBuyFund, weaponId);
        m.Method("SetData", &GrowthBigGiftItem::SetData);
        m.Method("OnBtnUp", &GrowthBigGiftItem::OnBtnUp);
        m.Method("OnBtnFund", &GrowthBigGiftItem::OnBtnFund);
        m.Method("OnBtnBuyFund", &GrowthBigGiftItem::OnBtnBuyFund);
    }

    // Fills one column from the same position in both tracks. The id for both claims is taken from
    // the free cell, so the two tracks must list the levels in the same order.
    void SetData(const Cell& free, const Cell& paid) {
        weaponId = free.weaponId;
        multiple->SetText(free.multiple);
        // Compares by order, so claimable and claimed must both stay numbered above kNotReached.
        finished->SetActive(free.state > Cell::kNotReached);
        btnUp->SetActive(free.state == Cell::kClaimable);
        // A level may have no free reward. Its name, icon and count are then hidden and not
        // written, and the check mark stays off even if the state says claimed.
        nameUp->Object().SetActive(free.valid);
        iconUp->Object().SetActive(free.valid);
        countUp->Object().SetActive(free.valid);
        checkUp->SetActive(free.valid && free.state == Cell::kClaimed);
        if (free.valid) {
            nameUp->SetText(free.itemName);
            iconUp->SetSprite(Asset::LoadSprite("atlas_icon", free.itemIcon));
            // The cell's scale is flat; a z of 0 would flatten the icon out of sight.
            iconUp->Object().SetLocalScale(Vec3(free.scale, 1));
            countUp->SetText(free.itemCount);
            SetTip(pointerUp, free);
        }

        btnFund->SetActive(paid.state == Cell::kClaimable);
        nameFund->SetText(paid.itemName);
        // This one icon lives in another atlas and needs a larger scale, 0.88 where the other paid
        // icons take 0.5, so picture and scale are chosen by the same flag.
        const bool wing = paid.itemIcon == "icon_wing_06";
        iconFund->SetSprite(wing ? Asset::LoadSprite("atlas_wing", "wing_3906")
                                 : Asset::LoadSprite("atlas_icon", paid.itemIcon));
        iconFund->Object().SetLocalScale(wing ? kWingScale : kPaidIconScale);
        // Has to follow SetSprite, since the native size is that of the sprite now in place.
        iconFund->SetNativeSize();
        countFund->SetText(paid.itemCount);
        checkFund->SetActive(paid.state == Cell::kClaimed);
        btnBuyFund->SetInteractable(!ActivityGrowthBigGift::isUnlock);
        // It covers the whole cell: left there once the fund is bought, it would take the claim's and the tip's taps.
        btnBuyFund->Object().SetActive(!ActivityGrowthBigGift::isUnlock);
        SetTip(pointerFund, paid);
    }

    // The second argument picks the track: 1 for the free reward, 2 in OnBtnFund for the paid one.
    // The column does not change here; it waits for the update event to rebuild the page.
    void OnBtnUp() { NetSender::GrowthBigGiftGet(weaponId, 1); }
    void OnBtnFund() { NetSender::GrowthBigGiftGet(weaponId, 2); }
    void OnBtnBuyFund() { OpenFundBuy(); }

    Ref<Text> multiple;
    ObjectRef finished, btnUp;
    Ref<Text> nameUp;
    Ref<Image> iconUp;
    Ref<Text> countUp;
    ObjectRef checkUp;
    Ref<ActivityTipsPointer> pointerUp;
    ObjectRef btnFund;
    Ref<Text> nameFund;
    Ref<Image> iconFund;
    Ref<Text> countFund;
    ObjectRef checkFund;
    Ref<ActivityTipsPointer> pointerFund;
    Ref<Button> btnBuyFund;
    int weaponId = 0;
};

/// The fund's page of the activity centre.
class GrowthBigGift final : public ListeningComponent {
public:
    static void Describe(Members<GrowthBigGift>& m) {
        m.Base<Component>();
        REEF_FIELDS(GrowthBigGift, btnBuy, btnLeft, btnRight, lockFund, scrollView, content, autoScrollIndex);
        m.Method("OnEvtUpdate", &GrowthBigGift::OnEvtUpdate);
        m.Method("OnBtnLeft", &GrowthBigGift::OnBtnLeft);
        m.Method("OnBtnRight", &GrowthBigGift::OnBtnRight);
        m.Method("OnBtnGetAll", &GrowthBigGift::OnBtnGetAll);
        m.Method("OnBtnBuy", &GrowthBigGift::OnBtnBuy);
    }

    // Redraws the whole page from the shared data and ignores its arguments, so the update event,
    // the purchase event and OnStart can all use it.
    void OnEvtUpdate(const Args&) {
        const bool bought = ActivityGrowthBigGift::isUnlock;
        btnBuy->SetActive(!bought);
        lockFund->SetActive(!bought);
        // Without this each update would add a second set of columns behind the first.
        scrollView->Clear();
        const auto& free = Track(ActivityGrowthBigGift::gunUpReward);
        const auto& paid = Track(ActivityGrowthBigGift::growUpFundReward);
        // The shorter track sets the number of columns, so neither is read past its end: nineteen
        // free cells with no paid track yet give no columns at all.
        const size_t rows = std::min(free.size(), paid.size());
        for (size_t i = 0; i < rows; ++i) {
            const ObjectRef row = scrollView->Copy(static_cast<int>(i));
            row->SetName("wp" + std::to_string(free[i].weaponId));
            row->GetComponent<GrowthBigGiftItem>()->SetData(free[i], paid[i]);
        }
        // The list must know its new width before it is moved along it.
        Layout::ArrangeNow(*content);
        // Index 0 means that no column has been chosen yet, so the page looks for one and glides
        // there. Later rebuilds set the position at once: index 6 puts the content at 6 × -120 =
        // -720. When the search itself ends at 0, it runs again on the next update.
        if (autoScrollIndex == 0) return AutoScroll(free, paid, rows);
        content->SetAnchoredPosition({static_cast<float>(autoScrollIndex) * -kRowWidth, content->AnchoredPosition().y});
    }

    // The arrows jump to the two ends of the list, not one column at a time.
    void OnBtnLeft() { Tweens::AnchorPosX(content, 0, kScrollSeconds); }
    void OnBtnRight() { Tweens::AnchorPosX(content, LastStart() * -kRowWidth, kScrollSeconds); }

    void OnBtnGetAll() {
        EventCenter::Trigger(Events::EVT_CLICK_GROWTHGIFT_GET_ALL);
        NetSender::GrowthBigGiftGetAll();
    }

    void OnBtnBuy() { OpenFundBuy(); }

    ObjectRef btnBuy, btnLeft, btnRight, lockFund;
    Ref<UIScrollView> scrollView;
    ObjectRef content;
    int autoScrollIndex = 0;

private:
    void OnStart() override {
        // Scroll reports drive the arrows, so the listener is set before the first columns can
        // move.
        scrollView->ListenScroll({this, &GrowthBigGift::OnScrolled});
        AskFund();
        // Data from an earlier reply is shown straight away, and the answer to the request above
        // redraws it. On a first visit there is nothing yet and the page waits for the event.
        if (ActivityGrowthBigGift::gunUpReward) OnEvtUpdate({});
    }
    void OnEnable() override {
        Hear(Events::EVT_GROWUP_UPDATE, &GrowthBigGift::OnEvtUpdate);
        Hear(Events::EVT_BUY_GROW_UP_SUCESS, &GrowthBigGift::OnEvtUpdate);
    }

    // The leftmost column when the list is scrolled fully right: 14 for nineteen levels. For three
    // levels 3 - 5 would be -2 and push the content the wrong way, so the result stops at 0.
    float LastStart() const {
        const int rows = static_cast<int>(Track(ActivityGrowthBigGift::gunUpReward).size());
        return static_cast<float>(std::max(0, rows - kVisibleRows));
    }

    /// To the first claimable level, or else the first not yet reached.
    void AutoScroll(const std::vector<Cell>& free, const std::vector<Cell>& paid, size_t rows) {
        std::optional<size_t> claimable, unreached;
        for (size_t i = 0; i < rows && !claimable; ++i) {
            // Either track is enough for a level to count as unreached, and only the first such
            // level is kept.
            if (!unreached && (free[i].state == Cell::kNotReached || paid[i].state == Cell::kNotReached)) unreached = i;
            if (free[i].state == Cell::kClaimable || paid[i].state == Cell::kClaimable) claimable = i;
        }
        const size_t target = claimable ? *claimable : unreached.value_or(0);
        // Remembered so that the next rebuild returns to this column instead of searching again.
        autoScrollIndex = static_cast<int>(target);
        Tweens::AnchorPosX(content, static_cast<float>(target) * -kRowWidth, kScrollSeconds);
        if (!claimable) {
            btnLeft->SetActive(true);
            btnRight->SetActive(true);
        } else if (*claimable == 0) {
            btnLeft->SetActive(false);
            btnRight->SetActive(true);
        } else {
            btnLeft->SetActive(true);
            // Hides the right arrow when the target is already the last start, such as column 14
            // of nineteen. The exact comparison of floats works because both hold small whole
            // numbers.
            btnRight->SetActive(static_cast<float>(*claimable) != LastStart());
        }
    }

    // The content moves towards negative x as the player goes right. The left arrow appears once x
    // drops below -10, so a tiny shift does not bring it up; the right one goes when x reaches
    // -1680.
    void OnScrolled() {
        const float x = content->AnchoredPosition().x;
        btnLeft->SetActive(x < kLeftArrowFrom);
        btnRight->SetActive(x > kRightArrowUntil);
    }
};

/// The window that sells the fund's paid track.
class GrowthBigGiftBuy final : public WindowBase {
public:
    static void Describe(Members<GrowthBigGiftBuy>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(GrowthBigGiftBuy, tips, title, desc, btnBuy);
        m.Method("OnBtnBuy", &GrowthBigGiftBuy::OnBtnBuy);
        m.Method("ShowTips", &GrowthBigGiftBuy::ShowTips);
        m.Method("HideTips", &GrowthBigGiftBuy::HideTips);
    }

    // The balance picks the route. With 1979 conches the call goes to StoreEx::Buy with the price;
    // with 1980 or more a message box comes first, and the order is sent from its callback, not by
    // the tap itself.
    void OnBtnBuy() {
        if (HandlerPlayerProperty::Inst().conch < kFundPrice)
            return StoreEx::Buy(std::string(kFundProduct), "", kFundName, kFundPrice);
        MessageBox::Inst()->Show([] { NetSender::OrderTransaction(kFundProduct); }, nullptr,
                                 Config::Str("string_goumaichengzhangjijin"));
    }

    // The first two arguments are text keys, looked up here. The position is the pressed icon's
    // local position, used as it is, so the tip and the icons must share one parent space.
    void ShowTips(const std::string& tipTitle, const std::string& tipDesc, Vec2 at) {
        title->SetText(Config::Str(tipTitle));
        desc->SetText(Config::Str(tipDesc));
        tips->SetLocalPosition(at);
        tips->SetActive(true);
    }

    void HideTips() { tips->SetActive(false); }

    ObjectRef tips;
    Ref<Text> title, desc;
    ObjectRef btnBuy;

private:
    void OnStart() override { ShowBuy(); }
    // A purchase takes only the buy button away; this handler leaves the window open.
    void OnEnable() override { Hear(Events::EVT_BUY_GROW_UP_SUCESS, &GrowthBigGiftBuy::ShowBuy); }
    void ShowBuy() { btnBuy->SetActive(!ActivityGrowthBigGift::isUnlock); }
};

/// A picture of the buy window that explains itself while it is pressed.
class GrowthBigGiftBuyIcon final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Members<GrowthBigGiftBuyIcon>& m) {
        m.Base<Component>();
        REEF_FIELDS(GrowthBigGiftBuyIcon, parent, title, desc);
    }

    void OnPointerDown(const PointerEvent&) override {
        // The window does the showing, so an icon without a parent set does nothing on press or
        // release.
        if (parent) parent->ShowTips(title, desc, Vec2(Object().LocalPosition()));
    }
    void OnPointerUp(const PointerEvent&) override {
        if (parent) parent->HideTips();
    }

    Ref<GrowthBigGiftBuy> parent;
    std::string title, desc;  ///< text keys
};

class GrowthBigGiftBtn final : public Component {
public:
    static void Describe(Members<GrowthBigGiftBtn>& m) {
        m.Method("OnBtnGrowthBigGift", &GrowthBigGiftBtn::OnBtnGrowthBigGift);
    }

    void OnBtnGrowthBigGift() {
        // The list is requested before the resources are synced, so the answer can already be on
        // its way while the group loads.
        AskFund();
        Res::SyncGroups(nullptr,
                        [](bool success) {
                            // The page opens only after a successful sync; on failure the tap has
                            // no further effect here.
                            if (success) EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, {"activity", kFundName});
                        },
                        {"activity"});
    }
};

/// The fund's button on the lobby's left, while the fund is on.
class DockGrowthFund final : public Dock {
public:
    DockGrowthFund() : Dock("ui_lobby", "btnGrowth", Position::Left, 9, false) {}

private:
    void OnStart() override {
        EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, this, &DockGrowthFund::OnEventActivityUpdate);
        // Looks at the current state at once, since the activity list may have arrived before this
        // button began to listen.
        OnEventActivityUpdate();
    }
    void OnDestroy() override {
        EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, this, &DockGrowthFund::OnEventActivityUpdate);
    }
    void OnEventActivityUpdate() {
        // Both conditions are read afresh at each activity update, so the button can go and also
        // come back.
        SetVisible(!WeaponUpgrade::CheckModuleCondition("module_grow_reward") && Hall::HasActivity("grow_up_fund"));
    }
};

REEF_COMPONENT(GrowthBigGiftItem);
REEF_COMPONENT(GrowthBigGift);
REEF_COMPONENT(GrowthBigGiftBuy);
REEF_COMPONENT(GrowthBigGiftBuyIcon);
REEF_COMPONENT(GrowthBigGiftBtn);
REEF_COMPONENT(DockGrowthFund);

}  // namespace reef
