// The panel on which the player picks one of the accounts that share a login.

#include "config/texts.h"
#include "core/global.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/rich_text.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/framework.h"
#include "platform/login/login_data.h"
#include "platform/login/login_panel.h"
#include "ui/notices/message_tip.h"

namespace reef {

// One slot of the panel. It keeps the parsed account, whose token the panel reads on confirmation,
// and a selected flag that `selectedImg` mirrors.
class ChoiceAccountItem final : public Component {
public:
    static void Describe(Members<ChoiceAccountItem>& m) {
        m.Base<Component>();
        REEF_FIELDS(ChoiceAccountItem, selectedImg, userTxt);
    }

    /// A null entry hides the slot.
    void SetData(const Json& entry) {
        Object().SetActive(!entry.IsNull());
        if (entry.IsNull()) return;
        account = UserListData::Read(entry);
        // Fills the label at once with an empty name and level 1. These stand until `OnUserInfo`
        // brings the real ones, and remain if the request fails.
        ShowName("", 1);
        Utils::HttpGet(AccountService::UserInfoUrl(account.id), AccountService::kShortTimeoutSeconds,
                       {this, &ChoiceAccountItem::OnUserInfo});
    }

    const std::string& Token() const { return account.token; }
    bool selected() const { return state; }
    // The assignment inside the call stores the flag and passes the same value to the marker, so
    // the two cannot differ after a selection.
    void Select(bool on) { selectedImg->SetActive(state = on); }

private:
    void OnUserInfo(int code, const std::string& text) {
        if (code != Utils::kHttpOk) return MessageTip::Inst()->Show("网络异常，请稍后重试");
        const Json result = AccountService::Reply(text).result;
        if (!result.IsObject() || result.Int("code") != 0) return MessageTip::Inst()->Show("获取用户信息失败");
        ShowName(result.String("name"), result.Int("level"));
    }

    void ShowName(std::string_view name, int level) {
        userTxt->SetText(
            fmt::format("{0} ({1}) {2}{3}", account.id, RichText::Escape(name), Config::Str("string_lv"), level));
    }

    ObjectRef selectedImg;
    Ref<Text> userTxt;
    UserListData account;
    bool state = false;
};
REEF_COMPONENT(ChoiceAccountItem);

class ChoiceAccount final : public Component {
public:
    static void Describe(Members<ChoiceAccount>& m) {
        m.Base<Component>();
        REEF_FIELDS(ChoiceAccount, userList);
        m.Method("OnClickChoice", &ChoiceAccount::OnClickChoice);
        m.Method("OnConfirm", &ChoiceAccount::OnConfirm);
    }

private:
    void OnEnable() override {
        PlayPanelPopIn(&Object());
        if (!Global::userList.IsArray()) return;
        const size_t accounts = Global::userList.Size();
        // Runs over the slots, not the accounts: with three slots and two accounts, the third slot
        // gets a null entry and hides itself.
        for (size_t i = 0; i < userList.size(); ++i)
            userList[i]->SetData(i < accounts ? Global::userList.At(i) : Json());
        // An index of -1 matches no slot, so an empty list leaves nothing selected and clears a
        // selection from an earlier visit.
        OnClickChoice(accounts > 0 ? 0 : -1);
    }

    void OnClickChoice(int index) {
        // Visits every slot, so that choosing one also clears the others. With three slots and
        // index 1 they receive false, true, false.
        for (int slot = 0; const Ref<ChoiceAccountItem>& item : userList) item->Select(slot++ == index);
    }

    // Logs in with the token of the first selected slot, and does nothing when none is selected.
    void OnConfirm() {
        for (const Ref<ChoiceAccountItem>& item : userList) {
            if (item->selected()) return Choice(item->Token());
        }
    }

    static void Choice(const std::string& token) { Sdk().loginByToken(token); }

    std::vector<Ref<ChoiceAccountItem>> userList;
};
REEF_COMPONENT(ChoiceAccount);

}  // namespace reef
