/*
 * Shows one row of the mail list and keeps its highlight right without help from the window. A tap
 * only broadcasts the mail's id; each enabled row hears that event, compares the id with its own
 * and takes the selected or the plain look. SetItemData stores the id first, since the look and
 * the later comparisons depend on it.
 */
#include "lobby/mail/mail_item.h"

#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/social_events.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

/// The list shows a time to the minute; the server sends it to the second.
constexpr size_t kSecondsOfTime = 3;
constexpr int kRead = 1, kReceived = 1;

struct Look {
    std::string_view font, sprite;
    Color time;
};

constexpr Look kSelected{"fnt_btn_yellow", "common_tab_btn_yellow", Color::FromBytes(206, 78, 34)};
// The times are lighter than the tabs that they lie on.
constexpr Look kUnselected{"fnt_tab_blue", "common_tab_btn_blue", Color::FromBytes(150, 196, 255)};

}  // namespace

void MailItem::Describe(Members<MailItem>& m) {
    REEF_FIELDS(MailItem, btnItem, attachment, icon, labMailName, labMailTime, mailId);
    m.Method("OnBtnItem", &MailItem::OnBtnItem);
    m.Method("ShowSelected", &MailItem::ShowSelected);
}

void MailItem::OnEnable() { Hear(Events::EVT_CLICK_MAIL_ITEM, &MailItem::OnClickMailItem); }

void MailItem::SetItemData(const MsgMail::Msgs& mail, int selectedId) {
    mailId = mail.id;
    // Cuts the last three characters, so a time ending in "12:34:56" ends in "12:34". The minimum
    // keeps a text shorter than three from wrapping below zero; it becomes empty.
    if (!mail.time.empty())
        labMailTime->SetText(mail.time.substr(0, mail.time.size() - std::min(kSecondsOfTime, mail.time.size())));
    // The mark means something is still to be collected: it goes once the attachment is received,
    // and a mail without one never has it.
    attachment->Object().SetActive(mail.isReceived != kReceived && !mail.attachment.empty());
    icon->SetSprite(Asset::LoadSprite("atlas_mail", mail.isRead == kRead ? "mail_icon_open" : "mail_icon_close"));
    labMailName->SetText(Config::Str(mail.from == "System" ? "string_xitong" : "string_wanjia"));
    ShowLook(selectedId == mailId);
}

void MailItem::OnBtnItem() { EventCenter::Trigger(Events::EVT_CLICK_MAIL_ITEM, {mailId}); }

void MailItem::ShowOpened() { icon->SetSprite(Asset::LoadSprite("atlas_mail", "mail_icon_open")); }

void MailItem::OnClickMailItem(const Args& args) { ShowLook(args.Int(0) == mailId); }

void MailItem::ShowLook(bool selected) {
    const Look& look = selected ? kSelected : kUnselected;
    // A selected mail counts as opened at once, before the server confirms it. Losing the
    // selection does not close the envelope again.
    if (selected) ShowOpened();
    labMailName->SetFont(Asset::LoadFnt(look.font));
    labMailTime->SetColor(look.time);
    btnItem->GetComponent<Image>()->SetSprite(Asset::LoadSprite("atlas_common", look.sprite));
}

REEF_COMPONENT(MailItem);

}  // namespace reef
