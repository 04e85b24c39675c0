// The profile window and the head-picture window. They draw what the server said, and send the player's changes.

#include "config/profile.h"
#include "config/texts.h"
#include "config/weapons.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/utils/input_checks.h"
#include "core/utils/ui_helpers.h"
#include "engine/base/settings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/rich_text.h"
#include "engine/widgets/toggle.h"
#include "lobby/profile/change_name.h"
#include "net/requests/account.h"
#include "platform/certification/certificate.h"
#include "player/me.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

const Setting kAvatarFolder{"profile.avatar_folder", "",
                            "Where the head pictures are, ahead of their names; the game shows its own by name"};

// The limit passed to the length helper for the name drawn at the start.
constexpr int kNameShown = 14;
// These values are compared with Me::sex and also sent to the server, so both sides must agree on
// them.
constexpr int kMale = 1, kFemale = 0;
constexpr int kRenameIsFree = 0, kRenameCosts = 1;
constexpr int kPhoneBinding = 1;
const Vec2 kTwoCardsSize{380, 80}, kTwoCardsFrame{543, 517}, kTwoCardsOffset{0, 40};
const Vec3 kTwoCardsUpgrade{0, -239, 0};

}  // namespace

// Everything is drawn from Me once, in OnStart; after that the name and the head picture are
// redrawn when their events arrive. A rename takes several steps: OnBtnChangeName sends a request,
// EVT_USER_FREE_CHG_NAME brings the cost, OnFreeRename opens the ChangeName window, and
// EVT_USER_CHG_NAME brings the new name back here.
class UserInfo final : public WindowBase {
public:
    static void Describe(Members<UserInfo>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(UserInfo, head, textName, textId, textVip, gunLevel, textMember, textLevel, textProgress, slider,
                    boyTog, girlTog, accountUpgrade, bgFrame);
        m.Method("OnBtnHead", &UserInfo::OnBtnHead);
        m.Method("OnBtnChangeName", &UserInfo::OnBtnChangeName);
        m.Method("OnBtnToggleBoy", &UserInfo::OnBtnToggleBoy);
        m.Method("OnBtnToggleGirl", &UserInfo::OnBtnToggleGirl);
        m.Method("OnBtnAccountUpgrade", &UserInfo::OnBtnAccountUpgrade);
    }

private:
    void OnEnable() override {
        Hear(Events::EVT_USER_CHG_NAME, &UserInfo::OnNameChanged);
        Hear(Events::EVT_USER_CHG_PURL, &UserInfo::OnHeadChanged);
        Hear(Events::EVT_USER_FREE_CHG_NAME, &UserInfo::OnFreeRename);
    }

    void OnStart() override {
        // The same flag makes OnFreeRename return early, so the pen is hidden when renaming would
        // open nothing.
        if (!Me::showChat) {
            if (const ObjectRef pen = Object().FindDeep("name/icon")) pen->SetActive(false);
        }
        boyTog->onValueChanged.Add(this, &UserInfo::OnBtnToggleBoy);
        girlTog->onValueChanged.Add(this, &UserInfo::OnBtnToggleGirl);
        // The limit is applied before escaping, so it works on the name itself and cannot split an
        // escape. Escaping keeps markup typed into a name from being drawn as markup.
        textName->SetText(RichText::Escape(Utils::CheckUserNameLengthLimit(Me::name, kNameShown)));
        textId->SetText(std::to_string(Me::userId));
        // Level 0 or below shows a fixed text in place of a number.
        textVip->SetText(Me::vipLevel <= 0 ? Config::Str("string_putongyonghu")
                                           : Config::StrFormat("string_vipX", Me::vipLevel));
        boyTog->SetOn(Me::sex == kMale);
        gunLevel->SetText(Config::GetWeaponName(Me::weaponId));
        ShowMember();
        ShowLevel();
        // The button needs both conditions: binding is called for, and no mobile number is on
        // record.
        accountUpgrade->SetActive(Certificate::inst.isNeedBindNumber && Me::mobile <= 0);
        Utils::SetHeadSprite(Me::headUrl, head);
    }

    void ShowMember() {
        // This branch wins over isMonthMember. With the month card open and both counts at 0, none
        // of the three cases applies and the label keeps its text.
        if (Me::is_open_month_card) {
            const std::string big = Config::StrFormat("string_guizuyuekashengyu4", Me::month_card_big);
            const std::string small = Config::StrFormat("string_guizuyuekashengyu2", Me::month_card_small);
            if (Me::month_card_big >= 1 && Me::month_card_small == 0) textMember->SetText(big);
            if (Me::month_card_small >= 1 && Me::month_card_big == 0) textMember->SetText(small);
            // Counts of 5 and 3 show two lines; 5 and 0 show the big card alone, in the ordinary
            // layout.
            if (Me::month_card_big >= 1 && Me::month_card_small >= 1) ShowTwoCards(big + "\n" + small);
        } else if (Me::isMonthMember) {
            textMember->SetText(Config::StrFormat("string_guizuyuekashengyu2", Me::monthMemRemainDays));
        }
    }

    /// Two cards take two lines, and the window grows to hold them.
    void ShowTwoCards(const std::string& text) {
        textMember->SetText(text);
        const ObjectRef row = textMember->Object().Parent();
        if (const ObjectRef mark = row->Find("Image")) mark->SetActive(true);
        row->SetSize(kTwoCardsSize);
        accountUpgrade->SetLocalPosition(kTwoCardsUpgrade);
        bgFrame->SetSize(kTwoCardsFrame);
        const ObjectRef frame = bgFrame->Parent();
        // The second offset is passed back unchanged, so only the first one moves.
        frame->SetOffsets(kTwoCardsOffset, frame->OffsetMax());
    }

    // Experience counts from the end of the level below; below that, as at level 1 before its first threshold, the
    // whole of it shows. At exactly the threshold the level has just begun.
    void ShowLevel() {
        textLevel->SetText(Config::StrFormat("string_lvX", Me::level));
        const auto record = Config::GetUserLvel(Me::level);
        // Level 1 has no level below and uses its own row, which is why its progress can come out
        // negative.
        const auto below = Config::GetUserLvel(Me::level > 1 ? Me::level - 1 : 1);
        // The level text is already set; without both rows the bar and the figures stay as they
        // were.
        if (!record || !below) return;
        int progress = Me::exp - below->total_exp;
        // With 1200 experience and 1000 as the total of the level below, progress is 200, and a
        // level of 500 fills 0.4 of the bar. At level 1 with a total of 100, 40 experience gives
        // -60, so 40 is shown.
        if (progress < 0) progress = Me::exp;
        // A level that needs no experience shows a full bar, which also avoids dividing by zero.
        slider->SetFillAmount(record->exp > 0 ? static_cast<float>(progress) / record->exp : 1);
        textProgress->SetText(fmt::format("{}/{}", progress, record->exp));
    }

    void OnBtnToggleBoy(bool on) {
        // Being switched off sends nothing, so a change from one toggle to the other makes one
        // request.
        if (on) NetSender::ChangeSex(kMale);
    }

    void OnBtnToggleGirl(bool on) {
        if (on) NetSender::ChangeSex(kFemale);
    }

    void OnBtnHead() { UIPopup::Load("ui_lobby", "user_info_head", false); }

    // Opens no window itself; OnFreeRename does so when the answer arrives.
    void OnBtnChangeName() { NetSender::FreeSetName(); }

    void OnFreeRename(const Args& args) {
        if (!Me::showChat) return;
        const auto rename = UIPopup::Load<ChangeName>("ui_lobby", "user_name", false);
        if (!rename) return;
        // For a value other than these two the window still opens, with its cost text untouched.
        if (args.Int(0) == kRenameCosts) rename->SetIsFree(false);
        if (args.Int(0) == kRenameIsFree) rename->SetIsFree(true);
    }

    void OnNameChanged(const Args& args) {
        // The new name comes from the event's second argument. A result other than 0 leaves the
        // old one on show.
        if (args.Int(0) == 0) textName->SetText(RichText::Escape(args.String(1)));
    }

    void OnHeadChanged(const Args&) { Utils::SetHeadSprite(Me::headUrl, head); }

    void OnBtnAccountUpgrade() {
        Destroy(Object());
        // The event carries constants, so nothing of this component is read after Destroy.
        EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, {kPhoneBinding, true});
    }

    Ref<Image> head, slider;
    Ref<Text> textName, textId, textVip, gunLevel, textMember, textLevel, textProgress;
    Ref<Toggle> boyTog, girlTog;
    ObjectRef accountUpgrade, bgFrame;
};

/// Six pictures to choose from. The server's answer closes it.
class UserInfoHead final : public WindowBase {
public:
    static void Describe(Members<UserInfoHead>& m) {
        m.Base<WindowBase>();
        m.Method("OnBtnHead", &UserInfoHead::OnBtnHead);
    }

private:
    /// Marks the picture that the player has now.
    void OnStart() override {
        const std::string_view url = Me::headUrl;
        // "pics/head3.png" gives "head3.png" here and "head3" on the next line. Without a slash,
        // rfind returns npos and npos + 1 wraps to 0, which keeps the whole string.
        const std::string_view file = url.substr(url.rfind('/') + 1);
        const std::string_view name = file.substr(0, file.rfind('.'));
        // Without a name the search below would be for "/current", which belongs to no picture.
        if (name.empty()) return;
        if (const ObjectRef current = Object().FindDeep(fmt::format("{}/current", name))) current->SetActive(true);
    }

    // UserInfo hears the same event and redraws the head, so this window has only to close.
    void OnEnable() override { Hear(Events::EVT_USER_CHG_PURL, &UserInfoHead::CloseWindow); }

    // The picture argument is the bare name, such as "head3". It must match the name of the child
    // that holds "current", since OnStart gets back to it by stripping the folder and the
    // extension.
    void OnBtnHead(const std::string& picture) { NetSender::ChangeHead(kAvatarFolder.Text() + picture + ".png"); }
};

REEF_COMPONENT(UserInfo);
REEF_COMPONENT(UserInfoHead);

}  // namespace reef
