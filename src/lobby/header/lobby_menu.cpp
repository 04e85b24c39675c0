/*
 * Fills a row of buttons with the entries that the server names, and runs the one that is pressed.
 * The names arrive in the static menuLists; InitList looks each one up in a constant table for its
 * picture, badge and action, and OnClickButton goes from the slot back to the name and through the
 * same table. ShowMenu takes its number of buttons from InitList, so a new list needs InitList
 * before the menu opens.
 */
#include "lobby/header/lobby_menu.h"

#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "engine/anim/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "net/requests/bag.h"
#include "platform/bridge/framework.h"
#include "player/me.h"
#include "ui/red_dots/game_notify.h"
#include "ui/red_dots/game_red_dot.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

struct Entry {
    std::string_view name, atlas, sprite;
    /// The red dot's name; empty for no badge.
    std::string_view badge;
    /// None while the entry's window is not built: its button then stays off the menu.
    void (*action)();
};

// Entries are found by name, so their order here does not matter; the order on screen is that of
// the server's list.
constexpr Entry kEntries[] = {
    {"btn_checkin", "atlas_lobby", "lobby_btn_checkin", "checkin", [] { UIPopup::Load("ui_lobby", "sign_in", true); }},
    {"btn_notice", "atlas_lobby", "lobby_btn_notice", "", [] { UIPopup::Load("ui_lobby", "notice", false); }},
    // The answer opens the window.
    {"btn_mail", "atlas_lobby", "lobby_btn_mailbox", "message", &NetSender::RequestMailInfo},
    {"btn_huanqu", "atlas_lobby", "lobby_btn_huanqu", "", &LobbyMenu::ShowMedalShop},
    {"btn_code", "atlas_lobby_none_ios", "lobby_btn_code", "", [] { UIPopup::Load("ui_lobby", "code_view", false); }},
    {"btn_music", "atlas_lobby", "lobby_btn_music", "", [] { UIPopup::Load("ui_common", "setting", false); }},
    {"btn_help", "atlas_lobby", "lobby_btn_help", "aihelp_message", &LobbyMenu::ShowHelp},
};

const Vec3 kBadgePlace{20, 20, 0};
const Vec2 kBadgeSize{24};
constexpr int kNoSuperVip = -1, kLeastVipForConversation = 3;

const Entry* FindEntry(std::string_view name) {
    const auto found = std::find_if(std::begin(kEntries), std::end(kEntries), [&](auto& e) { return e.name == name; });
    return found == std::end(kEntries) ? nullptr : found;
}

}  // namespace

void LobbyMenu::Describe(Members<LobbyMenu>& m) {
    REEF_FIELDS(LobbyMenu, board, ani, menus, menuCount);
    m.Method("OnClickButton", &LobbyMenu::OnClickButton);
}

// Slot i takes name i, up to the end of the shorter list: with 9 names and 7 buttons, 7 are
// dressed while menuCount becomes 9. An empty list changes nothing, so an earlier menu stays.
void LobbyMenu::InitList() {
    if (menuLists.empty()) return;
    for (size_t i = 0; i < std::min(menuLists.size(), menus.size()); ++i) SetMenu(*menus[i], menuLists[i]);
    menuCount = static_cast<int>(menuLists.size());
}

void LobbyMenu::SetMenu(Button& button, std::string_view name) {
    // The list comes again after every reconnect, and the slot may have held another entry.
    for (const auto& old : button.Object().GetComponentsInChildren<GameRedDot>(true)) Destroy(old->Object());
    const Entry* entry = FindEntry(name);
    const auto image = button.GetComponent<Image>();
    if (!entry || !entry->action) return image->SetSprite(nullptr);  // an empty menu button hides
    // A picture that does not load leaves the slot's former one in place.
    if (auto sprite = Asset::LoadSprite(entry->atlas, entry->sprite)) image->SetSprite(sprite);
    if (entry->badge.empty()) return;
    if (const auto badge = Asset::LoadPrefab<GameRedDot>(button.Object(), "ui_common", "notice")) {
        badge->SetDotName(std::string(entry->badge));
        badge->Object().SetAnchors(Vec2(0.5f), Vec2(0.5f));
        badge->Object().SetSize(kBadgeSize);
        badge->Object().SetLocalPosition(kBadgePlace);
    }
}

// Both names must stay in kEntries, because the result of FindEntry is used here without a null
// test.
void LobbyMenu::SetNotice(GameRedDot& badge, std::string_view name) {
    if (name == "btn_checkin" || name == "btn_mail") badge.SetDotName(std::string(FindEntry(name)->badge));
}

void LobbyMenu::OnClickButton(int slot) {
    // The slot counts into the server's list, which may be shorter than the row of buttons.
    if (slot < 0 || slot >= std::ssize(menuLists)) return;
    const Entry* entry = FindEntry(menuLists[slot]);
    if (entry && entry->action) entry->action();
}

void LobbyMenu::ShowMenu(bool open) {
    if (menuLists.empty()) return;
    // Opening activates the object before its animator gets the number; closing sends 0 and leaves
    // the object active.
    if (open) Object().SetActive(true);
    // The animator has a state for each button there is; a longer list opens them all.
    ani->SetInteger("aniType", open ? std::min(menuCount, static_cast<int>(menus.size())) : 0);
}

void LobbyMenu::ShowHelp() {
    GameNotify::Inst().SetAIHelpMessageCount(0);
    // A super_vip of -1 hands the choice to the VIP level: -1 with level 3 gives "1", -1 with
    // level 2 gives "0". A super_vip of 0 gives "0" at any level.
    const bool conversation =
        Me::super_vip > 0 || (Me::super_vip == kNoSuperVip && Me::vipLevel >= kLeastVipForConversation);
    Sdk().ShowElva(conversation ? "1" : "0", Me::vipLevel);
}

void LobbyMenu::ShowMedalShop() {
    UIPopup::Load("ui_huanqu_shop", "huanqu_shop", false);
    BI::Inst().ReportBi(BIEvents::CLICK_LOBBY_UI_MEDAL);
}

REEF_COMPONENT(LobbyMenu);

REEF_EXPOSE(LobbyMenu, s) { s.Variable("menuLists", &LobbyMenu::menuLists); }

}  // namespace reef
