// The VIP window: a row of the nine levels with their cannons, a page of each level's privileges, and the player's
// way to the next level. Its button, in the lobby and in the shop.

#include <array>

#include "config/game_config.h"
#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/me.h"
#include "store/shop/shop.h"
#include "ui/docks/dock.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr int kMinVip = 1, kMaxVip = 9;
// Experience points are divided by this before they are shown as an amount: 250 points read as 25.
constexpr int kVipExpPerYuan = 10;
constexpr int kShopReport = 120073;
constexpr std::string_view kClickVipItem = "click_vip_item";

struct VipLevel {
    std::string_view gunName, gunIcon;
};

// The order is the level: the first entry belongs to level 1, so a new level goes at the end and
// kMaxVip grows with it.
constexpr std::array<VipLevel, kMaxVip> kLevels{{{"string_vip1pao", "weapon_11"},
                                                 {"string_vip2pao", "weapon_12"},
                                                 {"string_vip3pao", "weapon_13"},
                                                 {"string_vip4pao", "weapon_14"},
                                                 {"string_vip5pao", "weapon_15"},
                                                 {"string_vip6pao", "weapon_16"},
                                                 {"string_vip7pao", "weapon_17"},
                                                 {"string_vip8pao", "weapon_18"},
                                                 {"string_vip9pao", "weapon_19"}}};

// Level 1 is element 0 and level 9 is element 8. A level outside that range makes at() throw
// instead of reading past the table, so callers keep within kMinVip and kMaxVip.
const VipLevel& LevelAt(int level) { return kLevels.at(static_cast<size_t>(level - kMinVip)); }

// Shared by the row's cells and the detail page, so both show a level with the same title and
// cannon.
void ShowLevel(int level, const Ref<Text>& name, const Ref<Image>& gun) {
    name->SetText(Config::StrFormat("string_VvipXtexuan", level));
    gun->SetSprite(Asset::LoadSprite("atlas_weapon", LevelAt(level).gunIcon));
}

}  // namespace

/// One level of the row.
class VipCell final : public Component {
public:
    static void Describe(Members<VipCell>& m) {
        REEF_FIELDS(VipCell, txtName, imgGun, txtGunName, idx);
        m.Method("OnBtnCell", &VipCell::OnBtnCell);
    }

    void SetItemData(int level) {
        idx = level;
        Object().SetName(fmt::format("vip_cell{}", level));
        ShowLevel(level, txtName, imgGun);
        txtGunName->SetText(Config::Str(LevelAt(level).gunName));
    }

    // The cell does not know its window: it sends its level as an event, and VipView::OnClickItem
    // opens the detail page for it.
    void OnBtnCell() { EventCenter::Trigger(kClickVipItem, {idx}); }

    Ref<Text> txtName, txtGunName;
    Ref<Image> imgGun;
    int idx = kMinVip;
};

class VipView final : public WindowBase {
public:
    static void Describe(Members<VipView>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(VipView, cellList, content, vipDetail, detailName, detailGun, textDes, btnLeft, btnRight, slider,
                    txtCurrent, txtNext, txtNext2, txtExp, txtMissing, topText, infoGroup, header1, header2, vipId);
        m.Method("OnBtnShop", &VipView::OnBtnShop);
        m.Method("OnBtnBack", &VipView::OnBtnBack);
        m.Method("OnBtnLeft", &VipView::OnBtnLeft);
        m.Method("OnBtnRight", &VipView::OnBtnRight);
    }

    /// Each level's privileges, from the server's configuration.
    static inline std::map<int, std::vector<std::string>> vipDes;

    ObjectRef cellList, content, vipDetail;
    Ref<Text> detailName;
    Ref<Image> detailGun;
    std::vector<Ref<Text>> textDes;
    ObjectRef btnLeft, btnRight;
    Ref<Image> slider;
    Ref<Text> txtCurrent, txtNext, txtNext2, txtExp, txtMissing;
    ObjectRef topText, infoGroup, header1, header2;
    // The level on the detail page, not the player's own. OnClickItem clamps it and the arrows
    // stop at the ends, so ShowDetail can look it up directly.
    int vipId = kMinVip;

    void OnBtnShop() {
        CloseWindow();
        Shop::ShowWindow("conch", true);
        BI::Inst().ReportBi(kShopReport);
    }

    // Only swaps the two panels. vipId keeps its last level until the next cell is pressed.
    void OnBtnBack() {
        cellList->SetActive(true);
        vipDetail->SetActive(false);
    }

    // A step can reach only the upper end, so the right arrow is re-judged and the left one just
    // comes back. From 8 the page moves to 9, the right arrow hides and the left one shows; at 9 a
    // press does nothing.
    void OnBtnRight() {
        if (vipId >= kMaxVip) return;
        ++vipId;
        ShowDetail();
        btnRight->SetActive(vipId < kMaxVip);
        if (vipId > kMinVip) btnLeft->SetActive(true);
    }

    // The mirror of OnBtnRight: from 2 the page moves to 1, the left arrow hides and the right one
    // shows.
    void OnBtnLeft() {
        if (vipId <= kMinVip) return;
        --vipId;
        ShowDetail();
        btnLeft->SetActive(vipId > kMinVip);
        if (vipId < kMaxVip) btnRight->SetActive(true);
    }

private:
    void OnEnable() override { Hear(kClickVipItem, &VipView::OnClickItem); }

    void OnStart() override {
        // The table is static and outlives the window, so it is emptied before each fill;
        // otherwise levels dropped from the configuration would linger.
        vipDes.clear();
        // A level's privileges come as one text cut at each '|', so "a|b|c" becomes three lines of
        // the detail page.
        for (const auto& [level, key] : GameConfig::vipConfig) vipDes[level] = Strings::Split(Config::Str(key), '|');
        for (int level = kMinVip; level <= kMaxVip; ++level) {
            if (const auto cell = Asset::LoadPrefab<VipCell>(content, "ui_lobby", "vip_cell")) cell->SetItemData(level);
        }
        ShowHeader();
    }

    // At the top level there is no next step to show, so only topText appears and the remaining
    // fields are left unfilled. Below it, the group shows the current level, the next one and the
    // progress between them.
    void ShowHeader() {
        const bool top = Me::vipLevel >= kMaxVip;
        topText->SetActive(top);
        infoGroup->SetActive(!top);
        if (top) return;
        txtCurrent->SetText(Config::StrFormat("string_vipX", Me::vipLevel));
        txtNext->SetText(Config::StrFormat("string_vipX", Me::vipLevel + 1));
        txtNext2->SetText(Config::StrFormat("string_vipX", Me::vipLevel + 1));
        header1->SetActive(false);
        header2->SetActive(true);
        // A level that names no next threshold shows its bar full, rather than dividing by nothing.
        slider->SetFillAmount(Me::vipExpNext > 0 ? static_cast<float>(Me::vipExp) / Me::vipExpNext : 1.f);
        // The header's row and the list lay out their texts and cells themselves, so nothing here is placed by hand.
        txtMissing->SetText(std::to_string((Me::vipExpNext - Me::vipExp) / kVipExpPerYuan));
        // Both numbers are converted by whole division. With 250 points of 1000, the bar stands at
        // a quarter, 75 is missing and this text reads 25/100.
        txtExp->SetText(fmt::format("{}/{}", Me::vipExp / kVipExpPerYuan, Me::vipExpNext / kVipExpPerYuan));
    }

    void OnClickItem(const Args& args) {
        // The level comes from an event argument, so it is clamped before LevelAt can see it: 12
        // becomes 9 and 0 becomes 1.
        vipId = std::clamp(args.Int(0), kMinVip, kMaxVip);
        cellList->SetActive(false);
        vipDetail->SetActive(true);
        ShowDetail();
        // Both arrows are set outright, because the page may last have been left at either end
        // with one of them hidden.
        btnRight->SetActive(vipId < kMaxVip);
        btnLeft->SetActive(vipId > kMinVip);
    }

    // Draws the page for vipId, so callers change that first. The text slots are fixed in number:
    // with six slots and four privileges the last two are hidden, and privileges beyond the slots
    // are not shown. A level without an entry hides them all.
    void ShowDetail() {
        ShowLevel(vipId, detailName, detailGun);
        const auto found = vipDes.find(vipId);
        for (size_t line = 0; line < textDes.size(); ++line) {
            const bool shown = found != vipDes.end() && line < found->second.size();
            textDes[line]->Object().SetActive(shown);
            if (shown) textDes[line]->SetText(found->second[line]);
        }
    }
};

/// Opens the VIP window.
class VipBtn final : public Component {
public:
    static void Describe(Members<VipBtn>& m) { m.Method("OnBtnVip", &VipBtn::OnBtnVip); }
    void OnBtnVip() { UIPopup::Load("ui_lobby", "vip", false); }
};

/// The lobby's VIP button, always there.
class DockVip final : public Dock {
public:
    DockVip() : Dock("ui_lobby", "vip_btn", Position::Left, 9, true) {}
};

REEF_COMPONENT(VipCell);
REEF_COMPONENT(VipView);
REEF_COMPONENT(VipBtn);
REEF_COMPONENT(DockVip);

}  // namespace reef
