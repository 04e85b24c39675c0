// The change-gun tab: the skins on the left, the chosen one's picture, tiers and action on the right.

#include <algorithm>

#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/players.h"
#include "config/cannons.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "engine/text/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "lobby/equipment/equipment_cannon.h"
#include "lobby/equipment/gun_item.h"
#include "net/net_sender.h"
#include "net/requests/cannon.h"
#include "player/weapon.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

// Layout of the grid and the tier list, used to work out how far to scroll to the selection; it
// must match the templates.
constexpr int kCellsPerRow = 3;
constexpr float kRowHeight = 130, kTierHeight = 50;
// This skin has a second description, shown once its entry in rareGunDict is above zero.
constexpr int kRareSkin = 109;

// What a press on the button does. ShowButton chooses the state and OnBtn acts on it.
enum ButtonState { kObtain = 1, kEquip = 2, kUpgrade = 3, kGetItem = 4 };

/// The laser and the drill fire from the cannon, so its skin waits until they are over.
std::string BusyCannonText() {
    // An empty result means the cannon is free, which includes being outside a battle or having no
    // player of one's own in it.
    if (!Game::playing || !Game::players) return "";
    const auto me = Game::players->me();
    if (!me) return "";
    if (me->laserSkillId != 0) return Config::Str("string_jigunagpaojieshuhoushiyong");
    if (me->isDrill) return Config::Str("string_zuantoupaojieshuhoushiyong");
    return "";
}

}  // namespace

// Keeps one selection, a skin and a tier, and draws everything on the right from it. A skin's
// toggle goes through Select, which rebuilds the tiers; a tier's toggle only changes the tier.
// Both end in Refresh, as do the two weapon events, so picture, text and button follow the
// selection and the player's weapon.
class ChangeGun final : public Component {
public:
    static void Describe(Members<ChangeGun>& m) {
        REEF_FIELDS(ChangeGun, gunName, gunDescBg, gunDesc, gunBattery, gunList, gunLevelRoot, gunLevelScrollView, btn,
                    btnImage, btnText, selectedGunIndex, selectedGunCrgId, selectedGunLevel, btnState);
        m.Method("OnBtn", &ChangeGun::OnBtn);
    }

    Ref<Image> gunName, gunDescBg, btnImage;
    Ref<Text> gunDesc, btnText;
    ObjectRef gunBattery, gunList, gunLevelRoot, gunLevelScrollView;
    Ref<Control> btn;
    // The index is a position in allGunList, the other id is the skin at that position. Skin 1 at
    // tier 1 stands until InitList finds the worn skin.
    int selectedGunIndex = 0, selectedGunCrgId = 1, selectedGunLevel = 1, btnState = kObtain;

private:
    void OnStart() override {
        // The order matters: InitList finds the worn skin, InitLevelList picks a tier for it, and
        // Refresh draws both.
        InitList();
        InitLevelList();
        Refresh();
        EventCenter::Listen(Events::EVT_WEAPON_UPGRADE_NEW, this, &ChangeGun::Refresh);
        EventCenter::Listen(Events::EVT_WEAPON_CHANGED_VIEW, this, &ChangeGun::Refresh);
    }

    // The events are listened to from start to destruction, so they must be given up here, or they
    // would call a destroyed tab.
    void OnDestroy() override {
        EventCenter::Ignore(Events::EVT_WEAPON_UPGRADE_NEW, this, &ChangeGun::Refresh);
        EventCenter::Ignore(Events::EVT_WEAPON_CHANGED_VIEW, this, &ChangeGun::Refresh);
    }

    void InitList() {
        const std::vector<int>& skins = *Weapon::allGunList;
        for (int i = 0; i < std::ssize(skins); ++i) {
            const auto cell = Asset::LoadPrefab<GunItem>(gunList, "ui_lobby", "gun_item");
            if (!cell) continue;
            cell->SetItemData(skins[i]);
            cell->Object().SetName(fmt::format("gun_item_{}", skins[i]));
            const auto toggle = cell->GetComponent<Toggle>();
            toggle->onValueChanged.Add(this, [this, i](bool on) {
                // The callback also runs for the toggle that goes off, which must not select
                // anything.
                if (on && i != selectedGunIndex) Select(i);
            });
            if (skins[i] == Weapon::gunCrgId) {
                selectedGunIndex = i;
                selectedGunCrgId = skins[i];
                // Set without notifying, as OnStart builds the tiers and draws the tab itself once
                // the list is complete.
                toggle->SetOnWithoutNotify(true);
            }
        }
        // Scrolls so that one row stays above the selected one: index 7 lies in row 2, so the list
        // moves by one row, 130. The first two rows need no scrolling.
        const int rows = std::max(0, selectedGunIndex / kCellsPerRow - 1);
        gunList->SetAnchoredPosition(Vec2(0, static_cast<float>(rows) * kRowHeight));
    }

    void Select(int index) {
        selectedGunIndex = index;
        selectedGunCrgId = Weapon::allGunList->at(index);
        // Must come before Refresh, which would otherwise draw the new skin with the old one's
        // tier.
        InitLevelList();
        Refresh();
    }

    void InitLevelList() {
        // Tier 1 holds for a skin without a record or with a single tier, and whenever no toggle
        // below matches.
        selectedGunLevel = 1;
        const auto skin = Weapon::GetWeaponCrg(selectedGunCrgId);
        if (!skin || skin->maxLevel <= 1) {
            gunLevelRoot->SetActive(false);
            return;
        }
        // The worn skin opens at the worn tier, which can be lower than the highest one reached;
        // other skins open at the tier they have reached.
        const int preselected = selectedGunCrgId == Weapon::gunCrgId ? Weapon::gunLevel : skin->curLevel;
        gunLevelRoot->SetActive(true);
        gunLevelScrollView->DestroyChildren();
        for (int tier = 1; tier <= skin->maxLevel; ++tier) {
            const auto toggle = Asset::LoadPrefab<Toggle>(gunLevelScrollView, "ui_lobby", "gun_tier");
            if (!toggle) continue;
            toggle->Object().SetName(fmt::format("tier_{}", tier));
            if (const auto label = toggle->Object().Find("Text"))
                label->GetComponent<Text>()->SetText(fmt::format("{0}{1}", tier, Config::Str("string_jie")));
            toggle->onValueChanged.Add(this, [this, tier](bool on) {
                // Ignores the toggle going off and a repeated tap, so the cannon is not loaded
                // again for nothing.
                if (!on || tier == selectedGunLevel) return;
                selectedGunLevel = tier;
                Refresh();
            });
            if (tier == preselected) {
                toggle->SetOnWithoutNotify(true);
                selectedGunLevel = tier;
            }
        }
        // Keeps one tier visible above the selected one: tier 4 moves the list by two heights,
        // 100.
        gunLevelScrollView->SetAnchoredPosition(
            Vec2(0, static_cast<float>(std::max(0, selectedGunLevel - 2)) * kTierHeight));
    }

    void Refresh() {
        const auto row = Config::GetPaotai(selectedGunCrgId);
        // A skin without a table row leaves the right side as it was.
        if (!row) return;
        gunName->SetSprite(Asset::LoadSprite("atlas_gun", row->name));
        ShowDescription(*row);
        ShowCannon();
        ShowButton();
    }

    void ShowDescription(const Config::Paotai& row) {
        // The entry is looked for before it is read, since at() throws on a missing key.
        const bool rareUpgraded =
            selectedGunCrgId == kRareSkin && Weapon::rareGunDict.contains("109") && Weapon::rareGunDict.at("109") > 0;
        const std::string& key = rareUpgraded ? row.weapon2_key : row.weapon_key;
        // The table writes the word null where a skin has no description; the background is then
        // hidden with the text.
        gunDescBg->Object().SetActive(key != "null");
        // The texts carry a backslash and an n as two characters, which are turned into a real
        // line break.
        gunDesc->SetText(key == "null" ? "" : Strings::Replace(Config::Str(key), "\\n", "\n"));
    }

    void ShowCannon() {
        gunBattery->DestroyChildren();
        // A model that is the same for every tier is tried first, such as cannon_12; failing that,
        // the tier's own, such as cannon_12_3.
        ObjectRef cannon = Asset::LoadPrefab(gunBattery, "cannon", "cannon_" + std::to_string(selectedGunCrgId), false);
        if (!cannon)
            cannon = Asset::LoadPrefab(gunBattery, "cannon",
                                       fmt::format("cannon_{0}_{1}", selectedGunCrgId, selectedGunLevel));
        if (cannon) cannon->AddComponent<EquipmentCannon>()->cannonId = selectedGunCrgId;
    }

    void ShowButton() {
        // Both must match: another tier of the worn skin can still be equipped or upgraded to.
        const bool worn = selectedGunCrgId == Weapon::gunCrgId && selectedGunLevel == Weapon::gunLevel;
        btn->SetInteractable(!worn);
        if (worn) {
            btnText->SetText(Config::Str("string_yizhuangbei"));
            return;
        }
        const auto skin = Weapon::GetWeaponCrg(selectedGunCrgId);
        if (!skin) {
            SetButton(kObtain, "string_huoqu");
        } else if (skin->curLevel < selectedGunLevel) {
            skin->CheckConsume() ? SetButton(kUpgrade, "string_sheng_jie") : SetButton(kGetItem, "string_huoqu");
        } else {
            SetButton(kEquip, "string_zhuangbei");
        }
    }

    // State and label are set together, so the button does what it says.
    void SetButton(ButtonState state, std::string_view key) {
        btnState = state;
        btnText->SetText(Config::Str(key));
    }

    void OnBtn() {
        switch (btnState) {
            case kObtain: return OnBtnGetBattery();
            case kEquip: return OnBtnChangeBattery();
            case kUpgrade: return OnBtnUpgradeBattery();
            case kGetItem: return OnBtnGetItem();
            default: return;
        }
    }

    void OnBtnGetBattery() {
        if (const auto row = Config::GetPaotai(selectedGunCrgId)) MessageTip::Inst()->Show(Config::Str(row->obtain), 2);
    }

    void OnBtnChangeBattery() {
        // Asked at the press and not when the button is drawn, since a laser or drill can begin in
        // between without a Refresh.
        if (const std::string busy = BusyCannonText(); !busy.empty()) return MessageTip::Inst()->Show(busy, 2);
        NetSender::ChangeWeaponNew(selectedGunCrgId, selectedGunLevel);
    }

    void OnBtnUpgradeBattery() {
        const auto skin = Weapon::GetWeaponCrg(selectedGunCrgId);
        if (!skin) return;
        // Tiers are climbed one at a time: from tier 2, choosing tier 4 only names tier 3 as the
        // next. The request carries no tier, so it could not ask for a particular one.
        if (selectedGunLevel != skin->curLevel + 1)
            return MessageBox::Inst()->Show(Config::StrFormat("string_qingxianshengjie", skin->curLevel + 1));
        NetSender::SendFishMsg("game", "upgrade_new_battery", {{"batteryId", selectedGunCrgId}});
    }

    /// The item may be missing from the item table: its id then stands for its name.
    void OnBtnGetItem() {
        const auto skin = Weapon::GetWeaponCrg(selectedGunCrgId);
        if (!skin) return;
        const auto item = Config::GetItem(skin->consumeItemId);
        const std::string name = item ? Config::Str(item->itemName) : std::to_string(skin->consumeItemId);
        MessageBox::Inst()->Show(Config::StrFormat("string_shengjiexuyao", name, skin->nextLevelConsume()));
    }
};

REEF_COMPONENT(ChangeGun);

}  // namespace reef
