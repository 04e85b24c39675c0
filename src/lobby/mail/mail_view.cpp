// The mailbox's window: the mails on the left, the chosen one on the right. It draws only what the server said last.

#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/social_events.h"
#include "core/utils/number_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/rich_text.h"
#include "lobby/mail/mail.h"
#include "lobby/mail/mail_item.h"
#include "lobby/mail/mail_text.h"
#include "net/requests/bag.h"
#include "ui/notices/message_box.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

// No mail is chosen. The requests below must not be sent with this value as an id.
constexpr int kNoSelection = 0;
// Counts under this are written out in full.
constexpr int64_t kPlainCountBelow = 1'000'000;
// Two full-width spaces, the usual indent of a Chinese paragraph.
constexpr std::string_view kIndent = "\u3000\u3000";

// The two currencies are named by keys of their own and have fixed icons; any other id is looked
// up among the items.
std::string AttachmentIcon(const std::string& itemId) {
    if (itemId == "user:chip") return "icon_gold4";
    if (itemId == "user:diamond") return "icon_diamond4";
    return Config::GetItemIcon(std::string_view(itemId));
}

}  // namespace

class MailView final : public WindowBase {
public:
    static void Describe(Members<MailView>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(MailView, scrollRect, no_email, have_email, mailNum, mailText, mailTime, nodeAttach, btnReceive,
                    btnDelOne, mailItem1, mailItem2, mailItem3, mailItem4, mailItem5, curSelectMailId);
        m.Method("OnBtnReceive", &MailView::OnBtnReceive);
        m.Method("OnBtnDelete", &MailView::OnBtnDelete);
        m.Method("OnBtnDeleteAll", &MailView::OnBtnDeleteAll);
    }

private:
    void OnEnable() override {
        // SetMailData reads this flag: while it is set, a new list refreshes this window instead
        // of asking for it to be opened.
        Mail::isShowMailView = true;
        Hear(Events::EVT_MAIL_LIST, &MailView::OnMailList);
        Hear(Events::EVT_READ_MAIL, &MailView::OnReadMail);
        Hear(Events::EVT_CLICK_MAIL_ITEM, &MailView::OnClickMailItem);
    }

    void OnDisable() override {
        WindowBase::OnDisable();
        Mail::isShowMailView = false;
    }

    void OnStart() override {
        // Gathers the five separately bound slots so that ShowAssets can go through them by index.
        // It has to happen before the early return, because a list arriving later will need them.
        mailItems = {mailItem1, mailItem2, mailItem3, mailItem4, mailItem5};
        if (!ShowFilled()) return;
        InitList();
    }

    bool HasMails() const { return Mail::mailData && !Mail::mailData->msgs.empty(); }

    /// Shows the empty or the filled panel, and says which.
    bool ShowFilled() {
        no_email->SetActive(!HasMails());
        have_email->SetActive(HasMails());
        return HasMails();
    }

    void ShowCount() {
        // Before the first reply there is nothing to count, so the text stays as it is.
        if (Mail::mailData) mailNum->SetText(fmt::format("{}/{}", Mail::mailData->recvCnt, Mail::mailData->msgCnt));
    }

    // Rebuilds the rows from the latest reply. The old ones go before the test for an empty
    // mailbox, so that deleting the last mail also clears the list.
    void InitList() {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (*it) Destroy((*it)->Object());
        entries.clear();
        ShowCount();
        if (!HasMails()) return;
        for (const auto& mail : Mail::mailData->msgs) {
            const auto entry = Asset::LoadPrefab<MailItem>(scrollRect->content, "ui_lobby", "mail_item");
            if (!entry) continue;
            entry->Object().SetName(fmt::format("mail_{}", mail.id));
            // The row takes its look from the present selection, so the selection must be settled
            // before the rebuild.
            entry->SetItemData(mail, curSelectMailId);
            entries.push_back(entry);
        }
        const int first = Mail::mailData->msgs.front().id;
        // With nothing chosen yet, the first mail is selected through the same event as a tap: the
        // rows set their looks, and OnClickMailItem asks the server for the mail.
        if (curSelectMailId == kNoSelection) EventCenter::Trigger(Events::EVT_CLICK_MAIL_ITEM, {first});
        // The list is scrolled only when its first mail is the chosen one; with another mail
        // chosen, a refresh does not move it from here.
        if (first == curSelectMailId) scrollRect->SetVerticalPosition(1);
    }

    // ShowMail comes first because it may replace a selection that the new list lacks; InitList
    // then highlights the right row. After a delete, for example, the selection is 0, ShowMail
    // moves it to the first mail, and InitList has no need to send a click.
    void OnMailList(const Args&) {
        ShowMail();
        InitList();
    }

    // Only notes the choice and sends the request. The right-hand panel changes when the answer
    // arrives and OnReadMail runs.
    void OnClickMailItem(const Args& args) {
        curSelectMailId = args.Int(0);
        NetSender::ReadMailInfo(curSelectMailId);
    }

    // Reading changes one envelope, so the rows are kept and only the chosen one is updated.
    void OnReadMail(const Args&) {
        ShowMail();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (*it && (*it)->mailId == curSelectMailId) return (*it)->ShowOpened();
        }
    }

    void ShowMail() {
        if (!ShowFilled()) return;
        ShowCount();
        auto mail = Mail::GetMailInfo(curSelectMailId);
        if (!mail) {
            // The chosen mail is gone, so the first takes its place. front() needs a list with
            // something in it, which ShowFilled has just established.
            mail = Mail::GetMailInfo(Mail::mailData->msgs.front().id);
            curSelectMailId = mail->id;
        }
        // Only the server's own mails may carry markup.
        const std::string text = Mail::TranslateText(mail->text);
        mailText->SetText(std::string(kIndent) + (mail->from == "System" ? text : RichText::Escape(text)));
        mailTime->SetText(mail->time);

        // A mail may be deleted once it is done with: read if it carries nothing, received if it
        // has an attachment. With isRead 1 and isReceived 0 on a mail with an attachment, done is
        // 0, so the receive button shows and the delete button does not.
        int done = mail->isRead;
        const auto attachment = mail->attachment.find("attachment");
        if (attachment == mail->attachment.end()) {
            btnReceive->SetActive(false);
            nodeAttach->SetActive(false);
        } else {
            done = mail->isReceived;
            ShowAssets(attachment->second.assets, done > 0);
            btnReceive->SetActive(done <= 0);
        }
        btnDelOne->SetActive(done > 0);
    }

    void ShowAssets(const std::vector<MsgMail::Msgs::Attachment::Assets>& assets, bool received) {
        nodeAttach->SetActive(true);
        // The slots still hold the previous mail's items, so all are hidden before the needed ones
        // are filled.
        for (const ObjectRef& slot : mailItems) slot->SetActive(false);
        // Assets beyond the number of slots are not drawn: of seven, the first five appear.
        for (size_t i = 0; i < std::min(assets.size(), mailItems.size()); ++i) {
            const ObjectRef& slot = mailItems[i];
            const auto& asset = assets[i];
            slot->SetActive(true);
            slot->Find("icon")->GetComponent<Image>()->SetSprite(
                Asset::LoadSprite("atlas_icon", AttachmentIcon(asset.itemId)));
            const auto num = slot->Find("num")->GetComponent<Text>();
            // 999999 appears as it is, while 1000000 goes through FormatNumber.
            num->SetText(asset.count < kPlainCountBelow ? std::to_string(asset.count)
                                                        : Utils::FormatNumber(asset.count));
            // A received item shows the slot's "Text" object in place of its count.
            slot->Find("Text")->SetActive(received);
            num->Object().SetActive(!received);
        }
    }

    // A delete leaves no selection until the server's next list: a second tap must not become the delete-all request.
    void OnBtnReceive() {
        if (curSelectMailId != kNoSelection) NetSender::ReceiveAttach(curSelectMailId);
    }

    void OnBtnDelete() {
        // The reply must exist as well, since the request needs its typeId.
        if (curSelectMailId == kNoSelection || !Mail::mailData) return;
        NetSender::DeleteMail(curSelectMailId, Mail::mailData->typeId);
        // Cleared only after the request has taken the id. The mail stays on screen until the next
        // list arrives, where ShowMail picks a new one.
        curSelectMailId = kNoSelection;
    }

    // Asks first: one stray tap would otherwise take every mail and the attachments not yet received.
    void OnBtnDeleteAll() {
        MessageBox::Inst()->Show([] { NetSender::DeleteAllMail(); }, nullptr, Config::Str("string_mail_delete_all"));
    }

    Ref<ScrollRect> scrollRect;
    ObjectRef no_email, have_email, nodeAttach, btnReceive, btnDelOne;
    Ref<Text> mailNum, mailText, mailTime;
    ObjectRef mailItem1, mailItem2, mailItem3, mailItem4, mailItem5;
    std::vector<ObjectRef> mailItems;
    // In the order of the list. A row's reference can be empty, so both loops test it before use.
    std::vector<Ref<MailItem>> entries;
    int curSelectMailId = kNoSelection;
};

REEF_COMPONENT(MailView);

}  // namespace reef
