// The growth gifts: the lobby's button, the window of packages with the rewards that each cannon multiple brings, and
// one row of those rewards.

#include <algorithm>

#include "config/items.h"
#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/utils/number_format.h"
#include "core/utils/ui_helpers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "net/net_sender.h"
#include "net/requests/store.h"
#include "player/wallet.h"
#include "store/offers/growth_data.h"
#include "store/shop/shop.h"
#include "ui/docks/dock.h"
#include "ui/lists/ui_scroll_view.h"
#include "ui/notices/message_box.h"
#include "ui/widgets/toggle_styles.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

using Package = MsgGrowthGiftInfo::Package;
using Level = MsgGrowthGiftInfo::Level;

// The slots of one reward row. Items beyond the third are not shown.
constexpr int kSlots = 3;
constexpr int kCrystal = 3111, kDiamond = 102, kGold = 101;

// Hands out the stored list itself, or a static empty one before the first reply, so callers can
// loop or measure without a check.
const std::vector<Package>& Packages() {
    static const std::vector<Package> none;
    return GrowthGiftData::packages ? *GrowthGiftData::packages : none;
}

/// Level 0 is what the purchase itself pays; a package that the server sent without it has nothing to claim.
const Level* PurchaseReward(const Package& package) {
    // Null stands for a package without levels, and every user of the result has to test for it.
    return package.levels.empty() ? nullptr : &package.levels.front();
}

// Levels not yet reached count as unclaimed too, not only those ready to claim. A package without
// levels gives false.
bool HasUnclaimed(const Package& package) {
    return std::ranges::any_of(package.levels,
                               [](const Level& level) { return level.stat != MsgGrowUpItemData::kClaimed; });
}

// These three ids have fixed pictures; any other id takes its icon from the item config.
std::string IconOf(int itemId) {
    switch (itemId) {
        case kCrystal: return "icon_crystal";
        case kDiamond: return "icon_diamond2";
        case kGold: return "icon_gold2";
        default: return Config::GetItemIcon(itemId);
    }
}

/// A claim button as its level's state has it.
void ShowClaim(const Ref<Button>& button, const Ref<Text>& caption, int stat) {
    // Only a claimable level gets a coloured button that can be tapped. Claimed and unreached ones
    // are both grey and differ just in the caption.
    const bool due = stat == MsgGrowUpItemData::kClaimable;
    const char* key = due                                   ? "string_lingqu"
                      : stat == MsgGrowUpItemData::kClaimed ? "string_yilingqu"
                                                            : "string_weidacheng";
    if (due) {
        Utils::SetNormal(button->Object().GetComponent<Image>(), true);
    } else {
        Utils::SetGray(button->Object().GetComponent<Image>(), true);
    }
    button->SetInteractable(due);
    caption->SetText(Config::Str(key));
}

}  // namespace

/// One cannon multiple of a package, with what it pays.
class GrowthGiftLevel final : public Component {
public:
    static void Describe(Members<GrowthGiftLevel>& m) {
        m.Base<Component>();
        REEF_FIELDS(GrowthGiftLevel, multiple, btnGet, txtGet, items, icons, counts, packageId, levelId);
        m.Method("SetData", &GrowthGiftLevel::SetData);
        m.Method("OnBtnGet", &GrowthGiftLevel::OnBtnGet);
    }

    void SetData(int package, const Level& level) {
        // Kept for OnBtnGet, because the row holds no reference to the level it was filled from.
        packageId = package;
        levelId = level.levelId;
        // The row's pill holds the number alone, with no unit beside it, so the text says that it is a multiple.
        multiple->SetText(Config::StrFormat("string_Xbeipao", Utils::AbbrWan(level.multiple)));
        ShowClaim(btnGet, txtGet, level.stat);
        // One item stands in the middle slot; a row without items shows none.
        const size_t shown = std::min<size_t>(level.items.size(), kSlots);
        // One item gives first = 1, so only slot 1 is used and reads items[0]. Two items fill
        // slots 0 and 1, and five are cut to three. With none, no slot passes the test below.
        const size_t first = shown == 1 ? 1 : 0;
        // The same index runs through items, icons and counts, so the three lists must match in
        // order and length.
        for (size_t slot = 0; slot < items.size(); ++slot) {
            const bool used = slot >= first && slot < first + shown;
            items[slot]->SetActive(used);
            if (!used) continue;
            const MsgGiftItem& item = level.items[slot - first];
            icons[slot]->SetSprite(Asset::LoadSprite("atlas_icon", IconOf(item._id)));
            counts[slot]->SetText(Utils::AbbrWan(item._count));
        }
    }

    void OnBtnGet() { NetSender::GrowthGiftGet(packageId, levelId); }

    Ref<Text> multiple;
    Ref<Button> btnGet;
    Ref<Text> txtGet;
    std::vector<ObjectRef> items;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> counts;
    int packageId = 0, levelId = 0;
};

class GrowthGift final : public WindowBase {
public:
    static void Describe(Members<GrowthGift>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(GrowthGift, packageRoot, levelRoot, titlePrice, titleReward, gold, price, btnGet, txtGet, btnBuy,
                    selectIndex);
        m.Method("Init", &GrowthGift::Init);
        m.Method("OnSelectPackage", &GrowthGift::OnSelectPackage);
        m.Method("OnBtnGet", &GrowthGift::OnBtnGet);
        m.Method("OnBtnBuy", &GrowthGift::OnBtnBuy);
    }

    // Builds the package tabs. With no packages it leaves before touching anything, and the
    // toggles list stays empty, which tells OnInfo to try again.
    void Init() {
        const auto& packages = Packages();
        if (packages.empty()) return;
        packageRoot->Clear();
        for (int i = 0; i < std::ssize(packages); ++i) {
            const ObjectRef item = packageRoot->Copy(i);
            if (const auto caption = item->Find<Text>("Background/Text")) caption->SetText(packages[i].packageName);
            const auto toggle = item->GetComponent<Toggle>();
            // Starts the copied toggle in the off state silently, so that SetOn(true) at the end
            // is a real change and reports the selection.
            toggle->SetOnWithoutNotify(false);
            // The index is captured by value; a reference to the loop variable would dangle by the
            // time a tab is tapped.
            toggle->onValueChanged.Add(this, [this, i](bool on) { OnSelectPackage(i, on); });
            toggles.push_back(toggle);
        }
        // Comes after the loop so that the group takes in all of the new toggles.
        if (const auto group = packageRoot->Object().GetComponent<UIToggleGroup>()) group->Refresh();
        // Opens on the first package with something left to buy or claim. If package 0 is bought
        // and fully claimed while package 1 still has an open level, tab 1 is turned on. If all
        // are done, no tab is turned on here.
        const auto chosen = std::ranges::find_if(
            packages, [](const Package& package) { return !package.bought || HasUnclaimed(package); });
        const auto index = static_cast<size_t>(chosen - packages.begin());
        if (chosen != packages.end() && index < toggles.size()) toggles[index]->SetOn(true);
    }

    void OnSelectPackage(int index, bool on) {
        // A tab that goes off reports as well and must not redraw the page. The range check is
        // there because the stored list can be replaced after the tabs were built.
        if (!on || index < 0 || index >= std::ssize(Packages())) return;
        selectIndex = index;
        const Package& package = Packages()[index];
        titlePrice->SetText(std::to_string(package.price));
        price->SetText(std::to_string(package.price));
        titleReward->SetText(std::to_string(package.value));
        const Level* reward = PurchaseReward(package);
        // The gold shown is the first item of level 0, or 0 when that level or its items are
        // absent.
        gold->SetText(Utils::GetGainNumberString(reward && !reward->items.empty() ? reward->items.front()._count : 0));
        // When level 0 exists its state decides, and the buy button stays only while that state is
        // not reached. Without it the package's own bought flag is used.
        btnBuy->Object().SetActive(reward ? reward->stat == MsgGrowUpItemData::kNotReached : !package.bought);
        // A missing reward is treated as claimed to grey the button and block the tap, but the
        // caption below says claimed only when there really was a reward.
        const bool claimed = !reward || reward->stat == MsgGrowUpItemData::kClaimed;
        const auto image = btnGet->Object().GetComponent<Image>();
        claimed ? Utils::SetGray(image, true) : Utils::SetNormal(image, true);
        txtGet->SetText(Config::Str(reward && claimed ? "string_yilingqu" : "string_lingqu"));
        btnGet->SetInteractable(!claimed);

        levelRoot->Clear();
        // Starts at 1 because level 0 is the purchase reward shown above the list, so level 1 goes
        // into row 0.
        for (size_t level = 1; level < package.levels.size(); ++level) {
            const ObjectRef row = levelRoot->Copy(static_cast<int>(level - 1));
            row->SetName("level" + std::to_string(package.levels[level].levelId));
            row->GetComponent<GrowthGiftLevel>()->SetData(package.packageId, package.levels[level]);
        }
    }

    void OnBtnGet() {
        const Package* package = Selected();
        const Level* reward = package ? PurchaseReward(*package) : nullptr;
        if (!reward) return;
        // Before the purchase the tap brings up a message and sends no claim.
        if (reward->stat == MsgGrowUpItemData::kNotReached)
            return MessageBox::Inst()->Show(Config::Str("string_xiangoumailibao"));
        NetSender::GrowthGiftGet(package->packageId, reward->levelId);
    }

    void OnBtnBuy() {
        const Package* package = Selected();
        if (!package) return;
        // A balance equal to the price is enough. With less, the conch shelf opens and the visit
        // is reported, and no purchase is sent.
        if (HandlerPlayerProperty::Inst().conch < package->price) {
            Shop::ShowWindow("conch", true);
            return BI::Inst().ReportBi(BIEvents::POP_SHOP_GROWTH_GIFT);
        }
        NetSender::SendFishMsg("growth_gift", "buy", {{"packageId", package->packageId}});
    }

    Ref<UIScrollView> packageRoot, levelRoot;
    Ref<Text> titlePrice, titleReward, gold, price;
    Ref<Button> btnGet;
    Ref<Text> txtGet;
    Ref<Button> btnBuy;
    int selectIndex = 0;

private:
    void OnStart() override { Init(); }
    void OnEnable() override { Hear(Events::EVT_GROWTH_GIFT_INFO, &GrowthGift::OnInfo); }

    /// The first answer builds what the window opened without; later ones refresh the chosen package.
    void OnInfo() {
        if (toggles.empty()) return Init();
        // Called directly because the chosen tab is already on and would report no change. The
        // tabs themselves are not rebuilt.
        OnSelectPackage(selectIndex, true);
    }

    // The pointer leads into the stored list, so use it at once and do not keep it past a reply
    // that may replace the list.
    const Package* Selected() const {
        const auto& packages = Packages();
        return selectIndex >= 0 && selectIndex < std::ssize(packages) ? &packages[selectIndex] : nullptr;
    }

    // Runs in the same order as the packages; being empty also means that the tabs are not built
    // yet.
    std::vector<Ref<Toggle>> toggles;
};

class GrowthGiftBtn final : public Component {
public:
    static void Describe(Members<GrowthGiftBtn>& m) { m.Method("OnBtnGrowthGift", &GrowthGiftBtn::OnBtnGrowthGift); }

    void OnBtnGrowthGift() {
        // Fresh data is requested but not waited for: the window opens on what is already stored
        // and redraws when the answer's event comes.
        NetSender::SendFishMsg("growth_gift", "info");
        UIPopup::Load("ui_growth_gift", "growth_gift");
    }
};

/// The growth gifts' button, while something is left to buy or claim.
class DockGrowthGift final : public Dock {
public:
    DockGrowthGift() : Dock("ui_growth_gift", "growth_gift_btn", Position::Left, 9, false) {}

private:
    void OnStart() override {
        // Listening starts before the request goes out, so the reply cannot slip past the button.
        EventCenter::Listen(Events::EVT_GROWTH_GIFT_INFO, this, &DockGrowthGift::OnInfo);
        NetSender::SendFishMsg("growth_gift", "info");
    }
    void OnDestroy() override { EventCenter::Ignore(Events::EVT_GROWTH_GIFT_INFO, this, &DockGrowthGift::OnInfo); }
    // The finished flag starts out true, so the button appears only once a reply has cleared it;
    // the flag must be up to date before the event is triggered.
    void OnInfo() { SetVisible(!GrowthGiftData::finished); }
};

REEF_COMPONENT(GrowthGiftLevel);
REEF_COMPONENT(GrowthGift);
REEF_COMPONENT(GrowthGiftBtn);
REEF_COMPONENT(DockGrowthGift);

}  // namespace reef
